// Notes that explain a feature where it is used: the lap-splice code note, the panel zones
// note, and the Mat List button notice shown once per computer (its marker "mx0" in
// `miscfolder`). The one-time notices of the start-up are app/upgradenotices.h.
#pragma once

#include <string>

namespace tlv {

// The title of the notice boxes: "BEFORE you click okay, first READ this CAREFULLY!".
extern const char* const notice_title;

// Shows the lap-splice code note in an information box and gives its text in `text`.
void getlapsplicenote(std::string& text);
// Shows the panel zones note in an information box and gives its text in `text`.
void getpanelzonesnote(std::string& text);
// The first time on this computer (no "mx0" in `miscfolder`): writes the marker and shows the
// note on the Mat List ON/OFF button. Afterwards nothing.
void showmatlistnotice();

} // namespace tlv
