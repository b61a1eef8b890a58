// Values a setup file holds that its editor would refuse, said once at loading.
#include "store/loadrefusals.h"

#include "core/state.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"

#include <set>

namespace tlv {

namespace {

// The refusals said in this run (file and lines).
std::set<std::string>& refusals_said() {
    static std::set<std::string> said;
    return said;
}

const bool refusals_reset_registered = register_state_reset([] { refusals_said().clear(); });

} // namespace

void refusedvalues::add(std::size_t line, std::string_view text, std::string_view why) {
    lines_ += "\r\nline " + std::to_string(line) + " \"" + trimvalue(text) + "\" (" + std::string(why) + ")";
}

void refusedvalues::say(std::string_view file, std::string_view values, std::string_view editor) const {
    if (lines_.empty()) return;
    const std::string head = "The " + std::string(file) + " holds " + std::string(values) + " that cannot be kept:";
    if (!refusals_said().insert(head + lines_).second) return;
    playerrorsound();
    msgbox(head + lines_ + "\r\n\r\nThey are taken as blank. Mend them in the " + std::string(editor) + ".",
           vbOKOnly | vbExclamation, editor);
}

} // namespace tlv
