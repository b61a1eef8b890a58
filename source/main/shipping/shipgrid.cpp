// The shipment screen's release grid and size chart as the user edits them: symbol, colour
// and sequence of a release, the removal of a release by a double click, its bar list viewed
// by a right click, and the mill heat numbers of the size rows checked against the mill cert
// records.
#include "shipping/zzzship.h"

#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/readonlynotice.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "records/matline.h"
#include "shipping/shipdocprint.h"
#include "shipping/shipgridrules.h"
#include "shipping/shipperrules.h"
#include "store/barlistfile.h"

namespace tlv {

namespace shipgrid {

// Hands the two grids' events to the screen.
class events : public spreadgrid_listener {
  public:
    explicit events(zzzship& screen) : s_(screen) {}
    void on_change(spreadgrid& g, int col, int row) override {
        if (&g == &s_.zgrid()) s_.zgrid_Change(col, row);
        else s_.zgridX_Change(col, row);
    }
    void on_dbl_click(spreadgrid& g, int col, int row) override {
        if (&g == &s_.zgrid()) s_.zgrid_DblClick(col, row);
    }
    void on_right_click(spreadgrid& g, int col, int row, int, int) override {
        if (&g == &s_.zgrid()) s_.zgrid_RightClick(col, row);
    }
    void on_key_down(spreadgrid& g, int& keycode, int) override {
        // Enter or Delete on a release number asks to take the release out, as a double click.
        if (&g == &s_.zgrid() && keycode == 46 && g.active_col() == 1 && !g.editing()) {
            keycode = 0;
            s_.zgrid_DblClick(1, g.active_row());
        }
    }
    void on_leave_cell(spreadgrid& g, int col, int row, int, int, bool& cancel) override {
        if (&g == &s_.zgridX()) s_.zgridX_LeaveCell(col, row, cancel);
    }

