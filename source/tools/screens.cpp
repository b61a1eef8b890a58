// talvern_screens FOLDER [SCREEN ...]: writes the manual's pictures of the program's screens
// (all of them, or those named) as PNG files into FOLDER, laid out on a 1280 x 1024 screen of
// Qt's offscreen platform at a fresh installation of its own. `make screens` writes them to
// docs/pictures/; talvern_mkinstall then lays the manual out with them.
#include "app/screenshots.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SCREEN ...]\nscreens:", argv[0]);
        for (const std::string& s : tlv::manualscreens()) std::fprintf(stderr, " %s", s.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The offscreen platform with a screen of the size the pictures are laid out for.
    std::filesystem::path config;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::error_code ec;
        config = std::filesystem::temp_directory_path(ec) / ("talvern-screens-" + std::to_string(::getpid()) + ".json");
        std::ofstream(config) << tlv::manualscreenconfig();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
    }
    QApplication qapp(argc, argv);
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) names.emplace_back(argv[i]);
    const tlv::store_result r = tlv::writemanualscreens(argv[1], names);
    if (!config.empty()) {
        std::error_code ec;
        std::filesystem::remove(config, ec);
    }
    if (!r) {
        std::fprintf(stderr, "%s: %s\n", argv[0], r.error.c_str());
        return 1;
    }
    return 0;
}
