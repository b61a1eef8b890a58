// The releases grid's keys (paging, Home and End, next line, Insert and Delete of lines), the
// check that a row has a release number, and the default values offered when the cursor enters
// the material code, grade, order number and initials columns.
#include "releases/frmrelmaster.h"

#include "barlist/linecompare.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/pagekeys.h"
#include "platform/typeahead.h"
#include "releases/relcommon.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <cstdint>
#include <optional>

namespace tlv {

void frmRelmaster::zgrid_KeyDown(int& keycode, int shift) {
    bringbackscrolledline(); // a key after a scroll goes into the release the cursor stood on
    spreadgrid& g = *grid_;
    const int row = g.active_row();
    if (row < 1 || row > screenlines) return;
    const int col = g.active_col();
    // The row edit processor runs for the active cell before the page moves: through the
    // Change of a pending edit, or on its own when there is none.
    auto process_active = [&] {
        const int before = changes_;
        if (g.editing()) g.commitpendingedit();
        if (changes_ == before) aroweditedperformallchanges(recordofrow(g.active_row()), g.active_col());
    };

    if (keycode == vk_return && col == Rightmostcolpermode()) {
        keycode = 0;
        zactivaterowcol(row + 1, 1);
        return;
    }
    if (keycode == vk_home) {
        g.set_focus();
        if (home_end_reaches_list(keycode, shift, lastgridkey)) showpage(1);
        zactivaterowcol(1, 1);
        keycode = 0;
        return;
    }
    if (keycode == vk_end) {
        const int last = last_line_with_data(count(), [&](int i) {
            return !isblank(rellines[static_cast<std::size_t>(i)].Releasenumber);
        });
        if (home_end_reaches_list(keycode, shift, lastgridkey)) {
            // The last release on the last row, whatever page is shown; Down goes on to the
            // empty line after it.
            const int t = last - screenlines + 1;
            if (t < 1) showpage(1);
            else settop(t);
            zactivaterowcol(gridrow(last), 1);
        } else if (recordofrow(row) == count() && isblank(rellines[static_cast<std::size_t>(count())].Releasenumber) &&
                   !isblank(g.text(row, 1))) {
            // The new line that holds the offered release prefix: End stays on it, so what is
            // typed next follows the prefix.
            zactivaterowcol(row, 1);
        } else {
            // The last row of the page, or the last release where the page reaches past it:
            // the empty line after it is reached by Down only.
            zactivaterowcol(last >= top() && last < top() + screenlines ? gridrow(last) : screenlines, 1);
        }
        keycode = 0;
        return;
    }
    lastgridkey = keycode;
    switch (keycode) {
    case vk_up:
        if (row == 1) process_active();
        keycode = 0;
        zactivateindex(recordofrow(row) - 1, col);
        return;
    case vk_down: {
        keycode = 0;
        // Down past the first empty line stays there (its new-release offer was made once).
        if (recordofrow(row) == count() && isblank(rellines[static_cast<std::size_t>(count())].Releasenumber)) return;
        if (row == screenlines) {
            // The typed text is stored before the cell is shown again from its record.
            g.commitpendingedit();
            recordtocell(recordofrow(row), col);
        }
        // The column stays, on the page's last row too (the next page then shows).
        zactivaterowcol(row + 1, col);
        return;
    }
    case vk_next:
        keycode = 0;
        process_active();
        if (top() + screenlines - 1 < count()) {
            showpage(top() + screenlines);
            zactivaterowcol(1, 1);
        }
        return;
    case vk_prior:
        keycode = 0;
        process_active();
        if (top() > screenlines) settop(top() - screenlines);
        else if (top() > 1) settop(1);
        zactivaterowcol(1, 1);
        return;
    default: break;
    }
    if (col != 1) return;
    if (keycode == vk_insert) {
        if (g.editing()) g.commitpendingedit();
        const int line = std::min(top() + row - 1, count() + 1);
        rellines.insert(rellines.begin() + line, relline{});
        editedrows.insert(editedrows.begin() + line, 0);
        clearrelline(rellines[static_cast<std::size_t>(line)]);
        int c = count();
        resetarraytotallines(c);
        rellineschanged = true;
        showpage(top());
        errorbeep();
        return;
    }
    if (keycode == vk_delete) {
        if (g.editing()) return; // Delete inside the editor edits the text
        int line = top() + row - 1;
        if (line > count()) return;
        if (!isblank(rellines[static_cast<std::size_t>(line)].Releasenumber)) {
            msgbox("To delete this release, hit spacebar, then erase its release number", vbOKOnly, "Delete Release");
            return;
        }
        if (msgbox("Are you SURE", vbYesNo | vbQuestion | vbDefaultButton2, "Delete Line " + leadnum(line)) != vbYes) {
            keys_typed_ahead_not_for_answer();
            return;
        }
        keys_typed_ahead_for_deleted();
        deletearraylines(line, line);
        rellineschanged = true;
        if (line > count()) line = count();
        settop(pagetop(line - 1));
        showpage(top());
        zactivaterowcol(gridrow(line), 1);
    }
}

void frmRelmaster::zgrid_KeyPress(int& charcode) {
    bringbackscrolledline();
    spreadgrid& g = *grid_;
    const int row = g.active_row();
    if (row < 1 || row > screenlines) return;
    lastgridkey = 0;
    if (charcode != '+' || g.active_col() == rmOTNcolno(4)) return;
    charcode = 0;
    if (row == screenlines) {
        g.commitpendingedit();
        recordtocell(recordofrow(row), g.active_col());
    }
    zactivaterowcol(row + 1, 1);
}

void frmRelmaster::zgrid_LeaveCell(int col, int row, int newcol, int newrow, bool& cancel) {
    if (row < 1 || row > screenlines || recordofrow(row) > count()) return;
    const int r = recordofrow(row);
    // A locked grid takes no release number: it has said why (its read-only notice).
    if (col == 1 && newcol >= 2 && newrow == row && isblank(rellines[static_cast<std::size_t>(r)].Releasenumber) &&
        !grid_->locked(row, col)) {
        msgbox("Release Number must not be empty");
        cancel = true;
        zactivaterowcol(row, 1);
        return;
    }
    // Offers write records and preferences: never in read-only mode.
    if (cfg.parmline85 && !cfg.readonlymode && newcol >= 1 && newcol <= gridcolcount &&
        (newcol == col + 1 || (customcolumns && newcol > col))) {
        defaultoffer(colcodes[static_cast<std::size_t>(newcol)], r);
        recordtocell(r, newcol);
    }
    zpromptit(newcol);
}

void frmRelmaster::defaultoffer(int code, int record) {
    relline& rel = rellines[static_cast<std::size_t>(record)];
    auto accepted = [&] {
        rellineschanged = true;
        markedited(record);
    };
    // A value offered and taken by Yes fills the cell the keys typed ahead of the question were
    // typed for empty: the cell holds the value exactly, and those keys are not added to it.
    auto offered = [&](std::string_view question, const std::string& title) {
        if (msgbox(question, vbYesNo, title) != vbYes) return false;
        keys_typed_ahead_not_for_answer();
        return true;
    };
    switch (code) {
    case 5: {
        if (!isblank(rel.Matcode)) return;
        std::string value = ucase(trimvalue(cfg.relmatcodedefault));
        if (value.empty()) value = "B";
        if (offered("Material Code: Use " + value, "Default Value " + value)) {
            rel.Matcode = value;
            accepted();
        }
        return;
    }
    case 6: {
        if (!isblank(rel.grade)) return;
        std::string value;
        if (cfg.sitecode101) value = "400";
        else if (app.imperialsizes) {
            const std::string mat = trimvalue(rel.Matcode);
            value = sametext(mat, "FX") || sametext(mat, "F2") || sametext(mat, "F4") ? "100" : "60";
        } else if (app.hardmetricsizes) value = "400";
        else value = "420";
        if (!isblank(cfg.defaultgrade)) value = trimvalue(cfg.defaultgrade);
        if (cfg.sitecode101) {
            rel.grade = value;
            accepted();
            return;
        }
        const std::string text =
            "CAUTION: You MUST Leave this Grade EMPTY if you will be mixing different grades in this release!\r\n\r\n"
            "If you enter the Grade here on the release screen, that grade will be assumed to apply for EVERY "
            "barlist line!\r\n\r\n\r\n" +
            std::string(app.hardmetricsizes ? "Example Grade Field inputs are: 400, 420, 300, 520"
                                            : "Example Grade Field inputs are: 60, 40, 706, 75, 100") +
            "\r\n\r\nChoose YES only if the Grade will be " + value + " For EVERY bar line in this release.";
        if (offered(text, "Default Value for Grade: " + value)) {
            rel.grade = value;
            accepted();
        }
        return;
    }
    case 14: {
        if (app.custswitch01 || !isblank(rel.orderno)) return;
        // What is offered is the number the preferences hold now (another workstation may have
        // taken one since the start); Yes takes it under their lock, and when another
        // workstation took it in between the number it left is offered.
        std::string held;
        if (const store_result read = takeparmcounter(540, [](const std::string&) { return std::nullopt; }, held);
            !read) {
            playerrorsound();
            msgbox("The next order number could not be read: " + read.error + "\r\n\r\nNo order number is offered.",
                   vbOKOnly | vbExclamation, "Order Number");
            return;
        }
        std::string before;
        for (;;) {
            // The counter read whole: a value that is no whole number offers no number of it.
            bool fits = true;
            const std::int32_t next = to_int32(outsidecount(held).value_or(0), &fits);
            cfg.nextordernumber = fits ? next : 0;
            const bool fromcounter = fits && next >= 1;
            const std::string value = fromcounter ? numtext(static_cast<double>(next)) : curjobline.Jobnumber.str();
            const std::string note =
                before.empty() ? std::string()
                               : "Order number " + before + " was taken on another workstation meanwhile.\r\n\r\n";
            if (!offered(note + "Order Number: Use " + value, "Default Value " + value)) return;
            if (!fromcounter) {
                rel.orderno = value;
                accepted();
                return;
            }
            bool taken = false;
            const store_result take = takeparmcounter(
                540,
                [&](const std::string& stored) -> std::optional<std::string> {
                    bool same = true;
                    taken = to_int32(outsidecount(stored).value_or(0), &same) == next && same && next < INT32_MAX;
                    if (!taken) return std::nullopt;
                    return prefnumbertext(static_cast<double>(next) + 1);
                },
                held);
            if (!take) {
                // A number the preferences could not move on from is not handed out.
                saycounternottaken(540, take.error, "order number " + value + " is not handed out.");
                return;
            }
            if (taken) {
                rel.orderno = value;
                accepted();
                cfg.nextordernumber = next + 1;
                return;
            }
            before = value;
        }
    }
    case 19: {
        if (!isblank(rel.inputby) || isblank(cfg.parmline45)) return;
        const std::string value = trimvalue(cfg.parmline45);
        if (offered("Detailer: Use " + value, "Default Value " + value)) {
            rel.inputby = value;
            accepted();
        }
        return;
    }
    default: return;
    }
}

} // namespace tlv
