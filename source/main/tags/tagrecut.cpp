/*
 * Works out the tag texts of recut lines and of the tag that stands for a whole master bundle.
 * recuttagfields takes a tag's finished pieces from splitpiececount, which shares the line's full
 * count over its bundles, and writes them with the shop length. masterbundletagfields goes from an
 * entry of the shared tagruntable to its bar line and adds texts of the current job and release,
 * so the caller must have those in place first.
 */
#include "tags/tagrecut.h"

#include "barlist/linecategories.h"
#include "bending/bendtypecodes.h"
#include "common/dates.h"
#include "common/lengthconv.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "tags/tagtexts.h"

#include <cmath>

namespace tlv {

namespace {

// An index outside the list counts as 0 pieces, so callers may ask for bundle k + 1 past the end.
std::int32_t pieces_of(const std::vector<std::int32_t>& pieces, std::int32_t k) {
    if (k < 1 || static_cast<std::size_t>(k) >= pieces.size()) return 0;
    return pieces[static_cast<std::size_t>(k)];
}

std::int32_t finished_of_bundle(const barline& line, std::int32_t bundlepieces) {
    // For shop length 100, tag length 40 and 5 pieces this is 2.5 * 5 = 12.5, which rounds to the
    // even 12. The tag length must not be 0.
    return to_int32(round_half_even(static_cast<double>(line.rcshoplen) / line.taglen * bundlepieces));
}

} // namespace

std::optional<std::int32_t> splitpiececount(const barline& line, std::int32_t fullpieces,
                                            const std::vector<std::int32_t>& pieces, std::int32_t k) {
    if (line.taglen == 0) return std::nullopt;
    if (pieces_of(pieces, k + 1) != 0) return finished_of_bundle(line, pieces_of(pieces, k));
    std::int64_t rest = fullpieces;
    // Taking off the rounded counts of the earlier tags makes the tags add up to fullpieces: with
    // 25 in full and two bundles of 5 at ratio 2.5, tag 1 gets 12 and tag 2 gets 25 - 12 = 13.
    for (std::int32_t j = 1; j < k; ++j) rest -= finished_of_bundle(line, pieces_of(pieces, j));
    return to_int32(static_cast<double>(rest));
}

void recuttagfields(const tagfillrun& run, const barline& line, std::int32_t fullpieces,
                    const std::vector<std::int32_t>& pieces, std::int32_t k, tagfieldarray& fields) {
    if (!run.customeroske && cfg.installcode != 5) return;
    // Emptied before the recut test, so a line that is not recut loses this text too.
    settagfield(fields, 12, "");
    if (!isrecutline(line) || !cfg.hidelenmode) return;
    const bool rebar = rebarsizeonline(line);
    std::string shoptext;
    if (rebar) {
        std::int32_t s = line.rcshoplen;
        if (app.metricmode) s = roundtoinch(exactquartersofmm(s, unitround::nearest), true, false);
        shoptext = quarterslabeltext(s);
    }
    const std::optional<std::int32_t> finished = splitpiececount(line, fullpieces, pieces, k);
    if (line.rccode.view() == "R") {
        settagfield(fields, 4, "USEREM");
    } else if (rebar) {
        settagfield(fields, 4, shoptext);
    }
    settagfield(fields, 38, "");
    if (finished) settagfield(fields, 12, trimvalue(*finished) + "x" + taglabellengthtext(line.taglen));
    if (!app.metricmode || !finished) return;
    const std::int32_t tagpieces = pieces_of(pieces, k);
    if (tagpieces == 0) return;
    const double r = static_cast<double>(line.qty) / tagpieces;
    // With qty 20, 10 pieces, tag length 1500 and shop length 3010, r is 2 and the gap is 10, so
    // field 4 is rewritten, even over "USEREM". 1500 / 6.35 rounds to 236; if roundtoinch keeps
    // that, v is 472 and the length 2997.
    if (std::fabs(r * line.taglen - line.rcshoplen) < 26) {
        const std::int32_t u = roundtoinch(to_int32(round_half_even(line.taglen / 6.35)), true, false);
        const std::int32_t v = to_int32(round_half_even(r * u));
        settagfield(fields, 4, taglabellengthtext(to_int32(round_half_even(6.35 * v))));
    }
}

std::int32_t masterbundletagcount(std::int32_t masterbundle) {
    std::int32_t n = 0;
    // An entry still all zeros counts under number 0.
    for (std::size_t i = 1; i < tagruntable.size(); ++i)
        if (tagruntable[i][1] == masterbundle) ++n;
    return n;
}

std::string lookupdashpairtable(std::string_view first, std::string_view second, const dashpairtable& table) {
    const std::string key = trimvalue(second) + "-" + trimvalue(first);
    for (const auto& [k, text] : table)
        if (sametext(k, key)) return text;
    return {};
}

bool masterbundletagfields(std::int32_t i, const std::vector<barline>& lines, const releasetexts& texts,
                           const dashpairtable& titles, tagfieldarray& fields) {
    if (i < 1 || static_cast<std::size_t>(i) >= tagruntable.size()) return false;
    const tagrunentry& entry = tagruntable[static_cast<std::size_t>(i)];
    if (entry[3] < 1 || static_cast<std::size_t>(entry[3]) >= lines.size()) return false;
    const barline line = lines[static_cast<std::size_t>(entry[3])];
    fields = newtagfields();
    settagfield(fields, 1, trimvalue(datetommddyy(system_date_text())));
    settagfield(fields, 3, tagrunletter + trimvalue(entry[1]));
    settagfield(fields, 4, trimvalue(masterbundletagcount(entry[1])));
    settagfield(fields, 5, trimvalue(curjobline.Jobnumber));
    settagfield(fields, 6, trimvalue(relnamesuffix(texts.releasename)));
    // Fields 5 and 6 must be filled by now, because the key is built from them.
    settagfield(fields, 7, ucase(lookupdashpairtable(fields[6], fields[5], titles)));
    loadlisttitle = trimvalue(fields[7]);
    std::string size, name, grade;
    sizenamegrade(line.szgr, texts.grade, size, name, grade);
    settagfield(fields, 8, trimvalue(size));
    settagfield(fields, 9, trimvalue(grade));
    settagfield(fields, 10, isbentline(line) ? "BENT" : "STR");
    settagfield(fields, 11, trimvalue(currelline.dwgno));
    const std::optional<double> weight = taglineweight(entry[4], line.taglen, line);
    settagfield(fields, 12, weight ? trimvalue(numtext(*weight)) : "Weights not computed");
    settagfield(fields, 14, "T.O.");
    settagfield(fields, 24, trimvalue(curjobline.Jobname));
    settagfield(fields, 25, trimvalue(curjobline.customer));
    settagfield(fields, 29, trimvalue(currelline.Materialusage));
    return true;
}

} // namespace tlv
