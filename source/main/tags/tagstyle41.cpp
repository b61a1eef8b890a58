/*
 * Prints one ruled bundle tag: a left column of job values, a top row of large cells, a middle
 * column, a names block, a lower band and the codes block. printtagstyle41 reads the field array,
 * the current job line and the settings, prepares the shared texts once, then draws values, rules,
 * captions, codes and closing texts in that order. Nearly all positions are tenths of an inch from
 * the corner cx, cy, and long values are set smaller to stay inside their cells. Values, rules and
 * captions stand in separate lists, so a moved cell has to be changed in each.
 */
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/colour.h"
#include "common/dates.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "store/letterheads.h"
#include "tags/cardtags.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

// Field 3 may hold two sizes around a slash, such as "4/13mm". With "mm" removed this is "4/13":
// an imperial job gets "#4" when "4" passes as a rebar size and not as an alternative one, and a
// metric job gets "13mm" when "13" passes.
std::string cardsizetext(std::string_view field3) {
    std::string t = replaceall(trimvalue(field3), "mm", "");
    const std::size_t p = t.find('/');
    // An inch mark or a missing slash means there is no pair to choose from, so the text goes back
    // whole, though already without its "mm".
    if (t.find('"') != std::string::npos || p == std::string::npos) return t;
    std::string size = t.substr(0, p);
    const std::string rest = t.substr(p);
    // The side tested is the side the job would show: before the slash for imperial, after it for
    // metric. A metric size that is not rebar falls through and still returns the part before the
    // slash, with no "#".
    const bool rebar = app.imperialsizes ? isrebarmaterial(size) : isrebarmaterial(replaceall(rest, "/", ""));
    // A metric job's tag shows its metric size ("13mm"): the bar number before the "/" would
    // read as an imperial bar.
    if (!app.imperialsizes && rebar) return trimvalue(replaceall(rest, "/", "")) + "mm";
    if (!isaltsize(size) && rebar && size.find('#') == std::string::npos) size = "#" + size;
    return size;
}

// Steps down one point at a time from start until toowide accepts the bold width, measuring afresh
// at each size. The result is never below 4 points, so at that floor the text may still be too
// wide. toowide gets tenths of an inch.
double cardfitsize(std::string_view text, double start, const std::function<bool(double)>& toowide) {
    double size = start;
    while (size > 4 && toowide(boldwidth(text, size))) size -= 1;
    return size < 4 ? 4 : size;
}

namespace {

void bold41(std::string_view text, double x, double y, double points) {
    printboldtextat(text, x, y, static_cast<float>(points), 0);
}

// The text with its right edge at x (the width measured on the text as given, printed trimmed).
void boldright(std::string_view text, double x, double y, double points) {
    const double w = boldwidth(text, points);
    bold41(trimvalue(text), x - w, y, points);
}


} // namespace

