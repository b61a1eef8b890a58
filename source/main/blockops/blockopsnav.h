// What the insert, convert and takeoff commands of the bar-list screen share: the
// sign-position number text of their messages, the insertion line kept within the list, the
// return to a line's line-number cell, the name check of a typed list or file name, and the
// units check of another job's list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

class frmBarlst;

// A number as the messages write it: one leading blank when not negative, "-" otherwise.
std::string signednumber(double n);
// An insertion line below 1 becomes 1; one beyond the last line, the line count + 1.
std::int32_t insertlinewithin(const frmBarlst& screen, std::int32_t line);
// Column 9 of the line (kept within 1..line count), its page shown.
void returntoline(frmBarlst& screen, std::int32_t line);
// True when the typed name may stand as a file name in its folder; otherwise the error sound
// and "Invalid Name: " (separators, drive colons, "..", wildcards and reserved names).
bool typednameok(std::string_view name);
// Why the lines of the list at `path` (shown as `shown`) cannot pass as they stand between it
// and the open list ("" when they can, or when its header cannot be read: the read of its
// lines then says why): its job measures lengths or names sizes otherwise than the current
// job, so every figure would be read in the wrong units ("5678-2 holds metric lengths (mm);
// this list holds lengths in feet and inches").
std::string otherunitsfault(std::string_view path, std::string_view shown);

} // namespace tlv
