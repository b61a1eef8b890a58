// The copy and move command of the bar-list grid ("C" or "M" typed on a line): the answer
// that names the range ("10,25", "7", "10-25", with "REV" a reversed copy, and in estimating
// mode a mark-up "M1.25", "M-33%C", "MO+.25C2"), the texts of its confirmation and comment
// lines, and the change of the list itself. Lists are 1-based (element 0 unused).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

enum class copymove_status {
    ok,
    nolinenumbers, // the answer begins with M: refused with the "Markup Lines Failed" message
    noanswer,      // the range is empty or its comma stands first or last: ends silently
};

// What an answer asks for.
struct copymove_answer {
    copymove_status status = copymove_status::ok;
    std::string converted;   // upper case, trimmed, separators turned into commas
    std::int32_t start = 0;  // first line, at least 1
    std::int32_t end = 0;    // last line, 1 .. the list's last line
    double factor = 0;       // 0: no mark-up; above 1 mark-up; between 0 and 1 mark-down
    bool inplace = false;    // MO: the range is marked up where it stands, nothing copied
    int commentlines = 0;    // 0, 1 (C) or 2 (C2)
};

// Reads the answer for a list whose last line is `lastline`. "REV" is the caller's (it is
// recognised only in a copy outside estimating mode and removed before this).
copymove_answer parsecopymoveanswer(std::string_view answer, std::int32_t lastline);

// A number in these messages: a blank before a number that is not negative, no "0" before
// the decimal point, no trailing zeros (10: " 10", 2/3: " .67", -1/2: "-.5").
std::string copymovenumber(double x);

// The confirmation's title: "Copy Lines 10 thru 25 to Line 40", "Copy and Markup Lines 10
// thru 25, Markup value = 1.25", "Markdown Lines 5 thru 6, Markdown value = .67" (in place).
std::string copymovedescription(const copymove_answer& a, std::string_view verb, std::int32_t target);

// The comment texts that frame a mark-up ("Start Markup of 16 line(s) , Markup value =
// 1.25" and its "End" twin); both empty without a mark-up.
void copymovecommenttexts(const copymove_answer& a, std::string_view description, std::string& starttext,
                          std::string& endtext);

// A comment line of the command: empty but for the code "C" and its text (50 characters).
barline copymovecommentline(std::string_view text);

// Changes the list: marks up in place, or copies (or moves) start..end in front of the
// target, framed by the comment lines; a copy takes the target line's F field and, with a
// factor, is marked up (`scale` is the mark-up of one line; the caller has tried it on each
// line, copymovemarkupfault). Afterwards the line the command
// was typed on is deleted when it is empty and not the last line. Returns the number of the
// line that now holds the target's place (for the cursor). The caller has checked the answer.
std::int32_t copymovechange(std::vector<barline>& lines, const copymove_answer& a, bool move, bool reverse,
                            std::int32_t target, std::string_view starttext, std::string_view endtext,
                            bool (*scale)(barline&, double));

// The first line of the answer's range that would not take its mark-up whole (`scale`, tried
// on a copy, says false), or 0 when every line would, or when nothing is marked up. The
// caller refuses the command for that line before anything changes.
std::int32_t copymovemarkupfault(const std::vector<barline>& lines, const copymove_answer& a,
                                 bool (*scale)(barline&, double));

} // namespace tlv
