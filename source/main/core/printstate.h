// The shared values of printing: what a printout hands the printer dialog and gets back, what
// the preview window reads and reports, and the load-list symbol the text-report printer
// prints. One set for the whole program; a state reset puts them back and drops the print
// document.
#pragma once

#include <cstdint>
#include <string>

namespace tlv {

// --- The printer dialog -----------------------------------------------------------------
extern std::string printtitle;   // the printout's title, shown in the dialog's caption
extern std::string printername;  // the printer offered; the chosen one after Okay
extern bool printcancelled;      // set by Cancel (and by a No to the printout's question)
extern std::int16_t printcopies; // copies, 1 to 9; 1 by default
extern bool printaskcopies;      // the dialog offers the copies box
extern bool printshowfont;       // the dialog shows `printfont`
extern bool printaskorientation; // the dialog offers Portrait and Landscape
extern bool printportrait;       // Portrait was chosen (only when offered)
extern std::string printfont;    // "Courier  9.75 Point": name, two blanks, size, " Point"

// --- The preview window -------------------------------------------------------------------
extern bool tagprintpreview; // the document shown is the tag run's (reverse page order applies)
extern bool tagprintmode;    // the document is to be saved for another workstation

// --- Load lists ---------------------------------------------------------------------------
// The release symbol of a load list and its colour names, set by the tag run or by the
// "~~LLLC" marker lines of the load-list text; the text-report printer clears them.
extern std::string loadlistsymbol;
extern std::string loadlistcolour1;
extern std::string loadlistcolour2;
extern std::string loadlistcolour3;
// The shipper whose releases the tag run tags, set by the shipment screen around the run;
// blank otherwise.
extern std::string tagrunshipperno;

} // namespace tlv
