// The iron list: heading, location matrix, cells of bent lines and rows of straight bars.
#include "printouts/detailironlist.h"

#include "barlist/fabclasses.h"
#include "barlist/linecategories.h"
#include "common/dates.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/state.h"
#include "pictures/bendfields.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "printouts/detailtexts.h"
#include "printouts/dettext.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"
#include "tags/tagfields.h"
#include "tags/tagfileloop.h"
#include "tags/taglistoptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace tlv {

namespace detailironlist_detail {

// The table keeps 100 locations; the matrix shows the first 98 of them.
constexpr std::size_t locationlimit = 100;
constexpr std::array<const char*, 6> countedprefixes{"XP", "SP", "XL", "SL", "XI", "SI"};

std::string trimmed(const auto& field) { return trimvalue(field.str()); }

// The sort key of a location: the first number of its piecemark range.
double locationkey(const std::vector<barline>& lines, const std::string& location) {
    std::string range = pmlabelrange(lines, location);
    const std::size_t dash = range.find('-');
    if (dash != std::string::npos && dash >= 1) range.resize(dash);
    const double v = val(range);
    return std::isfinite(v) ? v : 0;
}

// The place of a line's location in the table; npos when it has none there.
std::size_t locationindex(const iron_locations& locations, const barline& line) {
    const std::string location = notetextafterdash(line);
    const std::string mark = marknumberbeforedash(line.comment.view());
    for (std::size_t n = 0; n < locations.entries.size(); ++n) {
        const iron_location& e = locations.entries[n];
        if (sametext(e.location, location) && sametext(e.marknumber, mark)) return n;
    }
    return std::string::npos;
}

void boldat(const std::string& text, double x, double y, bool right, double angle, double size) {
    if (!isblank(text)) printtextatlinecol(text, x, y, right, true, false, angle, size, false);
}

std::string celltext(const std::optional<long long>& v) { return v ? std::to_string(*v) : std::string(); }

// The page of the iron list is over: the next one gets its heading, and its grid is set up by
// the next cell.
void nextironpage(detailing_run& r) {
    r.endpage();
    r.pageopen = true;
    r.pageline = 0;
    vuvovozeheading(r);
    r.iron.gridstarted = false;
    r.iron.gridcellcount = 0;
    r.bodytop = r.firstbodyline;
}

// The grid of the page: its rows by the matrix above it, the column headings of the straight
// bars list (the slots of the line kept around them).
void setupirongrid(detailing_run& r) {
    ironlist_state& s = r.iron;
    s.gridrows = irongridrows(s.headrowcount);
    r.bodytop = (7 - s.gridrows) * 0.65 * 8 + r.firstbodyline;
    std::array<std::string, 4> saved;
    for (std::size_t k = 1; k <= 4; ++k) saved[k - 1] = k < r.coltext.size() ? r.coltext[k] : std::string();
    // A page broken by the line loop has its headings already.
    if (!s.columnheadings) {
        r.printcolumnheadings();
        --r.pagerowcount;
    }
    if (r.coltext.size() < 5) r.coltext.resize(5);
    for (std::size_t k = 1; k <= 4; ++k) r.coltext[k] = saved[k - 1];
    s.gridstarted = true;
}

bool drawnascell(const ironlist_state& s, const barline& line) {
    for (const ironlist_state::markcell& c : s.markcells)
        if (sametext(c.mark, trimmed(line.mark)) && sametext(c.size, trimmed(line.szgr))) return true;
    return false;
}

void bentcell(detailing_run& r, barline& line) {
    ironlist_state& s = r.iron;
    long long total = 0;
    for (std::size_t k = 1; k < r.printlines.size(); ++k) {
        const barline& other = r.printlines[k];
        if (sametext(trimmed(other.mark), trimmed(line.mark)) && sametext(trimmed(other.szgr), trimmed(line.szgr)))
            total += other.qty;
    }
    s.markcells.push_back({trimmed(line.mark), std::to_string(total), trimmed(line.szgr)});
    ++s.gridcellcount;
    const std::int32_t g = s.gridrows;
    s.gridcolumn = s.gridcellcount <= g ? 1 : s.gridcellcount <= 2 * g ? 2 : 3;
    s.gridrow = s.gridcellcount - (s.gridcolumn - 1) * g;
    s.cellx = std::round((s.gridcolumn * 2.4 - 1.4) * 1440);
    s.celly = std::round(((s.gridrow - 1 + 7 - g) * 0.65 + 2.8) * 1440);
    printdoc& doc = printtarget();
    try {
        tagdimarray dims = newtagdimensions();
        linedimsprintorder(false, line, dims);
        std::vector<std::string> fields = newtagfields();
        std::string typetext;
        bendfieldset set = emptybendfields(), alt = emptybendfields();
        std::vector<std::int32_t> eighths;
        fillbendfieldsforprint(app.imperialmode, app.imperialmode, 1, "", dims, line, false, fields, typetext, set, alt,
                               eighths, false);
        // A picture that lists its dimensions ("A= 1-0") prints them in the font it finds: the
        // size of the picture's own dimension texts, so every cell's list keeps to its cell.
        setboldarialfont(6, 0);
        drawbendshape(set, static_cast<std::int32_t>(s.cellx) + 72, static_cast<std::int32_t>(s.celly), 0.5, false, true, "");
    } catch (const std::exception&) {
        // A picture that cannot be drawn leaves the cell without it.
    }
    const double base = (s.cellx - 1440) / 144;
    r.detrule(3, s.celly * 8 / 1440, base, s.gridcolumn * 24.0, true);
    resetprintfont();
    doc.set_fontsize(7.2);
    doc.set_fontbold(true);
    const double y = s.celly / 144 + 3;
    textattenths(sizenumberlabel(line, r.coltext.size() > 4 ? r.coltext[4] : trimmed(line.mark)), base + 0.5, y);
    const std::string q = std::to_string(total);
    if (total > 999)
        textattenths(formatnumbertext(q, "####"), base + 7, y);
    else if (total > 99)
        textattenths(formatnumbertext(q, "###"), base + 8, y);
    else
        textattenths(formatnumbertext(q, "###"), base + 9, y);
    resetprintfont();
    if (s.gridcolumn == 3 && s.gridrow == g) {
        // The grid is full: the page ends before the next cell or row prints, so a list that
        // ends here leaves no empty page.
        s.gridpagefull = true;
        s.pagepending = true;
        s.gridcellcount = 0;
        s.gridstarted = false;
        r.bodytop = r.firstbodyline;
    }
}

void straightbarrow(detailing_run& r, barline& line) {
    ironlist_state& s = r.iron;
    ++s.straightrow;
    const std::string note = trimvalue(line.comment.str());
    // Like straight bars further on join this row (a bar counted in a cell stays there).
    for (std::size_t k = static_cast<std::size_t>(r.curline) + 1; k < r.printlines.size(); ++k) {
        barline& other = r.printlines[k];
        if (isbentline(other) || other.taglen != line.taglen || !sametext(trimmed(other.szgr), trimmed(line.szgr))) continue;
        if (drawnascell(s, other)) continue;
        line.qty += other.qty;
        other.qty = 0;
    }
    r.coltext.assign(18, std::string());
    r.coltext[1] = numbertowidth(line.qty, 5);
    r.coltext[0] = note.find("STK") != std::string::npos ? "STOCK" : note.find("CR") != std::string::npos ? "CRITICAL" : "";
    r.coltext[3] = quartertofraction(lengthtotext(line.taglen));
    r.coltext[2] = trimmed(line.szgr);
    r.pageline = r.firstbodyline + 2 * s.straightrow;
    r.printcolumnrow();
    r.detrule(2, r.pageline, 73.5, r.rightedge, rebarsizeonline(line));
    r.nextrow();
}

// One row of the matrix at print line y: 1 the labels, 2 to 99 location row - 1, 100 the totals.
void matrixrow(detailing_run& r, const iron_locations& locations, const iron_matrix& mx, std::int32_t row, double y) {
    const double pitch = 85.0 / 33;
    if (row >= 2) r.drawrowframe(y, 0, r.rightedge, false);
    if (row == 1) {
        dettextat("LOCATION", 1, y, false);
        dettextat("PIECE MARK", 94, y, false);
    }
    if (row == 100) dettextat("TOTALS", 1, y, false);
    const bool locationrow = row >= 2 && row < 100;
    // A long location is set smaller to end inside the frame.
    if (locationrow)
        dettextatfit(locations.entries[static_cast<std::size_t>(row) - 2].location, 94, y, false, r.rightedge - 94.5);
    for (std::size_t c = 1; c <= std::min<std::size_t>(mx.keys.size(), iron_matrix::maxkinds); ++c) {
        const double d = pitch * static_cast<double>(c);
        if (row == 1) {
            const std::string key = trimvalue(mx.keys[c - 1]);
            const std::size_t at = key.find("@@");
            std::string suffix = at == std::string::npos ? "" : key.substr(at + 2);
            boldat(key.substr(0, at), d + 7, y + 1.2, false, 900, 8);
            if (sametext(suffix, "W_")) suffix = " _W_";
            boldat(suffix, d + 9.35, y - 2.4, true, 0, 6.5);
        } else if (locationrow) {
            boldat(celltext(mx.cells[static_cast<std::size_t>(row) - 2][c - 1]), d + 8.25, y, true, 0, 8);
        } else {
            boldat(celltext(mx.totals[c - 1]), d + 8.25, y, true, 0, 8);
        }
    }
    if (locationrow) dettextat(pmlabelrange(r.printlines, locations.entries[static_cast<std::size_t>(row) - 2].location), 2, y, false);
}

void signatureblock(detailing_run& r) {
    const double sign = 60.1;
    r.detrule(1, sign, 0, 24, false);
    r.detrule(1, sign, 24, 50, false);
    r.detrule(1, sign, 50, 73.5, false);
    r.detrule(1, sign, 73.5, r.rightedge, false);
    dettextat("Done By:", 2, sign, false);
    dettextat("Checked By:", 25, sign, false);
    dettextat("Delivered By:", 52, sign, false);
    dettextat("Received By:", 75.5, sign, false);
}

// The matrix of the first page with its signature block. Rows that would pass the page body
// go on to a new page under the header rows and the label row. Returns the place of the last
// location row on its page as a matrix row number (row r of a page stands at line 2 r + 6).
std::int32_t matrixpage(detailing_run& r, const iron_locations& locations, const iron_matrix& mx) {
    const auto shown = static_cast<std::int32_t>(mx.cells.size());
    const auto nextline = [&] {
        ++r.pagerowcount;
        r.pageline = 2.0 * r.pagerowcount + 2;
        return r.pageline;
    };
    bool firstpage = true;
    std::int32_t lastrow = 2;
    for (std::int32_t row = 0; row <= 100; ++row) {
        double y = nextline();
        if (row >= 2 && row < 100 && row - 1 > shown) row = 100;
        if (row >= 2 && y > r.pagelastline) {
            if (firstpage) signatureblock(r);
            firstpage = false;
            r.endpage();
            r.pageopen = true;
            std::int32_t header = r.pagerowcount;
            vuvovozeheader(r, header);
            r.pagerowcount = header;
            nextline();
            matrixrow(r, locations, mx, 1, nextline());
            y = nextline();
        }
        if (row == 0) continue;
        matrixrow(r, locations, mx, row, y);
        if (row >= 2 && row < 100) lastrow = static_cast<std::int32_t>(std::lround((y - 6) / 2));
    }
    r.pagerowcount += 2;
    r.pageline = 2.0 * r.pagerowcount + 2;
    if (firstpage) signatureblock(r);
    r.pageline = 2.0 * r.pagerowcount;
    return lastrow;
}

} // namespace detailironlist_detail

