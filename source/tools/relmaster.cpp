// Shows the releases screen of one job on its own, for trying it out before the jobs screen
// opens it: talvern_relmaster JOB [--detailing | --estimating]. The program's links and the
// setup preferences are put in place as at start-up; the job record is taken from the job
// master file when it holds the job. The tool ends when the screen closes.
#include "releases/frmrelmaster.h"
#include "releases/rellinks.h"

#include "app/startup.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/drives.h"
#include "store/jobmasfile.h"
#include "store/parmsfile.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Back to no screen: the tool has no jobs screen to return to.
struct tool_links : tlv::release_links {
    bool showjobmaster() override {
        QApplication::quit();
        return true;
    }
    bool showbarlist() override {
        std::printf("Goto List: %s\n", tlv::trimvalue(tlv::currelline.Releasenumber).c_str());
        QApplication::quit();
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    qapp.setQuitOnLastWindowClosed(false);
    using namespace tlv;
    std::string job;
    app.barlistingmode = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = qstring_to_ansi(QString::fromLocal8Bit(argv[i]));
        if (arg == "--detailing") {
            app.barlistingmode = false;
            app.detailingmode = true;
        } else if (arg == "--estimating") {
            app.barlistingmode = false;
            app.estimatingmode = true;
        } else {
            job = arg;
        }
    }
    if (job.empty()) {
        std::fprintf(stderr, "usage: talvern_relmaster JOB [--detailing | --estimating]\n");
        return 2;
    }
    load_drive_map();
    install_program_links();
    getparms();
    jobline current{};
    current.Jobnumber = job;
    std::vector<jobline> jobs(1);
    if (fileexists(jobmasfilepath(cfg.datadrive))) fgetahjoblst(jobs);
    for (std::size_t i = 1; i < jobs.size(); ++i)
        if (sametext(jobs[i].Jobnumber, job)) current = jobs[i];
    tool_links links;
    install_release_links(&links);
    show_frmRelmaster(current);
    return qapp.exec();
}
