// The two text viewers. frmViewfile shows a text in a read-only multi-line box (the entry
// tips, a release's or job's totals, a text a caller hands over); frmViewfilebig shows a
// report file line by line in a read-only grid of one to three columns, placed and sized by
// the `viewfile` values its caller sets (common/formshow.h), with an Exit button that Enter
// presses and a Print Screen button.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"

#include <string>
#include <string_view>
#include <vector>

class QCloseEvent;
class QScrollArea;
class QPlainTextEdit;
class QResizeEvent;
class QShowEvent;

namespace tlv {

// The entry tips the small viewer shows, one text a line.
std::vector<std::string> entrytipslines();

class frmViewfile : public form {
    Q_OBJECT

public:
    frmViewfile();

    // The text box: Courier 9.75, both scroll bars, no line wrap.
    QPlainTextEdit* Text1() const { return text1_; }
    void set_text(std::string_view text); // 1252 text, CR LF lines
    std::string text() const;
    void set_locked(bool locked);
    // The window by its frame (twips); the text box fills the client area less `inset` twips
    // each way.
    void place(double left, double top, double width, double height, double inset = 0);

    // Writes the tips into temptxtpath, shows them read-only from an eighth of the screen's
    // width and a sixteenth of its height, three quarters wide, seven eighths high; modally.
    void entrytips();
    // Shows temptxtpath (a totals table the caller wrote) at the top of the screen, 1.03 x
    // half the screen wide, centred, as high as the screen; the box 540 twips smaller each
    // way; modally.
    void totals20displaytoscreen();

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Esc closes the viewer, as its close box does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPlainTextEdit* text1_ = nullptr;
    double inset_ = 0;
};

// The small viewer on a caller's text: locked, on the whole screen, modally.
void showtextviewer(std::string_view caption, std::string_view text);
// The small viewer on a caller's text, locked, at the caller's place and size (twips; a width
// or height of 0 keeps the window's own), modally.
void show_frmViewfile(std::string_view caption, std::string_view text, double left, double top, double width,
                      double height);
// frmViewfile.entrytips and frmViewfile.totals20displaytoscreen on a fresh window.
void showentrytips();
void showtotals20displaytoscreen();

class frmViewfilebig : public form {
    Q_OBJECT

public:
    // Loads: the caption, the place and size, the grid filled from viewfilepath.
    frmViewfilebig();

    void Form_Load();
    void Gridpopulate();
    void setupgrid(int lines);
    void Form_Activate();
    void cmdExit_Click();
    void cmdPrintscreen_Click();
    void zgrid_Click();

    spreadgrid* zgrid() const { return grid_; }
    // The band the grid is seen through: it scrolls sideways when the grid's columns are
    // wider than the window, so a long line can be read whole on a narrow screen.
    QScrollArea* zgridscroll() const { return scroll_; }
    // The window's place and size as set (twips, by its frame).
    double windowleft() const { return left_; }
    double windowtop() const { return top_; }
    double windowwidth() const { return width_; }
    double windowheight() const { return height_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct grid_events : spreadgrid_listener {
        frmViewfilebig& f;
        explicit grid_events(frmViewfilebig& form) : f(form) {}
        void on_click(spreadgrid&, int, int) override { f.zgrid_Click(); }
        void on_leave_cell(spreadgrid&, int, int, int newcol, int, bool&) override { f.followcolumn(newcol); }
    };

    void applyplace();
    void placecontrols();
    // Scrolls the band sideways so that the column the user moves to is in view.
    void followcolumn(int col);

    grid_events events_{*this};
    spreadgrid* grid_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double gridleft_ = 0, gridwidth_ = 0, gridheight_ = 0; // twips
    std::size_t longestline_ = 0; // characters of the file's longest line
    bool activated_ = false;
};

// Shows frmViewfilebig modally on the `viewfile` values; released when closed.
void show_frmViewfilebig();
// Makes showviewfilebig (common/formshow.h) show this viewer; called at start-up.
void install_frmViewfilebig();

} // namespace tlv