iron_locations ironlocations(const std::vector<barline>& lines) {
    using namespace detailironlist_detail;
    iron_locations out;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string location = notetextafterdash(lines[k]);
        if (isblank(location)) continue;
        const std::string mark = marknumberbeforedash(lines[k].comment.view());
        bool known = false;
        for (const iron_location& e : out.entries) known = known || (sametext(e.location, location) && sametext(e.marknumber, mark));
        if (known) continue;
        if (out.entries.size() >= locationlimit) {
            out.overflow = true;
            continue;
        }
        out.entries.push_back({location, mark});
    }
    // The first 98 places get the smallest keys of places 1 to 99, the first smallest first.
    std::vector<double> keys;
    for (const iron_location& e : out.entries) keys.push_back(locationkey(lines, e.location));
    const std::size_t n = out.entries.size();
    for (std::size_t i = 0; i < std::min<std::size_t>(98, n); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < std::min<std::size_t>(99, n); ++j)
            if (keys[j] < keys[best]) best = j;
        if (best == i) continue;
        std::swap(out.entries[i], out.entries[best]);
        std::swap(keys[i], keys[best]);
    }
    return out;
}

std::string ironkindsuffix(std::string_view note) {
    const std::string c = trimvalue(note);
    const bool w = c.find("W_") != std::string::npos;
    if (c.size() < 5 && !w) return "";
    const std::size_t take = w ? 3 : 5;
    std::string tail = c.size() > take ? c.substr(c.size() - take) : c;
    if (tail.size() >= 3 && tail[1] == ',') tail.erase(0, 1);
    if (!tail.empty() && tail[0] == ',') tail.erase(0, 1);
    if (sametext(tail, "W_")) return tail;
    if (tail.find('-') == std::string::npos) return "";
    return isnumeric(replaceall(tail, "-", "")) ? tail : "";
}

