// The bend types window frmZZprintbendtypes (caption "Bendtypes"): sheets of bend-type
// pictures (a grid of cells, each the picture of one type with "Type" and its code above it),
// the picker of a bend type by its picture, and black-on-white bitmap copies of pictures.
//
// Reached from the setup menu (the user picks the pictures by a prefix and prints them as a
// portrait Letter document of their own), from the list printouts (a sheet request: the
// window prints the listed types at once as further pages of the printout's open document
// and closes), and from the bar-list screen as a picker (a click on a picture name sets
// `bendpicfile`). A bend-type code becomes a file name only when it passes the data path
// check (is_safe_file_name); one that does not counts as a missing picture.
#pragma once

#include "platform/form.h"
#include "platform/picture.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QShowEvent;

namespace tlv {

// --- The sheet request, set by a printout before it shows the window and reset afterwards --
extern bool printbendtypesmode;
extern std::vector<std::string> bendtypelist; // 1-based: the types in printing order
extern std::string bendsheettitle;
extern bool bendsheetopt1; // the printout's paper is 11x17
extern bool bendsheetopt2; // the printout's paper is legal
extern std::int16_t bendsheetcopies;
// The bend type of the last clicked picture.
extern std::string bendpicfile;

// The sort key of a sheet entry on a setup sheet ("10C" -> "A 10C  ", "S4A" -> "B  4  A").
std::string bendsheetsortkey(std::string_view entry);

class frmZZprintbendtypes : public form {
    Q_OBJECT

public:
    frmZZprintbendtypes();

    // Prints the sheet(s) of the names (1-based, with or without ".WMF"); a setup sheet
    // reorders the list in place.
    void Printbendtypes(std::vector<std::string>& filelist);
    // Points the file list at its folder and pattern; with `tfprinting` and "ALL" it asks
    // whether every picture or only the bar-list pictures are meant.
    void resetfile1(bool tfprinting);
    // A text at `marginleft` tenths of an inch and `vertical` eighths of an inch.
    void zzlprint(std::string_view text, double marginleft, double vertical, bool tfjustify);
    // Every sampled point of the picture box that is neither outside the picture nor white
    // becomes black.
    void setpicture1blackonwhite();
    // Bitmap copies of the pictures of `ztypes` (1-based) in the bendsbmp folder.
    void createbmpfilesfromwmfbendtypes(const std::vector<std::string>& ztypes, bool overwrite, bool unloadafter);

    void Form_Load();
    void Form_Activate();
    void cmdPrintbendtypes_Click();
    void cmdExit_Click();
    void File1_Click();
    void txtSubset_Change();

    // The folder and pattern the file list shows, and its names.
    const std::string& file1folder() const { return folder_; }
    const std::string& file1pattern() const { return pattern_; }
    std::vector<std::string> file1names() const;
    // The picture box: what it holds, a pixel a twip (3615 x 1815), and the loaded
    // picture's own size in twips.
    const QImage& picture1() const { return canvas_; }
    bool unloaded() const { return unloaded_; }

    // The picture folder of the list, and the bar-list picture folder.
    static std::string picturefolder();
    static std::string listpicturefolder();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Loads a picture file into the picture box (white background, natural size from the
    // top-left corner); false when it does not load.
    bool loadpicture1(std::string_view path);
    // The colour of a point of the picture box: -1 outside the picture.
    std::int64_t point(int x, int y) const;
    void showpicture1();
    void unload();
    void pageheading(bool landscape, const std::vector<std::string>& notes, std::string& line2);
    void placecell(std::string_view entry, double x, double y, bool whole, bool requested);

    bool sheetstarted_ = false;
    bool activated_ = false;
    bool unloaded_ = false;
    std::string folder_, pattern_;
    QImage canvas_;
    tlv::picture pic1_;
    int picturewidth_ = 0, pictureheight_ = 0;
};

// Shows the window modally (a requested sheet prints at once and the window closes).
void show_frmZZprintbendtypes();
// The picker: clears bendpicfile, shows the window, and gives the clicked type ("" when
// none was clicked).
std::string pickbendtypepicture();

} // namespace tlv
