// What kind of line a bar line is: bent or straight, accessory, mesh, with hook dimensions;
// the structure functions among the function numbers; the keys that leave a grid line.
// The function-code tests (function-code, comment and "ACC" lines) are in barlist/fcnlines.h.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string_view>

namespace tlv {

// True when the line has a bend type (`typ` not blank); false for a straight bar.
bool isbentline(const barline& line);

// An accessory line: an "ACC" line (isaccline, which normalises the code), else a line whose
// size names an accessory material, else - when it names no material - a size of the size
// table.
bool isaccessoryline(barline& line);
// A mesh line: the code field holds exactly "MESH" as stored (upper case, not trimmed), or
// the size names a mesh material.
bool ismeshline(const barline& line);
// Any of the hook dimensions J, O, H, K (dim 8 to 11) is above 0.
bool hashookdims(const barline& line);
// The Windows key codes that leave the current grid line: Enter, Page Up, Page Down, End,
// Home, Up, Down, Insert, Delete (not Left or Right).
bool isleavelinekey(std::int16_t key);

// Function numbers of the structure functions (as fcnlookup gives them).
bool isbeamfcn(std::int16_t number);       // 19 BEAM
bool ispanlfcn(std::int16_t number);       // 20 PANL
bool isbeamorpanlfcn(std::int16_t number); // 19 or 20
bool isdrprfcn(std::int16_t number);       // 30 DRPR
bool iscolmfcn(std::int16_t number);       // 31 COLM
bool isfconfcn(std::int16_t number);       // 32 FCON
// 19, 20, 30, 31, 32, 33 or 34: BEAM, PANL, DRPR, COLM, FCON, STIF, FPAD.
bool isstructurefcn(std::int16_t number);
// The text, trimmed and upper-cased, is "COLM" / "DRPR".
bool iscolmcode(std::string_view code);
bool isdrprcode(std::string_view code);

} // namespace tlv