iron_matrix ironmatrix(const std::vector<barline>& lines, const iron_locations& locations) {
    using namespace detailironlist_detail;
    iron_matrix mx;
    const std::size_t shown = std::min<std::size_t>(locations.entries.size(), iron_matrix::maxrows);
    mx.cells.assign(shown, {});
    for (const char* prefix : countedprefixes) {
        const bool suffixed = prefix[1] == 'P';
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const barline& line = lines[k];
            if (!sametext(line.comment.str().substr(0, 2), prefix)) continue;
            std::string key = trimmed(line.szgr);
            if (isblank(key)) continue;
            if (suffixed) {
                const std::string suffix = ironkindsuffix(line.comment.str());
                if (!suffix.empty()) key += "@@" + suffix;
            }
            // The row of the line: its place in the table, or beyond the rows shown (the
            // totals only), or none (no location: the kind's column alone).
            const std::size_t n = locationindex(locations, line);
            const bool counted = !isblank(notetextafterdash(line));
            const bool onrow = n != std::string::npos && n < shown;
            std::size_t column = 0;
            while (column < mx.keys.size() && !sametext(mx.keys[column], key)) ++column;
            if (column == mx.keys.size()) {
                if (mx.keys.size() >= static_cast<std::size_t>(iron_matrix::maxkinds)) {
                    if (counted) mx.kindsoverflow = true;
                    continue;
                }
                mx.keys.push_back(key);
                mx.totals.emplace_back();
                for (auto& row : mx.cells) row.emplace_back();
            }
            if (!counted) continue;
            const auto add = [&](std::optional<long long>& cell) { cell = cell.value_or(0) + line.qty; };
            add(mx.totals[column]);
            if (onrow)
                add(mx.cells[n][column]);
            else
                mx.locationsbeyond = true;
        }
    }
    return mx;
}

