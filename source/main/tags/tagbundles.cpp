#include "tags/tagbundles.h"

#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "weights/lineweight.h"

#include <algorithm>

namespace tlv {

namespace {

constexpr std::int32_t defaultpieces = 200;
constexpr std::int32_t defaultpounds = 3000;
constexpr std::int32_t noweightlimit = 999999;

std::int32_t wholeof(double x) { return static_cast<std::int32_t>(whole_part(x)); }
std::int32_t roundedof(double x) { return static_cast<std::int32_t>(round_half_even(x)); }

} // namespace

int bundleclass(std::string_view bendtype, bool talverntagpass, bool straightpass124) {
    const std::string type = trimvalue(bendtype);
    if (type.find("STR") != std::string::npos || (talverntagpass && straightpass124)) return 1;
    if (type.find('S') != std::string::npos || type.find('T') != std::string::npos) return 3;
    const double number = valdigits(type);
    if (number == 15 || number == 25 || number == 26) return 4;
    return 2;
}

std::int32_t straightrate(int cls, std::int32_t size, std::int32_t taglen,
                          const bundlestock_table& rows) {
    if (cls != 1 || size < 2 || size > 18 || taglen <= 0) return 0;
    for (int row = 1; row <= 5; ++row)
        if (rows(size, 2, row) == taglen) return std::min<std::int32_t>(rows(size, 1, row), 32000);
    return 0;
}

std::vector<std::int32_t> splitbundles(const bundleline& line, const bundlelimits_table& limits,
                                       const bundlestock_table& rows, std::int32_t& rate) {
    const std::int32_t pieces = line.pieces;
    if (pieces < 1) return {};
    std::int32_t m = defaultpieces;
    std::int32_t w = defaultpounds;
    const std::int32_t size = line.sizenumber;
    const bool sizeknown = size >= 1 && size <= 30;

    if (line.materialperbundle > 0) {
        // A material that sets its own pieces per bundle has no weight limit.
        m = line.materialperbundle;
        w = noweightlimit;
    } else if (!line.rebar && (!sizeknown || limits(size, 1, 1) == 0)) {
        return {pieces};
    } else if (sizeknown) {
        int cls = bundleclass(line.bendtype, line.talverntagpass, line.straightpass124);
        if (size >= 19) cls = 1;
        if (limits(size, 1, cls) != 0) {
            m = limits(size, 1, cls);
            w = limits(size, 2, cls);
            if (w < 1) w = defaultpounds;
            rate = size > 18 ? m : straightrate(cls, size, line.taglen, rows);
            if (rate != 0) {
                m = rate;
                w = noweightlimit;
            }
        }
    }

    bundleshare share;
    share.pieces = pieces;
    share.maxpieces = m;
    share.maxpounds = w;
    share.pounds = line.tagstyle == 4 ? line.style4pounds : line.linepounds;
    share.poundsof = line.poundsof;
    share.countdecides = !line.evensplit || rate > 0;
    share.evensplit = line.evensplit;
    return sharebundles(share);
}

std::vector<std::int32_t> sharebundles(const bundleshare& s) {
    const std::int32_t pieces = s.pieces;
    if (pieces < 1) return {};
    const std::int32_t m = std::max<std::int32_t>(s.maxpieces, 1);
    const std::int32_t w = std::max<std::int32_t>(s.maxpounds, 1);
    const std::int32_t bycount = (pieces - 1) / m + 1;
    const std::int32_t byweight = wholeof(s.pounds / w) + 1;
    std::int32_t n = std::max(bycount, byweight);
    if (n >= pieces) return std::vector<std::int32_t>(static_cast<std::size_t>(pieces), 1);

    std::int32_t q = roundedof(static_cast<double>(pieces) / n);
    bool bycountlimit = false;
    if (s.countdecides && pieces > (bycount - 1) * m && n == bycount) {
        const double mpounds = s.poundsof ? s.poundsof(m) : 0.0;
        if (1.1 * w > mpounds) {
            q = m;
            bycountlimit = true;
        } else if (!s.evensplit) {
            q = roundedof(static_cast<double>(m) * w / mpounds);
            bycountlimit = true;
        }
    }
    // A share rounded up can weigh more than the limit the count was worked out from (49
    // pieces of 61.3 lb: 3,005 lb): it is taken down until it weighs no more, and the count
    // follows below. A share the count limit set keeps its own tolerance.
    if (!bycountlimit && s.poundsof)
        while (q > 1 && s.poundsof(q) > w) --q;
    q = std::max<std::int32_t>(q, 1);
    // Every bundle counted gets a tag: bundles the share leaves empty are dropped.
    n = std::min(n, (pieces - 1) / q + 1);
    std::vector<std::int32_t> bundles(static_cast<std::size_t>(n), q);
    const std::int32_t rest = pieces - (n - 1) * q;
    if (rest <= q) {
        bundles.back() = rest;
        return bundles;
    }
    // The last bundle would hold more than the others. An even share rounded down spreads its
    // remainder a piece each over the first bundles while one piece more stays within the
    // limits; otherwise (a share cut to the limits, or one piece more too heavy) the count
    // follows: more bundles of the share, the last holding what is left.
    const bool withinlimits = q + 1 <= m && (!s.poundsof || s.poundsof(q + 1) <= w);
    if (!bycountlimit && withinlimits) {
        const std::int32_t extra = pieces - n * q;
        for (std::int32_t k = 0; k < extra; ++k) ++bundles[static_cast<std::size_t>(k)];
        return bundles;
    }
    n = (pieces - 1) / q + 1;
    bundles.assign(static_cast<std::size_t>(n), q);
    bundles.back() = pieces - (n - 1) * q;
    return bundles;
}

bundlecounttexts bundlecounts(std::int32_t n, std::int32_t pieces, int tagstyle, bool hidecounts) {
    bundlecounttexts texts;
    if (hidecounts) return texts;
    if (tagstyle == 2 || tagstyle == 7 || tagstyle == 16 || tagstyle == 30) {
        if (n > 1) texts.field51 = trimvalue(pieces) + " REQ. TOTAL BUNDLES=" + trimvalue(n);
        return texts;
    }
    texts.field51 = trimvalue(n) + (n == 1 ? " BDL" : " BDLS");
    texts.field52 = trimvalue(pieces) + " PCS";
    return texts;
}

std::string bundleoftext(std::int32_t k, std::int32_t n, bool hidecounts) {
    if (hidecounts || n < 2) return "";
    if (n <= 99) return " " + trimvalue(k) + " OF " + trimvalue(n);
    return " " + trimvalue(k) + "/" + trimvalue(n);
}

std::string bundleweighttext(double displayweight, std::int32_t pieces, std::int32_t b,
                             int tagstyle, bool poundsunit, bool decimals) {
    if (pieces < 1) return "";
    const double share = displayweight / pieces * b;
    std::string text = decimals && displayweight < 10000
                           ? formatnumbertext(numtext(share), "####.00")
                           : " " + wholefiguretext(wholeweight(share));
    if (tagstyle == 4) {
        text = trimvalue(text);
        const std::size_t pad = text.size() < 9 ? (9 - text.size()) / 2 : 0;
        return std::string(pad, ' ') + text;
    }
    return text + (poundsunit ? "LB" : "KG");
}

std::string tagnumbertext(std::int32_t number, int tagstyle) {
    if (number < 0 || tagstyle == 4) return "";
    return "TAG # " + trimvalue(number);
}

} // namespace tlv
