// The field formats of the bender data: zero-filled length and angle fields, a dimension
// read back from the texts of a tag, and bend angles from two dimensions or from another
// angle. Nothing here changes a record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// "XXXX", whatever the argument: the closing placeholder of a bender code string.
std::string getxxxxtext(std::string_view = {});

// A 5-character length field. A text holding "." gives its number with the points removed,
// zero-filled on the left and cut to its last 5 characters ('12.5' '00125'); any other text
// gives its characters 3 to 7, padded on the right with blanks, every blank a "0" ('AB12'
// '12000').
std::string formatfivedigits(std::string_view text);

// The length field of a bender element from a dimension text as the tag run writes it: the
// fixed feet-inch text (barcodestdformat) by formatfivedigits; a metric tag's millimetres
// (after an optional leading letter; metres when the text holds a point) zero-filled to 5
// digits, as the bender reads them ('2483' '02483', 'B002483' '02483', '2.483' '02483').
std::string benderlengthfield(std::string_view text);

// The number zero-filled to 3 characters, the last 3 kept (90 '090', 1234 '234', -5 '0-5').
std::string formatthreedigits(std::int16_t n);

// The dimension of a letter from the tag fields (1-based; field 0 is not used; a field past
// the end reads as empty), by its field number (dimletterindex; 0 for an unknown letter).
// With barcodestdformat the fixed form: feet in characters 3-4, inches in 5-6, the quarter in
// 7, giving quarter inches ('xx10063' 507). Otherwise millimetres: a first character that is
// not a digit is dropped from a longer text, and the rest is read as a metric length (metres
// when it holds a point: '1.5' 1500).
std::int32_t getdimfromtagfields(std::string_view letter, const std::vector<std::string>& tagfields);

// The angle whose sine is (dimension of `shorter`) / (dimension of `longer`), in whole
// degrees (halves up) as 3 digits. Equal dimensions count the shorter as one less; "000"
// when the shorter is not above 0 or not below the longer.
std::string bendanglefromdims(std::string_view longer, std::string_view shorter,
                              const std::vector<std::string>& tagfields);

// 90 (or 180) less the number of the text, rounded (half to even), as 3 digits ('22.5'
// '068'; '' '090'). Nothing when the difference does not fit 16 bits.
std::optional<std::string> complementangle90(std::string_view angle);
std::optional<std::string> supplementangle180(std::string_view angle);

} // namespace tlv