void textattenths(std::string_view text, double x, double y) {
    printdoc& doc = printtarget();
    doc.set_currentx(x * 144);
    doc.set_currenty(y * 144);
    doc.text(text);
}

std::int32_t irongridrows(std::int32_t headrowcount) {
    return 7 - static_cast<std::int32_t>(std::floor((headrowcount - 5) * 0.25 / 0.65 + 0.99));
}

void vuvovozeheader(detailing_run& r, std::int32_t& row) {
    using namespace detailironlist_detail;
    printdoc& doc = printtarget();
    doc.set_textcolor(0);
    doc.set_fontname("Roman-8");
    doc.set_fontsize(15);
    doc.set_fontitalic(true);
    const double width = r.rightedge;
    // At 12 points the title ends above the header box that starts 1.5 lines down.
    printcentredtext(ucase(trimmed(currelline.notes[1])) + " - IRON LIST", width / 2, 0, 12, 0);
    setroman8font();
    const auto headerrow = [&] {
        r.pageline = row * 2.0 + 2;
        r.detrule(0, r.pageline, 0, width, false);
        r.drawrowbox(r.pageline, 0, width, false);
        return r.pageline;
    };
    double y = headerrow();
    dettextat("BED:", 1, y, false);
    dettextat(trimmed(curjobline.Jobnumber), 8, y, false);
    dettextat("JOB NUMBER:", 30, y, false);
    dettextat(notenumberlist(r.printlines), 42, y, false);
    dettextat("CODE:", 59, y, false);
    dettextat(structurelist(r.printlines), 71, y, false);
    dettextat("ISSUED:", 85, y, false);
    dettextat(trimvalue(datetommddyy(system_date_text())), 93, y, false);
    ++row;
    y = headerrow();
    const std::string release = currelline.Releasenumber.str();
    dettextat("ID DATE:", 1, y, false);
    dettextat(trimvalue(release.size() > 3 ? release.substr(3) : ""), 8, y, false);
    dettextat("POUR DATE:", 30, y, false);
    dettextat(trimmed(currelline.datetodeliver), 42, y, false);
    dettextat("TAGGED FOR:", 59, y, false);
    dettextat(trimmed(currelline.notes[8]) + trimmed(currelline.notes[9]) + trimmed(currelline.notes[10]), 71, y, false);
}

