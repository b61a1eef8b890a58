// The bar-line checker: hook lengths against the standard and the J hook dialog.
#include "barlist/codelists.h"
#include "barlist/linecategories.h"
#include "barlist/linecheck.h"
#include "barlist/linecheckparts.h"
#include "common/barsize.h"
#include "common/dimletters.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/hooklengths.h"
#include "platform/dialogs.h"

#include <array>
#include <optional>
#include <string>

namespace tlv::linecheck {

namespace {

// The hook table stores these numbers and letter() turns them back into text for the warnings, so
// they must keep matching both line.dim and dimletter.
enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

// A row of the hook table: the bend types, the two hook dimensions, whether both must be
// given, whether at least one must be.
struct hook_row {
    const char* types;
    // Equal numbers in h1 and h2 mean that the type has a single hook dimension.
    int h1, h2;
    // With both flags false a missing hook is accepted, and only the length of a given one is
    // compared.
    bool both, one;
};

// The search takes the first row that lists the type, so a type entered in two rows would follow
// the upper one. A type found in no row gets no hook check.
constexpr hook_row hookrows[] = {
    {"B17", A, J, true, false},
    {"T1, T1A, T1B, T2, T3A, T3B, T3C, T3E, T3F, T3K, T3L, T3P, T3G, T3H, T3J, T4, T4A, T6, T7B, T7G, T8, T12, T13, "
     "T14, T18, T26, T28, T35, T36, T59, T60, T47, B4, B5, B5A, B13, B14, T91, T57, T56, T67, T66, B19",
     A, G, true, false},
    {"S1, S2, S2A, S2B, S2C, S3, S3B, S4, S5, S6, S7, S7A, S7B, S8, S9, S9A, S9B, S9D, S12, S20, S21, S9K, S9L, S9M",
     A, G, false, true},
    {"T38, T39, T40, T43, T45, T46, T52, T50, T87, T88, T89, T92, B7, B8, B9, B10, G, N, 111, 112, DTH, GT, GP, S16",
     A, A, true, false},
    {"P, AA, AP", B, B, true, false},
    {"W", C, C, true, false},
    {"B11, B16", A, H, true, false},
    {"B12", A, K, true, false},
    {"44", A, A, false, false},
    {"S9E", A, R, false, false},
    {"S4A, S4B, S4C, S9F, S9G, S9R, S9J, T37, S9P, S9S, S9Q", A, G, false, false},
    {"3, 3A, 3B, 3C, 3F, 3D, 4, 4A, 4B, 5, 5A, 5B, 6, 6A, 6F, 7, 7A, 7B, 7C, 7D, 14X, 15, 23, 23A, 24A, 27, 39, 41, 4C",
     A, G, false, false},
    {"1, 1A, 1B, 2, 2A, 2B, 6B, 6C, 8, 9B, 9E, 9G, 9H, 9C, 9D, 9L, 10A, 24, 37A, 37B, 37C, 80, 80A", A, G, false, true},
    {"2D, 2E, 18", A, C, false, true},
    {"6D, 6E, 11, 12, 12A, 12B, 12C, 16, 20A, 32, 35, 35A, 35B, 40, 47, 49, 72B, 72C, H12, H16, H13, H14", A, A, false,
     false},
    {"13, 13A", G, G, false, false},
    {"20", B, D, false, true},
    {"48A, 48B", A, D, false, false},
    {"74B", B, E, false, false},
    {"82, 82A", B, F, false, true},
    {"B1, B2, B3, B6", A, J, false, false},
    {"B2A", A, O, true, false},
};

std::string letter(int n) { return dimletter(static_cast<std::int16_t>(n)); }

std::string duration() {
    const std::string product = productname();
    return "For the duration of this " + product + " session (until you exit " + product + "):" + crlf + crlf;
}

// A typed hook length: a number of inches before a double quote (millimetres in metric
// mode, 25.4 an inch), read whole (0, refused by the caller, for "12x\""), else a length in
// the job's unit.
std::int32_t typedhook(const std::string& answer) {
    // The answer must not be empty, since back() needs a character; jhook calls this only with two
    // or more.
    if (answer.back() == '"') {
        const std::optional<double> typed = outsidenumber(std::string_view(answer).substr(0, answer.size() - 1));
        const double inches = typed && *typed > 0 ? *typed : 0;
        // 12" becomes 48 quarter inches, or 304.8 rounded to 305 millimetres in metric mode.
        return to_int32(round_half_even(inches * (app.metricmode ? 25.4 : 4)));
    }
    std::string text = answer;
    return parselength(text);
}

// The dialog gives up after this many answers it cannot take (a run without a way to
// answer would otherwise ask for ever).
constexpr int maxrounds = 100;

} // namespace

// Step 28.
void hooklengths(context& c) {
    const barline& l = c.line;
    if (!isbentline(l)) return;
    const hook_row* row = nullptr;
    for (const hook_row& r : hookrows)
        if (codelisted(r.types, c.typu)) {
            row = &r;
            break;
        }
    if (row == nullptr) return;
    const std::int32_t a = c.d(row->h1), b = c.d(row->h2);
    std::string text;
    // T1 needs both hooks, so A without G is reported; S1 needs just one, so it is reported only
    // when A and G are both zero.
    if ((row->both && (a == 0 || b == 0)) || (row->one && a == 0 && b == 0)) {
        if (a != 0 || b != 0)
            text = "Warning: Type " + c.typu + ", Missing Hook Dimension. " + letter(row->h1) + " or " +
                   letter(row->h2) + " is missing!";
        else
            text = "Warning: Type " + c.typu + ", Missing Hook Dimensions. " + letter(row->h1) + " and " +
                   letter(row->h2) + " are missing!";
    } else {
        const std::int16_t size = sizenumberfromtext(l.szgr);
        const std::int16_t m1 = hooklenforsize(static_cast<std::int16_t>(row->h1), c.typu, size, false);
        const std::int16_t m2 = hooklenforsize(static_cast<std::int16_t>(row->h2), c.typu, size, false);
        // A zero hook is not called short. It gets this far only where the row allows it to be
        // missing.
        const bool shorta = a > 0 && a < m1;
        const bool shortb = b > 0 && b < m2;
        // The singular wording serves one short hook out of two, and also a single-hook row, where
        // both tests look at the same dimension and so agree.
        if ((shorta || shortb) && (!(shorta && shortb) || row->h1 == row->h2))
            text = "Warning: Type " + c.typu + ", Hook Dimension " + letter(shorta ? row->h1 : row->h2) + " is" + crlf +
                   "less than the standard hook length!";
        else if (shorta && shortb)
            text = "Warning: Type " + c.typu + ", Hook Dimensions " + letter(row->h1) + " and " + letter(row->h2) +
                   " are" + crlf + "less than the standard hook length!";
    }
    // hookwarnoff silences the missing-hook text as well as the short-hook one, because both share
    // this box and the question after it.
    if (!text.empty() && c.showmsg && !cfg.hookwarnoff) {
        c.show(text);
        // No is the default button, so pressing Enter by habit keeps the check on.
        if (msgbox(duration() + "Do you want to Turn OFF checking of lines with a Short Hook Length?",
                   vbYesNo + vbDefaultButton2, "Short Hook Length") == vbYes)
            cfg.hookwarnoff = true;
    }
    // The warning is advice only: once a row was found, haserror is cleared, even if it was set on
    // entry. The early returns above leave it as it was.
    c.haserror = false;
}

// Step 30.
next jhook(context& c) {
    barline& l = c.line;
    // The step needs a J and at least one of A and G, as it is those hooks that it offers to
    // lengthen.
    if (!isbentline(l) || l.dim[J] <= 0 || (l.dim[A] <= 0 && l.dim[G] <= 0) ||
        !c.is({"1", "3", "5", "5A", "11", "12", "12A"}))
        return next::go;
    const std::int16_t size = sizenumberfromtext(l.szgr);
    // Both standard lengths are looked up for type 1, whichever of the listed types the line has.
    const std::int32_t stdj = hooklenforsize(J, "1", size, false);
    const std::int32_t stda = hooklenforsize(A, "1", size, false);
    // Ends the checking, rather than passing on, when J is within the standard or the user chose 3
    // earlier.
    if (l.dim[J] <= stdj || linecheckswitches.jhookchoice == 3) return next::end;
    linecheckswitches.jhookchoice = 0;
    // Adding 0.5 before dropping the fraction rounds to the nearest unit: a J that is 8 quarter
    // inches over gives 12.56 + 0.5 = 13.06, so x is 13.
    const std::int32_t x = to_int32(whole_part((static_cast<double>(l.dim[J]) - stdj) * 1.57 + 0.5));
    // The shortfall against the standard hook plus x. With a standard of 24 and x of 13, an A of
    // 24 needs 13 more, while an A of 40 gives -3 and is left alone. An absent hook counts as 0,
    // so none is added to the line.
    const std::int32_t adda = l.dim[A] > 0 ? stda + x - l.dim[A] : 0;
    const std::int32_t addg = l.dim[G] > 0 ? stda + x - l.dim[G] : 0;
    if (adda <= 0 && addg <= 0) return next::end;

    std::string prompt = c.title() + crlf + crlf + crlf + "The J hook height is longer than standard. Therefore:" +
                         crlf + crlf;
    if (adda > 0)
        prompt += "The A hook should be increased by " + trimvalue(lengthtotextinchesunder49(adda)) + " to " +
                  lengthtotextinchesunder49(l.dim[A] + adda) + crlf + crlf;
    if (addg > 0)
        prompt += "The G hook should be increased by " + trimvalue(lengthtotextinchesunder49(addg)) + " to " +
                  lengthtotextinchesunder49(l.dim[G] + addg) + crlf + crlf;
    prompt += crlf + "1 = Increase hook length for the: " + (adda > 0 ? "A hook" : "") +
              (addg > 0 ? std::string(adda > 0 ? " and " : "") + "G hook " : "") + crlf + crlf +
              "2 = Take no action. I'll handle this myself." + crlf + crlf +
              "3 = No action AND Quit showing this message." + crlf + crlf + "Enter the hook length you want below," +
              crlf + "<OR>" + crlf + "Enter your choice 1-3 below." + crlf + crlf;

    for (int round = 0; round < maxrounds; ++round) {
        const std::string answer = trimvalue(checkinputbox(prompt, "Increase Hook length choice.", ""));
        // Length decides the meaning: two or more characters are a hook length, fewer are a menu
        // choice. Six inches must therefore be typed as 6" or in another longer form, as a bare 6
        // is taken as a choice.
        if (answer.size() >= 2) {
            const std::int32_t length = typedhook(answer);
            // One typed length serves each hook that needs an increase, so it may not be shorter
            // than any of those now are. This also refuses the 0 of an unreadable answer, since
            // such a hook is above zero.
            if ((length >= l.dim[A] || adda <= 0) && (length >= l.dim[G] || addg <= 0)) {
                errorbeep();
                if (adda > 0) l.dim[A] = length;
                if (addg > 0) l.dim[G] = length;
                c.changed = true;
                return next::end;
            }
            playerrorsound();
            continue;
        }
        const double choice = round_half_even(val(answer));
        // Kept beyond this line so that a 3 stops the dialog for later lines; any other value is
        // reset to 0 when the next dialog is prepared.
        linecheckswitches.jhookchoice = to_int32(choice);
        if (choice == 1) {
            errorbeep();
            // Each hook grows by its own shortfall, so both end at the same length, stda + x.
            if (adda > 0) l.dim[A] += adda;
            if (addg > 0) l.dim[G] += addg;
            c.changed = true;
        }
        if (choice >= 1 && choice <= 3) return next::end;
        playerrorsound();
    }
    // After the last refused answer the hooks stay as they were and changed is not set here.
    return next::end;
}

} // namespace tlv::linecheck