// The variation and the customer switches are read once into flags at the top, and the values,
// rules and captions below test the same flags, so a caption and its value appear or vanish
// together only while their conditions agree.
void printtagstyle41(tagfieldarray& f, tagbendset& bend, bool) {
    printdoc& doc = VSPrinter();
    // Both are in tenths of an inch. Text offsets are added to them directly, while the rule table
    // further down is in inches: the column edge is 12 here and 1.2 there.
    const double cx = tagoriginx() + 1, cy = tagoriginy() + 1;
    const std::int32_t variation = cfg.tagvariation;
    const bool v4102 = variation == 4102, v4103 = variation == 4103, v4104 = variation == 4104,
               v4105 = variation == 4105;
    // Moves the lower rows of the left column up, because drawtagstyle41codes then puts a second
    // QR code at the foot of that column.
    const bool stub = cfg.jtmqrcodeonstub;
    const bool qorvin = app.custswitch56;
    const bool thick = app.custswitch60 || qorvin;
    // custswitch23 alone removes the run date; custswitch24 brings it back even when both are on.
    const bool rundate = !(app.custswitch23 && !app.custswitch24);
    // Hands out a reference into f, so blanks are kept and nothing is copied; t gives a trimmed
    // copy.
    auto raw = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto t = [&](int i) { return trimvalue(raw(i)); };
    const double vs = 8, cs = 7;

    bool weighthidden = false;
    std::string bottom, tagno, size, weight, today;
    // Only custswitch56 hides a zero weight. The flag also governs both weight captions.
    cardstep([&] { weighthidden = qorvin && val(raw(35)) == 0; });
    cardstep([&] { bottom = trimvalue(lookupdashpairtext(raw(1), raw(37))); });
    cardstep([&] { tagno = tagbcnumbertext(raw(32), tagbcnumber::uppertg); });
    cardstep([&] { size = trimvalue(cardsizetext(raw(3))); });
    cardstep([&] { weight = trimvalue(numtext(val(raw(35)))); });
    cardstep([&] { today = datetommddyy(system_date_text()); });
    // Prints at the given size with no width check, so it suits short texts or those already
    // fitted.
    auto at = [&](std::string_view text, double dx, double dy, double points) {
        cardstep([&] { bold41(text, cx + dx, cy + dy, points); });
    };
    // The same ending half a tenth before `end` tenths from the card's corner (the next text or
    // its cell's rule): set smaller in its place when it would not.
    auto in = [&](std::string_view text, double dx, double dy, double points, double end) {
        // The room is what remains between the text's start and half a tenth before end: for a
        // value at 5.5 in the column ending at 12 it is 12 - 0.5 - 5.5 = 6 tenths.
        cardstep([&] { tagboldfit(text, cx + dx, cy + dy, points, end - 0.5 - dx); });
    };

    cardstep([&] {
        tagframehome();
        resetprintfont();
    });

    // Left column: each value ends half a tenth before the column's rule (1.2 inches).
    const double column = 12;
    in(t(37), 5.5, 5.5, vs, column);
    in(t(1), 5.5, 7, vs, column);
    in(bottom, 5.5, 8.5, vs, column);
    in(t(2), 5.5, 10.5, vs, column);
    in(size, 5.5, 12, vs, column);
    in(cfg.parmline309 || v4102 ? t(4) : t(38), 5.5, 13.5, vs, column);
    in(t(5), 5.5, 15, vs, column);
    in(t(36), 5.5, 16.5, vs, column);
    cardstep([&] { in(trimvalue(bend.at(12)), 5.5, 18, vs, column); });
    if (!qorvin) in(t(40), 5.5, stub ? 20 : 21, vs, column);
    if (!weighthidden) in(weight, 5.5, stub ? 22.6 : 24, vs, column);
    in(t(53), 5.5, stub ? 23.9 : 29, vs, column);
    if (!isblank(raw(42))) at("**" + t(42) + "**", 5.5, stub ? 21 : 22.5, vs);
    if (stub)
        at(tagno, 5, 24.7, 12);
    else
        at(tagno, 5, 31, vs);
    if (rundate) at(today, 7, stub ? 26.2 : 34, vs);
    at(currelline.datetodeliver.str(), 7, stub ? 27.5 : 35.5, vs);

    // Top row.
    // The top row's cells end at 2.1, 2.8, 3.5, 4.5 (4.8 in 4102) and 5.8 inches.
    const double lengthend = v4102 ? 48 : 45;
    // Where the quantity starts, and also the right limit of the text in the cell before it, so it
    // must be settled before either is printed. A quantity of "10000" has five characters and
    // starts at 12, leaving it 21 - 0.5 - 12 = 8.5 tenths.
    double qx = 14;
    cardstep([&] {
        const std::string q = t(2);
        qx = q.size() >= 5 ? 12 : q.size() == 4 ? 13 : 14;
    });
    cardstep([&] {
        const std::string l = t(38);
        in(l, l.size() >= 6 ? 0.3 : 2.0, 1, 24, qx);
    });
    cardstep([&] { tagboldfit(t(2), round_half_even(cx + qx), cy + 1, 24, 21 - 0.5 - qx); });
    in(size, 22, 1, 24, 28);
    cardstep([&] {
        const std::string g = t(36);
        const std::string text = g + (ucase(raw(33)).find("EPOXY") != std::string::npos ? "E" : "");
        // Judged on the grade without its "E". Grade "60" starts at 28.5 and has 6 tenths of room;
        // "2" starts at 30 and has 4.5.
        const bool high = !isnumeric(g) || val(g) > 2;
        in(text, high ? 28.5 : 30, 1, 24, 35);
    });
    cardstep([&] {
        const std::string l = t(4);
        const double dx = (l.size() >= 5 ? 35.2 : 36) + (v4102 ? 13 : 0);
        in(l, dx, 1, l.size() >= 6 ? 20 : 24, v4102 ? 58 : lengthend);
    });
    cardstep([&] {
        // Measured at the full 24 points. A mark over one inch wide starts 2 tenths further left,
        // at 18 points and slightly lower.
        const bool wide = boldwidth(raw(5), 24) > 10;
        const double dx = (wide ? 46 : 48) - (v4102 ? 10 : 0);
        in(t(5), dx, wide ? 1.75 : 1, wide ? 18 : 24, v4102 ? lengthend : 58);
    });

    // Middle column.
    if (!isblank(raw(94)) && !v4105) at(t(94), 18, 7, vs);
    at(t(53), 17, 11.5, vs);

    // Heading and coating line.
    cardstep([&] {
        letterhead lh;
        getletterhead(lh, curjobline.companyindex, false);
        // Leaves only this step, so the coating line below is still printed.
        if (app.custswitch46) return;
        // The capitals come first so that "Ph." in any case is matched and removed.
        if (!qorvin) {
            cardstep([&] { boldright(lh[1] + " " + replaceall(ucase(lh[4]), "PH.", ""), cx + 57, cy + 22.5, 8); });
            return;
        }
        const std::array<std::pair<std::string, double>, 3> lines{
            {{"Qorvin Supply Inc", 33.5}, {cfg.qorvintownline, 34.9}, {cfg.qorvinphoneline, 36.3}}};
        for (const auto& line : lines)
            cardstep([&] {
                // Half the width is taken off so that each line is centred 4.9 inches from the
                // corner, whatever its length.
                const double w = boldwidth(line.first, 10);
                bold41(line.first, cx + 49 - w / 2, cy + line.second, 10);
            });
    });
    cardstep([&] {
        std::string c = raw(33);
        if (app.custswitch24) c = "SENT " + today + " " + c;
        if (!isblank(raw(94)) && !v4105 && !qorvin) c += " PIN: " + t(94);
        boldright(c, cx + 57, cy + 21, 8);
    });

    // Names block.
    cardstep([&] {
        // The step through fields 6 to 8: by 1 takes in field 7, by 2 passes over it.
        const int by = qorvin || v4105 ? 1 : 2;
        struct nameline {
            std::string text;
            double dy, points;
        };
        std::vector<nameline> lines;
        for (int k = 6; k <= 8; k += by) {
            if (v4105 && k == 8) break;
            std::string text = v4105 ? "*" + trimvalue(ucase(bottom)) + "*" + " " + trimvalue(ucase(raw(6))) + " " +
                                           trimvalue(ucase(raw(8)))
                                     : t(k);
            // The names end half a tenth before the rule at 3.9 inches.
            const double limit = v4105 ? 43 : 23.5;
            // A name starts at 14, so outside 4105 a width under 23.5 ends it before 37.5, half a
            // tenth short of the rule at 38.
            const double points =
                cardfitsize(text, v4105 ? 25 : qorvin ? 9 : 12, [&](double w) { return w >= limit; });
            // The customer and the description stand high enough for the foot of a g, p, q or
            // y to keep white above the description and the block's bottom rule.
            static constexpr double wide[] = {29.7, 30.7, 31.4}, close[] = {29.5, 30.75, 32.0};
            // k - 6 picks the row. Two names stand at 29.7 and 31.4; three stand at 29.5, 30.75
            // and 32.0.
            const double dy = v4105 ? 32.0 : by == 1 ? close[k - 6] : wide[k - 6];
            lines.push_back({std::move(text), dy, points});
            if (v4105 && k == 7) {
                lines.push_back({t(7), 35.0, 18});
                break;
            }
        }
        // From the foot up, each name is set smaller where its letters (descenders, accents)
        // would come within a dot of the letters of a name under it.
        std::vector<double> tops(lines.size(), 1e9);
        // Runs backwards because a name's limit depends on the final size of those below it. The
        // test before the decrement ends the unsigned count cleanly at zero, also for an empty
        // list.
        for (std::size_t i = lines.size(); i-- > 0;) {
            double under = 1e9;
            // Only lines standing strictly lower count, so texts in the same row do not shrink
            // each other. With none below, 1e9 acts as no limit.
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                if (lines[j].dy > lines[i].dy) under = std::min(under, tops[j]);
            nameline& l = lines[i];
            l.points = tagboldsizeabove(l.text, l.points, cy + l.dy, under - taginkwhite);
            // Measured after the resize, since the next name up must clear the letters as they
            // will print. A text without ink keeps 1e9 and limits nothing.
            if (const std::optional<taginkspan> ink = tagboldink(l.text, cy + l.dy, l.points)) tops[i] = ink->top;
        }
        for (const nameline& l : lines) at(l.text, 14, l.dy, l.points);
    });

    // Stub.
    at(t(37), 18, 24.5, vs);
    at(trimvalue(currelline.dwgno.str()), 18, 26.375, vs);
    at(trimvalue(currelline.inputby.str()), 32, 24.5, vs);
    at(t(1), 30, 26.375, vs);
    at(bottom, 30, 28.25, vs);
    in(t(40), 43, 28.25, vs, 48); // before the column's rule (a count of 9999 bundles)
    if (!weighthidden) at(weight, 43, 30.125, vs);
    if (v4105)
        at(trimvalue(currelline.datetodeliver.str()), 53, 36.0, vs);
    else
        at(trimvalue(currelline.datetodeliver.str()), 43, 32.0, vs);
    if (stub)
        at(tagno, 53, 25.975, 12);
    else
        at(tagno, 53, 26.375, vs);
    if (!isblank(raw(42))) at("**" + t(42) + "**", 53, 31.875, vs);

    // Variation texts.
    if (v4102 || stub || ((v4103 || v4104) && cfg.tagvariation2 == 1))
        cardstep([&] {
            const std::string name = t(7);
            // Both placements end at 57: 42 + 15 in 4103 and 31 + 26 otherwise.
            const double limit = v4103 ? 15 : 26;
            at(name, v4103 ? 42 : 31, 34.5, cardfitsize(name, 16, [&](double w) { return w > limit; }));
        });
    // Starting at 12.5 and at most 8 wide, the text ends by 20.5, half a tenth before the rule at
    // 21.
    if (v4102 && !stub && !isblank(t(100)))
        cardstep([&] { at(t(100), 12.5, 16.5, cardfitsize(t(100), 48, [](double w) { return w > 8; })); });

    // Rules.
    struct rule {
        double l, t, r, b;
        bool on;
    };
    // Boxes share a corner and overlap, so each new right or bottom edge acts as a divider: the
    // boxes ending at 2.1 and 2.8 mark off the size cell between them.
    const rule rules[] = {
        {0, 0, 5.8, 3.8, true},
        {0, 0, 5.8, 0.5, true},
        {0, 0, 1.2, 1.0, true},
        {0, 0, 1.2, 1.95, true},
        {0, 0, 1.2, 2.75, !qorvin},
        {0, 0, 1.2, 3.35, !stub},
        {0, 0, 1.2, 3.8, true},
        {0, 0, 2.1, 0.5, true},
        {0, 0, 2.8, 0.5, true},
        {0, 0, 3.5, 0.5, true},
        {0, 0, v4102 ? 4.8 : 4.5, 0.5, true},
        {1.2, 2.4, 5.8, 3.15, v4105},
        {1.2, 0.5, 2.1, 1.45, !v4105},
        {1.2, 0.5, 2.1, 2.4, !v4105},
        {2.1, 0.5, 5.8, 2.4, !v4105},
        {1.2, 2.4, 3.8, 3.35, !v4105},
        {1.2, 2.4, 4.8, 3.35, !v4105},
        {1.2, 2.4, 5.8, 3.35, !v4105},
    };
    for (const rule& r : rules)
        if (r.on) cardstep([&] { tagboxorthick(thick, r.l, r.t, r.r, r.b, cx, cy); });

    // Captions.
    struct caption {
        const char* text;
        double dx, dy;
        bool on;
    };
    const double top = 0.1667;
    // Kept in a named string because the caption table stores only its c_str() pointer, which must
    // stay valid until the captions are printed.
    const std::string weightcaption = tagweightcaption(f, "LBS:");
    // Each condition and stub offset here pairs with a value printed earlier; change the two
    // together.
    const caption captions[] = {
        {"QUANTITY", 14, top, true},
        {"SIZE", 22, top, true},
        {"GRADE", 29, top, true},
        {"LENGTH", v4102 ? 50.0 : 37.0, top, true},
        {"MARK", v4102 ? 37.0 : 47.0, top, true},
        {"JOB:", 1, 5.5, true},
        {"REL:", 1, 7, true},
        {"CC:", 1, 8.5, true},
        {"QTY:", 1, 10.5, true},
        {"SIZE:", 1, 12, true},
        {"LGTH:", 1, 13.5, true},
        {"MARK:", 1, 15, true},
        {"GRD:", 1, 16.5, true},
        {"BC:", 1, 18, true},
        {"BNDL:", 1, stub ? 20.0 : 21.0, !qorvin},
        {"MB:", 1, stub ? 21.3 : 22.5, !qorvin},
        {weightcaption.c_str(), 1, stub ? 22.6 : 24.0, !weighthidden},
        {"RUN:", 1, stub ? 23.9 : 29.0, true},
        {"TAG#:", 1, stub ? 25.2 : 31.0, true},
        {"RUN DATE:", 1, stub ? 26.5 : 34.0, rundate},
        {"SHIP:", 1, stub ? 27.8 : 35.5, true},
        {"SHP:", 14, 5.5, !v4105},
        {"BC:", 14, 8.5, !v4105},
        {"SESSION:", 14, 10, !v4105},
        {"RUN:", 14, 11.5, !v4105},
        {"ID:", 14, 13, !v4105},
        {"PIN:", 14, 7, !v4105 && !qorvin},
        {"JOB:", 14, 24.5, true},
        {"DWG:", 14, 26.375, true},
        {"REF:", 14, 28.25, true},
        {"DETAILER:", 26, 24.5, true},
        {"REL:", 26, 26.375, true},
        {"CC:", 26, 28.25, true},
        {"PAGE:", 39, 24.5, true},
        {"ITEM:", 39, 26.375, true},
        {"BNDL:", 39, 28.25, true},
        {weightcaption.c_str(), 39, 30.125, !weighthidden},
        {"SHIP:", 39, 32.0, !v4105},
        {"LIST:", 49, 24.5, true},
        {"TAG:", 49, 26.375, true},
        {"STP:", 49, 28.25, true},
        {"BIN:", 49, 30.125, true},
        {"MB:", 49, 32.0, !v4105},
    };
    for (const caption& c : captions)
        if (c.on) at(c.text, c.dx, c.dy, cs);

    // The codes block.
    cardstep([&] { drawtagstyle41codes(f, bend, cx, cy); });
    // The angle text and the note end at 5.6 inches in the picture's cell under the top band,
    // after the picture and the symbol, clear of them.
    const tagcell notes{cx + 21.5, cy + 5, cx + 57.5, cy + 9};
    cardstep([&] { tagangletext(f, cx + 56, cy + 5, true, 0, notes); });
    if (cfg.parmline149 && !isblank(raw(67))) cardstep([&] { tagtextclear(t(67), cx + 56, cy + 6.5, true, 0, notes); });

    // Bottom text.
    if (!v4105)
        cardstep([&] {
            std::string text = bottom;
            if (app.custswitch60) text += " " + t(1);
            cardstep([&] {
                if (printcolourvalue(raw(61)) != printcolourvalue("BLACK")) doc.set_colormode(2);
            });
            double points = 38;
            // The text starts at 15, so a width of 16 ends it at 31, where the 4102 text from
            // field 7 begins.
            if (v4102) points = cardfitsize(text, 38, [](double w) { return w > 16; });
            if (stub)
                at(raw(32), 15, 33.5, points - 12);
            else
                at(text, 15, 32.75, points);
        });
}

} // namespace tlv
