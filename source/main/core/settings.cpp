// The settings instance, the program state and their resets.
#include "core/settings.h"
#include "core/state.h"
#include "platform/pdfnotice.h"
#include "platform/printers.h"

#include <vector>

namespace tlv {

settings cfg;
appstate app;
user_rights userrights;

void reset_settings() { cfg = settings{}; }

int unloadmode() {
    return app.systemending ? 2 : app.programended ? 1 : 0;
}

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

bool register_state_reset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void reset_all_state() {
    reset_settings();
    app = appstate{};
    userrights = user_rights{};
    // The PDF printer's folder and its untold files belong to one run of the program.
    set_pdf_folder({});
    forgetpdffiles();
    for (auto& r : resets()) r();
}

} // namespace tlv
