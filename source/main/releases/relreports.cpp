// The texts of the releases report, the shipper report and the vertical release view.
#include "releases/relreports.h"

#include "common/coating.h"
#include "common/dates.h"
#include "common/listname.h"
#include "common/numbers.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "barlist/linecompare.h"
#include "records/barline.h"
#include "releases/relcommon.h"
#include "releases/relsort.h"
#include "store/wholefile.h"

#include <array>
#include <cmath>

namespace tlv {

namespace {

// A line of blanks written over from a 1-based column, never past its end.
struct textline {
    // Its length is fixed by the constructor. Writing replaces characters and never lengthens the
    // line, so columns placed earlier stay where they are.
    std::string s;
    explicit textline(std::size_t width, char fill = ' ') : s(width, fill) {}
    // Text that runs over the end is cut: 8 characters at column 70 of a 75-wide line keep their
    // first 6. A column below 1 drops the whole text, not just the part before the line.
    void at(int col, const std::string& text) {
        if (col < 1) return;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t p = static_cast<std::size_t>(col - 1) + i;
            if (p >= s.size()) break;
            s[p] = text[i];
        }
    }
    // Right-aligned so that it ends in `col`.
    void ending(int col, const std::string& text) { at(col - static_cast<int>(text.size()) + 1, text); }
};

const std::string formfeed(1, '\f');

// Row 20 of the totals table holds the pounds used here. The reports take columns 1 and 2 as
// shipped, 3 and 4 as unshipped; the light and heavy layout takes 1 and 3 as straight bars, 2 and
// 4 as bent ones.
double poundsof(const relline& r, int c1, int c2) {
    double x = 0;
    for (int c = c1; c <= c2; ++c) x += r.reltotals(20, c);
    return x;
}

// Pounds as the report's unit, before formatting.
double converted(double x, bool metric, bool tons) {
    // Tons come out whole, with halves rounded up: 3000 pounds give (3000 + 1000) / 2000 = 2,
    // while 2999 give 1. Plain pounds and kilograms stay unrounded. Tons with metric must be
    // tested first, or metric tons would be taken for short ones.
    if (tons && metric) return std::floor((x * 0.4536 + 500) / 1000);
    if (tons) return std::floor((x + 1000) / 2000);
    if (metric) return x * 0.4536;
    return x;
}

// Counts only notes with text, so with notes 1 and 4 filled, n = 2 gives note 4. The result is
// empty when there are fewer than n.
std::string nthnote(const relline& r, int n) {
    int seen = 0;
    for (int i = 1; i <= 10; ++i) {
        const std::string t = trimvalue(r.notes[i]);
        if (t.empty()) continue;
        if (++seen == n) return t;
    }
    return {};
}

bool estimaterelease(const relline& r) { return isestrelease(relnamesuffix(trimvalue(r.Releasenumber))); }

} // namespace

