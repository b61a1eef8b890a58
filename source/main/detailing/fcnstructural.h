// Branches of the function-code generator for the structural codes whose ties change along
// the member: grade beams of 1 to 13 spans (BEAM), drilled piers (DRPR) and the stiffener
// cages of tilt-up panels (STIF).
#pragma once

#include "detailing/structzones.h"

#include <string>
#include <string_view>

namespace tlv {

struct fcnframe;

void fcnbeambranch(fcnframe& frame); // BEAM
void fcndrprbranch(fcnframe& frame); // DRPR
void fcnstifbranch(fcnframe& frame); // STIF

// The comment of a T99 pier spiral: "T99: " and, for each zone with turns, "Bot=", "Mid=" or
// "Top=" with the zone's length "@" its pitch, or "Cap:" with the cap pitch or turns; the
// last comma dropped.
std::string drprspiralnote(const tiezonecounts& zones, const barline& pier);
// A pier line's note, trimmed: "Drl Pier " in front below 14 characters, "Drl Pr " below 16.
std::string drprnoteprefixed(std::string_view comment);

} // namespace tlv
