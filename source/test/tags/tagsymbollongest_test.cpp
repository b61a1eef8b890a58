// The longest records a bent bar carries, on every style that prints a PDF417 symbol, as a
// fresh installation prints them: for every bend type of the leg tables, at two sizes in an
// imperial and a metric job, the dimensions among a detailer's sets that give its longest
// record, and the truss of a four-line list whose picture sets its G, H and K beside the
// symbol. Every symbol stands inside its tag and 0.04 inch clear of its texts, rules and
// pictures, and the longest of them decode from the whole page printed at 203 dpi; a record
// the style has no room for prints NO BAR CODE and the run names it as too large for its place.
// Style 25, whose turned symbol stands between the bottom characters and the tag's edge, has
// no room for the longest (the bent-bar types B of 180 characters and more).
#include "tags/tagsymbolfit_fixture.h"

#include "barlist/bendletters.h"
#include "barlist/missingdim.h"
#include "common/dimletters.h"
#include "tags/tagrecord_fixture.h"
#include "tags/tagtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

namespace tlv::test {
namespace {

constexpr std::string_view longletters = "ABCDEFGJOHKR"; // dim numbers 1 to 12
using longdims = std::array<long, 12>;                      // quarter inches, A to R

// The dimensions a detailer types, long legs and short: a wide stirrup, long legs with short
// hooks, a column tie, a long bar with short ends, and random sets of 2 in to 20 ft.
std::vector<longdims> longdimsets() {
    std::vector<longdims> sets = {
        {48, 240, 192, 120, 60, 36, 48, 100, 600, 50, 40, 144},
        {48, 240, 226, 120, 60, 36, 48, 100, 600, 50, 40, 144},
        {48, 302, 302, 120, 60, 36, 48, 100, 600, 50, 40, 96},
        {120, 48, 48, 48, 48, 48, 48, 48, 96, 24, 0, 30},
        {24, 96, 96, 96, 96, 96, 24, 48, 192, 48, 48, 96},
        {200, 300, 100, 100, 200, 100, 100, 5, 101, 30, 20, 100},
    };
    addrandomdims(sets, 136, 6);
    return sets;
}

// Answers every box OK and counts them: a set of dimensions the bar-list screen questions is
// not one a detailer would keep.
class longquietdialogs : public dialogs {
  public:
    int shown = 0;
    int message(std::string_view, int, std::string_view) override { return ++shown, vbOK; }
    std::string input(std::string_view, std::string_view, std::string_view initial, bool*) override {
        ++shown;
        return std::string(initial);
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ++shown, ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ++shown, ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ++shown, ""; }
};

// A line of the type with the set's dimensions (the letters the type uses; millimetres of the
// quarter inches in a metric job), its lengths as the bar-list screen works them out.
barline longdimsline(const std::string& type, const longdims& d, bool metric, const char* size, const std::string& mark) {
    barline l{};
    l.qty = 9;
    l.szgr = size;
    l.typ = type;
    l.mark = mark;
    const std::string used = bendtypedimletters(type);
    for (std::size_t i = 0; i < longletters.size(); ++i)
        if (used.find(longletters[i]) != std::string::npos)
            l.dim[static_cast<int>(i) + 1] = static_cast<std::int32_t>(metric ? std::lround(d[i] * 6.35) : d[i]);
    bool bad = false;
    calctagcutlen(l, bad, false, 0);
    l.cutlen = l.cutlen ? l.cutlen : l.taglen;
    return l;
}

// The record of the line's tag as the tag run writes its fields.
std::string longlinerecord(const barline& l, bool metric) {
    tagfieldarray f = recordtagfields(trimvalue(l.typ), "", metric);
    f[3] = metric ? trimvalue(l.szgr) : "#" + trimvalue(l.szgr);
    for (std::size_t i = 0; i < longletters.size(); ++i) {
        const char letter = longletters[i];
        f[static_cast<std::size_t>(dimletterindex(std::string_view(&letter, 1)))] =
            rundimtext(l.dim[static_cast<int>(i) + 1], metric);
    }
    std::string text;
    std::int32_t written = 0;
    filltaglengthfields(l.taglen, !metric, !metric, text, written, f);
    return tagbarcoderecord(f, {});
}

struct longestline {
    barline line;
    std::size_t length = 0; // of its record
};

// A style and the job's units (true: metric), each printed by a test of its own.
using longcase = std::tuple<symbolstyle, bool>;

class tagsymbollongest : public tagsymbolfit, public ::testing::WithParamInterface<longcase> {
  protected:
    // For every bend type, the line of the longest record among the sets at both sizes; a type
    // that carries no record at any is left out (the record tests name why).
    std::vector<longestline> longestlines(bool metric) {
        const symbolfitunits units(metric, metric ? "H" : "");
        recordunits(metric);
        longquietdialogs quiet;
        ::tlv::dialogs& before = ui();
        install_dialogs(&quiet);
        std::vector<longestline> out;
        const std::vector<longdims> sets = longdimsets();
        for (const std::string& type : tabletypes()) {
            if (type == "STR") continue;
            longestline best;
            for (const char* size : metric ? std::array{"10M", "25M"} : std::array{"4", "8"})
                for (const longdims& d : sets) {
                    const int seen = quiet.shown;
                    barline l = longdimsline(type, d, metric, size, "L" + std::to_string(out.size() + 1) + type);
                    if (quiet.shown != seen || l.taglen <= 0 || l.taglen > (metric ? 12000 : 1920)) continue;
                    if (lacksbenddimension(l)) continue; // its tags withhold the record
                    const std::string r = longlinerecord(l, metric);
                    if (r.size() > best.length) best = {l, r.size()};
                }
            if (best.length > 0) out.push_back(best);
        }
        install_dialogs(&before);
        return out;
    }

