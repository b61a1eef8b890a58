// The label-printer command layer: the port a tag run opens for its label printer, the one
// field command every label layout writes (dot position, the caller's character and font
// commands, the data), the start and end of a label, and the length text of style-4 tags.
//
// A label goes: start (printer set-up lines, ESC "A"), the fields of the tag that began it and
// of the next tag, end (ESC "Q1" ESC "Z"). The run opens the port before its first tag, ends
// the label left open after the tags of a list (`satoendlabel`) and closes the port after the
// last tag (`closelabelport`, which ends an open label too).
//
// Positions are tenths of an inch; the printer has 203.2 dots an inch. Data texts lose every
// control byte (below 32, and 127) before they go out, so data can never end a label or set a
// copy count; the command texts go out as they stand.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

inline constexpr char satoesc = '\x1B';

// True from a label's start until `satoendlabel` wrote its end.
extern bool satolabelopen;

// A failed write to the label port (or a write with no port open); the layout that wrote
// ends there, like any error of a tag layout.
struct labelport_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// --- The port of the run ---------------------------------------------------------------
// Opens the label port by its text ("LPT1:", "LPT1", "lpt1") through the port table
// (platform/printerport.h); false with the reason in `error` when it does not open. An open
// port is closed first (ending its label).
bool openlabelport(std::string_view port, std::string& error);
bool labelportopen();
// Writes bytes to the open port as they are; throws labelport_error when it fails.
void writelabelport(std::string_view bytes);
// Ends an open label, then closes the port; false (with the reason in `error`) when the end
// of the output failed. A port that is not open closes quietly (true).
bool closelabelport(std::string& error);

// --- Commands ------------------------------------------------------------------------------
// The four digits of a dot number: Int(v) kept within 0 to 9999, zero-filled.
std::string satodotdigits(double dots);
// Horizontal dots: Int((x + 10) x 203.2 / 10); vertical: Int((y + 0.25) x 203.2 / 10).
std::string satohorizontal(double x);
std::string satovertical(double y);
// The data text without its control bytes.
std::string satodatatext(std::string_view data);
// The bytes of one field: ESC "H" hhhh (left out when `vonly`), ESC "V" vvvv, the character
// commands, the font command, the data without control bytes.
std::string satofieldbytes(std::string_view data, std::string_view charcmds, std::string_view fontcmd, double x,
                           double y, bool vonly);
// Writes one field to the label port.
void satofieldat(std::string_view data, std::string_view charcmds, std::string_view fontcmd, double x, double y,
                 bool vonly);
// Starts a label: ends a label left open, writes each set-up line with CR LF, then ESC "A".
void satolabelstart(const std::vector<std::string>& setuplines);
// Ends the open label with ESC "Q1" ESC "Z"; nothing when no label is open.
void satoendlabel();

// The length text a style-4 tag prints: the other text with preference line 53 set, else the
// length text.
std::string altlengthtext(const std::string& lengthtext, const std::string& othertext);

} // namespace tlv
