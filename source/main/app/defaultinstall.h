// The default installation: the TALVERN folder tree a first start lays down on drive C:, and
// the files it holds, written by the program's own writers - PARMS.TXT (800 labelled lines
// with the applier's defaults), MATERIAL.TXT (the standard rebar sizes with their unit
// weights), the default letterhead with a placeholder firm, the lock template, the
// stock-and-lap table, the pin sizes, the default macro file, the bend unit prices, the
// pricing parameters, the logo picture, the getting-started guide TlvManual.PDF (laid out from
// docs/manual.md) and the markers of the upgrade notices (a new installation has nothing to
// upgrade from). The tree is kept in share/install/ of the source (regenerated with the
// talvern_mkinstall tool); a first start copies it from there.
#pragma once

#include "store/storeresult.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tlv {

// The label of preference line n (columns 1 to 40: what the line steers); "(not used)" for
// the lines nothing reads.
std::string_view defaultparmslabel(int n);
// The value of preference line n in the default lines: "C:" for lines 1 and 2, the tag style
// of line 7, the symbol offsets and margins; "" for the others (blank: the applier's own
// defaults). A line whose value is refused takes this one.
std::string_view defaultparmsvalue(int n);
// parmslines made anew: every line labelled with its default value (defaultparmsvalue).
void makedefaultparmslines();

// mattable (1..1500) made anew with the standard rebar lines and matcount set: ASTM A615
// imperial #3 to #18 grade 60 and #3 to #6 grade 40, ASTM A615M soft metric 10 to 57 grade
// 420, CSA G30.18 hard metric 10M to 55M grade 400W; prices zero.
void makedefaultmaterials();

// Creates every folder of the tree on drive C: that is missing.
void makeinstallfolders();

// Writes the whole default installation into the native folder (as drive C:, for the time
// of the call): folders and files. The settings are those of the written preferences
// afterwards. The drive map is put back before it returns.
store_result writedefaultinstall(const std::filesystem::path& folder);

// The default installation this program copies from: share/install next to the program
// (or ../share/talvern/install), else share/install of the source tree it was built from;
// empty when none exists.
std::filesystem::path defaultinstallsource();

// The getting-started guide laid down again at `target` (the program folder's TlvManual.PDF)
// when it is missing, as after a restore of the data and system folders: copied from the
// default installation, else laid out anew from docs/manual.md of the source tree. A failure
// names where it was looked for.
store_result laydownmanual(const std::string& target);

// The first start: when C:\TALVERN\SYSTEM\ does not exist, copies the default installation
// onto drive C: (existing files are kept) and creates the folder tree. True when it did;
// a copy that fails is reported in a message box.
bool firststartinstall();

} // namespace tlv
