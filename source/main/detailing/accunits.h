// The weight of one bar line in pounds from its material: pieces, pieces by length or packs
// of pieces, times the material's weight per unit.
#pragma once

namespace tlv {

struct barline;

// The line's weight in pounds, in its material's unit (wtfactor): "Q" pieces x weight per
// unit, "L" or "F" pieces x feet x weight per unit, "B" packs (materialpackcount) x weight
// per unit, each plus 0.5 (0.99999999 with preference line 614 at 2) and rounded down on an
// imperial line (a metric line keeps its exact pounds, rounded only as kilograms); any other
// code 0. The length is the tag length in quarter inches (`imperial`; a millimetre tag
// length is converted with 0.15748, then rounded to the inch with preference line 285); with
// recutting in use (hidelenmode) a line with recut data weighs its shipped length and
// quantity (an "R" line nothing). An accessory line ("ACC", no function code) gives its
// acclbs; a line whose size names no material weighs 0. The line is not changed.
double accunitscompute(const barline& line, bool imperial);

} // namespace tlv
