// What the label-printer layouts of styles 4 and 5 share: their attribute sets (the character
// commands and the font command written in front of a field's data), the label start, the
// row unit and the place of the length.
#pragma once

#include "tags/satocommands.h"
#include "tags/tagfields.h"

#include <string>

namespace tlv {

struct satoattributes {
    std::string chars; // spacing and enlargement
    std::string font;
};

// normal: fixed spacing, enlargement 1 x 1, font WB1; small: proportional, 1 x 2, XS;
// big: 2 x 3, XB1; narrow: 1 x 2, XB1; medium: 2 x 2, XB1; huge: 4 x 4, pitch 6, XB1.
const satoattributes& satonormal();
const satoattributes& satosmall();
const satoattributes& satobig();
const satoattributes& satonarrow();
const satoattributes& satomedium();
const satoattributes& satohuge();

// One field in an attribute set.
void satofield(const std::string& data, const satoattributes& a, double x, double y, bool vonly = false);

// Starts the label of a left tag: the two set-up lines (character set 6; the AX set-up), then
// the start of the label data.
void satostarttaglabel();

// The x of the length (field 4) of a tag: B + 6.5 for a left tag whose length holds one of the
// label printer's fraction texts (preference lines 261 to 263; an empty one counts as held),
// else B + 8.5.
double satolengthx(const tagfieldarray& f, double B, bool newtag);

} // namespace tlv
