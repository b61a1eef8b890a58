// Label printers and label layouts: tag styles 4 and 5 as command text for the label printer
// (two tags to a label, through tags/satocommands.h), style 4 on the page, style 24's sheet of
// small bar-code labels, and the one-label-a-page layouts 101 to 106 (104 three to a page).
#pragma once

#include "tags/tagdispatch.h"

#include <array>
#include <cstdint>
#include <string>

namespace tlv {

// The eighths of an inch of each dimension of the tag being printed, [1..12] in the order of
// tag fields 15 to 26 (A B C D E F G H K O J R); 0 for none. The tag run fills it per tag.
extern std::array<std::int32_t, 13> tagrunlist4;

// Style 4's dimension grid, on the label and on the page: the tag field, the row and the
// column (0 left, 1 right) of each letter, in the order A B C D E F G H J K O R.
struct labeldimcell {
    int field, row, column;
};
inline constexpr std::array<labeldimcell, 12> labeldimgrid = {{{15, 40, 0},
                                                               {16, 40, 1},
                                                               {17, 42, 0},
                                                               {18, 42, 1},
                                                               {19, 44, 0},
                                                               {20, 44, 1},
                                                               {21, 46, 0},
                                                               {22, 46, 1},
                                                               {25, 48, 0},
                                                               {23, 48, 1},
                                                               {24, 50, 0},
                                                               {26, 50, 1}}};
// The cell of tag field `field` (15 to 26).
constexpr const labeldimcell& labeldimcellof(int field) {
    for (const labeldimcell& c : labeldimgrid)
        if (c.field == field) return c;
    return labeldimgrid[0];
}

// Style 4: on the label printer when the run's tag printer is one (`labelprinterflag`),
// else on the page.
void printtagstyle4(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle4page(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle4sato(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// Style 5: always on the label printer.
void printtagstyle5(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// Style 24: small bar-code labels in a grid of preference lines 321 to 326.
void printtagstyle24(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// The label layouts: one label a page (101 to 103, 105, 106), three a page (104).
void printtagstyle101(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle102(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle103(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle104(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle105(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle106(tagfieldarray& fields, tagbendset& bendset, bool newtag);

// The size text of field 3 in two parts: every "#" dropped, split before the first "/" unless
// the text holds a double quote ("#5/#16" gives "5" and "/16").
struct labelsizeparts {
    std::string first, second;
};
labelsizeparts labelsizetext(const std::string& field3);

} // namespace tlv
