// The run line step of the function-code generator: one line of `tiecount` bars of
// `runlength` with the note `tienote`, plain or in one of the shapes its callers ask for by
// mode values (panel corner, peak, opening, diagonal and hooked edge bars, polygon mat edge
// bars, note-only lines), and in panel runs split into lapped stock bars. Beside it the
// arc step that appends a curved bar or a closed ring, and the working values both read.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct fcnframe;

// The working values of the run and arc steps. A branch sets what it needs, calls the step,
// and reads back what the step leaves (the stock and lap of a panel split, the edge rise of
// a type 14 edge bar). All start at zero, false or empty.
struct runvalues {
    // What every caller sets.
    std::int32_t tiecount = 0;  // bars on the line; 0 or less: nothing is appended
    std::int32_t runlength = 0; // length of one bar
    std::string tienote;        // note of the line
    std::string tiemark;        // mark of the hooked shapes 48A, 34 and 2

    // Panel runs and panel shapes.
    bool panlrun = false; // tag length to the foot, split into stock lengths
    bool panlcornerbar = false;
    std::int32_t panlcornerleg1 = 0, panlcornerleg2 = 0;
    bool panlpeakbar = false;
    std::int32_t panlwidth = 0, panlclear = 0, panlclearwidth = 0, panlpeakheight = 0, panlpeakdist = 0;
    bool panldiagline = false;
    std::vector<barline> panlopgbars; // 1-based opening bars
    std::int32_t panlopgindex = 0;
    bool panldiagbot = false;
    std::int32_t panlinput30 = 0;
    std::int16_t runhooklen = 0; // not 0 selects the hooked shapes
    bool panlpeakhook = false, panlslopehook = false;
    std::int32_t panlhedgehooks = 0, panlvedgehooks = 0, panledgelayers = 0;
    bool panlvedgehook = false, panlextrafull = false, panldowel = false;
    std::int32_t panledgecode = 0; // 8 bottom, 16 top horizontal edge

    // Polygon mats.
    bool notelinemode = false; // a non-blank note makes a note-only comment line
    bool matedgebar = false;
    bool octaedgetype14 = false;
    std::int32_t matedgeside = 0, matedgeleg = 0, matedgerise = 0;
    double octaedgelap = 0;

    // Written by the panel split (and read by callers afterwards).
    std::int32_t runtotallength = 0;
    std::int32_t stocklength = 0, laplength = 0;
    std::int32_t splitfullcount = 0, splitshortcount = 0, splitshortlen = 0;

    // Arcs and the stock split of a branch's own runs.
    std::int32_t arcradius = 0;
    bool arcsinglebar = false; // the whole hoop is one bar: a closed ring
    std::int32_t stockfullcount = 0, stockshortcount = 0, stockshortlen = 0;
};

// Appends the run line (nothing when tiecount is 0 or less): quantity tiecount, tag length
// runlength rounded (to the foot in a panel run), note tienote; then the shape of the first
// mode that applies, and in a panel run longer than the stock of its size the lapped split
// (" (lap)" on an exact number of stock bars, else a closing bar noted " lap w/above").
// A step that fails is skipped and counted in the frame.
void runlineemit(fcnframe& f, runvalues& v);

// Appends the curved bar (nothing when tiecount is 0 or less): quantity tiecount, tag length
// runlength, note tienote; a closed ring "T3" (O twice arcradius, K laplength; "T3A" with
// hooks for CTIS, by ctisbendtypeset) when arcsinglebar, else an arc longer than half its circle (the curved-bar
// type, B, O, R) or a short arc "9" (B, R).
void arcbaremit(fcnframe& f, runvalues& v);

// The text, upper-cased when the upper-case notes setting is on.
std::string noteuppercasemaybe(std::string_view text);

// The size-grade text read as a whole number and written back plainly ("5"); fcnstep_error
// when it does not begin with a number.
std::string runlinesizetext(const barline& line);

} // namespace tlv
