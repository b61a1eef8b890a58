// The BVBS record of a bar-code tag: type block, header block, geometry block, the optional
// arc-end and test blocks, the check block and CR LF, built as Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct barline;

// The header's optional values; one left out is written with an empty value (i as 1; m and b
// not at all). Values lose "@", CR, LF and other control bytes, so no value adds a field.
struct bvbsheadervalues {
    std::optional<std::string> j = {}, r = {}, i = {}, p = {}, l = {}, e = {}, g = {}, s = {}, m = {}, b = {}, v = {};
};

// A number's text for a header value, in the "C" form whatever the locale ("0.888").
std::string bvbsnumber(double value);

// "H" and the fields j r i p l n e d g s [m] [b] v, each key, value, "@". A diameter of 13
// becomes 12 (in the caller's variable too); an empty s takes the mandrel of the diameter.
std::string buildbvbsheader(std::int16_t& pieces, std::int16_t& diameter, const bvbsheadervalues& values);
// Appends key, value and "@" when the value is given.
void bvbsaddfield(std::string& header, std::string_view key, const std::optional<std::string>& value);

// The weight of a tag as the bar code counts it: an imperial tag's pounds (kilograms with
// preference line 327), a metric tag's kilograms.
std::string bcweighttext(std::string_view weight, bool inpounds);
// The length of a tag as the bar code counts it: an imperial tag's inches (millimetres with
// line 327), a metric tag's millimetres; with line 615 the converted length when it is not
// blank.
std::string bclengthtext(std::string_view length, std::string_view converted, bool imperial);

// The check block of the text: "C", 96 less (the sum of its byte codes plus 67) mod 32, "@".
std::string bvbscheckblock(std::string_view text);

// True when the bend type's record is BF3D: never with preference line 439; a custom shape
// with a bend out of the plane; 25 26 26A 25B 26B 6B 6C 2A 2B 2D 2E 74A SPR.
bool isbendtype3d(std::string_view bendtype);

// The reverse-bends list, read once a run from "reversebendslist.txt" in the bending folder
// of the data drive (the first 300 lines; more are told once); a missing file is an empty list.
void loadreversebendslist();
bool isreversebendtype(std::string_view bendtype);

// Tag fields 1 to 8, each trimmed and quoted (an embedded quote doubled), joined by ",".
std::string buildbarcodecsvtext(const std::vector<std::string>& tagfields);

// The bar a leg text describes (a flat bar's leg codes, with or without the closing text; a
// bar in space's x y z legs; a spiral's text), as a record writes it: its `length` in the
// record's units (inches in the feet-inch form, else millimetres), each straight leg as long
// as it is written, each arc its radius times the angle it turns through, each leg in space
// its x y z distance, each run of a spiral its turns at their pitch; and `rounding`, how far
// the record's own rounding may put that length from the tag's: l in whole units (a cut-down
// inch of the feet-inch form), half a unit of a leg converted to the record's units, of each
// arc half a degree (its angle is written whole) and half a unit of its radius over the angle
// (a radius worked out as half of another dimension is rounded); and the rounding the tag
// length really had (taglengthrounding of the bend type: none for a sum of whole dimensions,
// 5 mm only where preference line 362 cuts lengths to 5 mm). Nothing for a text that is no bar
// (a leg code that does not read).
struct bvbsbarlength {
    double length = 0;
    double rounding = 0;
};
std::optional<bvbsbarlength> bvbslegtextlength(std::string_view legtext, std::string_view bendtype);

// True when the bar of the leg text is `length` long (in the record's units) within the
// record's rounding; false for a text that is no bar.
bool bvbslegsaddup(std::string_view legtext, std::string_view bendtype, double length);

// True when the record a bent line's tags would carry adds up to the line's tag length
// (bvbslegsaddup), or when they would carry none. The geometry is built from the line's size,
// bend type and dimensions as a tag run writes them in the job's own units (the fixed
// feet-inch digits, or millimetres), held dimensions marked.
bool barlinerecordaddsup(const barline& line);

// Why no record was made of a leg text: none (a record was made), a flat bar the guideline's
// geometry cannot describe (an arc past a full turn; no leg left to write), or an error.
enum class bvbsrefusal { none, fullturn, noshape, error };

// The record of the tag from its leg text (the closing "<XXXX" removed for BF2D) and its header
// text. A flat bar's geometry is written as the guideline takes it: a bend after a straight leg
// within -180 to 180 degrees (the same change of direction), an arc of radius 0 as the bend it
// is, a leg of no length as 0. A shape the guideline cannot describe gives "" quietly (`why`
// says which); a leg text the record cannot be made of sounds the error, tells the bend type,
// mark and tag number in the "Error creating Bar Code" box and gives "".
std::string buildbvbsbarcode(const std::vector<std::string>& tagfields, std::string_view legtext,
                             std::string_view header, bvbsrefusal* why = nullptr);

} // namespace tlv
