// Varied lengths: two end lines (or one line with two ends typed) become the whole set of
// bars whose lengths or dimensions vary in steps between them. The generation itself is the
// varying-bar generator's, reached through one link; this holds the rules around it: which
// two lines may form a set, the answers of the questions, and the replacement of the lines.
// Lists are 1-based (element 0 unused).
#pragma once

#include "records/barline.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The options of one generation.
struct varyoptions {
    bool wholeinch = false;
    bool longestfirst = false;
    bool hspacing = false; // H is the dimension stepped evenly (else K)
    bool groupshorter = true;
};

// The generator: `lines` holds the two end lines in elements 1 and 2 and comes back holding
// exactly the produced lines (elements 1..produced). Count and variance are whole numbers of
// lines and of the job's length unit.
using varybars_generator = std::function<void(const varyoptions& options, std::int32_t& count,
                                              std::int32_t& variance, std::vector<barline>& lines,
                                              std::int32_t& produced)>;
// Installs the generator; an empty one removes it.
void install_varybars_generator(varybars_generator generator);
bool varybarsgeneratoravailable();
// Runs the installed generator; false (and nothing produced) while none is installed.
bool varybarsgenerate(const varyoptions& options, std::int32_t& count, std::int32_t& variance,
                      std::vector<barline>& lines, std::int32_t& produced);
// What the user is told where the generator is needed and not there yet.
inline constexpr std::string_view varybarsnotyet =
    "Varied Lengths Function is not available in this version of Talvern yet.";

// The most bars one set may have (the count the total-lines answer can give).
inline constexpr std::int32_t varymaxbars = 32000;

// The most lines a list may hold (its line numbers are 16-bit); a set that would take the
// list past it is refused before anything is inserted.
inline constexpr std::int32_t varymaxlistlines = 32767;

// The placeholder mark of a straight first line without one.
inline constexpr std::string_view varyplaceholdermark = "!@1";

// Two lines may be the end lines of one set (the working mode decides which fields count).
bool varylinescompatible(const barline& first, const barline& second);

// The total-lines prompt of the job's unit.
std::string varytotalprompt(bool imperial);

// The answer to the total-lines prompt made ready for reading: ",0" appended when it has no
// comma; false when the command is to end (blank, or the first comma first or last).
bool varyanswerform(std::string_view answer, std::string& formed);
// The count (0 when not a number within -32000..32000) and the variance of a formed answer.
void varyanswerread(std::string_view formed, std::int32_t& count, std::int32_t& variance);

// The two end lines of a one-line set of a bent line: each dimension text "first,second"
// (optionally ",variance") sets that dimension of the two ends; the last variance typed
// counts (0 when none). Texts are indexed by dimension 1..12.
void varyonelinebentends(const std::array<std::string, 13>& dimtexts, barline& first, barline& second,
                         std::int32_t& variance);
// The answer to the straight bar's second-length question: the second length and the
// variance ("12-11,0-3"); a comma in the first place is read as part of the length.
void varyonelinestraightanswer(std::string_view answer, std::int32_t& secondlength, std::int32_t& variance);
// The prompt of that question.
std::string varystraightprompt();

// How a varied-lengths command ended, for the caller's redraw and cursor.
struct varyresult {
    bool processed = false;  // false: the line's processing ends at once (no common end)
    bool redrawpage = false; // the whole page is to be redrawn
    bool generated = false;
    std::int32_t current = 0; // the line the cursor goes to (0: leave it)
};

// The command "V" typed on line n: lines n-2 and n-1 are the end lines. Asks its questions
// and replaces the three lines by the produced lines, or leaves the list as it was (the
// placeholder mark of a straight first line never stays behind).
varyresult varylengthstwolines(std::vector<barline>& lines, std::int32_t n);

// The one-line set of line n (its quantity the number of bars), with the dimension texts
// collected for it. Replaces line n by the produced lines.
varyresult varylengthsoneline(std::vector<barline>& lines, std::int32_t n,
                              const std::array<std::string, 13>& dimtexts);

} // namespace tlv
