// The generator branches of the curved and polygonal function codes and of the multiple
// lengths and wire mesh codes. Each appends its lines to the frame and leaves the common
// tail to it.
#pragma once

namespace tlv {

struct fcnframe;

void fcnctibranch(fcnframe& frame);   // CTI and CTIS: circular ties
void fcndnutbranch(fcnframe& frame);  // DNUT: concentric rings or sectors
void fcnellibranch(fcnframe& frame);  // ELLI: concentric ellipses
void fcncircbranch(fcnframe& frame);  // CIRC: parallel chords of a circle
void fcnradibranch(fcnframe& frame);  // RADI: radial bars
void fcnhexabranch(fcnframe& frame);  // HEXA: grid over a hexagon with edge bars
void fcnoctabranch(fcnframe& frame);  // OCTA: grid over an octagon with edge bars
void fcnmlenbranch(fcnframe& frame);  // MLEN: lengths added together
void fcnmeshbranch(fcnframe& frame);  // MESH: wire mesh sheets or rolls

} // namespace tlv
