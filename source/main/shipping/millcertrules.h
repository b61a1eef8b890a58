// The rules of the mill certificate (heat) records that the Mill Cert Database screen, its
// hardcopy and the mill cert report share: the heat number without its duplicate suffix, the
// grid column texts of a record and how a typed text is stored, the sort keys of the list,
// the purge of old heats, the marked ("*IP") heats and the lines of the wide hardcopy report.
//
// A record's field 4 holds the Entered date (characters 1-8) and the coating (9-16); field 5
// a weight and a date (the Sn and Cb values in the chemistry layout, certprintkind 2). Each
// half is stored right-aligned in its 8 characters.
#pragma once

#include "records/shiprec.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The heat number trimmed, without a trailing "*" and one character when the "*" is not its
// first character: "0012345*2" gives "0012345"; "0012345*12" and "*2" stay as they are.
std::string heatnumbase(std::string_view heat);

// The grid of the screen: 25 columns; the chemistry layout when certprintkind is 2.
constexpr int certgridcols = 25;
bool certchemistrylayout();
// Heading of a grid column (0: none) in the given layout.
std::string certcolumnheading(int col, bool chemistry);

// The halves of field 4 and 5: 1 the first 8 characters, 2 the last 8.
std::string certhalf(const certrec& rec, int field, int half);
void setcerthalf(certrec& rec, int field, int half, std::string_view text);

// The shown text of a column of a record (columns 1..25).
std::string certcolumntext(const certrec& rec, int col, bool chemistry);
// Stores a column's text into a record.
void celltexttocertrec(certrec& rec, std::string_view text, int col, bool chemistry);
// Copies column `col` of `from` into `to` (column 4 the coating half only, 5 the Entered half
// only, 24 and 25 their halves of field 5).
void copycertcolumn(certrec& to, const certrec& from, int col);
// A record copied as a duplicate heat: the copy with today's Entered date and no coating, and,
// outside the chemistry layout, no weight and today's date; the chemistry layout keeps the
// copied Sn and Cb.
void stampcopiedheat(certrec& rec, std::string_view today, bool chemistry);

// Sort keys of records 1..n (element 0 unused) by the four sort buttons.
enum class certsort { company, heatnumber, sizegrade, date };
std::vector<std::string> certsortkeys(const std::vector<certrec>& list, int n, certsort by);

// The records that stay after a purge of heats entered before `date`: records entered on that
// date or later, and records whose Entered date or the typed date is no date, less every
// record with a blank heat number. `dropped` is true when an old heat was left out. The result
// is 1-based and holds at least one (cleared) record.
std::vector<certrec> purgeoldheats(const std::vector<certrec>& list, std::string_view date, bool& dropped);

// Marked heats: the trimmed mill company is longer than 3 characters and ends in "*IP" (any
// case). Unmarked with a company: at least 2 characters and not marked.
bool certmarked(const certrec& rec);
bool certunmarkedwithcompany(const certrec& rec);

// The lines of the wide hardcopy of records first..last (1-based, within the list): pages of
// 20 records under a heading block, a form-feed line before every page from the second; every
// line 202 characters. `datestamp` begins each title line.
std::vector<std::string> millcerthardcopylines(const std::vector<certrec>& list, int first, int last,
                                               std::string_view datestamp, bool chemistry, bool custswitch22);
// The vertical view of one grid row: 25 lines of 75 characters, heading from column 1 and
// value from column 18, on dots.
std::vector<std::string> millcertverticallines(const std::vector<std::string>& headings,
                                               const std::vector<std::string>& values);

} // namespace tlv
