// The vertical dimensions grid Zgriddims: a two-column overlay over the bar-list grid that
// lists the dimensions the bend type of the line being edited uses, one a row (letter,
// value), in the preferred order of the letters. Every typed value goes to the line at once;
// the grid hands the focus back to the bar-list grid on Up from its first row and on Enter
// or Down from its last.
#pragma once

#include "platform/spreadgrid.h"

#include <QObject>

class QEvent;
class QEventLoop;

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class frmBarlst;

// The row letters (upper case) of a bend type: its dimension letters, in the order of
// `order` when `orderok` (a letter missing from the order keeps its place after the others).
std::vector<std::string> zgriddimsrowletters(std::string_view bendtype, std::string_view order, bool orderok);

// Where the grid goes, in twips of the bar-list form: by the active row of the bar-list grid,
// the number of rows, the working mode and the form's height.
struct zgriddims_place {
    double top = 0, left = 0, width = 0, height = 0;
};
zgriddims_place zgriddimsplace(int activerow, int rows, bool detailing, bool site101, bool varyentry,
                               double formheight);

// The conversion utility's message for a value text (the text as the length parser tidies
// it); "" when it reads 0. `imperialshown` is the unit the cell shows.
std::string zgriddimsconversion(std::string text, bool imperialshown);

class zgriddims_overlay : public QObject, public spreadgrid_listener {
public:
    explicit zgriddims_overlay(frmBarlst& form);

    spreadgrid& grid() { return *grid_; }
    // The row letters of the last opening, rows 1..n (element 0 unused).
    const std::vector<std::string>& fpromptlabel() const { return labels_; }
    int rows() const { return static_cast<int>(labels_.size()) - 1; }
    // Opens the grid on line `arrayindex`: the focus, the rows, the layout. False when the
    // line's bend type has no dimension letters (no grid is shown then).
    bool zgriddimsinputsgetmodify(std::int32_t arrayindex);
    // Lets events run while the focus stays in the grid (or until the form closes).
    void waitwhilefocused();
    // Puts the grid away behind the other controls.
    void putaway();
    bool varydimsdone = false;
    // How the last use ended: the focus handed back by Up on the first row, by Enter or Down
    // on the last row, or taken elsewhere.
    enum class ending { elsewhere, up, down };
    ending ended = ending::elsewhere;

    void on_change(spreadgrid&, int col, int row) override;
    void on_dbl_click(spreadgrid&, int col, int row) override;
    void on_got_focus(spreadgrid&) override;
    void on_leave_cell(spreadgrid&, int col, int row, int newcol, int newrow, bool& cancel) override;
    void on_key_down(spreadgrid&, int& keycode, int shift) override;
    void on_key_press(spreadgrid&, int& charcode) override;
    void on_lost_focus(spreadgrid&) override;

protected:
    // The form closing or hiding ends the wait at once, before its closing goes on.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void zgriddimsconfigure(std::int32_t arrayindex);
    void promptit(int row);
    void colourvalue(int row, std::int32_t arrayindex);
    frmBarlst& f_;
    spreadgrid* grid_;
    std::vector<std::string> labels_;
    bool laidout_ = false;
    bool waiting_ = false;
    QEventLoop* loop_ = nullptr;
};

// The overlay of the form, made on first use.
zgriddims_overlay& zgriddimsof(frmBarlst& f);

} // namespace tlv
