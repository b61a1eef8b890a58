// The shared printing values and their reset.
#include "core/printstate.h"

#include "core/state.h"
#include "platform/printdoc.h"

namespace tlv {

std::string printtitle;
std::string printername;
bool printcancelled = false;
std::int16_t printcopies = 1;
bool printaskcopies = false;
bool printshowfont = false;
bool printaskorientation = false;
bool printportrait = false;
std::string printfont;

bool tagprintpreview = false;
bool tagprintmode = false;

std::string loadlistsymbol;
std::string loadlistcolour1;
std::string loadlistcolour2;
std::string loadlistcolour3;
std::string tagrunshipperno;

namespace {
// Initialising this constant does the registering before main's work begins; resets() builds its
// list on first call, so initialisation order between source files does not matter.
// reset_all_state() runs the body after cfg, app and userrights are reset.
const bool printstate_reset_registered = register_state_reset([] {
    // A value added above needs its line here too, or it survives a reset.
    printtitle.clear();
    printername.clear();
    printcancelled = false;
    // Matches the initialiser, since 0 would fall outside 1 to 9.
    printcopies = 1;
    printaskcopies = false;
    printshowfont = false;
    printaskorientation = false;
    printportrait = false;
    printfont.clear();
    tagprintpreview = false;
    tagprintmode = false;
    loadlistsymbol.clear();
    loadlistcolour1.clear();
    loadlistcolour2.clear();
    loadlistcolour3.clear();
    tagrunshipperno.clear();
    release_VSPrinter();
});
} // namespace

} // namespace tlv
