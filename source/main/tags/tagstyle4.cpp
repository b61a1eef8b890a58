#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "tags/labeltags.h"
#include "tags/satolayout.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"

namespace tlv {

std::array<std::int32_t, 13> tagrunlist4{};

namespace {
const bool tagstyle4_reset_registered = register_state_reset([] { tagrunlist4.fill(0); });
} // namespace

labelsizeparts labelsizetext(const std::string& field3) {
    std::string s;
    for (char c : field3)
        if (c != '#') s.push_back(c);
    const std::size_t slash = s.find('/');
    if (s.find('"') != std::string::npos || slash == std::string::npos) return {s, ""};
    return {s.substr(0, slash), s.substr(slash)};
}

void printtagstyle4(tagfieldarray& fields, tagbendset& bendset, bool newtag) {
    if (labelprinterflag)
        printtagstyle4sato(fields, bendset, newtag);
    else
        printtagstyle4page(fields, bendset, newtag);
}

void printtagstyle4sato(tagfieldarray& f, tagbendset&, bool newtag) {
    const double k = tagrow;
    const double B = newtag ? 2 : 23;
    const std::string coating = ucase(tagfield(f, 10));
    const bool blackga = coating.find("BLACK") != std::string::npos || coating.find("GA") != std::string::npos;
    const double Y0 = -3 - 10 * (blackga ? cfg.parmline177 : cfg.parmline178);
    auto row = [&](double r) { return Y0 + k * r; };
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };

    if (newtag) satostarttaglabel();

    // Upper block.
    const std::string& order = field(77);
    if (order.size() >= 7)
        satofield(order, satonarrow(), B + 5.5, row(8));
    else
        satofield(order, satobig(), B + 6.5, row(8));
    if (cfg.parmline190 != 0 && !isblank(field(78))) {
        satofield("BEND", satomedium(), B + 4, 0.5 * k);
        satofield(field(78), satomedium(), B + 9, 3.25 * k);
    }
    satofield(field(2), satomedium(), B + 11, row(14));
    const labelsizeparts size = labelsizetext(field(3));
    satofield(size.first, satomedium(), B + 11, row(17));
    satofield(size.second, satonormal(), 0, row(17) + 2, true);
    satofield(field(4), satomedium(), satolengthx(f, B, newtag), row(20));

    // Main block.
    satofield(field(32), satonormal(), B + 12, row(5.5));
    if (isblank(field(58))) {
        satofield(altlengthtext("Length: " + trimvalue(field(39)) + " mm", field(38)), satonormal(), B + 7, row(24) - 1.5);
    } else {
        satofield(field(58), satosmall(), B + 5, row(22));
        satofield(field(59), satosmall(), B + 5, row(23));
        satofield(field(60), satosmall(), B + 5, row(24));
    }
    satofield(field(37), satonormal(), B + 7, row(26));
    if (field(76).size() > 8)
        satofield(field(76), satosmall(), B + 14.5, row(26));
    else
        satofield(field(76), satonormal(), B + 15, row(26));
    satofield(field(35), satonormal(), B + 4, row(28));
    satofield(field(5), satonormal(), B + 14, row(28));
    satofield(trimvalue(field(6)), satosmall(), B + 5, row(30));
    satofield(trimvalue(field(7)), satosmall(), B + 5, row(32));
    satofield(trimvalue(field(8)), satosmall(), B + 5, row(34));
    satofield(field(43), satonormal(), B + 5, row(4));
    satofield(field(44), satonormal(), B + 5, row(5));
    satofield(field(10), satonormal(), B + 5, row(36));
    satofield(field(14), satonormal(), B + 5, row(38));
    satofield(field(36), satonormal(), B + 19, row(38));

    // Dimension grid.
    const double columnx[2] = {newtag ? 5.75 : 27.25, newtag ? 16.25 : 37.75};
    for (const labeldimcell& c : labeldimgrid) satofield(field(c.field), satonormal(), columnx[c.column], row(c.row));

    // Eighths beside each dimension that has them, in field order: n over three dashes over 8.
    for (int i = 1; i <= 12; ++i) {
        const std::int32_t n = tagrunlist4[static_cast<std::size_t>(i)];
        if (n <= 0) continue;
        const labeldimcell* at = &labeldimcellof(14 + i);
        const double x = columnx[at->column] - (newtag ? 0 : 0.1) + 6.85;
        satofield(std::to_string(n), satonormal(), x, Y0 + k * (at->row - 0.8));
        for (double dx : {-0.075, 0.0, 0.075}) satofield("-", satonormal(), x + dx, Y0 + k * (at->row - 0.4));
        satofield("8", satonormal(), x, row(at->row));
    }

    if (!newtag) satoendlabel();
}

} // namespace tlv
