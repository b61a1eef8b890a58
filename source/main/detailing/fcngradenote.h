// Finishing steps of an element's generated lines: the non-standard grade typed into the
// function line given to every generated bar, and the footing length put in front of the
// note of a continuous footing's first bar line.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Gives the plain bar lines of the 1-based list the material of their size in the grade
// (such as 75, G75, GR60): the first of size+grade, size+"G"+grade, size+"GR"+grade,
// size+"A"+grade, size+"-"+grade that is a material; a grade written with a leading G is
// tried again without it, from line 1; else the first material of the same size whose tag
// grade is the grade. A blank grade, or one no material has, changes nothing; comment and
// function lines are never changed.
void fcngradeapply(std::string_view grade, std::vector<barline>& lines);

// Puts `front` before the note of the first bar line (line 2 when line 1 is a comment
// line) when there are at least 3 lines. The note is shortened in stages (" STK," and
// " STOCK" words dropped, TOP T, BOT B, commas, CONT CNT; upper-cased from the first
// stage) until both fit 23 characters; when even that does not fit the line keeps its note.
// `note` gives the note used.
void fconnotetext(std::int16_t linecount, std::vector<barline>& lines, std::string_view front, std::string& note);

} // namespace tlv
