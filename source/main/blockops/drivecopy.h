// Copying the open bar-list file to a removable drive or a folder and back, with the pricing,
// macro and stock-and-lap side files in estimating mode. Copies are whole files, written
// atomically; the copy back goes through the store (its SQL twin too when that is in use).
#pragma once

#include <string>

namespace tlv {

class frmBarlst;

// `entry`: the drive letter ("F", "f:") or a folder ("C:\TEMP"), rewritten to the letter or
// to the folder with a closing backslash. `todrive`: copy to the drive (true) or back.
void copytofromfloppyask(frmBarlst& f, std::string& entry, bool todrive);

// The drive copy of a list file for an entry already rewritten: the letter's root, or the
// folder, followed by the file's name.
std::string drivecopypath(const std::string& entry, const std::string& listpath);

} // namespace tlv
