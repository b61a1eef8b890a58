// Macro formulas: the MACR function makes one bar whose length comes from a formula of the
// macro formulas table, found by its ID, and from the line's inputs (span 1, spacing 2,
// count 3, the ID packed as character codes in 4, the lengths L1 to L8 in 5 to 12). The
// formula may name standard hooks (S90, S180, S135; 2*S90 is two), bar diameters (15D),
// lengths in square brackets ([3-11]) and lap-splice codes (AT13) besides the arithmetic of
// the length formula evaluator; the hooks it names choose the bar's bend type.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct fcnframe;

// The MACR branch of the function-code generator.
void fcnmacrbranch(fcnframe& frame);

// Makes the bar of a MACR function line: nothing but the error sound when the ID names no
// row or the row's formula is blank; otherwise `lines` holds that one bar (linecount 1) with
// the fields the function line passes on, the quantity from span and spacing or the count,
// the tag length of the formula and, when the formula names hooks, the bend type and hook
// dimensions. With preference line 526 or 569 the ID or the start of the usage note goes
// into an empty Note (of the function line in estimating mode). A step that fails (a "]"
// before the first "[", a length out of range, a lap-splice code the table has no length
// for, which also sounds the error sound) throws fcnstep_error, leaving the bar as far as
// it got.
void macrfcncompute(barline& functionline, std::vector<barline>& lines, std::int16_t& linecount);

// The length (job's unit, rounded) of a macro formula for the function line: its lengths
// L1 to L8, hooks already replaced, bracketed lengths, lap-splice terms and diameters of
// `size`, then the evaluator.
std::int32_t macroformulavalue(std::string_view formula, const barline& functionline, std::int16_t size,
                               bool epoxy);

// The occurrences of "S90", "S180" and "S135" (exact case).
int hookcodecount(std::string_view text);

// The text shown about the macro of an ID: the file name, the ID as given, the formula and
// the usage note, each on its paragraph; the error sound and "The Macro Usage Note for this
// macro is currently empty" when no row has the ID or its formula is blank.
std::string macroinfotext(std::string_view id);

// Row 50 of the macro formulas holds a one-off formula for the length of one scope: the
// formula (cut or padded to 40) in characters 41 to 80, the ID "50" in 81 and 82. Rows
// before it that carry the ID "50" lose it for the scope, so the one-off formula is the one
// found. Everything is put back when the scope ends, by whatever road.
class macroslot50 {
public:
    explicit macroslot50(std::string_view formula);
    ~macroslot50();
    macroslot50(const macroslot50&) = delete;
    macroslot50& operator=(const macroslot50&) = delete;

private:
    std::size_t oldsize_ = 0;
    std::vector<std::pair<std::size_t, std::string>> saved_;
};

} // namespace tlv