void vuvovozeheading(detailing_run& r) {
    using namespace detailironlist_detail;
    ironlist_state& s = r.iron;
    ++s.headings;
    s.pagepending = false;
    s.columnheadings = false;
    const iron_locations locations = ironlocations(r.printlines);
    const iron_matrix mx = ironmatrix(r.printlines, locations);
    std::int32_t row = r.pagerowcount;
    vuvovozeheader(r, row);
    r.pagerowcount = row;
    if (s.headings == 1) {
        if (locations.overflow || locations.entries.size() > static_cast<std::size_t>(iron_matrix::maxrows))
            r.fail("The iron list has more than 98 locations: the bars of the others count in its totals row only.");
        if (mx.kindsoverflow)
            r.fail("The iron list has more than 33 bar kinds: the bars of the others are not in its location matrix.");
        const std::int32_t lastrow = matrixpage(r, locations, mx);
        r.firstbodyline = static_cast<std::int32_t>(r.pageline) + 2;
        s.headrowcount = std::max(5, lastrow);
    } else {
        r.firstbodyline = 8;
        s.headrowcount = 5;
    }
}

void ironlistcellsofline(detailing_run& r) {
    using namespace detailironlist_detail;
    ironlist_state& s = r.iron;
    barline& line = r.printlines[static_cast<std::size_t>(r.curline)];
    r.bodytop = r.firstbodyline;
    if (drawnascell(s, line)) return;
    if (s.pagepending) nextironpage(r);
    if (!s.gridstarted) setupirongrid(r);
    const bool bent = isbentline(line);
    if (bent && s.gridrows < 1) {
        // The matrix leaves no room for a grid on its page: the grid begins on the next.
        nextironpage(r);
        setupirongrid(r);
    }
    r.rowline();
    if (bent)
        bentcell(r, line);
    else
        straightbarrow(r, line);
}

} // namespace tlv
