// The program's settings: the values the preference applier sets from the 800 setup
// preference lines, and the folders derived from them. Plain data, read from every layer;
// the code that fills it lives in app/.
#pragma once

#include <string>

namespace tlv {

struct settings {
    // Folders (set at start-up and whenever the preferences are applied).
    std::string datadrive = "C:";   // line 2
    std::string systemdrive = "C:"; // line 1
    std::string systemfolder = "C:\\TALVERN\\SYSTEM\\";
    std::string miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    std::string acadfolder = "C:\\TALVERN\\SYSTEM\\ACAD\\";
    std::string temptxtpath = "C:\\TALVERN\\SYSTEM\\misc\\TEMP.TXT";

    int installcode = 0; // line 7

    // Sounds: line 135 completion sound, line 297 error sound ("NONE", a wave file, or blank).
    std::string parmline135;
    std::string parmline297;

    double parmline466 = 0; // division allowance of dimension formulas
};

// The one instance.
extern settings cfg;

// Puts every setting back to its value before any preference was applied.
void reset_settings();

} // namespace tlv
