// The alternate size names ("5S" or 5/8 with the inch mark) and the earlier product's size
// codes: the alternate size table, its tests, the rewrite of bar lines to the fraction form,
// and the turning of a (size number, size code) pair into a size text, printed size and grade.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct barline;

// The alternate size table: rows 1 to 12 by columns 1 and 2; row 1 stays empty, row n
// (2..12) holds "nS" and n/8 inch as a fraction followed by the inch mark ("5/8\"").
// Empty until fillaltsizetable runs (the materials loader runs it at every load).
class altsize_table {
public:
    // Cell (row 1..12, column 1..2); "" outside the table.
    const std::string& operator()(int row, int column) const;
    void fill();
    void clear();
    // True when the trimmed, non-blank text equals a trimmed cell, letter case aside.
    bool holds(std::string_view trimmed) const;
    // False when no cell can equal the trimmed text under sameupper: no cell, trimmed,
    // ends in its last character (either case). Lets a size such as "#5" skip the scan.
    bool mayhold(std::string_view trimmed) const;

private:
    std::array<std::array<std::string, 2>, 12> cells_;
    std::vector<std::string> names_; // the cells trimmed, the blank ones left out
    // The last bytes of the trimmed non-empty cells, in either case (each byte whose capital
    // is one of theirs).
    std::array<bool, 256> lastbytes_{};
};
extern altsize_table altsizetable;

// Fills the alternate size table.
void fillaltsizetable();

// True when the text is not blank and equals a cell of the table (sametext).
bool isaltsize(std::string_view text);
// isaltsize of the line's size-grade.
bool altsizeonline(const barline& line);

// The size number of an alternate size name: a text ending in "S" gives its leading number
// rounded (0 when none); otherwise the row 2..12 whose fraction name it is; 0 when none.
int16_t altsizenumber(std::string_view text);

// With the alternate-size setting on, every line 1.. whose size-grade ends in "S" and is the
// "nS" name of a row gets that row's fraction name. lines[0] is not used.
void altsizesinlines(std::vector<barline>& lines);

// The wire names 1 to 10 used by size code 4, and whether they were loaded this run.
extern std::array<std::string, 11> wirenames;
extern bool wirenamesloaded;

// Turns the earlier product's pair (size number n, size code c) into the size text (right-
// aligned in 5 characters), the printed size and the grade (a two-character grade after the
// first "G" or "A", "" when none). Code 4 is wire name n (the same text in both outputs);
// code 0 and unknown codes give n alone. Loads the wire names from the earlier product's
// \Orvanel\ALTSIZES.TXT on first use (the defaults when that file is missing).
void altsizeinfo(int n, int c, std::string& sizetext, std::string& printedsize, std::string& grade);

} // namespace tlv