// The list comes by value because it is sorted and altered here, and the caller's records must not
// change. Records count from 1 and slot 0 is a filler, hence the size less one.
std::vector<std::string> releasesreport(std::vector<relline> list, const releasesreport_options& o) {
    std::vector<std::string> out;
    const int n = static_cast<int>(list.size()) - 1;
    int first = o.first, last = o.last;
    if (!o.selection) {
        // Sorting comes before the blank numbers are replaced, and before `first` and `last` are
        // applied, so that range counts lines in sorted order.
        if (o.notesort) applyorder(list, sortorder(note1sortkeys(list, n), true, true));
        for (int i = 1; i <= n; ++i)
            if (isblank(list[static_cast<std::size_t>(i)].Releasenumber)) list[static_cast<std::size_t>(i)].Releasenumber = "-";
    }
    // Slot 0 is a filler again, so the index in `report` is also the line number printed.
    std::vector<relline> report(1);
    for (int i = 1; i <= n; ++i) {
        const relline& r = list[static_cast<std::size_t>(i)];
        if (o.selection) {
            bool picked = false;
            for (const std::string& s : o.selected)
                if (sametext(r.Releasenumber, s)) picked = true;
            if (!picked) continue;
        }
        if (isblank(r.Releasenumber) || estimaterelease(r)) report.push_back(relline{});
        else report.push_back(r);
    }
    // A selection is printed whole; the range in the options counts lines of the full list and has
    // no meaning for the shorter one.
    if (o.selection) {
        first = 1;
        last = static_cast<int>(report.size()) - 1;
    }
    const bool tons = o.tons, metric = o.metric;
    const std::string unit = tons && metric ? " MTONS" : tons ? "  TONS" : metric ? "    KG" : "   LBS";
    double st = 0, ut = 0, es = 0, eu = 0;
    int page = 0;
    auto header = [&] {
        ++page;
        // The form feed goes before the second and later pages only, so the printout does not
        // begin with an empty page.
        if (page > 1) out.push_back(formfeed);
        textline l1(75);
        l1.at(2, "JOB " + trimvalue(curjobline.Jobnumber) + (o.selection ? " Selected Releases: " : " RELEASES: ") +
                     trimvalue(curjobline.Jobname));
        l1.ending(75, o.date + "   PAGE" + leadnum(page));
        out.push_back(l1.s);
        textline l2(75);
        l2.at(2, "Contractor: " + trimvalue(curjobline.customer));
        out.push_back(l2.s);
        out.emplace_back();
        textline h(75);
        h.at(6, "REL #");
        h.at(15, o.notes ? "NOTES" : "RELEASES");
        if (app.custswitch02) h.at(42, "BI#");
        h.at(46, "DWG");
        if (cfg.parmline231) h.at(54, "ORDER#  ");
        else h.at(54, o.revision ? "REVISION" : "ORD.DATE");
        h.at(63, unit);
        h.at(70, "  UNSH");
        out.push_back(h.s);
        out.emplace_back();
    };
    const int reportsize = static_cast<int>(report.size()) - 1;
    for (int k = first; k <= last && k <= reportsize; ++k) {
        const relline& r = report[static_cast<std::size_t>(k)];
        if ((k - first + 1) % 25 == 1) header();
        textline l(75);
        const std::string number = trimvalue(r.Releasenumber);
        if (o.linenumbers) {
            l.at(1, numbertowidth(k, 4));
            l.at(6, shortentail(number));
        } else {
            l.at(2, number);
        }
        if (o.notes) {
            l.at(15, nthnote(r, 1));
            l.at(31, nthnote(r, 2));
        } else {
            l.at(15, trimvalue(r.Materialusage));
        }
        if (app.custswitch02) l.ending(44, " " + trimvalue(r.relbiditem));
        l.at(46, trimvalue(r.dwgno));
        if (cfg.parmline231) l.at(54, trimvalue(r.orderno));
        else if (o.revision) l.at(54, trimvalue(r.revision));
        else l.at(54, datetommddyy(r.dateordered));
        const double s = poundsof(r, 1, 2), u = poundsof(r, 3, 4);
        if (tons) {
            // The 6-wide ton fields at 63 and 70 and the 7-wide ones at 62 and 69 end in the same
            // columns, 68 and 75. Change a start column and its width together.
            l.at(63, numbertowidth(converted(s + u, metric, true), 6));
            l.at(70, numbertowidth(converted(u, metric, true), 6));
        } else {
            l.at(62, numbertowidth(converted(s + u, metric, false), 7));
            l.at(69, numbertowidth(converted(u, metric, false), 7));
        }
        if (!estimaterelease(r)) {
            st += s;
            ut += u;
        }
        es += r.epoxytotallbsshipp;
        eu += static_cast<double>(r.epoxytotallbs) - r.epoxytotallbsshipp;
        out.push_back(l.s);
        out.emplace_back();
    }
    out.emplace_back();
    textline t(75);
    if (tons) {
        t.at(56, "TOTALS");
        // The total is converted from the summed pounds, not added up from the printed lines. Two
        // releases of 3000 pounds print 2 tons each, yet the total is (6000 + 1000) / 2000, which
        // is 3.
        t.at(63, numbertowidth(converted(st + ut, metric, true), 6));
        t.at(70, numbertowidth(converted(ut, metric, true), 6));
    } else {
        t.at(55, "TOT");
        t.at(59, numbertowidth(converted(st + ut, metric, false), 8));
        t.at(68, numbertowidth(converted(ut, metric, false), 8));
    }
    // A plain factor without the half-ton rounding of `converted`, as the split figures below are
    // differences and sums of pounds.
    const double f = tons && metric ? 0.4536 / 1000 : tons ? 1.0 / 2000 : metric ? 0.4536 : 1.0;
    auto w8 = [](double v) { return trimvalue(numbertowidth(v, 8)); };
    // BS and BU are the shipped and unshipped weights less their epoxy part, ES and EU the epoxy
    // parts, TS everything shipped. With 10000 pounds shipped, 4000 of them epoxy, BS is 6000 and
    // ES 4000.
    t.at(2, "BS=" + w8((st - es) * f) + " BU=" + w8((ut - eu) * f) + " ES=" + w8(es * f) + " EU=" + w8(eu * f) +
                " TS=" + w8(st * f));
    out.push_back(t.s);
    return out;
}

