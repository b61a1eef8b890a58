// The production bar list made from a detailing list.
#include "barlist/barlistcreate.h"

#include "core/settings.h"
#include "barlist/barlinelist.h"
#include "barlist/linefigures.h"
#include "barlist/linepredicates.h"
#include "common/files.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "store/barlistfile.h"

#include <string>
#include <vector>

namespace tlv {

namespace {

bool ends_with_text(std::string_view name, std::string_view suffix) {
    const std::string n = ucase(trimvalue(name));
    const std::string s = ucase(trimvalue(suffix));
    return n.size() >= s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0;
}

} // namespace

void barlistcreationallowed(std::string_view path) {
    const std::string given = ucase(path);
    const std::string detpath = replaceall(given, ".DAT", ".DET");
    const std::string datpath = replaceall(given, ".DET", ".DAT");

    const std::string suffix = trimvalue(cfg.nobarlistsuffix);
    if (!suffix.empty()) {
        const std::string release = replaceall(ucase(filenamepart(detpath)), ".DET", "");
        if (ends_with_text(release, suffix)) {
            playerrorsound();
            msgbox(suffix +
                       "      (Specified by the Talvern Setup Preference on line 554)\r\n\r\n"
                       "Barlist Creation NOT Allowed for any Release with the above suffix.\r\n\r\n"
                       "Barlist Creation NOT allowed!",
                   vbOKCancel + vbExclamation, "Barlist Creation NOT ALLOWED!");
            return;
        }
    }

    std::vector<barline> detailing(1);
    if (!fgetahbarlst(detpath, detailing)) return; // nothing is replaced by a list we could not read

    std::vector<barline> production(1);
    const std::size_t last = detailing.size() - 1;
    for (std::size_t i = 1; i <= last; ++i) {
        if (!isrealbarline(detailing[i])) continue;
        barline kept = detailing[i];
        if (kept.noteonnextline != 0 && i < last && isblank(detailing[i + 1].szgr))
            kept.comment = detailing[i + 1].comment;
        bool fits = true;
        kept.qty = to_int32(linetotalpieces(kept), &fits);
        kept.req = 1;
        kept.times = 1;
        kept.estmult = 0;
        kept.commentexpanded = "";
        // Every line comes in or none: one whose pieces no quantity cell shows would make the
        // production list open read-only (or hold another count than the detailing list).
        std::string why = fits ? barlinefigurenotshown(kept, app.imperialmode)
                               : "its pieces " + numtext(linetotalpieces(detailing[i])) + " are more than a quantity holds";
        if (!why.empty()) {
            const std::string mark = trimvalue(detailing[i].mark.view());
            playerrorsound();
            msgbox("Line " + std::to_string(i) + (mark.empty() ? "" : " (" + mark + ")") + ": " +
                       why + ".\r\n\r\nThe production bar list was not made from the detailing list.",
                   vbOKOnly + vbExclamation, "Barlist Creation NOT ALLOWED!");
            return;
        }
        production.push_back(kept);
    }
    if (production.size() == 1) production.emplace_back(); // nothing kept: one cleared line
    // A production list that could not be written is said: its tags would print from the old one.
    if (const store_result written = fputahbarlstwithheader(datpath, production); !written)
        saynotsaved("The production bar list " + datpath, written.error, "Barlist Not Created");
}

} // namespace tlv
