// The bar-code geometry builder: a printed tag's bar as its leg text, the text the BVBS
// record and the bender string are built from.
//
// A 2D leg text is one 11-character leg code a leg (letter or "*" for an arc; 5-character
// length; 3-digit angle of the bend after it; turn digit; "@") and the closing "<XXXX". A 3D
// leg text is "x", "y" and "z" values, each followed by "@", a leg. The empty text: no
// geometry.
#pragma once

#include "bender/legplan.h"
#include "bvbs/bcrows.h"
#include "records/shaperec.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The leg text of the tag (1-based fields: 3 the size, 14 the bend type, 15 to 26 the
// dimensions A B C D E F G H K O J R). The builder works on its own copy of the dimension
// fields; the caller's field 14 becomes "STR" when every dimension is blank (preference line
// 328) or a one-letter custom shape is straight. `reserved` is set to 0. `mode` is 0 from the
// tag layouts; the bender string passes its own value (only the spiral and 1A/1B rows read it).
std::string buildbcgeometry(std::vector<std::string>& tagfields, std::int64_t& reserved, std::int16_t mode);

// True when the custom shape bends out of the plane: a turn of 3 or 4 among the turns of its
// bends. Turns stored past its last bend are not read, and a straight one-letter shape
// (preference line 328) is flat.
bool customshapeis3d(const shaperec& shape);

// The mode the bender string passes to the builder.
inline constexpr std::int16_t benderstringmode = 1;

// The fallback of the bender string: the leg text of a copy of the tag fields (bender string
// mode) without its zero-angle legs; "" when the tag has none.
std::string bcgeometryforbender(const std::vector<std::string>& tagfields);

// The 5-character length of a dimension text: without "FB" and "CR"; feet-inch tags with an
// inch code give characters 3-7 (FFIIQ, blanks as "0"); otherwise millimetres, zero-filled
// (metres with a point times 1000; feet-inch tags with a millimetre code converted).
std::string leglengthtext(std::string_view fieldtext);

// The common leg assembly over a 2D row's lists: leg codes, field bends at the ends merged
// (in the middle: ""), arc letters as "*", "<XXXX", zero legs at the ends trimmed (at the
// start only for bend type 84) and the last straight leg's angle and turn "0000".
std::string commonlegassembly(const legplan& plan, std::string_view arcs, const std::vector<std::string>& fields,
                              std::string_view type);

// The 3D leg text of the leg vectors ("" with preference line 438). Components are rounded
// (half to even) in the tag's units; feet-inch tags give inches (n / 4), or millimetres with
// preference line 327 (n x 25.4 / 4); millimetre tags give their millimetres.
std::string threedlegassembly(const std::vector<legvector>& vectors);

} // namespace tlv
