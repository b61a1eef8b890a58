// The list printouts' shared state and its reset.
#include "printouts/printoutstate.h"

#include "core/state.h"

namespace tlv {

std::array<std::int16_t, 24> tagprintchoices{};

bool printrelcolor = false;
bool printflag6 = false;
bool printflag7 = false;
bool printunitprice = false;
bool printdotschedule = false;
bool printbendschedule = false;
bool printstyle1rules = false;
bool printlaserlayout = false;
std::string printheaderfield;
std::array<bool, 2> printweightunits{};
double printwtfactor = 0;

// The two flags work as an exclusive or: a metric job with the other unit chosen gives true
// against true, so pounds.
bool printweightskg() { return app.metricmode != printweightunits[1]; }
std::string printwtunit;
double printxoffset = 0;
double printxoffset5 = 0;
double printcolumnoffset = 0;
double printtopoffset = 0;

std::array<std::int16_t, 3> printpageflags{};
bool printshowmarks = false;
bool printdrawing = false;
bool workorderdrawing = false;

bool printbatch = false;
bool printbatchfirst = false;
bool printbatchlast = false;

std::array<std::int16_t, 2> printflags{};
std::int16_t printlinecount = 0;
std::int16_t printrowheight = 0;
bool printnewpage = false;
bool printpending = false;
bool printsketchnote = false;
std::int32_t printcount = 0;

namespace {

// A depth instead of a flag, so that the end of an inner scope leaves the outer one counting.
int counting_depth = 0;

printdoc& countingsink() {
    static printdoc sink; // never started: it refuses and keeps every item
    return sink;
}

// The constant exists only to run the registration at program start. A new shared variable must be
// added to this list, or it survives a reset.
const bool printoutstate_reset_registered = register_state_reset([] {
    tagprintchoices = {};
    printrelcolor = printflag6 = printflag7 = printunitprice = false;
    printdotschedule = printbendschedule = printstyle1rules = printlaserlayout = false;
    printheaderfield.clear();
    printweightunits = {};
    printwtfactor = 0;
    printwtunit.clear();
    printxoffset = printxoffset5 = printcolumnoffset = printtopoffset = 0;
    printpageflags = {};
    printshowmarks = printdrawing = workorderdrawing = false;
    printbatch = printbatchfirst = printbatchlast = false;
    printflags = {};
    printlinecount = printrowheight = 0;
    printnewpage = printpending = printsketchnote = false;
    printcount = 0;
    counting_depth = 0;
    countingsink() = printdoc();
});

} // namespace

// An entry outside the block reads as not set. Any value but 0 counts as set, so entry 17 does
// with 1, 2 or 3.
bool choiceset(int entry) {
    return entry >= 0 && entry < static_cast<int>(tagprintchoices.size()) &&
           tagprintchoices[static_cast<std::size_t>(entry)] != 0;
}

void setchoice(int entry, bool on) {
    if (entry >= 0 && entry < static_cast<int>(tagprintchoices.size()))
        tagprintchoices[static_cast<std::size_t>(entry)] = on ? choicetrue : 0;
}

counting_scope::counting_scope() { ++counting_depth; }
counting_scope::~counting_scope() {
    // A reset may zero the depth while a scope lives. Without this test its end would leave -1,
    // and the next scope would reach only 0 and not count.
    if (counting_depth > 0) --counting_depth;
}

bool countingpass() { return counting_depth > 0; }

// Chosen anew at each call, so a reference kept from before a counting scope still draws on the
// print document.
printdoc& printtarget() { return countingpass() ? countingsink() : VSPrinter(); }

} // namespace tlv
