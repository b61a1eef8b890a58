// The jobs grid's events (keys, clicks, cell changes and moves) and the vertical view of one
// job line.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "jobs/contractors.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/pagekeys.h"
#include "platform/typeahead.h"
#include "printing/frmviewfile.h"
#include "store/dispatch.h"
#include "store/webclient.h"
#include "store/wholefile.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include <algorithm>

namespace tlv {

// --- Vertical view ----------------------------------------------------------------------------

void frmJobmaster::jobviewvertically(int r) {
    const bool est = app.estimatingmode;
    const std::size_t headwidth = est ? 21 : 18;
    const std::size_t valuecol = est ? 23 : 20; // 1-based position of the value
    std::string file;
    for (int c = 1; c <= grid_->maxcols(); ++c) {
        if (iscolhidden(c)) continue;
        std::string line(75, '.');
        const std::string head = ucase(trimvalue(zcelltext(0, c))).substr(0, headwidth);
        line.replace(0, head.size(), head);
        std::string value = ucase(trimvalue(zcelltext(r, c)));
        if (value.size() > 75 - (valuecol - 1)) value.resize(75 - (valuecol - 1));
        line.replace(valuecol - 1, value.size(), value);
        file += line + "\r\n";
    }
    // A report file that could not be written (a full drive) would show an older report: the
    // job's lines are shown as made.
    const std::string text =
        replace_file(cfg.temptxtpath, file, write_gate::always) ? readtextfile(cfg.temptxtpath) : file;
    const QRect a = available_area();
    const double sw = pixels_to_twips(a.width()), sh = pixels_to_twips(a.height());
    const double width = 0.52 * sw;
    const double left = sw - width - 360;
    const double top = 720;
    const double height = 0.8 * sh - top;
    const std::string caption =
        "View JOB " + trimvalue(zcelltext(r, 1)) + "   . . . . . .     (Click on X to EXIT) > > > > > ";
    frmViewfile view;
    view.set_caption(caption);
    view.set_text(text);
    view.set_locked(true);
    view.place(left, top, width, height);
    show_modal(view);
    view.close();
    focusgrid();
}

// --- Grid events -------------------------------------------------------------------------------

void frmJobmaster::zgrid_Change(int col, int row) {
    if (!validindex(static_cast<std::int16_t>(row), linesperscreen)) return;
    const int k = joblineforgridrow(row);
    // What the edit sends (a rename's deletion and upload, the job) is one save.
    const web_save save;
    const int deletedbefore = jobsdeleted;
    aroweditedperformallchanges(k, col);
    const bool deleted = jobsdeleted != deletedbefore;
    // A job the edit deleted went from the service with it; the line now in its place was not
    // edited. The service hears of production jobs only: an estimating job is never sent.
    if (!deleted && k >= 1 && k <= count()) webputjob(jobarray[static_cast<std::size_t>(k)]);
}

void frmJobmaster::zgrid_Click(int col, int row) {
    if (row >= 1 && col >= 0) zactivaterowcol(row, col);
}

void frmJobmaster::zgrid_DblClick(int col, int row) {
    if (row < 1 || col < 0) return;
    zgrid_Click(col, row);
    cmdmenubutton_Click();
}

void frmJobmaster::zgrid_RightClick(int col, int row) {
    // A row below the last job line holds no job, however far down: the paging rule would
    // give the last job's index there, and the view would list an empty row under its name.
    const int k = top() + row - 1;
    if (k > count() || k < 1 || row < 1 || row > linesperscreen) {
        playerrorsound();
        return;
    }
    jobviewvertically(row);
    zgrid_Click(col, row);
}

void frmJobmaster::zgrid_KeyPress(int& a) {
    bringbackscrolledline();
    const int r = grid_->active_row();
    if (!validindex(static_cast<std::int16_t>(r), linesperscreen)) return;
    lastkeycode = 0;
    if (a == 43) {
        a = 0;
        zactivaterowcol(r + 1, Leftmostcolpermode());
    }
}

void frmJobmaster::zgrid_KeyDown(int& k, int shift) {
    bringbackscrolledline(); // a key after a scroll goes into the job the cursor stood on
    const int R = grid_->active_row(), C = grid_->active_col();
    const int n = linesperscreen;
    if (!validindex(static_cast<std::int16_t>(R), n)) return;
    if (k == vk_return) {
        if (C == Rightmostcolpermode()) {
            k = 0;
            zactivaterowcol(R + 1, 1);
        }
        return;
    }
    if (k == vk_home) {
        focusgrid();
        if (home_end_reaches_list(k, shift, lastkeycode)) showjoblinepage(1);
        zactivaterowcol(1, 1);
        k = 0;
        return;
    }
    if (k == vk_end) {
        const int last = last_line_with_data(count(), [&](int i) {
            return !isblank(jobarray[static_cast<std::size_t>(i)].Jobnumber);
        });
        if (home_end_reaches_list(k, shift, lastkeycode)) {
            // The last job on the last row, whatever page is shown; Down goes on to the empty
            // line after it.
            settop(std::max(1, last - n + 1));
            zactivaterowcol(gridrowforjobline(last), 1);
        } else {
            // The last row of the page, or the last job where the page reaches past it: the
            // empty line after it is reached by Down only.
            zactivaterowcol(last >= top() && last < top() + n ? gridrowforjobline(last) : n, 1);
        }
        k = 0;
        return;
    }
    lastkeycode = k;
    switch (k) {
    case vk_up: {
        const int j = joblineforgridrow(R);
        if (R == 1) {
            joblinecoltogridcell(j, C);
            aroweditedperformallchanges(j, C);
        }
        k = 0;
        zactivateindex(joblineforgridrow(grid_->active_row()) - 1, grid_->active_col());
        return;
    }
    case vk_down: {
        k = 0;
        const int j = joblineforgridrow(R);
        // The column stays, on the page's last row too (the next page then shows).
        if (R == n) joblinecoltogridcell(j, C);
        zactivaterowcol(R + 1, C);
        return;
    }
    case vk_next:
        k = 0;
        aroweditedperformallchanges(joblineforgridrow(R), C);
        if (top() + n - 1 < count()) {
            showjoblinepage(top() + n);
            zactivaterowcol(1, 1);
        }
        return;
    case vk_prior:
        k = 0;
        aroweditedperformallchanges(joblineforgridrow(R), C);
        if (top() > n) settop(top() - n);
        else if (top() > 1) settop(1);
        zactivaterowcol(1, 1);
        return;
    default: break;
    }
    if (C != 1) return;
    if (k == vk_insert) {
        if (cfg.readonlymode || grid_->locked(R, 1)) return;
        int more = count() + 1;
        resetarraytotallines(more);
        const int a = top() + R - 1;
        for (int i = count(); i >= a + 1; --i) jobarray[static_cast<std::size_t>(i)] = jobarray[static_cast<std::size_t>(i - 1)];
        if (a >= 1 && a <= count()) clearjobline(jobarray[static_cast<std::size_t>(a)]);
        showjoblinepage(top());
        errorbeep();
        return;
    }
    if (k == vk_delete) {
        const int a = top() + R - 1;
        if (a < 1 || a > count()) return;
        if (!isblank(jobarray[static_cast<std::size_t>(a)].Jobnumber)) {
            msgbox("To delete this job, hit spacebar, then erase its job number", vbOKOnly, "Delete Job");
            return;
        }
        if (cfg.readonlymode || grid_->locked(R, 1)) return;
        if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, "Delete Line " + std::string(" ") + std::to_string(a)) != vbYes) {
            keys_typed_ahead_not_for_answer();
            return;
        }
        keys_typed_ahead_for_deleted();
        deletearraylines(a, a);
        int b = a > count() ? count() : a;
        settop(pagetopforjobline(b - 1));
        showjoblinepage(top());
        zactivaterowcol(gridrowforjobline(b), 1);
    }
}

