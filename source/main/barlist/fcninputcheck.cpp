// Function-code input checks.
#include "barlist/fcninputcheck.h"

#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "detailing/macroinfo.h"
#include "platform/dialogs.h"
#include "platform/spreadgrid.h"

#include <cctype>
#include <initializer_list>
#include <string_view>

namespace tlv {

namespace {

// Checks one typed cell of a function-code line's input grid and rewrites or empties its text in
// place. The entry point picks a rule by the line's code and then by the cell's row and column,
// and cells without a rule pass unchanged. The small helpers share one convention: a good entry
// stays or is normalised, and a bad one is usually cleared with the error sound, in some cases
// after a message. A separate routine serves the formula cell of macro lines, where it swallows
// the key and shows the macro's note.
const std::string crlf = "\r\n";

// The number at the start of a text, read as a decimal number; 0 when it does not start with one.
double leadingvalue(std::string_view text) {
    return val(text);
}

void reject(std::string& text) {
    playerrorsound();
    text.clear();
}

// The text is cleared only after the message box closes, so callers put a copy of the entry into
// the message beforehand.
void rejectwithmessage(std::string& text, const std::string& message, const std::string& title) {
    playerrorsound();
    msgbox(message, vbOKOnly | vbCritical, title);
    text.clear();
}

bool oneof(std::string_view text, std::initializer_list<std::string_view> accepted) {
    for (std::string_view a : accepted)
        if (sametext(text, a)) return true;
    return false;
}

// Blank accepted at once, "0" optionally emptied, then one of the accepted texts.
void acceptlist(std::string& text, bool zeroisblank, std::initializer_list<std::string_view> accepted) {
    // With zeroisblank a typed 0 is emptied and then accepted as blank. Without it the 0 goes on
    // to the list, and as no list passed that way holds 0, it is rejected.
    if (zeroisblank && trimvalue(text) == "0") text.clear();
    if (isblank(text)) return;
    if (!oneof(text, accepted)) reject(text);
}

void degreecheck(std::string& text, std::string_view code) {
    if (isblank(text)) return;
    const double v = leadingvalue(text);
    // The upper limit is open: 359.5 passes and 360 does not. An accepted entry stays as it was
    // typed; only the copy for the message is trimmed and upper-cased.
    if (v >= 5 && v < 360) return;
    const std::string entry = ucase(trimvalue(text));
    rejectwithmessage(text,
                      entry + " is an Invalid Circular Sector Degree value!" + crlf +
                          "Please backspace and re-enter this value" + crlf + crlf + "Allowable " +
                          std::string(code) + " circular sector degree values are:" + crlf +
                          "Empty (zero) --OR-- 5 thru 359" + crlf,
                      "Invalid Circular Sector Degree value.");
}

void turnscheck(std::string& text) {
    if (isblank(text)) return;
    const double v = leadingvalue(text);
    // The value is added to the 3 turns the function already includes, so -3 gives 0 turns in
    // total, -2 gives 1 and 3 gives 6.
    if (v >= -3 && v <= 3) return;
    const std::string entry = ucase(trimvalue(text));
    rejectwithmessage(text,
                      entry + " is an Invalid Additional Extra Turns Adjustment value!" + crlf + crlf +
                          "Please note that the SPRL function has already added 3 extra turns automatically." +
                          crlf + crlf + "Allowable SPRL Additional Extra Turns Adjustment values you can enter are:" +
                          crlf + "-3 or -2 or -1 or Empty (zero) or 1 or 2 or 3" + crlf + crlf +
                          "Entering the above adjustment values will result in these respective total extra "
                          "turns: 0 1 2 3 4 5 6" +
                          crlf + crlf + crlf +
                          "Please backspace and re-enter the Additional Extra Turns Adjustment value" + crlf,
                      "Invalid Additional Extra Turns Adjustment value!");
}

void coltiecheck(std::string& text, const barline& line) {
    // An entry whose upper-case hash equals the value kept in dfinputs[34] is accepted before the
    // list is consulted, and it is left exactly as typed.
    if (texthashupper(text) == line.dfinputs[34]) return;
    // From here on the trimmed upper-case form is what the cell keeps, so t20 becomes T20.
    text = ucase(trimvalue(text));
    if (text.empty() || oneof(text, {"T1", "T2", "T20", "T21", "B1", "B2", "B3", "T1A", "T28", "B4", "B5"})) return;
    rejectwithmessage(text,
                      text + " is an Invalid Column tie type." + crlf + crlf + "Allowable COLM tie types are:" +
                          crlf + crlf + "T1    T2    T20    T21    B1    B2    B3   B4   B5   T1A   T28" + crlf +
                          crlf,
                      "Invalid Column Tie Bend Type");
}

// Drops a leading letter (either case) of a trimmed text.
void dropleading(std::string& text, char letter) {
    const std::string t = trimvalue(text);
    // The letter must be passed in upper case, since the first character is raised before the
    // comparison. The cast matters because toupper is undefined for negative char values. Without
    // the letter the text stays as it was, blanks included.
    if (!t.empty() && std::toupper(static_cast<unsigned char>(t[0])) == letter) text = t.substr(1);
}

void beamq48(std::string& text) {
    // The S goes first, so an S on its own counts as blank. Unlike most other cells, a blank here
    // is rejected.
    dropleading(text, 'S');
    if (isblank(text)) {
        reject(text);
        return;
    }
    const double v = leadingvalue(text);
    // The cell is rewritten from the number that was read, so anything typed behind the number
    // disappears: S4A becomes 4.
    if (v >= 1 && v <= 9) text = trimvalue(numtext(v));
    else reject(text);
}

void fpadshape(std::string& text) {
    if (isblank(text)) return;
    const std::string t = ucase(trimvalue(text));
    // The entries 25, 26 and 26A are stored as 1, 2 and 3. The list check below then accepts both
    // the converted values and a 1, 2 or 3 typed directly.
    if (t == "25") text = "1";
    else if (t == "26") text = "2";
    else if (t == "26A") text = "3";
    if (!oneof(text, {"1", "2", "3"})) reject(text);
}

} // namespace

void functioncodeinputcheck(std::string& text, const barline& line, int column, int row) {
    const std::string code = ucase(trimvalue(line.code));
    // Takes the row first and the column second, the reverse of the order in which the function
    // receives them.
    auto at = [&](int r, int c) { return row == r && column == c; };
    if (code == "SPRL") {
        if (at(1, 7)) turnscheck(text);
    } else if (code == "RADI") {
        if (at(1, 9)) degreecheck(text, "RADI");
    } else if (code == "DNUT") {
        if (at(1, 7)) degreecheck(text, "DNUT");
    } else if (code == "COLM") {
        if (at(9, 4)) coltiecheck(text, line);
        else if (at(5, 4)) acceptlist(text, false, {"90", "91"});
    } else if (code == "BEAM") {
        if (at(23, 4)) {
            beamq48(text);
        } else if (at(22, 4)) {
            // The T must go before the list check, which knows bare digits only: T4 becomes 4. A T
            // on its own leaves a blank, which the list check accepts.
            dropleading(text, 'T');
            acceptlist(text, false, {"1", "4", "6", "7", "8"});
        } else if (at(21, 4)) {
            acceptlist(text, false, {"1", "2", "3", "4", "5"});
        } else if (at(5, 4)) {
            // Blanks are squeezed out only when the entry is longer than four characters: 1 2 3
            // becomes 123 and stays. What is still longer than four afterwards is rejected.
            if (text.size() > 4) text = replaceall(text, " ", "");
            if (text.size() > 4) reject(text);
        }
    } else if (code == "DRPR") {
        if (at(3, 6)) acceptlist(text, false, {"1", "2", "3", "3A", "3B", "3C", "4", "12", "99"});
        else if (at(16, 2) || at(18, 2) || at(3, 4) || at(5, 4) || at(15, 4) || at(17, 4))
            acceptlist(text, true, {"90", "91", "180", "181"});
        else if (at(11, 6) || at(13, 6)) acceptlist(text, true, {"90", "180"});
        else if (at(12, 2) || at(24, 2) || at(11, 4)) acceptlist(text, true, {"1"});
        else if (at(4, 6)) acceptlist(text, true, {"1", "2"});
    } else if (code == "CMUV") {
        if (at(1, 8)) acceptlist(text, true, {"1", "2"});
        else if (at(1, 10)) acceptlist(text, true, {"1", "2"});
    } else if (code == "RANG") {
        if (at(1, 17) || at(20, 2) || at(22, 2) || at(24, 2)) acceptlist(text, true, {"1", "2"});
    } else if (code == "OCTA") {
        if (at(1, 12)) {
            if (isblank(text)) return;
            // An entry of 14 is stored as 1, the one value this cell accepts.
            if (trimvalue(text) == "14") text = "1";
            acceptlist(text, false, {"1"});
        }
    } else if (code == "MLEN") {
        if (at(1, 12)) acceptlist(text, false, {"2", "3"});
    } else if (code == "PANL") {
        if (at(25, 2)) acceptlist(text, true, {"1", "2", "3"});
    } else if (code == "CIRC") {
        if (at(1, 8)) acceptlist(text, true, {"2"});
        else if (at(1, 10)) acceptlist(text, true, {"1"});
        else if (at(1, 7)) acceptlist(text, true, {"1", "2"});
    } else if (code == "GRIX") {
        if (at(1, 15)) acceptlist(text, true, {"1", "2"});
    } else if (code == "VARY" || code == "GRID") {
        if (at(1, 11)) acceptlist(text, true, {"1", "2"});
    } else if (code == "LINE") {
        if (at(1, 10)) acceptlist(text, true, {"1", "2"});
    } else if (code == "FCON") {
        if (at(16, 2)) {
            const std::string t = ucase(trimvalue(text));
            // A leading T is beeped at and removed, and the rest must read as 1 or 2: T2 leaves 2,
            // while T5 is cleared. A T on its own leaves a blank, which stands.
            if (!t.empty() && t[0] == 'T') {
                errorbeep();
                text = t.substr(1);
                if (!isblank(text) && !(leadingvalue(text) == 1 || leadingvalue(text) == 2)) reject(text);
            }
        } else if (at(18, 4)) {
            fpadshape(text);
        }
    } else if (code == "FPAD") {
        if (at(3, 4)) {
            fpadshape(text);
        } else if (at(1, 2)) {
            const std::string t = trimvalue(text);
            // A long entry is cut rather than emptied: ABCDE sounds the error and leaves ABCD.
            // Four characters or fewer stay as typed.
            if (t.size() > 4) {
                playerrorsound();
                text = t.substr(0, 4);
            }
        }
    }
}

void showmacroformulanote(const spreadgrid& grid, const barline& line, std::int16_t& key) {
    // In other cells and for other codes the key is left alone and reaches the grid as usual. The
    // key's value is not looked at here, so the caller decides which key asks for the note.
    if (!sametext(line.code, "MACR") || grid.active_row() != 1 || grid.active_col() != 5) return;
    key = 0;
    // The ID comes from the grid cell, not from the line record.
    const std::string id = grid.text(1, 4);
    msgbox(macroinfoshow(line, id), vbOKOnly, "Formula and Usage Note for Macro ID = " + trimvalue(id));
}

} // namespace tlv
