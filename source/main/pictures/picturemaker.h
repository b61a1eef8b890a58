// The bend pictures the installation ships and the placement slots that fit them.
//
// Each bend type is drawn from its bar-code row (bvbs/bcrows.h: the legs its record is written
// from, arcs as the part of a circle they turn through), else from its bender leg plan
// (bender/benderrows.h), for a shop's bar of the type, turn 1 to the left and 2 to the right,
// every bend a small arc, laid as a shop draws it and fitted into the 160 x 80 dot box of a
// dot picture; a spiral as its record's coil, a bar bent in space as a view of its record's
// legs. The types whose slots are kept as given are laid out from their own texts: a line
// through a point in each erase region (or, without regions, beside each placed text). A type
// with neither gets no picture: the frame and its "TYPE" label stand for it.
//
// From a drawing come the dot picture "T" + type + ".PCS" (1600 bytes), the same drawing as
// a placeable metafile type + ".wmf", and, for the generated slots, a template with a group
// per dimension letter beside its own line, clear of the others, and erase regions for the end
// legs (the hooks).
//
// Dots are counted from 1: column 1 to 160, dot row 1 to 80 (dot row d lies in picture row
// (d - 1) / 8 + 1). On the page dot (c, d) is at X + 24 c, Y + 160 + 20 d twips.
#pragma once

#include "pictures/dimplacement.h"
#include "store/storeresult.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

struct dotpoint {
    double x = 0, y = 0;
};

struct drawnleg {
    char letter = ' ';
    std::vector<dotpoint> points;
};

// The radius of an arc lettered by its own length (C of 11 on R), dashed from its centre: the
// radius's letter, the arc's leg and the centre.
struct dashedradius {
    char letter = 'R';
    std::size_t leg = 0;
    dotpoint centre;
};

struct bendpicturedrawing {
    std::string type;
    bool handset = false;          // laid out from the given texts
    bool ring = false;             // a hoop or a radius bar: placed by its own rules, nothing erased
    bool arcradius = false;        // its last four bends of each arc in `radii` dash the arc's radius
    bool coil = false;             // a spiral: its one line the coil, placed by its own rules
    bool inspace = false;          // a bar bent in space, drawn as a view of its legs
    std::vector<drawnleg> legs;    // in bending order
    std::vector<std::vector<dotpoint>> bends; // the arcs between legs, then the radius dashes
    std::vector<dashedradius> radii;
};

using dotset = std::set<std::pair<int, int>>; // (column, dot row)

// The length (millimetres) of a dimension letter on the bar a type's picture is drawn for, a
// shop's bar of the type: legs A and G 300, B, D and F 600, C and E 450, H, K, O and J 150, the
// radius R 300, a longer arc where a type's arc turns by its length, and a spiral's D its six
// turns (a count). A type whose row builds no record of that bar takes the nearest bar that has
// one (a letter or two made longer or shorter).
double pictureddimension(std::string_view type, char letter);

// The drawing of a bend type; none for a type that is not drawn.
std::optional<bendpicturedrawing> bendpicturedrawingfor(std::string_view type);

// The dots of a line through the points, and of a whole drawing.
dotset linedots(const std::vector<dotpoint>& points);
dotset drawingdots(const bendpicturedrawing& d);

// The 1600 bytes of a dot picture with these dots; the frame TBOX.PCS.
std::string pcsfromdots(const dotset& dots);
std::string framepcs();
// The drawing as a placeable metafile, 2.4 x 1.2 inches.
std::string wmffromdrawing(const bendpicturedrawing& d);

// The slot texts the table holds for slot n (1 to 382): the given ones as they stand, the
// generated ones for the rest; both empty for the slots whose texts depend on a setting or
// on the bar (the table's fill writes those).
struct dimslottexts {
    std::string templ, erase;
};
dimslottexts shippedslottexts(int slot);

// The source text of pictures/dimtemplatedata_generated.cpp.
std::string generatedtemplatesource();

// Writes every shipped picture: T<type>.PCS and TBOX.PCS to the pix folder of the system
// drive, <type>.wmf to the bendswmf folder of the misc folder.
store_result writeshippedpictures();

} // namespace tlv
