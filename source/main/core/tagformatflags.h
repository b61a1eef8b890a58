// Switches of the tag run that the length texts and bend pictures read: the fixed feet-inch
// form of the bender and bar-code dimension texts, the fraction characters of SATO label
// printers, the metric dimension texts and the picture variants of a run.
#pragma once

namespace tlv {

// On: the bar-code and bender texts write a length as feet, two inch digits and the quarter
// digit without a separator ('12063'). Set at start-up unless the optimum-shearing size mode
// is on, and by the tag run for each run.
extern bool barcodestdformat;

// On while the tag printer chosen for the run has "SATO" in its upper-cased name: the quarter
// digits print with the alternative fraction characters (preference lines 261 to 263).
extern bool tagprintersato;

// On: the tag run prints metric texts for dimensions (metres with three decimals) and the
// bend pictures keep the dimension texts as they come. Set by the tag run for each run.
extern bool tagoptionoff;

// On while the tag run prints a line of bend type 35 without dimension J: the picture then
// clears the parts of that dimension.
extern bool tagrunflag2;

// On while a detailing printout draws bend pictures without coupler words and type labels.
extern bool parmdetfactor;

} // namespace tlv
