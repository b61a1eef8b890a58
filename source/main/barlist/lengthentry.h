// Length entry with codes and formulas: a hook code (S90, S135, S180), a number of bar
// diameters (30D), minus-inches (-30I) or, where allowed, a lap-splice code typed
// into a length field becomes the length it stands for; a length formula asked for in an
// input box is computed by the macro-formula generator.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tlv {

// The lap-splice table and the macro-formula generator of the structural elements, which
// install them (tests install their own). Until they do, no entry is taken for a lap-splice
// code and formula entry says it is not there yet.
struct lengthentry_links {
    // True when the text is a lap-splice code the table computes.
    std::function<bool(std::string_view text)> lapspectolen;
    // The lap-splice length (current length unit) of the code for the line, its bar
    // size number and whether the bar is epoxy coated.
    std::function<std::int32_t(std::string_view spec, const barline& line, std::int16_t size, bool epoxy)>
        laplenfromtable;
    // The tag length (current length unit) of one bar of that size-grade made by the formula;
    // 0 or less when the formula gives no length.
    std::function<std::int32_t(std::string_view formula, std::int32_t quantity, std::string_view sizegrade)>
        formulalenbytempmacro;
};
// An empty member removes that link.
void install_lengthentry_links(lengthentry_links links);

// The length text (current length mode) of a coded entry for the line's bar size, or the
// entry unchanged: always for a line without a bar size, and for anything not recognised.
// In order: a lap-splice code when `lapallowed` (epoxy from the line's or the
// release's coating; one the table has no length for sounds the error sound and comes back
// as typed); "-<n>I" in imperial mode, n inches (rounded, halves to even); "<n>D", n
// bar diameters, in imperial mode raised to the next whole inch (a fraction up to 0.001 is
// dropped); "S90" or "/90" (end code S4 for the S-, T- and B-types of a bent line outside
// estimating mode, else 2), "S135", "S180" as the standard hooks of the size.
std::string parselengthentry(std::string_view entry, const barline& line, bool lapallowed);

// Asks for a length formula ("Length Formula Entry"; the answer typed before is offered
// again) and returns the length text of the computed length, trimmed and upper-cased. A
// blank answer or a cancel beeps and returns `current`. A formula that gives no length
// sounds the error sound and asks again; one with hooks or diameters on a line without a
// bar size is refused with a message and asked again; after 100 rounds `current` comes back.
std::string lengthformulaentry(std::string_view current, const barline& line);

// The prompt of that input box, for the current length mode.
std::string lengthformulaprompt();

} // namespace tlv
