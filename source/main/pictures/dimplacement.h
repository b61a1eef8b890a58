// The placement of a bar's dimension values on the picture of its bend type: each value at
// the row, column and alignment of the type's placement template, the type label "TYPE ...",
// the coupler and terminator words, the spiral lines, the list of given dimensions inside an
// empty frame, and the erase regions that clear the parts of a dot picture belonging to a
// dimension the bar does not have.
//
// Positions: with X, Y the picture's origin (twips) and s the scale, column c and row r lie at
// X + s (c - 2) 144, Y + s r 160. Template column c is picture column 6 (c - 2), erase column
// code c picture column 6 c.
#pragma once

#include "pictures/bendfields.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct shaperec;

// The 10 rows of a dot picture (1 to 10; element 0 unused), 160 bytes each, a byte per
// picture column: bit 7 the top dot, bit 0 the bottom one.
using picturerows = std::array<std::string, 11>;
inline constexpr std::size_t picturecolumns = 160;
// Ten rows of NUL bytes.
picturerows emptypicturerows();

// --- The template tables ----------------------------------------------------------------
// Slots 1 to 382 (element 0 unused). A template is the bend type right-aligned in 3
// characters followed by groups DD RR CC L (slot of the bend field set, row 00 to 10, column
// 01 to 29, alignment letter); the erase regions of the same slot are groups DD RR CC rr cc
// "-" (when slot DD is blank, rows RR to rr lose columns CC x 6 to cc x 6).
inline constexpr int dimtemplatecount = 382;
struct dimtemplatetables {
    std::vector<std::string> templates = std::vector<std::string>(dimtemplatecount + 1);
    std::vector<std::string> erase = std::vector<std::string>(dimtemplatecount + 1);
};

// The template data: fills every slot (`refreshonly` false), or only the slots that change
// on every call (true), reading the settings and the bar's fields (slot 0 R, slot 12 the bend
// type). Until the data is installed no bend type has a template, and a picture lists its
// given dimensions inside it rather than leave them out.
using dimtemplatedata = std::function<void(dimtemplatetables& tables, const bendfieldset& fields, bool refreshonly)>;
void install_dimtemplate_data(dimtemplatedata data);
bool dimtemplate_data_installed();
// The tables as the last placement left them (tests).
const dimtemplatetables& dimtemplates();

// A group's alignment letter: its shift down in rows (D and R a third up, C and Q two thirds up,
// F and T a third down, G and U two thirds down, others none), and whether its text starts at
// its column (S, R, T, Q, U) rather than ends there.
double letteredshift(char letter);
bool startsatcolumn(char letter);

// --- Placement ------------------------------------------------------------------------------

// Places the values of `fields` on the current print document for a picture at (x, y):
// `found` the bend type's own dot picture was read (false for the frame and metafiles);
// `custom` the picture is the custom shape `shape`, whose letter positions give its template;
// `letters` the dimension letters of the list form (extended with the given ones when the
// list of preference line 559 is printed). Slots 0 to 11 of `fields` become their picture
// texts; erase regions clear bytes of `rows`. With `printvalues` false positions are worked
// out but nothing is printed. `reserved` is false for every caller.
void placebenddimensions(bendfieldset& fields, bool found, picturerows& rows, double x, double y, bool custom,
                         const shaperec* shape, std::string& letters, double scale, bool printvalues,
                         bool reserved);

// The white (twips) a picture's values, words and type label keep from a bar-code symbol:
// 0.04 inch, the white a scanner needs round a symbol.
inline constexpr double picturesymbolwhite = 58;

// While one lives, the values, words, type label, spiral lines and dimension list of the
// pictures drawn keep `gap` twips clear of the box (twips, from the page's corner as the
// document's items are): the place a tag's symbol will take once the picture is drawn. A
// text with no clear place at its size is set smaller (not below 5 points) before it is put
// where it meets the box. The symbols already on the page are kept clear of the same way.
class picturekeepclear {
  public:
    picturekeepclear(double x1, double y1, double x2, double y2, double gap = picturesymbolwhite);
    ~picturekeepclear();
    picturekeepclear(const picturekeepclear&) = delete;
    picturekeepclear& operator=(const picturekeepclear&) = delete;
};

// The short picture text of one dimension text ("   3031" -> "3-3" and the quarter's
// fraction text), with "FB" or "CR" (the later one wins) moved to its front. A text that does
// not start with a blank is not a feet-inch text (millimetres) and keeps its figures.
std::string dimtextforpicture(std::string_view text, std::string_view bendtype);

// The words printed for the coupler and terminator codes ("THREADED", "TERMINATOR" ...);
// empty for any other code.
std::string couplername(std::string_view bendtype);

// The placement template built from a custom shape's letter positions; empty when an entry
// is not 6 characters ending in S or E, or names no dimension letter, or none is given.
std::string customshapetemplate(const shaperec& shape);

} // namespace tlv
