// The estimating program Vyx, started on the job of the active line: the job number goes into
// lastVYX.TXT on drive C and the job's record into the header of its interchange file.
#include "jobs/frmjobmaster.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "platform/drives.h"
#include "platform/launch.h"
#include "records/barline.h"
#include "store/barlistfile.h"
#include "store/wholefile.h"

#include <QPushButton>

namespace tlv {

void frmJobmaster::cmdVYXprogram_Click() {
    static bool vyxprogrambusy = false;
    // Ignores a call that arrives while an earlier one is still at work. Every path below runs to
    // the end of the method, where the flag is cleared and the button enabled again.
    if (vyxprogrambusy) return;
    QPushButton* b = button("cmdVYXprogram");
    b->setEnabled(false);
    vyxprogrambusy = true;
    const std::string program = trimvalue(cfg.systemdrive) + "\\talvern\\vyx.exe";
    std::string job;
    const int r = grid_->active_row();
    if (!fileexists(program)) {
        playerrorsound();
    } else if (validindex(static_cast<std::int16_t>(r), linesperscreen)) {
        const int k = joblineforgridrow(r);
        if (k >= 1 && k <= count()) job = trimvalue(jobarray[static_cast<std::size_t>(k)].Jobnumber);
        // `job` stays empty unless k is a valid row, so testing it first keeps an invalid k from
        // indexing jobarray. The number becomes part of a file path, hence the name check.
        if (job.empty() || !is_safe_file_name(jobarray[static_cast<std::size_t>(k)].Jobnumber)) {
            playerrorsound();
        } else {
            replace_file(pathondrivec(cfg.miscfolder + "lastVYX.TXT"), job + "\r\n", write_gate::always);
            const std::string list = barlistfilepath(job);
            const std::string vyx = replaceall(list, ".DAT", ".VYX");
            // The file is created only when missing; for an existing one just the header call
            // below runs.
            if (!fileexists(vyx)) fputahbarlst(vyx, std::vector<barline>(2));
            fputahbarlstheaderonly(vyx, jobarray[static_cast<std::size_t>(k)], relline{});
            // Started last and without arguments, so both files must be written by then.
            const native_path p = resolve_path(program);
            if (p.ok) launch().start(p.path, {});
        }
    }
    focusgrid();
    vyxprogrambusy = false;
    // The button stays disabled for one more second after the start.
    pauseseconds(1.0f);
    b->setEnabled(true);
}

} // namespace tlv
