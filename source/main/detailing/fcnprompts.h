// The questions of the function-input sub-grid: for each function number the question count
// N, the label of each question and its prompt kind (0 length, 1 count or number, 2 bar size,
// 3 short text packed into a number, 4 free text). Question q feeds input q of the line; row
// N is the action row, which the sub-grid labels itself. The line functions have one short
// table each; the seven structural codes (BEAM, PANL, DRPR, COLM, FCON, STIF, FPAD) have
// tables of 75 or 50 rows in columns of 25, with "-" on the rows that ask nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// Prompt kinds.
inline constexpr std::int16_t fcnkind_length = 0, fcnkind_count = 1, fcnkind_size = 2,
                              fcnkind_shorttext = 3, fcnkind_freetext = 4;

// Function numbers the sub-grid and its storage treat apart.
inline constexpr std::int16_t fcnno_line = 2, fcnno_grid = 3, fcnno_vary = 4, fcnno_dnut = 5,
                              fcnno_circ = 6, fcnno_radi = 7, fcnno_rti = 10, fcnno_rtis = 11,
                              fcnno_beam = 19, fcnno_panl = 20, fcnno_grix = 21, fcnno_mlen = 22,
                              fcnno_octa = 23, fcnno_cmuv = 24, fcnno_macr = 25, fcnno_hexa = 27,
                              fcnno_rang = 28, fcnno_drpr = 30, fcnno_colm = 31, fcnno_fcon = 32,
                              fcnno_stif = 33, fcnno_fpad = 34;

// Builds the table of function number `zcode`: `questioncount` = N and both arrays sized
// 1..N (element 0 unused) and filled. A number without a table (NONE, C, RANG, anything
// outside 1..34) changes nothing, so callers set the count to 0 first.
void fcnprompttable(std::int16_t zcode, std::int16_t& questioncount,
                    std::vector<std::int16_t>& kinds, std::vector<std::string>& labels);

// fcnprompttable for a code text (looked up as the function-code table reads it; the caller's
// text is not changed), with the kinds as texts ("0" .. "4"): the form of the questions that
// the estimating list and the question finders of the bar-line processor ask for.
void fcnpromptsbycode(const std::string& code, std::int16_t& questioncount,
                      std::vector<std::string>& kinds, std::vector<std::string>& labels);

// The prompt-table procedures of the structural codes. Each takes arrays already sized 1..N
// with "-" in rows 1..N-1, row N empty and every kind 0, and overwrites the rows it uses.
void fconfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels);
void fpadfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels);
void colmfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels);
void drprfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels);
void panlfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels, bool zones);
void beamfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels);
void stiffcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels);

// The labels of PANL rows 63..70 (what dim 1..8 of a PANL line hold): the four zones with
// `zones`, else the openings #5 and #6. The arrays must reach row 70.
void panlzoneopeningprompts(std::vector<std::string>& labels, bool zones);

// The stock question of a table (the first label holding "Stock" or "Stk" that is not
// "HkStk=1", compared trimmed and in any case) and its lap question (the first label holding
// "Lap"); 0 when none. Labels are searched case-sensitively.
int fcnstockquestion(const std::vector<std::string>& labels);
int fcnlapquestion(const std::vector<std::string>& labels);

} // namespace tlv
