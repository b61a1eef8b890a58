// New release entry (the release number prefix offered on the empty last line), the bar-list
// header rewrite of the edited releases, and the lock of the whole grid.
#include "releases/frmrelmaster.h"

#include "common/prompts.h"
#include "common/readonlynotice.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "releases/relcommon.h"
#include "sql/edbconnect.h"
#include "store/barlistfile.h"


namespace tlv {

std::string releaseprefix() {
    const std::string job = ucase(trimvalue(curjobline.Jobnumber));
    if (cfg.parmline86 || cfg.parmline243 || cfg.parmline304) return job;
    return job + "-";
}

void frmRelmaster::addrelsubnew() {
    if (loadfailed_) return; // releases that could not be read get no new one
    const int row = grid_->active_row();
    if (row < 1 || row > screenlines) return;
    const int r = recordofrow(row);
    if (r != count() || count() < 1) return;
    if (!isblank(rellines[static_cast<std::size_t>(count())].Releasenumber)) return;
    if (r > 1) {
        const std::string above = ucase(rellines[static_cast<std::size_t>(r - 1)].Releasenumber.str());
        if (!isblank(above) && above.find(ucase(trimvalue(curjobline.Jobnumber))) == std::string::npos) return;
    }
    if (r == 1) grid_->setactivecell(grid_->active_row(), 1);
    const std::string prefix = releaseprefix();
    const bool yes = askproceed("Add New Release " + prefix + "   (At Line" + leadnum(r) + ")");
    // Keys typed ahead of the question and while it was up were meant for the new release: the
    // type-ahead holder gives them once the screen has the focus again, after the prefix (the
    // Return that answered stays the question's). Answered No, there is no new release for them,
    // whenever they were typed.
    if (!yes) {
        keys_typed_ahead_not_for_answer();
        return;
    }
    const int at = grid_->active_row();
    if (r == 1 && (!isblank(grid_->text(at, grid_->active_col())) || !isblank(rellines[1].Releasenumber))) return;
    grid_->set_text(at, grid_->active_col(), prefix);
    pauseseconds(0.02f);
}

void frmRelmaster::updaterelinfo() {
    const jobline job = curjobline;
    // A store that cannot be reached is said once, by the save of the releases that follows.
    const edb_caller_says_failure saying;
    for (std::size_t i = 1; i < editedrows.size(); ++i) {
        if (!editedrows[i] || static_cast<int>(i) > count()) continue;
        // A header that could not be written keeps its flag and is tried again next time.
        if (updatebarlstheaders(job, rellines[i]).ok) editedrows[i] = 0;
    }
}

void frmRelmaster::Locunloczgrid(bool lock) {
    grid_->set_locked(grid_block{1, 0, grid_->maxrows(), grid_->maxcols()}, lock);
    std::string notice;
    if (lock && loadfailed_)
        notice = readonlynotice("the job's releases could not be read, so what is shown is never saved over them.");
    else if (lock) notice = readonlymodenotice();
    grid_->set_readonly_notice(notice);
}

} // namespace tlv