    // The four-line list of a shop's first day with a truss whose picture sets G, H and K
    // beside the symbol: A 1-0 B 4-0 C 1-3 D 8-0 E 1-3 F 4-0 G 1-0 H 1-0 K 0-9 (millimetres of
    // them in a metric job).
    static std::vector<barline> trusslist(bool metric) {
        const symbolfitunits units(metric, metric ? "H" : "");
        auto len = [metric](std::int32_t quarters) { return metric ? static_cast<std::int32_t>(std::lround(quarters * 6.35)) : quarters; };
        return {symbolfitbar(12, metric ? "15M" : "5", "1", "H501", {{1, len(480)}, {7, len(40)}}),
                symbolfitbar(24, metric ? "10M" : "4", "T1", "S401", {{1, len(72)}, {2, len(96)}, {3, len(72)}}),
                symbolfitbar(8, metric ? "20M" : "6", "", "S601", {}, len(960)),
                symbolfitbar(6, metric ? "15M" : "5", "3", "TR501",
                             {{1, len(48)}, {2, len(192)}, {3, len(60)}, {4, len(384)}, {5, len(60)}, {6, len(192)},
                              {7, len(48)}, {10, len(48)}, {11, len(36)}})};
    }
};

TEST_P(tagsymbollongest, EveryBendTypesLongestRecordStandsClearInsideItsTagAndScans) {
    const symbolstyle& s = std::get<0>(GetParam());
    for (const bool metric : {std::get<1>(GetParam())}) {
        SCOPED_TRACE(metric ? "metric job" : "imperial job");
        freshrun();
        const std::vector<longestline> longest = longestlines(metric);
        ASSERT_GT(longest.size(), 300u) << "the bend types that carry a record";
        std::vector<barline> lines{barline{}};
        for (const barline& l : trusslist(metric)) lines.push_back(l);
        for (const longestline& l : longest) lines.push_back(l.line);

        freshrun();
        choose(s.style);
        const std::vector<std::string> noroom = printrunnoting(lines, metric);
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(drawn.tags.size(), lines.size() - 1) << "a tag for each line";

        // `noroom`: the lines whose tags print NO BAR CODE, as the run names them: a record whose
        // symbol has no room on this style, or one the records name as none (the record tests say
        // why).

        // Every symbol inside its tag and clear of what the tag prints (the texts of a picture
        // that runs past its tag are the picture's to mend, not the symbol's).
        std::map<std::pair<std::size_t, std::size_t>, std::size_t> longestonpage;
        for (std::size_t t = 0; t < drawn.tags.size(); ++t) {
            const symbolfitdrawntag& tag = drawn.tags[t];
            std::size_t size = 0;
            for (const std::string& r : tag.records) size = std::max(size, r.size());
            longestonpage[{tag.document, tag.page}] = std::max(longestonpage[{tag.document, tag.page}], size);
        }
        for (std::size_t d = 0; d < previews.size(); ++d)
            for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
                const print_page& page = previews[d].pages[p];
                std::string who;
                for (const symbolfitdrawntag& t : drawn.tags)
                    if (t.document == d && t.page == p) who += " " + trimvalue(tagfield(t.fields, 5));
                for (const std::string& fault : clearance_faults(page, tagareas(page, s.style), symbolclearance))
                    if (fault.rfind("symbol", 0) == 0) ADD_FAILURE() << "tag" << who << ": " << fault;
            }

        // The pages of the truss and of the five longest records decode as printed: each
        // tag's record, or none for a tag the run named as having no room for it.
        std::vector<std::pair<std::size_t, std::pair<std::size_t, std::size_t>>> bysize;
        for (const auto& [where, size] : longestonpage) bysize.push_back({size, where});
        std::sort(bysize.rbegin(), bysize.rend());
        std::set<std::pair<std::size_t, std::size_t>> scan;
        for (std::size_t i = 0; i < bysize.size() && i < 5; ++i) scan.insert(bysize[i].second);
        for (const symbolfitdrawntag& t : drawn.tags)
            if (trimvalue(tagfield(t.fields, 5)) == "TR501") scan.insert({t.document, t.page});
        if (!symbol_reader_available()) continue;
        for (const auto& [d, p] : scan) {
            std::vector<std::string> built;
            std::string who;
            for (const symbolfitdrawntag& t : drawn.tags) {
                if (t.document != d || t.page != p) continue;
                const std::string mark = trimvalue(tagfield(t.fields, 5));
                who += " " + mark;
                const bool named = std::any_of(noroom.begin(), noroom.end(), [&](const std::string& n) {
                    return n.find("mark " + mark + ")") != std::string::npos;
                });
                for (const std::string& r : t.records)
                    if (!r.empty() && !named) built.push_back(r);
            }
            SCOPED_TRACE("the page of" + who);
            std::vector<std::string> read = decode_whole_pdf_page(previews[d].pdf, static_cast<int>(p), 203);
            std::sort(built.begin(), built.end());
            std::sort(read.begin(), read.end());
            EXPECT_EQ(read, built);
        }
    }
}

// The styles that print a PDF417 symbol of the bar's record.
std::vector<symbolstyle> recordstyles() {
    std::vector<symbolstyle> out;
    for (const symbolstyle& s : symbolstyles())
        if (s.records) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymbollongest, ::testing::Combine(::testing::ValuesIn(recordstyles()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<longcase>& i) {
                             return "Style" + std::to_string(std::get<0>(i.param).style) +
                                    (std::get<1>(i.param) ? "Metric" : "Imperial");
                         });

// The job field of each style's record: the release alone (`@Hj1`), or the job and the
// release (`@Hj7701-1`), as each style's layout writes it.
TEST(tagsymbolrecords, EachStyleWritesTheJobFieldItsLayoutGives) {
    const std::map<int, std::string> job = {
        {13, "1"}, {14, "1"}, {16, "7701-1"}, {17, "1"}, {18, "1"},       {23, "1"},      {24, "1"},
        {25, "1"}, {29, "1"}, {32, "7701-1"}, {33, "1"}, {38, "7701-1"}, {40, "7701-1"}, {41, "7701-1"},
    };
    recordunits(false);
    tagfieldarray f = recordtagfields("1", "A480 G40", false);
    f[1] = "1";
    f[37] = "7701";
    f[32] = "TAG #1";
    for (const symbolstyle& s : recordstyles()) {
        SCOPED_TRACE(s.style);
        ASSERT_TRUE(job.count(s.style)) << "a style not in the table";
        const std::vector<std::string> records = s.records(f);
        ASSERT_FALSE(records.empty());
        EXPECT_NE(records.front().find("@Hj" + job.at(s.style) + "@"), std::string::npos) << records.front();
    }
}

} // namespace
} // namespace tlv::test
