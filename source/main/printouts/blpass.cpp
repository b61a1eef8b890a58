// The print pass's state, the list body of one copy, the line fields, the straight bar and the
// mesh and accessories block schedules, and the short row of a non-rebar line.
#include "printouts/blpass.h"

#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/marks.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/inchzero.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printsettings.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "printouts/printsession.h"
#include "weights/lineweight.h"
#include "weights/summarylines.h"

namespace tlv {

namespace blpass_detail {

blsummarytexts standard_texts;
blsummarytexts* installed_texts = nullptr;
// Registers at static initialisation, so a state reset puts the standard texts back even when a
// caller never uninstalled its own.
const bool reset_registered = register_state_reset([] { installed_texts = nullptr; });

bool style(int s) { return cfg.barliststyle == s; }
bool style125() { return style(1) || style(2) || style(5); }
bool weightshidden123() { return cfg.barliststyle >= 1 && cfg.barliststyle <= 3 && (cfg.parmline134 || choiceset(8)); }

// The print length as printed: feet-inches of a rounded metric list printed in imperial,
// else in the printed unit; quarter fractions and the paged layout's blanked inch zero.
std::string lengthtext(std::int32_t length) {
    // The order matters: the unit is chosen first, then the last two steps rework the finished
    // text. The feet-inches form needs all three of metric mode, imperial printing and the
    // rounding option; without any one of them the length goes through lengthtextother.
    std::string t = app.metricmode && printweightunits[0] && roundlengthsoption()
                        ? mmtofeetinchtext(length)
                        : lengthtotextother(length, printweightunits[0]);
    if (cfg.parmline143) t = quartertofraction(t);
    if (printpageflags[0] != 0) t = blankinchzero(t);
    return t;
}

std::string padcut(std::string t, std::size_t n) {
    // Resizing does both jobs: a short text gains trailing blanks and a long one loses its tail,
    // so the result has exactly n characters.
    t.resize(n, ' ');
    return t;
}

} // namespace blpass_detail

blpassstate& blstate(barlistprintrun& run) {
    // The run holds the state through a shared pointer, so later calls for the same run see the
    // fields that earlier steps left behind.
    if (!run.pass) run.pass = std::make_shared<blpassstate>();
    return *run.pass;
}

std::string blsummarytexts::longestbarsummary(const std::vector<barline>& lines, const std::string& jobnumber,
                                              bool markup) {
    // The tlv:: prefix is needed. Inside the class the bare name finds this member first, and the
    // call would recurse without end. The two methods below use the prefix in the same way.
    return tlv::longestbarsummary(lines, jobnumber, markup);
}
std::string blsummarytexts::longbarsummary(const std::vector<barline>& lines, bool imperiallengths,
                                           bool imperialsizes, const std::string& jobnumber, bool markup) {
    return tlv::longbarsummary(lines, imperiallengths, imperialsizes, jobnumber, markup);
}
std::string blsummarytexts::widestandarcsummary(const std::vector<barline>& lines, bool imperialsize) {
    return tlv::widestandarcsummary(lines, imperialsize);
}
blsummarytexts& blsummarytextlinks() {
    return blpass_detail::installed_texts ? *blpass_detail::installed_texts : blpass_detail::standard_texts;
}
// Only the pointer is kept, so the object must outlive its use, until another install or a state
// reset replaces it.
void install_blsummarytexts(blsummarytexts* texts) { blpass_detail::installed_texts = texts; }

// Copies work line s.index into the state, where the row printers read it. Indexes are 1-based;
// one outside 1 to worklines() leaves the fields of the previous line in place.
void getschedulelinefields(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    if (s.index < 1 || s.index > run.worklines()) return;
    barline& line = run.worklist[static_cast<std::size_t>(s.index)];
    s.mark = line.mark.str();
    s.typ = line.typ.str();
    s.qty = line.qty;
    s.sizenumber = sizenumberfromtext(trimvalue(line.szgr.str()));
    s.printlength = line.taglen;
    if (roundlengthsoption()) s.printlength = roundtoinchup(line.taglen);
    // Choice 14 comes last, so a cut length above zero replaces the tag length even after rounding
    // and is itself not rounded. With a cut length of 0 the tag length stays.
    if (choiceset(14) && line.cutlen > 0) s.printlength = line.cutlen;
    s.cutlen = line.cutlen;
    s.bent = isblank(s.typ) ? 0 : 1;
    // In the printed unit, as the totals chart weighs the line: pounds, or pounds x 0.4536.
    s.weight = lineweightmarkup(line) * (printweightskg() ? 0.4536 : 1.0);
    s.unworked = isunworkedline(line);
    // Cleared for each line, since a straight line copies no dimensions and would otherwise keep
    // those of the bent line before it.
    s.dims.fill(0);
    if (s.bent != 0)
        for (int k = 1; k <= 12; ++k) s.dims[static_cast<std::size_t>(k)] = line.dim[k];
    // Slot 12 is R. The paged layout shows a positive R in slot 8 (J) for styles 1, 2 and 5; other
    // non-laser layouts show it in slot 6 (F). Styles 1, 2 and 5 keep an F above zero there: with
    // F 4 and R 9 they print 4, while other styles print 9. Slot 12 keeps its value in each case.
    const std::int32_t r = s.dims[12];
    if (printpageflags[0] != 0) {
        if (blpass_detail::style125() && r >= 1) s.dims[8] = r;
    } else if (!printlaserlayout && r != 0) {
        if (!(blpass_detail::style125() && s.dims[6] > 0)) s.dims[6] = r;
    }
}

void printlistbody(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    // A copy after the first starts on a page of its own.
    if (!countingpass() && printpageflags[1] == 0 && VSPrinter().docstarted() && !VSPrinter().pages().empty() &&
        !VSPrinter().pages().back().items.empty())
        previewnewpage(1);
    // Row counts and line fields start afresh for each copy; a remembered size from the copy
    // before would otherwise take part in the first size comparison.
    printflags[1] = 0;
    printlinecount = 0;
    s.prevsize.clear();
    s.mark.clear();
    s.typ.clear();
    s.qty = s.sizenumber = s.printlength = s.cutlen = s.bent = 0;
    s.weight = 0;
    s.dims.fill(0);
    // The worklist is scanned once per printout and later copies reuse the flags, so the mix of
    // bent, straight and other lines must not change between copies.
    if (!s.kindsknown) {
        s.kinds = linekindflags(run.worklist);
        s.kindsknown = true;
    }
    // These modes send the whole list through the line schedule and return, so no separate
    // straight or mesh block follows.
    if (printbendschedule || printdotschedule || printunitprice || barliststyleis235()) {
        printschedulelines(run);
        return;
    }
    if (s.kinds.bent) {
        printschedulelines(run);
    } else if (!isblank(run.noteline)) {
        if (blpass_detail::style(1)) printtextat(run.noteline, 0, 9.8, false);
        run.noteline.clear();
    }
    if (s.kinds.straight) printstraightschedule(run);
    if (s.kinds.other) printmeshschedule(run);
}

// --- The straight bar schedule -----------------------------------------------------------------

namespace blpass_detail {

// Zero is ruled out explicitly because 0 % 99 is also 0, and an empty page would count as full.
bool multipleof99(std::int16_t n) { return n > 0 && n % 99 == 0; }

// Runs after the rows of a page are placed, because the number of block heads depends on the final
// row count. With 40 rows the heads go at 0 and 25; the third, at 50, needs at least 67. Exactly
// 33 rows still fill just one block.
void finishstraightschedulepage(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    s.scheduletitle = "** STRAIGHT BAR SCHEDULE **";
    printpageheading(run);
    fivetexts texts;
    printbarlistblockhead(texts, 0);
    if (printlinecount > 33) printbarlistblockhead(texts, 25);
    if (printlinecount > 66) printbarlistblockhead(texts, 50);
    printpagenumber();
    newpageunlessheld(printflags[0]);
}

// Fills slot printlinecount, which the caller must have advanced to a value from 1 to 99. Two
// flags select the kind of row: blankrow draws an empty box and clears itself, printpending prints
// a vary group heading, and with neither set the current line is printed.
void printstraightblockrow(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    if (printlinecount < 1 || printlinecount > 99) throw printout_failure("problem with 'nostr' - call programmer");
    std::int16_t shift = 0, line = 0;
    blockslot(printlinecount, shift, line);
    if (s.blankrow) {
        s.blankrow = false;
        drawblockrowbox(line, shift, true);
        return;
    }
    fivetexts texts;
    barline& l = run.worklist[static_cast<std::size_t>(s.index)];
    if (printpending) {
        texts[1] = varygroupheading(run.worklist, s.index);
    } else {
        texts[1] = numbertowidth(s.qty, 5);
        const std::string szgr = trimvalue(l.szgr.str());
        std::string size, name, grade;
        sizenamegrade(szgr, run.call.gradetext, size, name, grade);
        std::string t;
        if (rebarsizeonline(l)) {
            t = altsizeonline(l) ? name : stripsizeunit(sizelabelbysetting(szgr));
            // Under this switch a soft-metric list printed in imperial shows the imperial size
            // number, and this replaces an alternate size name as well.
            if (cfg.parmline144 && printweightunits[0] && app.metricmode && app.softmetricsizes)
                t = "#" + std::to_string(imperialnumberofsize(s.sizenumber));
        } else {
            t = name;
        }
        texts[2] = linecoatingtext(t, l);
        texts[3] = s.unworked ? std::string(unworkedfigure) : lengthtext(s.printlength);
        // Mark and code share 12 characters, so a 10-character mark leaves room for two characters
        // of the code text. A blank mark prints eight spaces and no code.
        texts[4] = isblank(s.mark) ? std::string(8, ' ') : padcut(ltrimnul(s.mark) + labcodeinparens(l), 12);
        if (!weightshidden123())
            texts[5] = s.unworked ? std::string(6 - 2, ' ') + unworkedfigure : numbertowidth(wholeweight(s.weight), 6);
    }
    printbarlistblockrow(texts, shift, line);
    drawblockrowbox(line, shift, !printpending);
}

// One straight line of the schedule, with the blank row and vary heading before it.
void printstraightscheduleline(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    getschedulelinefields(run);
    const std::vector<barline>& w = run.worklist;
    const barline& line = w[static_cast<std::size_t>(s.index)];
    const bool headings = !run.varysuppress;
    if (!run.piecesasqty) {
        // The vary group is compared with the preceding work line, whatever its kind, but the size
        // with the last line this schedule printed, as skipped lines do not update prevsize.
        const bool varychange = s.index > 1 && line.varygroup != w[static_cast<std::size_t>(s.index) - 1].varygroup;
        const bool sizechange = !sametext(line.szgr.str(), s.prevsize);
        // A gap separates groups, so none is made before the first printed line, when
        // printflags[1] is still 0.
        if (printflags[1] > 0 &&
            (varychange || sizechange || (startsnewvarygroup(w, s.index) && headings))) {
            if (multipleof99(printlinecount)) {
                finishstraightschedulepage(run);
            } else {
                // At 33 or 66 the next row opens a new block anyway, so no blank row is spent.
                // Elsewhere the blank takes a slot: from 98 it lands on 99, which fills the page
                // and finishes it.
                if (printlinecount % 33 != 0) {
                    ++printlinecount;
                    s.blankrow = true;
                    printstraightblockrow(run);
                }
                if (multipleof99(printlinecount)) finishstraightschedulepage(run);
            }
        }
    }
    if (startsnewvarygroup(w, s.index) && headings) {
        // A heading may take slot 97 at the latest, to keep room for bars below it. From 97 the
        // count would reach 98, so it is put back, the page is finished and the second round tries
        // again.
        for (int round = 0; round < 2; ++round) {
            ++printlinecount;
            if (printlinecount >= 98) {
                --printlinecount;
                finishstraightschedulepage(run);
                printnewpage = true;
                continue;
            }
            break;
        }
        // Slots 33 and 66 end a block. Moving on to 34 or 67 keeps the heading in the same block
        // as its first bar.
        if (printlinecount == 33 || printlinecount == 66) ++printlinecount;
        // The flag must be set just for this call; left on, the bar row below would print the
        // heading again in place of its figures.
        printpending = true;
        printstraightblockrow(run);
        printpending = false;
    }
    // The row may open a page a finish above left: that page still gets its heading and number.
    printnewpage = true;
    ++printlinecount;
    printstraightblockrow(run);
    if (multipleof99(printlinecount)) finishstraightschedulepage(run);
    // Remembered only after the row is out, since the size comparison above needs the previous
    // line's value.
    s.prevsize = line.szgr.str();
    ++printflags[1];
}

} // namespace blpass_detail

void printstraightschedule(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    printnewpage = false;
    printflags[1] = 0;
    s.prevsize.clear();
    // The state's own index is the loop counter, so everything called from the loop works on this
    // line and must leave the index alone.
    for (s.index = 1; s.index <= run.worklines(); ++s.index) {
        getschedulelinefields(run);
        const barline& line = run.worklist[static_cast<std::size_t>(s.index)];
        if (s.sizenumber == 0 || !rebarsizeonline(line) || isbentline(line)) continue;
        printnewpage = true;
        blpass_detail::printstraightscheduleline(run);
    }
    // Closes a partly filled last page. The flag stays false when no line qualified, so such a
    // list gets no empty schedule page.
    if (printnewpage) blpass_detail::finishstraightschedulepage(run);
}

// --- The mesh and accessories schedule ---------------------------------------------------------

namespace blpass_detail {

void printmeshschedulehead(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    s.texts.fill("");
    s.texts[1] = "QTY";
    s.texts[2] = "SZ/GR";
    s.texts[3] = "LNGTH";
    s.texts[4] = "MARK";
    // The weight column has no heading in bend and dot schedules, matching printnonrebarline,
    // which leaves the weight out there too.
    if (!printbendschedule && !printdotschedule) s.texts[17] = printwtunit;
    s.rowline = printrowheight;
    printschedulerow(run);
    drawstylegridlines(printrowheight, 0, 76, true);
}

} // namespace blpass_detail

void printmeshschedule(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    printnewpage = false;
    for (s.index = 1; s.index <= run.worklines(); ++s.index) {
        if (rebarsizeonline(run.worklist[static_cast<std::size_t>(s.index)])) continue;
        getschedulelinefields(run);
        // The first non-rebar line opens the schedule, so the title appears only when there is
        // something to list; from then on printnewpage marks a page that still needs its number.
        if (!printnewpage) {
            printnewpage = true;
            s.scheduletitle = "** MESH AND ACCESSORIES SCHEDULE **";
            printpageheading(run);
            blpass_detail::printmeshschedulehead(run);
        } else if (s.rowline >= run.pagelength) {
            printpagenumber();
            newpageunlessheld(printflags[0]);
            printnewpage = true;
            s.rowline = 0;
            printpageheading(run);
            blpass_detail::printmeshschedulehead(run);
        }
        printnonrebarline(run);
    }
    if (printnewpage) {
        printpagenumber();
        newpageunlessheld(printflags[0]);
    }
}

// --- The non-rebar line --------------------------------------------------------------------------

void printsimplerow(barlistprintrun& run) {
    struct column {
        double at;
        bool right;
    };
    static constexpr column columns[18] = {{0, false}, {3, true},  {4, false}, {16, true},  {17, false},
                                           {0, false}, {0, false}, {0, false}, {0, false},  {0, false},
                                           {0, false}, {0, false}, {0, false}, {0, false},  {0, false},
                                           {0, false}, {0, false}, {75, true}};
    blpassstate& s = blstate(run);
    // The caller must set rowline first. Text 0 is never printed, and texts 5 to 16 have no column
    // of their own: if filled they would print at column 0.
    for (std::size_t k = 1; k <= 17; ++k)
        if (!isblank(s.texts[k])) printtextat(s.texts[k], columns[k].at, s.rowline, columns[k].right);
}

namespace blpass_detail {

double nextrowline() {
    // Style 3 spaces rows by 8/6 of a line and rounds to whole lines: rows 0, 1 and 2 fall on 16,
    // 17 and 19. Other styles step by two, so row 3 is printrowheight + 8.
    if (style(3)) return round_half_even((printflags[1] + 12) * 8.0 / 6.0);
    return printrowheight + 2 + 2.0 * printflags[1];
}

} // namespace blpass_detail

// Quantity, weight, length and mark come from the state, so getschedulelinefields must have run
// for the same index. Each call uses up one row by advancing printflags[1].
void printnonrebarline(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    barline& line = run.worklist[static_cast<std::size_t>(s.index)];
    ++s.itemcounter;
    s.texts.fill("");
    s.texts[1] = numbertowidth(s.qty, 5);
    if (!printbendschedule && !printdotschedule && !blpass_detail::weightshidden123())
        s.texts[17] = numbertowidth(wholeweight(s.weight), 6);
    if (isaccline(line)) {
        // An accessory line has its description in the size column and no separate quantity,
        // length or mark; a weight set above still prints.
        s.texts[1].clear();
        s.texts[2] = accessorylinetext(line, !printweightunits[0], false, false);
        // With accessoryrow set, the caller has already chosen the row line and it must not be
        // recomputed.
        if (!s.accessoryrow) s.rowline = blpass_detail::nextrowline();
        printsimplerow(run);
        drawstylegridlines(static_cast<std::int16_t>(s.rowline), 0, 76, false);
        ++printflags[1];
        return;
    }
    std::string size, name, grade;
    sizenamegrade(trimvalue(line.szgr.str()), run.call.gradetext, size, name, grade);
    std::string t;
    if (rebarsizeonline(line))
        t = altsizeonline(line) ? size : addgradetext(sizelabel(size), grade);
    else
        t = name;
    s.texts[2] = linecoatingtext(t, line);
    s.texts[3] = blpass_detail::lengthtext(s.printlength);
    // Only the mark is held to 8 characters; the code follows uncut. A mark of A1 gets six blanks,
    // so the codes line up from row to row.
    s.texts[4] = blpass_detail::padcut(ltrimnul(s.mark) + std::string(12, ' '), 8) + labcodeinparens(line);
    s.rowline = blpass_detail::nextrowline();
    printsimplerow(run);
    drawstylegridlines(static_cast<std::int16_t>(s.rowline), 0, 76, true);
    ++printflags[1];
}

} // namespace tlv
