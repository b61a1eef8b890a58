// The shared tie and spiral steps of the function-code generator, and the branches built on
// them. A step reads the frame's tie, tie-zone or spiral values that its caller set (see
// fcnframe) and appends its lines to the frame's generated lines.
#pragma once

namespace tlv {

struct fcnframe;

// One tie line of `tiecount` ties (nothing for 0 or less): tag length 2 x (side 1 + side 2 +
// hook), rounded halves to even and then by roundlengthifset; type T1 (seismic) or T2,
// replaced by a non-blank `tieexplicittype` and then by `tiegiventype` when `tietypegiven`;
// dimensions by tiedimsforbendtype (W side 2, D side 1). Without a given type the third hook
// of the explicit type is added and a `tiedimsvalue2` above 0 becomes G. A tie with a note
// and a J, O, H or K above 0 moves its note onto a line of its own (quantity 0) after it,
// unless preference line 282 keeps notes on their line.
void tielineemit(fcnframe& frame);

// One tie zone: the hooks of the zone's tie type for the size in the function line's szgr,
// the word ("STIRRUPS" for an explicit type beginning with S, else "TIES") and the note from
// `tiezonelabel` and `tiezonespacing` (-1 over the left support, -2 over the right support or,
// on a drilled pier, "Ties over Pier Cap"; 0 the word alone; else "@" and the spacing); then
// tielineemit.
void tiezoneemit(fcnframe& frame);

// The spiral of the frame's spiral values: one SP line, or, when preference line 165 asks for
// it and the spiral is longer than the stock, its stock-length pieces. On a drilled pier
// (`drprflag`) the line takes the pier's T99 form.
void spiralrun(fcnframe& frame);

// The branches: RTI, RTIS, 3RT, 3RTS, BDT and BDTS; SPRL.
void fcnrectiebranch(fcnframe& frame);
void fcnspiralbranch(fcnframe& frame);

} // namespace tlv
