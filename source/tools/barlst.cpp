// Shows the bar-list screen on its own, for trying it out before the releases screen that
// opens it exists: talvern_barlst LIST [--mode B|D|E] [--rows N] [--fixture N].
// LIST is a release (list) name; its file is read from the data drive (drive C: as mapped
// for the user), job and release from the file's header. --rows sets the lines per page for
// this run (preference line 555); --fixture N first writes a sample list of N lines.
#include "app/startup.h"
#include "app/startuptables.h"
#include "barlistscreen/barlstopen.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/drives.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A sample list: straight and bent bars of a few sizes, with marks and dimensions.
std::vector<tlv::barline> fixture(int n) {
    using namespace tlv;
    static const char* sizes[] = {"4", "5", "6", "8"};
    static const char* types[] = {"", "", "2", "T1", "17"};
    std::vector<barline> lines(1);
    for (int i = 1; i <= n; ++i) {
        barline b{};
        b.line = i;
        b.qty = 2 * i + 4;
        b.szgr = sizes[i % 4];
        b.typ = types[i % 5];
        b.mark = (std::string(sizes[i % 4]) + std::to_string(100 + i)).c_str();
        if (isblank(b.typ.view())) {
            b.taglen = 4 * (12 * (10 + i % 30) + i % 12);
        } else {
            b.dim[1] = 4 * (12 + i % 24);
            b.dim[2] = 4 * (24 + i % 36);
            if (i % 5 == 3) b.dim[3] = 4 * 12;
        }
        if (i % 7 == 0) b.comment = "WALL " + std::to_string(i);
        lines.push_back(b);
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    using namespace tlv;
    load_drive_map();
    std::string list;
    int mode = 1, rows = 0, make = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = qstring_to_ansi(QString::fromLocal8Bit(argv[i]));
        if (arg == "--mode" && i + 1 < argc) {
            const std::string m = argv[++i];
            mode = m == "D" || m == "d" ? 2 : m == "E" || m == "e" ? 3 : 1;
        } else if (arg == "--rows" && i + 1 < argc) {
            rows = std::atoi(argv[++i]);
        } else if (arg == "--fixture" && i + 1 < argc) {
            make = std::atoi(argv[++i]);
        } else if (list.empty()) {
            list = arg;
        }
    }
    if (list.empty()) {
        std::fprintf(stderr, "usage: talvern_barlst LIST [--mode B|D|E] [--rows N] [--fixture N]\n");
        return 2;
    }
    install_program_links();
    getparms();
    fgetahmaterials();
    loadsizetable();
    loadsharedtables();
    if (rows > 0) cfg.linesperbarlstscreen = rows;
    app.barlistingmode = mode == 1;
    app.detailingmode = mode == 2;
    app.estimatingmode = mode == 3;
    const std::string path = barlistfilepath(list);
    jobline job{};
    relline rel{};
    if (make > 0) {
        job.Jobnumber = "DEMO";
        job.Jobname = "SAMPLE JOB";
        job.customer = "SAMPLE CUSTOMER";
        rel.Releasenumber = list;
        rel.Materialusage = "FOOTINGS AND WALLS";
        curjobline = job;
        currelline = rel;
        fputahbarlstwithheader(path, fixture(make));
    }
    fgetahbarlstheaderonly(path, job, rel);
    if (isblank(rel.Releasenumber.view())) rel.Releasenumber = list;
    loadshowbarlst(job, rel, mode, [] { QApplication::quit(); });
    return qapp.exec();
}
