// The text routines of the detailing printouts, which the bar-list printout and the bend-type
// sheets use too: positions in tenths of an inch (x, 144 twips) and print lines of 1/8 inch
// (y, 180 twips) from the page origin. `dettextat` sets the run's font for the printout kind,
// applies the run's left indent and shift, can shrink the font to fit a width, and carries the
// run's effects (bold in iron-list mode, the job colour, emphasis of marked lines, the diameter
// sign). `plaintextat` and `printtextatlinecol` print with explicit style arguments and no
// run font. They draw on printtarget(); `printtextatlinecol` keeps and restores the document's
// font, so it does nothing during a counting pass.
#pragma once

#include <string_view>

namespace tlv {

// The run state of a detailing printout that the text routines read; the run sets it.
struct detailing_text_state {
    // The printout kind: every kind but the portrait placement list prints in the print font.
    bool paper11x17 = false;
    bool paper85x14 = false;
    bool papercustom = false;
    bool detlandscape = false;
    bool detcutsheet = false;
    bool detbendingdetails = false;
    bool detlabellist = false;
    bool detvarystrbars = false;
    bool vuvovozemode = false; // iron-list mode: every text bold
    double leftindent = 0;     // tenths of an inch
    double leftshift = 0;      // tenths of an inch
    bool emphasisline = false; // the current line is marked: bold and italic
    // True for the portrait placement list (list font), false for the other kinds.
    bool portraitplacementlist() const;
};
extern detailing_text_state dettextstate;

// dettextatfit with no fit width.
void dettextat(std::string_view text, double x, double y, bool rightalign);
// The text at (leftindent + leftshift + x, y) in the run font: the print font (preference
// lines 33 and 34), or for the portrait placement list the list font (line 26, the current
// name when blank; line 13 as its size when above 0, else 7.2). With fitwidth above 0 and the
// text wider than fitwidth tenths, the largest quarter-point size from 5 to 14 that fits (4.75
// when even 5 does not). Right-aligned texts end at x. With preference line 55 each "DIA." is
// printed as a diameter sign 0.1 inch wide (an O with a slash over it).
void dettextatfit(std::string_view text, double x, double y, bool rightalign, double fitwidth);
// The width in tenths of an inch of the text in the run font at 5 points, the smallest size
// dettextatfit sets.
double detsmallestwidth(std::string_view text);
// The text at (x, y) in the current font name and size, bold and underline as given; no
// indent, no shift.
void plaintextat(std::string_view text, double x, double y, bool rightalign, bool bold, bool underline);
// The text at (x, y) at the size, underline and angle (degrees x 10, rounded) given, bold as
// given unless keepbold; the document's font settings are kept before and put back after.
void printtextatlinecol(std::string_view text, double x, double y, bool rightalign, bool bold, bool underline,
                        double angle, double size, bool keepbold);

} // namespace tlv
