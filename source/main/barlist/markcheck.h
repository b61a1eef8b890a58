// The mark-versus-size question of the Mark column: when a rebar line's mark does not begin
// with its bar size number, the user turns the check off (Y), erases the mark (N), changes
// the size to the mark's (S) or the mark to the size's (M).
#pragma once

#include "records/barline.h"

#include <string>
#include <string_view>

namespace tlv {

enum class markcheck_outcome {
    none,        // nothing asked: the check is off, not rebar, or the mark matches
    checkoff,    // Y: the check is off until the preferences are applied again
    erased,      // N: the mark is blank; the cursor is to stay in the cell
    markchanged, // M
    sizechanged, // S
};

// The question's prompt for the line.
std::string markcheckprompt(const barline& line);

// Applies answer M or S to the line (the other answers change nothing here). M: the size
// number followed by the mark without its size digits (size 6, 5A01: 6A01). S: the mark's
// size digits followed by the size-grade from its grade on (6A01 on 5GR60: 6GR60); a
// size-grade without a size part stays.
void applymarkcheckanswer(barline& line, char answer);

// The whole question on the line, asked again until the answer is N, Y, S, M or empty
// (Cancel counts as N); N shows the erasing warning.
markcheck_outcome markcheck(barline& line);

} // namespace tlv
