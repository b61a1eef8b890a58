// The bar-list grid's columns per mode.
#include "barlistscreen/barlstcolumns.h"

#include "barlistscreen/barlstcells.h"
#include "common/barsize.h"
#include "common/dimletters.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"

#include <algorithm>

namespace tlv {

// Builds the per-mode tables of the bar-list grid: the column set-up records, the prompt of each
// field and the shown or hidden flags. All three take the mode from `app`, the preferences from
// `cfg` and the places of the movable fields from epcolindex, markcolindex, reqcolfcn and
// timescolfcn, so they agree with each other only when called under the same mode and settings.
// The set-up list is made afresh on each call, while prompts and visibility are written over what
// the caller passes in. The grid itself is not touched here.
std::vector<barlst_column> barlstcolumnsettings(bool accessoriesmode) {
    const bool est = app.estimatingmode;
    std::vector<barlst_column> c;
    // The values are column, heading, width, typing limit, right alignment and lock, in that
    // order; flags left out stay false.
    c.push_back({1, "F", 3, 2});
    c.push_back({2, "L", 3, 2});
    c.push_back({epcolindex(), "Ep", 3, 2});
    c.push_back({5, "AD", 4, 3});
    c.push_back({6, "Structure", 15, 13});
    c.push_back({7, "Mult", 6, 5, true});
    c.push_back({reqcolfcn(), "Rq", 4, 3});
    c.push_back({9, "Lin", 5, 0, false, true});
    c.push_back({11, "Code", 6, 4});
    // Column 12 is free for the sign in this mode, because reqcolfcn gives 12 only outside
    // estimating mode.
    if (est) c.push_back({12, "+", 2, 1});
    c.push_back({timescolfcn(), "X", 4, 3});
    c.push_back({15, "Qty", 6, 15, true});
    // Size and grade take the accessories flag as their lock, so they cannot be typed while that
    // mode is on.
    c.push_back({16, "Sz/Gr", 8, 6, false, accessoriesmode});
    // The widths are written 10.0 and 8.0 because `width` is a double: inside braces a run-time
    // int would be a narrowing conversion and would not compile.
    c.push_back({18, est ? "Length" : "TagLen", est ? 10.0 : 8.0, est ? 8 : 6});
    c.push_back({19, "CutLen", 8, 6});
    c.push_back({markcolindex(), "Mark", 10, 8});
    c.push_back({21, est ? "B" : "Typ", est ? 2.0 : 5.0, est ? 1 : 3});
    c.push_back({23, "Note", 35, 30});
    // The twelve dimensions sit side by side from column 25: d = 1 gives 25 and d = 12 gives 36.
    for (int d = 1; d <= 12; ++d) c.push_back({24 + d, "  " + dimletter(static_cast<std::int16_t>(d)) + "  ", 8, 6});
    c.push_back({37, app.parmsossizemode ? "Wt KG." : "Wt Lbs", 9, 0, true, true});
    c.push_back({38, "Units", 7, 5});
    c.push_back({39, "Acc Lbs", 9, 5, true});
    c.push_back({40, "Accessories Description", 33, 30});
    c.push_back({41, "R/I", 5, 1});
    c.push_back({42, "ShipQTY", 10, 5, true});
    c.push_back({43, "ShipLen", 10, 6, true});
    return c;
}

// The index is the grid column, so the prompt of a movable field goes wherever that field stands
// now. Where two plain `if` lines write the same entry, the later one wins.
void fillcolumnprompts(std::array<std::string, 51>& p) {
    const bool est = app.estimatingmode, det = app.detailingmode;
    const bool bd = app.barlistingmode || det;
    if (bd) p[1] = "Fabrication code: Optimum Shearing, Stirrup Bender, etc. Tells how this item will be fabricated -- T means Tagged, S=Suspend";
    if (est) p[1] = "F field: Groups of lines can be set with 1 or 2 digits (1,2,3,45, etc) to print a Subtotals Report per F field value";
    p[2] = "Labor code: Threading, End Prep, other labor code.";
    p[epcolindex()] = "Epoxy code: E for Epoxy, GA=galvanized, SS=Stainless, W=Weldable, FX=MMFX, FR=FRP(FIBERGLASS), B=black bar.";
    if (est) {
        p[5] = "ONLY ON STRUCTURE Line, Alternate Add (Excluded from Totals), example: A1 <OR> Deduct (INCLUDED in Totals), ex: D1";
        p[6] = "Structure name. Leave blank = same as above. Structures are subtotalled. Use > as first character for Substructure.";
        p[7] = "MULTiplier, examples 1.33  +33%  .75  -.25 -25%  Empty = 1.  SS=span/spacing.  Total pieces = MULT x REQ x TIMES x QTY";
    }
    if (det || est) p[reqcolfcn()] = "Required Quantity multiplier. Leave empty if 1 required.   SS=span/spacing.  Total piece count = REQ X TIMES X QTY";
    if (det) p[timescolfcn()] = "Times multiplier. You can leave empty if 1.   SS=span/spacing.   Total piece count = REQ X TIMES X QTY";
    // Column 13 is what timescolfcn gives in estimating mode, so this is the same field as in the
    // detailing prompt above it.
    if (est) p[13] = "Times multiplier. You can leave empty if 1.   SS=span/spacing.   Total piece count = MULT x REQ x TIMES x QTY";
    p[9] = "To insert a line, press INSERT key - To delete this line, press DELETE key. Double click here to jump directly to a given line #.";
    p[11] = "Double left-click for Instructions. If code exists already, re-type the first letter. Z=show all. C=comment. LL or <INSERT>=repeat Last Line. 'C=Copy lines";
    if (est) p[12] = "Enter + or -  (plus sign or minus sign). Leave empty for +. Plus adds to totals, minus subtracts from totals.";
    if (bd) p[15] = "Q=Qty. QS=Qty Stk. MA=Pop-up Macro. 23X11 (=253). SS=span/spac. V=vary. LL or <INSERT>=repeat Line. C=Copy lines. M=Move. CALC.";
    if (est) p[15] = "Q=Qty Calc. QS=Qty Stk. MA=Pop-up Macro. 23X11 (= 253). SS=span/spac. LL or <INSERT>=repeat Line. C=Copy lines. M=Move. CALC.";
    p[16] = "Enter a valid size-grade code that is appropriate for " + sizemodedescription() + ". Enter Key = use size from line above.";
    if (bd) {
        p[18] = app.metricmode
                    ? "Enter a Metric tag length for a straight bar (if bent, leave empty) : 1234 is 1234mm, 5. is 5000mm, 3.1 is 3100mm. 4900SQ is 70mm"
                    : "Enter straight bar Imperial (feet-inches) tag length (leave empty if bent) : 32 is 32 ft, 3.053 is 3 ft, 5 3/4 inches, 49-0SQ is 7-0";
    } else if (est) {
        p[18] = app.metricmode
                    ? std::string("Metric length ") + "1234 = 1234mm, 5. = 5000mm, 3.1 = 3100 mm, W50 or W50K = length for 50lbs, 50Kg. 48D. 4900SQ = 70mm"
                    : "Enter " + lengthmodedescription() + " length" +
                          " 1234 is 1234 ft, 3.053 is 3 ft, 5 3/4 inches, W50 is length for 50lbs, 48D (dia). 49-0SQ is 7-0";
    }
    p[19] = "Cut length is tag length minus bend deduct: Leave this blank, usually - This will be computed for standard bend types";
    p[markcolindex()] = "Mark can be letters or numbers - Marks may 'match' and automatically bring in data from another line -  N or NN = next mark";
    if (bd) {
        p[21] = "?=Choices, Empty for straight - Enter standard bend type - Special types are all other types - 51=S1 - 62=T2 etc - .=type above";
    } else if (est) {
        // The digits mean different classes per setting: 2 is heavy with estbendhlm, light with
        // parmline31, and light again with neither, where heavy is 1. The texts have to stay in
        // step with the digit translation in Estbendfieldtranslate.
        if (cfg.estbendhlm)
            p[21] = "Leave empty (or type 1) for straight bars - Enter H (or 2) for Heavy bent. Enter L (or 3) for Light bent. M (0r 4) is Millcut/Stock";
        else if (cfg.parmline31)
            p[21] = "Leave empty (or type 1) for straight bars - Enter L (or 2) for light bent. Enter H (or 3) for heavy bent. M (0r 4) is Millcut/Stock";
        else
            p[21] = "Leave empty (or type 0) for straight bars - Enter H (or 1) for heavy bent. Enter L (or 2) for light bent. M (0r 3) is Millcut/Stock";
    }
    if (bd) p[23] = "Type a Note here, or leave empty. Use ^ (Shift-6) to indicate Detailing Changed Line - triangle is printed on Detailing List";
    if (est) p[23] = "Type a note here, or leave empty.";
    // Columns 25 to 36 hold dimensions 1 to 12, hence c - 24: column 31 is the seventh dimension.
    // The extra hints below are chosen by column, not by letter.
    for (int c = 25; c <= 36; ++c) {
        std::string t = "Enter the " + dimletter(static_cast<std::int16_t>(c - 24)) + " bend dimension (" +
                        lengthmodedescription() + ") - Leave empty for possible computation";
        if (c == 25 || c == 31) t += " For a std hook, type - (minus)";
        if (c == 32) t += " For std hook ht, type - (minus)";
        if (c == 34) t += "   For 45, type =, hook type -";
        if (c == 35) t += " For a 45 degree angle, type =";
        p[c] = t;
    }
    if (est) p[37] = "Total line weight. You can not enter this number, it is computed for you.";
    p[38] = "Type the accessories units, examples  LN FT   DOZEN etc, or leave empty.";
    p[39] = "Type the accessories LBS, or leave empty.";
    p[40] = "Type the accessories description, example 4 3/4\" CONT. HIGH CHAIR UPPER";
    // The prompts of columns 41 to 43 hold a copy of the current job's rule, so they must be
    // filled again when the job or its rule changes.
    std::string rule = curjobline.fabrule.str();
    std::replace(rule.begin(), rule.end(), '\0', ' '); // a rule never written reads as blanks
    p[41] = rule + "   >>   R=Use Remnant, I=Ignore Fabrication Union Rule";
    p[42] = rule + "   >>   This field is the QUANTITY TO SHIP - you can override it";
    p[43] = rule + "   >>   This field is the LENGTH TO SHIP - you can override it";
}

// The numbered steps work in order and a later one overrides an earlier one, so moving a step
// changes the result. Columns 1, 9, 15 and 16 are not touched by any step and keep the state the
// caller passed in.
void setmodevisiblecolumns(std::array<bool, 44>& v, bool acc, bool recut, bool multfieldhasvalues) {
    auto hide = [&](int c) { v[static_cast<std::size_t>(c)] = false; };
    auto show = [&](int c) { v[static_cast<std::size_t>(c)] = true; };
    const int ep = epcolindex(), mark = markcolindex();
    const bool est = app.estimatingmode, det = app.detailingmode, bar = app.barlistingmode;
    // 1
    hide(0); hide(8); hide(10); hide(14);
    // The coating field stands in 17 or in 3; the place it does not use is hidden.
    hide(ep == 17 ? 3 : 17);
    hide(22); hide(24);
    // 2
    if (acc) {
        hide(11); hide(18); hide(19); hide(mark);
        if (ep == 17) hide(17);
        hide(21); hide(23);
        for (int c = 25; c <= 36; ++c) hide(c);
        for (int c = 38; c <= 40; ++c) show(c);
    } else {
        if (est) show(7);
        // Required and times counts move as a pair, to 12 and 13 or to 4 and 8, so each branch
        // shows both columns of its pair. Steps 4 to 6 then hide what the mode does not use.
        if (det && cfg.parmline600) { show(12); show(13); }
        else { show(4); show(8); }
        show(11); show(18); show(19); show(mark);
        if (ep == 17) show(17);
        show(21); show(23);
        for (int c = 25; c <= 36; ++c) show(c);
        for (int c = 38; c <= 40; ++c) hide(c);
    }
    // 3
    if (cfg.hidelenmode && recut) {
        for (int c = 25; c <= 36; ++c) hide(c);
        for (int c = 41; c <= 43; ++c) show(c);
    } else {
        for (int c = 41; c <= 43; ++c) hide(c);
        // Step 2 has hidden the dimensions in accessories mode; without this test they would come
        // back here.
        if (!acc) for (int c = 25; c <= 36; ++c) show(c);
    }
    // 4
    if (det) {
        hide(5); hide(6); hide(7);
        if (cfg.parmline600) { hide(4); hide(8); }
        else { hide(12); hide(13); }
        hide(37);
        // With sitecode101 the mark stands in column 14 in this mode, so 14 keeps what step 2 gave
        // it and 20 goes. Otherwise the mark is in 20 and 14 is hidden.
        if (cfg.sitecode101) { hide(4); hide(11); hide(2); hide(19); hide(20); }
        else hide(14);
    }
    // 5
    if (bar) {
        for (int c : {4, 5, 6, 7, 8, 11, 12, 13, 23, 37}) hide(c);
        if (cfg.sitecode101) { hide(2); hide(19); hide(20); }
        else hide(14);
    }
    // 6
    if (est) {
        // The multiplier column disappears only when the setting is on and no values exist, so
        // multipliers already entered stay in sight.
        if (cfg.estmultfield && !multfieldhasvalues) hide(7);
        hide(4); hide(19); hide(mark);
        // This undoes step 3, which has just shown the dimensions. The range 38 to 43 below it
        // likewise overrides accessories and recutting modes, so neither adds columns while
        // estimating.
        for (int c = 25; c <= 36; ++c) hide(c);
        for (int c = 38; c <= 43; ++c) hide(c);
    }
}

} // namespace tlv
