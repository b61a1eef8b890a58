// Values a setup file holds that its editor would refuse, said once at loading.
#include "store/loadrefusals.h"

#include "core/state.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "store/fileformat.h"
#include "store/textlines.h"

#include <set>

namespace tlv {

namespace {

// The refusals said in this run (file and lines).
std::set<std::string>& refusals_said() {
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static std::set<std::string> said;
    return said;
}

// The constant exists for its initialiser, which registers the clearing; after a reset the same
// refusal is shown again.
const bool refusals_reset_registered = register_state_reset([] { refusals_said().clear(); });

} // namespace

std::string setupfilecut(std::string_view bytes, std::size_t written) {
    // An empty file counts as whole when `written` is 0, as the macros loader passes it.
    if (bytes.empty()) return written > 0 ? "it is empty" : "";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the cast, a byte of 128 or more could be negative where char is signed, and
        // accented letters would pass for control bytes.
        const auto c = static_cast<unsigned char>(bytes[i]);
        if ((c >= 32 && c != 127) || c == '\t' || c == '\r' || c == '\n') continue;
        // The whole check of a settings text, which names the byte and its line.
        return settingstextfault(bytes.substr(0, i + 1), static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                 false);
    }
    const std::vector<std::string> lines = splittextlines(bytes);
    const char last = bytes.back();
    // Either half of a CR LF pair is accepted as the line end, so only text after the last break
    // counts as a cut.
    if (last != '\n' && last != '\r') return "it ends inside line " + std::to_string(lines.size());
    // More lines than `written` pass, and a `written` of 0 can never refuse.
    if (lines.size() < written)
        return "it holds " + std::to_string(lines.size()) + " line" + (lines.size() == 1 ? "" : "s") +
               ", where it is written with " + std::to_string(written);
    return {};
}

void refusecutfile(std::string_view path, std::string_view file, std::string_view why, std::string_view editor) {
    // Noted on every call, ahead of the once-only test below, so a repeated load that shows no
    // message still marks the file as not read whole.
    notereadfailed(path, "it is cut short: " + std::string(why), true);
    const std::string text = "The " + std::string(file) + " is cut short: " + std::string(why) + ".";
    // The reason is part of the key: the same file cut at another line is reported anew.
    if (!refusals_said().insert(text).second) return;
    playerrorsound();
    msgbox(text + "\r\n\r\nNothing of it is taken, and nothing is saved over it. Put a good copy in its place (or "
                  "delete it to start again from blanks), and open it again.",
           vbOKOnly | vbCritical, editor);
}

void refusedvalues::add(std::size_t line, std::string_view text, std::string_view why) {
    // Each entry brings its own leading line break, so say() can append the list straight after
    // its heading.
    lines_ += "\r\nline " + std::to_string(line) + " \"" + trimvalue(text) + "\" (" + std::string(why) + ")";
}

void refusedvalues::say(std::string_view file, std::string_view values, std::string_view editor) const {
    if (lines_.empty()) return;
    const std::string head = "The " + std::string(file) + " holds " + std::string(values) + " that cannot be kept:";
    // The key holds the heading and every listed line, so one changed value brings the whole
    // message back.
    if (!refusals_said().insert(head + lines_).second) return;
    playerrorsound();
    msgbox(head + lines_ + "\r\n\r\nThey are taken as blank. Mend them in the " + std::string(editor) + ".",
           vbOKOnly | vbExclamation, editor);
}

} // namespace tlv
