// Two switches of the tag run that the length texts read: the fixed feet-inch form of the
// bender and bar-code dimension texts, and the fraction characters of SATO label printers.
#pragma once

namespace tlv {

// On: the bar-code and bender texts write a length as feet, two inch digits and the quarter
// digit without a separator ('12063'). Set at start-up unless the optimum-shearing size mode
// is on, and by the tag run for each run.
extern bool barcodestdformat;

// On while the tag printer chosen for the run has "SATO" in its upper-cased name: the quarter
// digits print with the alternative fraction characters (preference lines 261 to 263).
extern bool tagprintersato;

} // namespace tlv
