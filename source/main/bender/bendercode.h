// The bender code string of a tag and the bender file line made from it.
//
// The string describes the bent bar leg by leg (see bender/legplan.h). Its leg plan comes
// from a custom shape of the bend type, else from the row of the built-in bend type
// (bender/benderrows.h), else, only when the caller asks for it, from the bar-code leg
// sequence of the tag (the fallback). The bend count reads its bends and angles from it; the
// tag run prints its angles on the tag and writes it into the bender file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// The bender code string of the tag fields (1-based: 14 the bend type, 15 to 26 the dimension
// texts of A B C D E F G H K O J R in the form barcodestdformat selects); "" when none is
// built: every dimension field blank, a type no custom shape, row or fallback knows, or a
// row whose dimensions do not fit. The fields are not changed. `shapevalue` is set to 0 and
// then to a custom shape's extra deduction (inches, from its tenth formula); `size` (the bar
// size number, 0 from the tag run) picks between the two values of that formula.
std::string bendercodestring(const std::vector<std::string>& tagfields, double& shapevalue, std::int16_t size,
                             bool fallback);

// The fallback of bendercodestring: the tag's bar-code leg sequence (buildbcgeometry with a
// scratch real) with its zero-angle legs dropped (dropzeroanglelegs); "" when it has none.
// Installed by the bar-code geometry; until then the fallback gives "". An empty function
// removes it.
using bcgeometry_fallback = std::function<std::string(const std::vector<std::string>& tagfields)>;
void install_bcgeometry_fallback(bcgeometry_fallback fallback);

// The line the tag run writes into the bender file for a tag (without its line end), or ""
// when nothing is written (a blank bend type, one holding "STR", no string without the
// fallback, a string holding a control byte, which would break the line). The tag number (field 32 without "TG"), the size (field 3 without "#"), the
// mark (field 5 without "MK:") and the bend type lose "@", ",", CR, LF and control bytes and
// are cut to their widths:
//   tag number (10) ">  A" size (2, zero-filled) 3 blanks mark (6) type (5) "@" string
// and, when the file NUBCD is in `miscfolder`:
//   tag number after its "-" (4, zero-filled) ">" size (2) 3 blanks mark (8) type (5) ","
//   string with "," for "@" and without "XXXX".
std::string benderfileline(const std::vector<std::string>& tagfields);

} // namespace tlv
