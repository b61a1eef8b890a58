// talvern_mkpictures SOURCE: draws the shipped bend pictures and writes, under the source tree
// SOURCE, the generated placement slots (source/main/pictures/dimtemplatedata_generated.cpp)
// and the pictures of the default installation (share/install/TALVERN/SYSTEM/pix/T<type>.PCS,
// TBOX.PCS and .../SYSTEM/misc/bendswmf/<type>.wmf). Run it after a change to a leg plan or
// to the drawing; talvern_mkinstall writes the same pictures.
#include "core/settings.h"
#include "pictures/picturemaker.h"
#include "platform/drives.h"
#include "store/wholefile.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOURCE\n", argv[0]);
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path table = source / "source" / "main" / "pictures" / "dimtemplatedata_generated.cpp";
    {
        std::ofstream out(table, std::ios::binary | std::ios::trunc);
        out << tlv::generatedtemplatesource();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], table.string().c_str());
            return 1;
        }
    }
    tlv::set_drive('C', source / "share" / "install");
    tlv::reset_settings();
    const tlv::store_result r = tlv::writeshippedpictures();
    if (!r) {
        std::fprintf(stderr, "%s: %s\n", argv[0], r.error.c_str());
        return 1;
    }
    return 0;
}
