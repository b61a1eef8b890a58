// Shows the big text viewer or the timed display box on its own, for trying them out before
// the screens that call them exist:
//   talvern_viewfile FILE [--caption T] [--cols N] [--wide N] [--width N] [--widthtw TWIPS]
//                    [--top TWIPS] [--left TWIPS] [--fit] [--exit] [--print]
//   talvern_viewfile --box TEXT SECONDS
// FILE is a Windows path on the mapped drives (drive C: as mapped for the user); the caption
// begins with T (Qt takes --title for itself). Print Screen prints on the preview as the
// program does.
#include "common/formshow.h"
#include "common/number.h"
#include "common/prompts.h"
#include "core/settings.h"
#include "platform/ansi.h"
#include "platform/drives.h"
#include "printing/frmviewfile.h"
#include "printing/frmzzdisplaybox.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    using namespace tlv;
    load_drive_map();
    cfg.parmline168 = true; // Print Screen shows the preview
    install_frmViewfilebig();
    install_frmZZDisplaybox();
    auto arg = [&](int i) { return qstring_to_ansi(QString::fromLocal8Bit(argv[i])); };
    bool file_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = arg(i);
        const bool more = i + 1 < argc;
        if (a == "--box" && i + 2 < argc) {
            const std::string text = arg(i + 1);
            const float seconds = static_cast<float>(val(arg(i + 2)));
            showdisplaybox(text, seconds);
            std::printf("display box closed\n");
            return 0;
        } else if (a == "--caption" && more) {
            viewfile.viewfiletitle = arg(++i);
        } else if (a == "--cols" && more) {
            viewfile.viewfilecols = static_cast<std::int16_t>(val(arg(++i)));
        } else if (a == "--wide" && more) {
            viewfile.viewfilewide = static_cast<std::int16_t>(val(arg(++i)));
        } else if (a == "--width" && more) {
            viewfile.viewfilewidth = static_cast<std::int16_t>(val(arg(++i)));
        } else if (a == "--widthtw" && more) {
            viewfile.viewfilewidthtw = val(arg(++i));
        } else if (a == "--top" && more) {
            viewfile.viewfiletop = val(arg(++i));
        } else if (a == "--left" && more) {
            viewfile.viewfileleft = val(arg(++i));
        } else if (a == "--fit") {
            viewfile.viewfilefitheight = true;
        } else if (a == "--exit") {
            viewfile.viewfileexitbutton = true;
        } else if (a == "--print") {
            viewfile.viewfileprintbutton = true;
        } else if (!file_given) {
            viewfile.viewfilepath = a;
            file_given = true;
        }
    }
    if (!file_given) {
        std::fprintf(stderr, "usage: talvern_viewfile FILE [--caption T] [--cols N] [--wide N] [--width N] "
                             "[--widthtw TWIPS] [--top TWIPS] [--left TWIPS] [--fit] [--exit] [--print]\n"
                             "       talvern_viewfile --box TEXT SECONDS\n");
        return 2;
    }
    if (viewfile.viewfiletitle.empty()) viewfile.viewfiletitle = viewfile.viewfilepath;
    showviewfilebig();
    return 0;
}