void frmJobmaster::zgrid_KeyUp(int /*keycode*/, int /*shift*/) {
    if (!qbcustomerpick) return;
    const int C = grid_->active_col(), R = grid_->active_row();
    if (stdcol(C) != contractorcol()) return;
    const std::string t = zcelltext(R, C);
    const int k = joblineforgridrow(R);
    if (k < 1 || k > count()) return;
    if (isblank(t) || !sametext(t, jobarray[static_cast<std::size_t>(k)].customer)) Zcontractorlistrebuildandshow(t);
}

void frmJobmaster::zgrid_LeaveCell(int c, int r, int nc, int nr, bool& /*cancel*/) {
    list("lstContractors")->hide();
    if (!validindex(static_cast<std::int16_t>(r), linesperscreen) || joblineforgridrow(r) > count()) return;
    const int j = joblineforgridrow(r);
    jobline& job = jobarray[static_cast<std::size_t>(j)];
    // A locked grid takes no job number: it has said why (its read-only notice).
    if (c == 1 && nc == 2 && r == nr && isblank(job.Jobnumber) && !grid_->locked(r, c)) {
        msgbox("Job Number must not be empty", vbOKOnly, "");
        zactivaterowcol(r, c);
    }
    const bool forward = nc == c + 1 || (remapcustom && c < nc);
    if (nc >= 1 && nc <= remapcols && forward) {
        auto offer = [&](int want, const std::string& pref, std::string_view letters, const char* what, auto& field) {
            if (stdcol(nc) != want) return;
            const std::string d = ucase(trimvalue(pref.substr(0, 1)));
            if (!isblank(field) || d.empty() || letters.find(d) == std::string_view::npos) return;
            if (msgbox(std::string(what) + d, vbYesNo, "Default Value") != vbYes) return;
            // The cell holds the value offered: what was typed for it empty is not added to it.
            keys_typed_ahead_not_for_answer();
            field = d;
            joblinetogridrow(j);
        };
        offer(4, trimvalue(cfg.parmline240), "ISH", "Size Mode: Use ", job.szish);
        offer(5, trimvalue(cfg.parmline241), "IM", "Length Mode: Use ", job.lenim);
    }
    zpromptit(nc);
}

} // namespace tlv