std::vector<std::string> shipperreport(std::vector<relline> list, const shipperreport_options& o) {
    std::vector<std::string> out;
    const int used = lastusedrelline(list);
    // The order is taken over the used lines only, and it must be settled before the copy into
    // `report`, because groups are found later by comparing neighbours.
    if (o.sortbyshipper) applyorder(list, sortorder(shippersortkeys(list, used), true, false));
    // Slot 1 starts as an empty record that `append` overwrites while its number is blank. When
    // nothing qualifies it stays, so the report still has a heading and one empty line.
    std::vector<relline> report(2);
    auto append = [&](const relline& r) {
        if (isblank(report[1].Releasenumber)) report[1] = r;
        else report.push_back(r);
    };
    const int n = static_cast<int>(list.size()) - 1;
    if (o.selection) {
        // The order of `o.selected` decides here, whatever the sort did. Estimates are not
        // filtered out on this path: a release picked by name is printed.
        for (const std::string& s : o.selected)
            for (int i = 1; i <= n; ++i)
                if (sametext(list[static_cast<std::size_t>(i)].Releasenumber, s)) append(list[static_cast<std::size_t>(i)]);
    } else {
        for (int i = 1; i <= n; ++i) {
            const relline& r = list[static_cast<std::size_t>(i)];
            if (isblank(r.Releasenumber) || estimaterelease(r)) continue;
            append(r);
        }
    }
    // Either pair of extra weight columns needs the 130-column line; the columns from 119 on would
    // be cut at 110.
    const bool wide = o.shipunship || o.lightheavy;
    const std::size_t w = wide ? 130 : 110;
    const bool tons = o.tons, metric = o.metricweight;
    const std::string unit = tons && metric ? " MTONS" : tons ? "  TONS" : metric ? "    KG" : "   LBS";
    const bool tagged = o.taggedheads || app.custswitch54;
    const int totalcol = o.lightheavy ? 87 : 92;
    // A converted weight placed right-aligned: tons in 6 at `col`, other units in 7 one column left.
    auto placeweight = [&](textline& l, int col, double x) {
        if (tons) l.at(col, numbertowidth(x, 6));
        else l.at(col - 1, numbertowidth(x, 7));
    };
    int page = 0, linecount = 0;
    auto heading = [&] {
        ++page;
        if (page > 1) out.push_back(formfeed);
        textline l1(w);
        l1.at(1, "SHIPPER REPORT FOR JOB " + trimvalue(curjobline.Jobnumber) + "  " + trimvalue(curjobline.Jobname) +
                     "  " + trimvalue(curjobline.customer) + o.titlesuffix);
        l1.ending(static_cast<int>(w), o.date + "   PAGE" + leadnum(page));
        out.push_back(l1.s);
        out.emplace_back();
        textline h(w);
        h.at(1, "SHPR");
        h.at(10, "LOD#");
        h.at(15, o.ctrlcode ? "CTRLCODE" : "SHIPDATE");
        h.at(25, "REL#");
        h.at(39, "MATERIAL USAGE");
        h.at(73, "DWG#");
        h.at(83, "MAT");
        h.at(totalcol, unit);
        if (o.lightheavy) h.at(95, "   STR");
        if (o.shipunship) {
            h.at(102, tagged ? "TAGGED" : "  SHPD");
            if (tagged) h.at(110, "UNTAGGED");
            else h.at(112, "  UNSH");
        }
        if (o.lightheavy) {
            h.at(104, " LIGHT");
            h.at(112, " HEAVY");
        }
        if (wide) {
            if (o.ordernumber) h.at(119, "ORDER #");
            else {
                h.at(119, "COL");
                h.at(123, "SYM");
            }
        } else if (o.forapproval) {
            h.at(99, "FOR APPROVAL");
        } else if (o.ordernumber) {
            h.at(99, "ORDER #");
        } else {
            h.at(99, "COL");
            h.at(103, "SYM");
        }
        out.push_back(h.s);
        out.emplace_back();
    };
    double granda = 0, grandb = 0, grands = 0, subtotal = 0, straightsum = 0;
    std::array<double, 13> coating{};
    bool asked = false, subtotals = false;
    const std::string colour = leftchars(trimvalue(curjobline.loadcolor), 5);
    const int count = static_cast<int>(report.size()) - 1;
    for (int i = 1; i <= count; ++i) {
        const relline& r = report[static_cast<std::size_t>(i)];
        // Each release takes 2 lines and each subtotal 2 more; heading lines are not counted.
        // Without subtotals a page turns after 18 releases, when the count reaches 36. The test
        // stands only before a release, so a subtotal stays on the page of the group it closes.
        if (i == 1 || linecount >= 35) {
            linecount = 0;
            heading();
        }
        textline l(w);
        l.at(1, trimvalue(r.shipperno));
        l.at(10, trimvalue(r.shipperloadno));
        if (o.ctrlcode) {
            // Searched from note 10 down, so the last fitting note wins. A control code has
            // exactly one dot, not at its end, and no blanks: "A1.7" fits, "B2." and "SEE DWG.2"
            // do not. The dot count also guards `back()`, since an empty note has no dot.
            for (int k = 10; k >= 1; --k) {
                const std::string note = ucase(trimvalue(r.notes[k]));
                if (countoccurrences(note, ".") == 1 && note.back() != '.' && note.find(' ') == std::string::npos) {
                    l.at(15, note);
                    break;
                }
            }
        } else {
            l.at(15, normalizedate(r.datetodeliver));
        }
        l.at(25, trimvalue(r.Releasenumber));
        l.at(39, trimvalue(r.Materialusage));
        l.at(73, trimvalue(r.dwgno));
        l.at(83, trimvalue(r.Matcode));
        const double c = poundsof(r, 1, 4);
        double a, b, s;
        // In this layout a is light bent, b the rest of the bent weight and s the straight bars.
        // With 300 light, 1000 bent and 500 straight, a = 300, b = 700, s = 500. Otherwise a is
        // shipped and b unshipped. Either way the sum t covers all four columns, and the grand
        // totals take the same meaning as the columns.
        if (o.lightheavy) {
            a = r.lightbenttotallbs;
            b = static_cast<double>(r.reltotals(20, 2)) + r.reltotals(20, 4) - a;
            s = static_cast<double>(r.reltotals(20, 1)) + r.reltotals(20, 3);
        } else {
            a = poundsof(r, 1, 2);
            b = poundsof(r, 3, 4);
            s = 0;
        }
        const double t = a + b + s;
        granda += a;
        grandb += b;
        grands += s;
        subtotal += t;
        const double pt = converted(t, metric, tons);
        placeweight(l, totalcol, pt);
        if (o.shipunship) {
            placeweight(l, 102, converted(a, metric, tons));
            placeweight(l, 112, converted(b, metric, tons));
        }
        if (o.lightheavy) {
            const double pa = converted(a, metric, tons), pb = converted(b, metric, tons);
            // Straight is what remains of the printed total, so the rounded figures add up across
            // the row. In tons with a = 1500, b = 1500 and s = 3000 pounds, the total prints 3 and
            // a and b print 1 each, leaving 1; converting 3000 by itself would give 2.
            const double straight = pt - pa - pb;
            l.at(94, numbertowidth(straight, 7));
            straightsum += straight;
            placeweight(l, 104, pa);
            placeweight(l, 112, pb);
        }
        if (wide) {
            if (o.ordernumber) l.at(119, trimvalue(r.orderno));
            else {
                l.at(119, colour);
                l.at(125, leftchars(trimvalue(r.relsymbol), 1));
            }
        } else if (o.forapproval) {
            if (sametext(r.notes[2], "FOR APPROVAL")) l.at(103, normalizedate(r.dateordered));
        } else if (o.ordernumber) {
            l.at(99, trimvalue(r.orderno));
        } else {
            l.at(99, colour);
            l.at(105, leftchars(trimvalue(r.relsymbol), 1));
        }
        // The grouping function takes a bar line, so an empty one carries just the release's
        // material code.
        barline coat{};
        coat.ep = r.Matcode.view();
        const int group = linecoatinggroup(coat, true);
        // Slot 0 of the array is unused, and a group outside 1 to 12 is left out of the coating
        // split while its weight still counts in the totals.
        if (group >= 1 && group <= 12) coating[static_cast<std::size_t>(group)] += c;
        out.push_back(l.s);
        out.emplace_back();
        linecount += 2;
        // A group ends where the next release has another shipper number. Unsorted, one shipper
        // can therefore form several groups. The last line closes a group only when there are at
        // least two lines, as a lone line would just be repeated.
        const bool groupend = (i < count && !sametext(r.shipperno, report[static_cast<std::size_t>(i + 1)].shipperno)) ||
                              (i == count && count >= 2);
        if (groupend) {
            // Asked at the first group end and only once; the answer holds for the rest of the
            // report. The light and heavy layout never asks, and without a callback the answer is
            // no.
            if (!asked && !o.lightheavy && o.asksubtotals) {
                asked = true;
                subtotals = o.subtotals ? o.subtotals() : false;
            }
            if (subtotals) {
                textline st(w);
                if (tons) {
                    st.at(80, "SUBTOTALS");
                    st.at(90, numbertowidth(converted(subtotal, metric, tons), 6));
                } else {
                    st.at(76, "SUBTOTALS");
                    st.at(86, numbertowidth(converted(subtotal, metric, tons), 8));
                }
                out.push_back(st.s);
                out.emplace_back();
                // Cleared only once printed, so the next group starts at zero.
                subtotal = 0;
                linecount += 2;
            }
        }
    }
    out.emplace_back();
    textline tl(w);
    const double total = converted(granda + grandb + grands, metric, tons);
    if (tons) {
        tl.at(o.lightheavy ? 78 : 83, "TOTALS");
        tl.at(o.lightheavy ? 85 : 90, numbertowidth(total, 6));
    } else {
        tl.at(o.lightheavy ? 76 : 79, "TOTALS");
        tl.at(o.lightheavy ? 83 : 86, numbertowidth(total, 8));
    }
    if (wide) {
        const double ga = converted(granda, metric, tons), gb = converted(grandb, metric, tons);
        if (tons) {
            tl.at(o.lightheavy ? 104 : 102, numbertowidth(ga, 6));
            tl.at(112, numbertowidth(gb, 6));
        } else {
            tl.at(o.lightheavy ? 103 : 100, numbertowidth(ga, 8));
            tl.at(o.lightheavy ? 112 : 110, numbertowidth(gb, 8));
        }
    }
    // Sums the straight figures as printed, so this total matches its column even where the
    // rounded remainders differ from the converted pounds.
    if (o.lightheavy) tl.at(94, numbertowidth(straightsum, 7));
    int groups = 0;
    for (int g = 1; g <= 12; ++g)
        if (coating[static_cast<std::size_t>(g)] > 0) ++groups;
    // With one coating the split would only repeat the total.
    if (groups >= 2) {
        int k = 0;
        for (int g = 12; g >= 1; --g) {
            const double x = coating[static_cast<std::size_t>(g)];
            if (x <= 0) continue;
            ++k;
            // Amounts are set from right to left in steps of 13, highest group first: columns 62,
            // 49, 36, 23 and 10. A sixth would start at -3, so the loop stops after five.
            const int col = 75 - 13 * k;
            if (col < 1) break;
            std::string code = coatingcodeofindex(static_cast<int16_t>(g));
            if (isblank(code)) code = "BL";
            std::string amount;
            // Tons keep one decimal here, unlike the whole tons above: 5000 pounds give 2.5.
            // Pounds and kilograms lose their fraction, so 1000 pounds give 453 kilograms.
            if (tons && metric) amount = formatnumber(x * 0.4536 / 1000, "#######0.0");
            else if (tons) amount = formatnumber(x / 2000, "#######0.0");
            else if (metric) amount = formatnumber(std::floor(x * 0.4536), "########");
            else amount = formatnumber(std::floor(x), "########");
            tl.at(col, code + "=" + amount);
        }
    }
    out.push_back(tl.s);
    return out;
}

std::string verticalviewline(const std::string& heading, const std::string& value) {
    // Dots fill the gap between heading and value. The value is written second, so a heading
    // longer than 17 characters loses its tail to it, and a value keeps at most 58 characters.
    textline l(75, '.');
    l.at(1, ucase(trimvalue(heading)));
    l.at(18, ucase(trimvalue(value)));
    return l.s;
}

// Each line, the last one too, ends in a carriage return and line feed, and so does a form feed,
// which is a line of its own. The text is built whole and written in one call.
bool writereportfile(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return replace_file(path, bytes, write_gate::always).ok;
}

} // namespace tlv
