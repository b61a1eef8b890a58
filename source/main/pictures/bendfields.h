// The bend fields of a bar for print: the bend type ("STR" for a straight bar), the hook code
// and the dimension texts of one line in the tag field array, and the bend field set that the
// bend picture is drawn from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct barline;

// The bend field set: 15 texts (0 to 14). 0 dimension R, 1 to 11 dimensions A B C D E F G H
// K O J, 12 the bend type, 13 a text of the caller's (the tag run's length text), 14 empty.
using bendfieldset = std::vector<std::string>;
inline constexpr std::size_t bendfieldcount = 15;

// A new set, all 15 texts empty.
bendfieldset emptybendfields();

// The set from the tag field array: 13 = text, 12 = tag field 14 trimmed, 1 to 11 = tag
// fields 15 to 25, 0 = tag field 26. Fields the array does not reach read empty.
void bendfieldsfromtagfields(const std::vector<std::string>& tagfields, std::string_view text, bendfieldset& set);

// Fills tag field 14 (the bend type right-aligned in 3 characters, or "STR"), fields 15 on
// (one dimension text per value of `dimvalues`, 1-based in print order A B C D E F G H K O J
// R; element 0 unused), field 99 (the hook code F, HB or LB, with preference line 335 and an
// array that reaches it) and the bend field set: into `fieldsetout` when `fieldsetmode` is 1
// (`altfieldsetout` is then emptied), otherwise into `altfieldsetout`.
//
// `lengthsimperial`: the values are quarter inches (else millimetres); `printimperial`: the
// texts are feet-inch (else metric). `centretype` centres the type in field 14 and spreads
// the feet-inch digits. `eighthsout` (1 to 12) gets the odd eighth of an inch of each metric
// value printed in feet-inch when `eighthswanted` and the eighths preference are on.
// `dimvalues` element 1 becomes the tag length of a straight rebar line with preference
// line 328. The tag field array must reach field 26.
void fillbendfieldsforprint(bool lengthsimperial, bool printimperial, std::int16_t fieldsetmode,
                            std::string_view fieldsettext, std::vector<std::int32_t>& dimvalues,
                            const barline& line, bool centretype, std::vector<std::string>& tagfields,
                            std::string& typetextout, bendfieldset& fieldsetout, bendfieldset& altfieldsetout,
                            std::vector<std::int32_t>& eighthsout, bool eighthswanted);

} // namespace tlv