  private:
    zzzship& s_;
};

// The size-grade name of a material row.
std::string sizegradename(int m) {
    if (m < 1 || m >= static_cast<int>(mattable.size())) return {};
    return trimvalue(mattable[static_cast<std::size_t>(m)].mat12);
}

} // namespace shipgrid

void zzzship::wiregrids() {
    gridevents_ = std::make_shared<shipgrid::events>(*this);
    zgrid_->set_listener(gridevents_.get());
    zgridX_->set_listener(gridevents_.get());
}

void zzzship::applygridlocks() {
    const bool open = !shippershouldbelockedfcn();
    spreadgrid& g = *zgrid_;
    g.set_max_length(1, 12);
    g.set_max_length(2, 3);
    g.set_max_length(3, 30);
    g.set_max_length(6, 3);
    g.set_col_align(5, cell_align::right);
    for (int c : {2, 4, 6}) g.set_locked(grid_block{1, c, 30, c}, !open);
    spreadgrid& x = *zgridX_;
    x.set_max_length(1, 6);
    for (int c = 7; c <= 9; ++c) x.set_max_length(c, 12);
    x.set_max_length(10, 3);
    x.set_col_align(6, cell_align::right);
    for (int c = 7; c <= 10; ++c) x.set_locked(grid_block{1, c, x.maxrows(), c}, !open);
    const std::string notice =
        open ? std::string()
             : readonlynotice("this shipper is locked since its first bill of lading was printed on " +
                              trimvalue(zshiprec.shipx8b) + ". It is shown, not changed.");
    g.set_readonly_notice(notice);
    x.set_readonly_notice(notice);
}

// ---- the release grid ------------------------------------------------------------------------

void zzzship::gridtoarray1line(int ix) {
    if (ix < 1 || ix > 30) return;
    for (int c : {1, 2, 3, 4, 6}) {
        zshiprec.shiprels(ix, c) = ucase(trimvalue(zgrid_->text(ix, c)));
        if (c == 1 && isblank(zshiprec.shiprels(ix, 1))) return;
    }
    const std::vector<int> numbers = colourlistnumbers();
    const int pick = zgrid_->combo_index(ix, 4);
    const int number = pick >= 0 && pick < static_cast<int>(numbers.size()) ? numbers[static_cast<std::size_t>(pick)] : 0;
    zshiprec.shiprels(ix, 4) = std::to_string(number);
}

void zzzship::zgrid_Change(int col, int row) {
    if (row < 1 || row > 30) return;
    if (col == 2) {
        const std::string typed = ucase(zgrid_->text(row, 2));
        zgrid_->set_text(row, 2, typed);
        if (!validreleasesymbol(typed))
            msgbox("Symbol must be 1 or 2 characters 0 thru 9 or A thru Z", vbOKOnly, typed + " is an Invalid Symbol");
    }
    gridtoarray1line(row);
}

void zzzship::zgrid_DblClick(int, int row) {
    if (row < 1 || row > 30) return;
    if (shippershouldbelockedfcn()) {
        errorbeep();
        return;
    }
    if (!slotinuse(zshiprec, row)) return;
    const std::string number = std::string(zshiprec.shiprels(row, 1));
    if (msgbox("Remove Selected File " + number, vbYesNo | vbQuestion | vbDefaultButton1, "") != vbYes) return;
    // The releases below move up into its place: nothing typed ahead was typed for them.
    keys_typed_ahead_for_deleted();
    const std::string removed = trimvalue(number);
    removeshipperslot(zshiprec, row);
    for (int ix = 1; ix <= 30; ++ix) arraytogrid1line(ix);
    zgrid_->update();
    std::string usage;
    relweightfromfile(removed, false, usage, totalchartshipper);
    // Opened again from its file only when saved: a shipper not saved keeps what it shows.
    if (!saveshippermaybe(false, false)) return;
    pauseseconds(0.05f);
    getnewshipper(false);
}

void zzzship::zgrid_RightClick(int, int row) {
    if (rightclickbusy_) return;
    rightclickbusy_ = true;
    struct release_guard {
        bool& flag;
        ~release_guard() { flag = false; }
    } guard{rightclickbusy_};
    if (row < 1 || row > 30 || !slotinuse(zshiprec, row)) return;
    const std::string path = barlistfilepath(trimvalue(zshiprec.shiprels(row, 1)));
    if (path.empty() || !barlistheldorunknown(path)) {
        playerrorsound();
        return;
    }
    if (!saveshippermaybe(false, false)) return;
    fgetahbarlstheaderonly(path, curjobline, currelline);
    shiplinks().viewbarlist(*this);
}

void ship_links::viewbarlist(zzzship& screen) {
    barlstlocked = true;
    pauseseconds(0.05f);
    {
        frmBarlst f;
        f.setParent(&screen, f.windowFlags() | Qt::Window);
        f.Form_Load();
        f.setWindowModality(Qt::ApplicationModal); // modal from its first showing, as the shipment screen
        f.showMaximized();
        show_modal(f);
    }
    pauseseconds(0.05f);
    barlstlocked = false;
}

// ---- the size chart --------------------------------------------------------------------------

void zzzship::zgridX_Change(int col, int row) {
    if (col < 7 || col > 10 || row < 1 || row > zgridX_->maxrows() || row > 35) return;
    std::string h = ucase(trimvalue(zgridX_->text(row, col)));
    auto store = [&](const std::string& heat) {
        zshiprec.shipsizeheats(row, col - 6) = heat;
        zgridX_->set_text(row, col, std::string(zshiprec.shipsizeheats(row, col - 6)));
    };
    if (col == 10 || h.empty()) {
        store(h);
        return;
    }
    // Without the mill cert file a heat cannot be checked: it is kept as typed, and said so.
    if (certsunread) {
        playerrorsound();
        msgbox(h + ": not checked, the mill cert file could not be read. The heat number is kept as typed.",
               vbExclamation | vbOKOnly, "Heat Not Checked");
        store(h);
        return;
    }
    const std::string size = trimvalue(zshiprec.shipsizes[row]);
    const int wholematerial = row == 1 ? 0 : materialindex(size);
    const std::string rowgrade = shipgrid::sizegradename(wholematerial);
    const heat_candidates candidates =
        wholematerial > 0 ? heatcandidatelist(h, zcertlist, rowgrade) : heat_candidates{};
    auto reject = [&] {
        heatrejected = true;
        store("");
    };
    if (candidates.records.size() >= 2) {
        const std::string prompt = duplicateheatprompt(candidates);
        const std::string title = h + ": Duplicate Heat Numbers! Which heat do you want?";
        const std::string proposed = candidates.proposed > 0 ? std::to_string(candidates.proposed) : std::string();
        for (;;) {
            bool cancelled = false;
            // Asked by a heat typed: the keys typed ahead of it are the grid's.
            const std::string answer = trimvalue(checkinputbox(prompt, title, proposed, &cancelled));
            if (cancelled || answer.empty()) {
                // Cancel, or no answer, takes no heat.
                playerrorsound();
                reject();
                return;
            }
            if (validheatline(answer, h, zcertlist)) {
                store(trimvalue(zcertlist[static_cast<std::size_t>(val(answer))].certfld[2]));
                return;
            }
            playerrorsound();
        }
    }
    if (candidates.records.size() == 1 && candidates.proposed > 0) {
        store(h);
        return;
    }
    // The exact heat, suffix included, on a record whose row material can be found.
    const std::string left4 = leftchars(size, 4);
    int m = row == 1 ? 0 : materialindex(left4);
    if (row != 1 && m == 0) m = findmaterial(left4, false, true, 4);
    std::size_t found = 0;
    if (m > 0)
        for (std::size_t k = 1; k < zcertlist.size() && !found; ++k)
            if (sametext(trimvalue(zcertlist[k].certfld[2]), h)) found = k;
    if (!found) {
        playerrorsound();
        msgbox(h + ": Heat Not on File!", vbExclamation | vbOKOnly, "Bad Heat Number");
        reject();
        return;
    }
    const std::string filegrade = trimvalue(zcertlist[found].certfld[3]);
    const std::string matgrade = shipgrid::sizegradename(m);
    if (!sametext(filegrade, matgrade)) {
        const std::string nl = "\r\n";
        const std::string first = "You entered Heat # " + h + " which has size-grade = " + filegrade + nl + nl +
                                  " This does not match size-grade " + matgrade + nl + nl +
                                  " Do you want to use this heat number anyway?" + nl + nl;
        const std::string title = "Size-Grade does not match";
        if (msgbox(first, vbYesNo | vbCritical | vbDefaultButton2, title) != vbYes ||
            msgbox(first + nl + nl + "Use heat " + h + " anyway - Are you SURE?", vbYesNo | vbExclamation | vbDefaultButton2,
                   title) != vbYes) {
            reject();
            return;
        }
    }
    store(h);
}

void zzzship::zgridX_LeaveCell(int, int, bool& cancel) {
    if (!heatrejected) return;
    heatrejected = false;
    cancel = true;
}

} // namespace tlv
