// The materials file `datadrive`\TALVERN\DATA\MATERIAL\MATERIAL.TXT: 1500 matline images
// back to back (225,000 bytes; files of 100 and 900 lines are older forms that are expanded
// once), loaded into `mattable` and `matcount`, with its daily backups, the zip store and the
// SQL twins; and the material hash.
#pragma once

#include "records/matline.h"
#include "store/storeresult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// Lines of the materials table and file.
inline constexpr int materiallines = 1500;

// The materials file's path on the data drive.
std::string materialfilepath();

// The weight per unit a line may have either side of 0: less than a bar line's weight keeps
// (1e9 pounds), so that one unit of it always weighs a figure a line holds.
inline constexpr double mostlbsperunit = 1e9;
// The most a price may be either side of 0, in ten-thousandths (900,000,000,000,000): what
// the materials screen takes. Prices are whole ten-thousandths and compared as such.
inline constexpr std::int64_t mostmaterialprice = 9'000'000'000'000'000'000;
// What the fields hold, as the messages of a refused value say it.
inline constexpr const char* materialweightholds = "weights per unit between -1000000000 and 1000000000";
inline constexpr const char* materialpriceholds = "amounts from -900000000000000 to 900000000000000";
// Why a weight per unit cannot be held by its field ("" when it can): it is not finite, or
// not less than mostlbsperunit either side of 0.
std::string materialweightfault(double lbsperunit);
// Why a price of that many ten-thousandths cannot be held ("" when it can): it is not less
// than mostmaterialprice either side of 0.
std::string materialpricefault(std::int64_t tenthousandths);
// A typed price in whole ten-thousandths: the whole text one number (outsidenumber: a sign,
// digits grouped or not, a point and decimals, an exponent; a fifth decimal and on rounded
// half to even), read in whole numbers, so that 899999999999999.9999 is that many
// ten-thousandths; nothing when the text is no number ("12abc", "$12", "12.34.5") or it is
// not less than mostmaterialprice either side of 0. A blank text is 0.
std::optional<currency> materialpricefromtext(std::string_view text);
// The first field of a line that cannot hold its value, as the words naming it ("its LBS Per
// Unit 1E+20 is more than the field holds (…)"); "" when every field holds its value.
std::string materiallinefault(const matline& line);
// A price's text without trailing zeros, from its ten-thousandths ("12.3456", "-0.5", "0").
std::string materialpricetext(const currency& price);

// Loads mattable (1..1500) and sets matcount: from the SQL store when it is read, else from
// the file (with its .BAK and .BAC backups while the zip store is off). An older file of 100
// or 900 lines is expanded to 1500 with the notice "Materials File Now Expanded to 1500
// Lines" and saved at once; alternate size names (`altsizes`) are put in and saved. While no
// line is in use the load is repeated from the file, 0.1 s apart, up to 3 loads in all; then
// the user is told the materials file is missing or empty, and the result carries that. A file
// cut short (ending inside a line) is said once and refused: the table is empty, the result
// fails, and neither the file nor its backups are written from it until it is whole again; a
// file of fewer whole lines is read as far as it goes, the rest empty. A file longer than the table is said, and the result fails: its first 1,500 lines
// are the table, and fputahmaterials then never saves over it.
// A weight per unit or a price its field cannot hold (materialweightfault, materialpricefault)
// is taken as 0, and such lines are said once in the run (refusedvalues), naming each line,
// its material and the field, so a save writes back what was taken.
store_result fgetahmaterials();
// Writes mattable (nothing in read-only mode; an empty table, matcount 0, never overwrites
// the file). The file is replaced atomically.
store_result fputahmaterials();
// matcount: one more than the last line whose mat6 is not blank, 0 when none is.
void setmaterialcount();
// mathashcode of every line from its mat6.
void setmathashcodes();
// The hash of a code: 0 for a blank text; else the sum over the positions p = 1, 2, ... of
// the trimmed text of the character's code times 10 to the power p, in 32 bits, leaving out
// a term that would carry the sum out of range; a sum of 0 gives 1. "B4" gives 5860.
std::int32_t computemathash(std::string_view text);

} // namespace tlv
