// Small questions about one bar line or a line array: the F field and labour code texts,
// labour lines, which kinds of lines an array holds, lines without pieces, the larger and
// smaller of two numbers, and the square feet and sheet or roll count of panel and mesh
// lines. Lines are 1-based arrays (element 0 unused); nothing here changes a line.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The F field is empty or only blanks and NULs.
bool ffieldisblank(const barline& line);
// The F field as stored, both characters, not trimmed.
std::string ffieldtext(const barline& line);
// The caption printouts and exports give the F field column.
std::string ffieldcaption(std::string_view caption);
// " (" code ")" for a labour code (trimmed); "" for a blank one.
std::string labcodeinparens(const barline& line);
// A rebar line (rebarsizeonline) with a labour code or a letter bend code of a special item.
bool islaborline(const barline& line);

// Whether the real bar lines (isrealbarline) of the array include bent rebar, straight rebar
// and other materials.
struct line_kinds {
    bool bent = false;
    bool straight = false;
    bool other = false;
};
line_kinds linekindflags(const std::vector<barline>& lines);
// The lines 1 to the last used line whose total pieces are exactly 0.
std::int32_t countzeropiecelines(const std::vector<barline>& lines);

double maxofdoubles(double a, double b);
double minofdoubles(double a, double b);

// The square feet of a panel-like function line: input 1 by input 2 (millimetres converted
// to quarter inches in metric mode), times the line's multipliers and sign; its quantity
// never counts.
double panelsqft(const barline& line);
// The square feet of mesh of a line: for a MESH function line the inputs 1 and 2 less twice
// the edge distance (input 4), with the lap allowance of input 3 per cent, times the line's
// multiplier; for any other line its total pieces times the square feet of one roll (a size
// beginning with "R") or sheet of its material.
double meshsqft(const barline& line);
// The sheets or rolls of a line: meshsqft over the square feet of one roll or sheet; the
// total pieces when one roll or sheet has no area.
double meshunits(const barline& line);

} // namespace tlv
