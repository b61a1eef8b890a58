// Values drawn from materials and lines: the square feet of mesh, the accessory line built
// from an accessory material, the job and release texts of printout headings, the escape
// prefix of label-printer commands, and the required-quantity multiplier that the earlier
// product's bar lists write into their comment notes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct barline;
struct oldbarline;

// Square feet of one mesh roll / sheet of material `index`: its sqftper when the index is a
// material (1..matcount) and sqftper is 1 or more, else the preference line 11 / 12 value.
double meshrollsqft(std::int16_t index);
double meshsheetsqft(std::int16_t index);
// The square feet of `quantity` rolls (material code beginning with R) or sheets of a mesh
// material; 0 for a material that is not mesh. Not rounded.
double meshsqftforqty(std::int16_t index, double quantity);

// A line with no tag length, mark or bend type whose size names an accessory (isaccessoryline,
// and not already an "ACC" line) becomes an "ACC" line: its description is the size's name
// (with "  <n> bags" added for a material counted in bags when it fits in 30 characters), its
// units "Pcs" (pieces, bags) or "LF" (linear feet), and acclbs the weight it had, rounded.
// Any other line is left as it is.
void fillaccessorydesc(barline& line);

// The heading texts of the current job and release, each trimmed; the release notes 1..10
// trimmed, or as stored with preference line 250.
struct jobrelheader {
    std::string releasenumber, customer, jobname, materialusage, dwgno, matcode, grade;
    std::array<std::string, 11> notes; // 1-based
};
jobrelheader getjobrelheader();

// The escape character the label-printer layouts put in front of their commands; empty until
// initbarweighttable has run.
extern std::string bendercodeprefix;
// Start-up step: sets bendercodeprefix to the escape character (code 27).
void initbarweighttable();

// The required-quantity multiplier that applies to line n of an earlier product's bar list
// (1-based): the nearest comment note above it that is a structure heading (begins with ">")
// or mentions REQ or THUS and holds a multiplier; bar lines and blank comments are passed
// over, any other comment ends the search. 1 when none is found.
std::int16_t reqmultiplierfromcomments(std::int16_t n, const std::vector<oldbarline>& lines);
// The number written just before REQ (or THUS) in a note, searched from its second character:
// "TYPICAL 4 REQ" gives 4, "(2) THUS" 0, "REQ 4" 0; rounded, halves to even; 0 outside 1..31999.
std::int16_t parsereqmultiplier(std::string_view note);
// The note, upper-cased, contains REQ or THUS.
bool hasreqorthus(std::string_view note);

} // namespace tlv
