// Shows the release selection screen on its own, for trying it out before the screens that
// call it exist: talvern_relselect JOB [CURRENT-RELEASE] [--import] [--caption TEXT].
// The releases are read from the job's release file on the data drive (drive C: as mapped
// for the user). The choice is printed when the screen closes.
#include "releases/frmrelselect.h"

#include "platform/ansi.h"
#include "platform/drives.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    using namespace tlv;
    load_drive_map();
    resetrelselect();
    bool job_given = false;
    bool current_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = qstring_to_ansi(QString::fromLocal8Bit(argv[i]));
        if (arg == "--import") {
            relselectallbarlines = true;
        } else if (arg == "--caption" && i + 1 < argc) {
            relselectcaption = qstring_to_ansi(QString::fromLocal8Bit(argv[++i]));
        } else if (!job_given) {
            relselectjob = arg;
            job_given = true;
        } else if (!current_given) {
            relselectrel = arg;
            current_given = true;
        }
    }
    if (!job_given) {
        std::fprintf(stderr, "usage: talvern_relselect JOB [CURRENT-RELEASE] [--import] [--caption TEXT]\n");
        return 2;
    }
    if (relselectcaption.empty()) relselectcaption = "Select Releases for " + relselectjob;
    show_frmRelselect();
    std::printf("relselectcount=%d\n", relselectcount);
    for (std::size_t i = 1; i < relselectlist.size(); ++i) std::printf("relselectlist(%zu)=%s\n", i, relselectlist[i].c_str());
    if (relselectallbarlines) std::printf("relselectallchosen=%s\n", relselectallchosen ? "true" : "false");
    return 0;
}
