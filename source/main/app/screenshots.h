// The pictures of the manual, made by the program itself: a few screens opened at a fresh
// installation with a small sample job, each grabbed as it is drawn and written as a PNG file
// (talvern_screens, `make screens`, writes them to docs/pictures/).
#pragma once

#include "records/barline.h"
#include "store/storeresult.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

// The names of the screens, in the order they are made; a screen's file is its name + ".png"
// (the manual's picture lines give the captions).
const std::vector<std::string>& manualscreens();

// The bar list of the sample's release 1001-1, shown on the bar-list screen's picture:
// footings and walls in #4, #5 and #6, straight and bent, each line one the line checker
// takes. Its lengths are worked out with the materials loaded.
std::vector<barline> manualsamplebarlist();

// The offscreen platform's screen the pictures are laid out on: a JSON file for the
// platform's configfile option, describing one 1280 x 1024 screen at 96 dots per inch.
std::string manualscreenconfig();

// Lays a fresh installation down on a drive C: of its own (a temporary folder; the drive map
// is put back after), writes the sample jobs, starts the master menu and writes a picture of
// each screen named (all of them when `names` is empty) into `folder`, created when missing.
// Message boxes are answered as Esc would, without waiting. The first failure is reported
// (an unknown name, a screen that did not show, a file not written); the files written before
// it stay. Needs a QApplication.
store_result writemanualscreens(const std::filesystem::path& folder, const std::vector<std::string>& names = {});

} // namespace tlv
