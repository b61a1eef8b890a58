// Comparison of two bar lines field by field, with the text of the first difference the
// duplicate-mark warnings show; the comparisons of mirrored bend shapes and of two materials;
// clearing records, their emptiness tests and the last used record of a 1-based array; the
// line blanked down to its header fields and the copied line reset.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

struct jobline;
struct relline;
struct certrec;
struct matline;

// Compares the data fields in a fixed order (F field, labor code, coating - blank and "B"
// alike -, structure fields in estimating mode only, multipliers, code, sign, quantity,
// size-grade, lengths and their entered flags, mark, bend type, notes, the dimensions when
// `withdims`, and the shipping, vary-group and function-input fields). At the first
// difference the result is false and `difference` names it ("Marks are different" ...), or
// stays empty for a field without such a text. An `estmult` of exactly 1 is rewritten as 0
// in both lines when the comparison reaches it (0 and 1 both mean no multiplier).
bool samebarlinefields(barline& a, barline& b, std::string& difference, bool withdims);
// samebarlinefields with the dimensions.
bool samebarline(barline& a, barline& b, std::string& difference);
// samebarline without the difference text.
bool samebarlinequiet(barline& a, barline& b);
// True when dimensions 1 to 12 are equal one by one.
bool samebenddims(const barline& a, const barline& b);

// True when the line holds no data, not counting its line number, multipliers and vary group.
bool isemptybarline(const barline& line);
// isemptybarline of the line with its note blanked.
bool isemptyexceptnote(const barline& line);
bool isemptyjobline(const jobline& job);        // Jobnumber blank
bool isemptyrelline(const relline& release);    // relno and Releasenumber blank
bool isemptycertrec(const certrec& cert);       // mill, heat number and size-grade blank

// The index of the last element of 1..size-1 that is not empty; 0 when all are. Line arrays
// have no fixed limit; the other record arrays are looked at up to element 32767.
std::int32_t lastusedbarline(const std::vector<barline>& lines);
std::int16_t lastusedjobline(const std::vector<jobline>& jobs);
std::int16_t lastusedrelline(const std::vector<relline>& releases);
std::int16_t lastusedcertrec(const std::vector<certrec>& certs);

// Every number 0 and every text NUL characters.
void clearbarline(barline& line);
void clearjobline(jobline& job);
void clearrelline(relline& release);
void clearcertrec(certrec& cert);

// samebarlinequiet of copies with the F field blanked and the REL code 0.
bool samelineignoringf(const barline& a, const barline& b);
// Types 1, 2 and T17 drawn mirrored: same type, A of `a` differs from its G, and `a` with A
// and G exchanged has b's dimensions. Nothing else is compared.
bool samelinemirroredag(const barline& a, const barline& b);
// Types T1 and T2 drawn mirrored: same type, the lines equal without their dimensions, B of
// `a` differs from its C, and with B/C and D/E of `a` exchanged the whole lines are equal.
// `difference` holds the text of the last comparison made.
bool samelinemirroredbcde(const barline& a, const barline& b, std::string& difference);
// The fields of two materials compared in the materials file's order (codes and names by
// sametext, weights and prices exactly, the QuickBooks item name character for character);
// the hash code and the reserved field are not compared.
bool samematerial(const matline& a, const matline& b);

// Clears the line but for structure, line, req, times, estmult, fab and adde (the line turned
// into a comment line keeps its place in the structure).
void blanklinekeepheader(barline& line);
// A line copied from elsewhere loses its callout data and CAD handle; a PANL line its
// function input 47, a BEAM, STIF, FCON, FPAD, DRPR or COLM line its input 49.
void resetcopiedbarline(barline& line);
// The largest function group of lines 1.., 0 when none is above 0.
std::int16_t maxfunctiongroup(const std::vector<barline>& lines);

} // namespace tlv
