// talvern_mkinstall FOLDER: writes the default installation (the TALVERN tree a first start
// copies to drive C:) into FOLDER with the program's own writers; FOLDER/TALVERN is made anew.
// Run it on share/install after a change to a writer or to the defaults.
#include "app/defaultinstall.h"
#include "platform/dialogs.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    // The manual is laid out with the print document's fonts: a GUI application, no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::remove_all(folder / "TALVERN", ec);
    const tlv::store_result r = tlv::writedefaultinstall(folder);
    if (!r) {
        std::fprintf(stderr, "%s: %s\n", argv[0], r.error.c_str());
        return 1;
    }
    return 0;
}
