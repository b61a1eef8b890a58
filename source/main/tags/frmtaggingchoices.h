// The Tagging Choices screen frmztagsinputs: the bar lists of a tag run with their tag length
// unit and colour-and-symbol pairs, Tags or Load List, and the five switches of the run. The
// run fills the tag file list and the choice globals (tags/tagrun.h), shows the screen
// modally and reads them back; `tagchoicescancelled` tells it the screen was left by Cancel
// or its close box, which write nothing.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"

#include <string>
#include <vector>

class QCloseEvent;
class QEvent;
class QResizeEvent;
class QShowEvent;

namespace tlv {

// The item lists of the grid's drop-down columns. The colour list's item number is the
// colour number (a blank user colour keeps its place as an empty item).
std::vector<std::string> tagunititems();
std::vector<std::string> tagcolouritems();
std::vector<std::string> tagsymbolitems();

// The hand-over list of the optimum-shearing program, in the misc folder of drive C:.
inline constexpr const char* handoverlistpath = "C:\\TALVERN\\SYSTEM\\misc\\2btagged.txt";

// What the hand-over list's lines give: a bar list a line (blank lines skipped; "**METRIC**"
// anywhere marks it metric and is taken out; trimmed and upper-cased; a name that cannot stand
// as a file name is dropped), at most `rows` of them, and the lines past those, kept for the
// next run.
struct handoverentry {
    std::string name;
    bool metric = false;
};
struct handoverlist {
    std::vector<handoverentry> taken;
    std::vector<std::string> unread;
};
handoverlist parsehandoverlist(const std::vector<std::string>& lines, int rows);

class frmztagsinputs : public form {
    Q_OBJECT

public:
    frmztagsinputs();
    ~frmztagsinputs() override;

    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    void cmdOkay_Click();
    void cmdCancel_Click();
    void optTags_Click();
    void optLoadlist_Click();
    // Adds the bar list of that name (as listed, with .DAT) to the first empty row.
    void File1_Click(const std::string& filename);
    void zgrid_Change(int col, int row);
    void zgrid_DblClick(int col, int row);

    void setupgrid();
    void Publicvariablesset();
    void Publicvariablesget();
    void arraytogrid1line(int row);
    void gridtoarray1line(int row);
    void leavingform();
    void hidetheseifsekvo();
    void frmztagsinputssetcaption();
    // The hand-over list, when there is one: true when it filled the list.
    bool loadhandoverlist();

    spreadgrid& grid() { return *grid_; }
    // The names of the file list box, in order.
    std::vector<std::string> listedfiles() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct grid_events : spreadgrid_listener {
        frmztagsinputs& f;
        explicit grid_events(frmztagsinputs& form) : f(form) {}
        void on_change(spreadgrid&, int col, int row) override { f.zgrid_Change(col, row); }
        void on_dbl_click(spreadgrid&, int col, int row) override { f.zgrid_DblClick(col, row); }
        void on_key_down(spreadgrid&, int& keycode, int shift) override;
    };

    void placecontrols();
    void removerow(int row);

    grid_events events_{*this};
    spreadgrid* grid_ = nullptr;
    bool okayed_ = false;
    bool unloaded_ = false;
};

// Shows the screen modally.
void show_frmztagsinputs();

} // namespace tlv
