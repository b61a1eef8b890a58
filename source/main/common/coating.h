// Coatings: the coating index, two-letter print code, long name and totals group of the
// two-character coating codes of bar lines (ep) and releases (Matcode), the coating letter
// added to a bar mark when a line's coating differs from its release's, and the check that
// every line of a release has the release's coating and grade. Codes are compared trimmed
// and upper-cased.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct barline;
struct relline;

// The coating index 0..12 of the line's coating code: blank/B/BL 2, epoxy (E, EP, 1, 10, 7)
// 3, G/GA 4, SS 5, W/WE 7, EW 8, GW 9, M/MA 10, FX/F2/F4 11, FR 12, any other code 0.
int16_t linecoatingindex(const barline& line);
// The two-character code of an index: 3 "EP", 4 "GA", 5 "SS", 6 "BL", 7 "WE", 8 "EW", 9 "GW",
// 10 "MA", 11 "FX", 12 "FR"; two blanks for 2 and any other index.
std::string coatingcodeofindex(int16_t index);
// True when the code (cut to two characters) has a coating index of 2 or more, the empty
// code and "B" included.
bool iscoatingcode(std::string_view code);
// True for the epoxy codes E, EP, 1, 10 and 7.
bool isepoxycoating(std::string_view code);
// The long name of a coating ("EPOXY COATED", "GALVANIZED", "FRP" ...); a code it does not
// know comes back as given. Installation codes 1 and 10 change two epoxy names.
std::string coatingname(std::string_view code);
// The two-letter code to print for a line: the line's own known code, else the current
// release's, else "BL".
std::string linecoatingcode(const barline& line);
// The mark `text` with the coating letter of the line's coating appended ("5A01" ->
// "5A01E") when that coating differs from the current release's and the mark does not end
// in it already; otherwise the text unchanged.
std::string linecoatingtext(std::string_view text, const barline& line);
// The totals group of a line: 2 black, 3 epoxy, 4 galvanized; while the coating breakdown
// flag is on, the coating index for the codes that have one.
int16_t linecoatinggroup(const barline& line);
// linecoatinggroup with the twelve-group breakdown given instead of the flag.
int16_t linecoatinggroup(const barline& line, bool twelvegroups);
// True when the release has a grade and coating code and every line 1.. has the release's
// coating index (or no coating code) and a size name of the release's grade. lines[0] is not
// used; a line without a size makes it false.
bool samecoatgradeall(const relline& release, const std::vector<barline>& lines);

} // namespace tlv
