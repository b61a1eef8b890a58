// Lookups over the materials table (mattable, lines 1 to matcount): a material by code, name
// or code prefix with the size-mode rule, the kind of a material, its size, name and grade
// parts, its tag texts and pack count, the length of a weight of bar, the hard metric weight
// factor, and whether the table holds hard metric rebar. A material is addressed by its line
// number (1-based); 0 means none. Scans never go past the table's last line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

struct barline;

// The first line 1..matcount whose code (mat6; or name, mat12, when !bycode; or the first
// `prefixlen` characters of mat6 when prefixlen >= 1), trimmed, equals the trimmed text
// exactly (case-sensitive). With `modecheck` on, a rebar line ("R") marked for another size
// system than the current job's is passed over. 0 for a blank text or no line.
int16_t findmaterial(std::string_view text, bool modecheck, bool bycode, int16_t prefixlen);
// findmaterial by code with the mode check.
int16_t materialindex(std::string_view text);
// findmaterial by code with the mode check given.
int16_t materialindexmode(std::string_view text, bool modecheck);

// The material code of a size text: with the alternate-size setting an "nS" name is first
// replaced, in `text` too, by its fraction name; then the found line's mat6 (6 characters,
// padded), or the (replaced) text when no line has it.
std::string materialcodeforsize(std::string& text);

// 1 rebar ("R"), 2 mesh ("M"), 3 accessory ("A"), 4 labor code ("L"), 0 otherwise or for an
// index outside 1..matcount.
int16_t materialkind(int16_t index);
// True when the text names a material (materialindex) whose category is "R".
bool isrebarmaterial(std::string_view text);
// True when some line of the table is rebar with exactly the line's size-grade as its code;
// no size-mode check.
bool rebarsizeonline(const barline& line);

// Size, name and grade of material `index` (trimmed). Rebar: the size part of the code, the
// name (mat12, or the size when blank) and `grade` when not blank, else the grade read from
// the name ("" for an alternate size name). Others: the code, the name (or the code) and "".
// An index outside 1..matcount leaves the outputs as they are.
void materialsizeparts(int16_t index, std::string_view grade, std::string& size, std::string& name,
                       std::string& gradeout);

// The tag size and tag grade texts (trimmed) of the material of a size text; "" when none.
std::string tagsizeofsize(std::string_view text);
std::string taggradeofsize(std::string_view text);

// The length in quarter inches of `weight` pounds of bar of the size (weight * 48 /
// lbsperunit, rounded); 0 when no material has the size or its weight per unit is 0.
int32_t lengthfromweight(int32_t weight, std::string_view sizetext);

// With a non-zero flag, a value for hard metric bar size n of material `index` scaled by the
// mass of the imperial bar it stands for over its own (20 -> 3.042 / 2.355); unchanged with
// flag 0, for other sizes, or when the material has no size.
double metricsizeadjust(double value, int16_t index, int16_t flag);

// The number of packs for `count` pieces of material `index` (count / qtyperbag rounded up);
// 0 without a pack size or for an index outside 1..matcount.
int32_t materialpackcount(int32_t count, int32_t index);

// True when the table has hard metric rebar lines ("H", "R") and every one of them, in table
// order up to the first that is not, has a hard metric bar size number.
bool hashardmetricmaterial();

} // namespace tlv
