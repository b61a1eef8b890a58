// Operations on one bar line or on an array of lines that several subsystems share: pieces
// and running feet, vary-group checks and assignment, copying, the note of a special bend,
// merging identical generated lines, mark clashes between two lists, and the duplicate-mark
// scan that asks the user how to treat lines with one mark and different data.
// Line arrays are indexed from 1: element 0 of the vector is not used.
#pragma once

#include "common/dimletters.h"
#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// qty x req x times x estmult (each of the three multipliers 0 counts as 1), negated when
// the sign is "-".
double linetotalpieces(const barline& line);
// Running feet: the whole part of (pieces x tag length in quarter inches + 0.5) / 48; a tag
// length in millimetres (imperial false) is converted with 0.15748. 0 when the size-grade
// names no material.
double linetotalfeet(const barline& line, bool imperial);

// True when every vary group (lines sharing a non-zero varygroup) is one unbroken run, also
// when there is none; `found` tells whether any line has a group.
bool checkvarygroups(const std::vector<barline>& lines, bool& found);
// Writes one new group number into varygroup of lines first..last (clamped to the array), or
// 0 with `clear`. The number is drawn from 1..1,000,000 until no line of the array uses it.
void setvarygroup(std::vector<barline>& lines, std::int32_t first, std::int32_t last, bool clear);

// Lines 1..n in the opposite order, each function group then led again by its function line:
// within a group the last line of the reversed order moves in front of the group's first,
// the lines between moving down one place.
void reversebarlines(std::vector<barline>& lines);

// The target becomes a copy of the source's lines 1..n, sized to at least one line.
void copybarlines(const std::vector<barline>& source, std::vector<barline>& target);

// The note with "   Special Bend Type - See special sketch" appended when the mode is 1, the
// setting is on (specialbendnoteon), the bend type is not blank and not a known bend type,
// and A is the only non-zero dimension; otherwise the note unchanged.
std::string specialbendnote(std::string_view note, const benddims& dims, std::string_view type, int mode);

// Lines equal but for their quantity are merged into the first of them, which takes their
// total; lines left with quantity 0 are removed. When no line keeps a quantity, every line
// stays with quantity 0. An array without lines, or whose totals do not fit, is unchanged.
void compactlines(std::vector<barline>& lines);

// Whether a mark of list 1 stands in list 2 (lines n-2 to n of list 2 passed over) with another
// bend type or other dimensions; then `message` is "<mark> on line <j>".
bool comparelinelists(const std::vector<barline>& list1, const std::vector<barline>& list2,
                      std::int32_t n, std::string& message);

// For each line of first..last and each line of the array with the same mark (same leading
// number, same text) but different data, asks the user: two notes questions (accept
// different notes or cut lengths for the rest of the scan), and the conflict question, whose
// Yes renames the mark of the line in the range to "Changeme" and whose Cancel ends the scan.
// Quantities, multipliers and the F field are not compared; notes not when `ignorenotes`.
void checkduplicatemarks(std::vector<barline>& lines, std::int32_t first, std::int32_t last, bool ignorenotes);

// Whether two lines that carry one mark hold different data, as checkduplicatemarks compares
// them (the marks themselves are not compared). `difference` names the first difference
// ("Taglengths are different"), or stays empty for a field without such a text.
bool markdatadiffers(const barline& a, const barline& b, bool ignorenotes, std::string& difference);

} // namespace tlv
