// Symbols as a shop prints the PDF of its tags on whatever printer it has: the same PDF
// rendered at a thermal label printer's 203 dpi, at 300 and at 600 dpi. For every style that
// draws a PDF417 or QR symbol, an imperial and a metric list of bent shapes and straight bars
// (their symbols asked for, the job tracker's QR codes in use) runs through the tag passes at
// the first-start installation, and every symbol read from each whole page at each resolution
// is exactly the record built for its tag.
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tlv::test {
namespace {

// Seven lines of four sizes: a stirrup, a hooked bar, a tie, a U, an S-shape, a bar bent at
// both ends, and a straight bar. Imperial lengths in quarter inches, metric in millimetres.
std::vector<barline> dpilines(bool metric) {
    // Worked out in the job's units, as the bar list of a metric job works its lines out.
    const symbolfitunits units(metric, metric ? "H" : "");
    auto size = [metric](int n) -> const char* {
        if (!metric) return n == 4 ? "4" : n == 5 ? "5" : n == 6 ? "6" : "8";
        return n == 4 ? "10M" : n == 5 ? "15M" : n == 6 ? "20M" : "25M";
    };
    auto len = [metric](std::int32_t quarters) {
        return metric ? static_cast<std::int32_t>(std::lround(quarters * 6.35 / 25) * 25) : quarters;
    };
    auto d = [&](std::initializer_list<std::pair<int, std::int32_t>> given) {
        std::vector<std::pair<int, std::int32_t>> out;
        for (const auto& [n, q] : given) out.emplace_back(n, len(q));
        return out;
    };
    // dim numbers: A 1, B 2, C 3, D 4, E 5, F 6, G 7, H 10
    return {barline{},
            symbolfitbar(24, size(4), "T1", "S4T1D01", d({{1, 72}, {2, 96}, {3, 72}})),
            symbolfitbar(12, size(5), "17", "H5B17D02", d({{2, 480}, {3, 48}, {4, 36}})),
            symbolfitbar(16, size(6), "2", "U6B02D03", d({{1, 576}, {2, 72}, {7, 36}})),
            symbolfitbar(30, size(4), "T2", "T4T2D04", d({{1, 96}, {2, 72}, {3, 96}, {4, 72}, {5, 48}, {7, 24}})),
            symbolfitbar(20, size(5), "S1", "S5S1D05", d({{1, 96}, {2, 48}, {3, 96}, {4, 48}, {7, 24}, {10, 24}})),
            symbolfitbar(6, size(8), "26", "C8B26D06", d({{2, 240}, {3, 96}, {4, 96}, {5, 48}, {6, 48}})),
            symbolfitbar(10, size(6), "", "S6STRD07", {}, len(960))};
}

listheader dpiheader(bool metric) {
    listheader h;
    h.jobnumber = metric ? "M2291" : "Q4417";
    h.jobname = "RIVERSIDE PARKING DECK";
    h.customer = "RIVERSIDE CONCRETE SUPPLY";
    h.matcode = "B";
    if (metric) h.lenim = "M";
    return h;
}

class tagsymboldpi : public tagsymbolfit, public ::testing::WithParamInterface<symbolstyle> {};

TEST_P(tagsymboldpi, EverySymbolReadsFromThePdfAt203And300And600Dpi) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    const symbolstyle& s = GetParam();
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        freshrun();
        choose(s.style, {{480, "JTMUSING"}, {328, "Y"}});
        const std::vector<barline> list = dpilines(metric);
        printrun(list, dpiheader(metric), {metric ? "M2291-1" : "Q4417-1", "FOOTINGS", metric ? "H" : ""});
        ASSERT_EQ(drawn.tags.size(), list.size() - 1) << "a tag for each line of the list";
        std::size_t symbols = 0;
        for (std::size_t d = 0; d < previews.size(); ++d)
            for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
                std::vector<std::string> built;
                for (const symbolfitdrawntag& t : drawn.tags) {
                    if (t.document != d || t.page != p) continue;
                    for (const std::string& r : t.records)
                        if (!r.empty()) built.push_back(r);
                    if (s.qr) built.push_back(buildqrcodetext(t.fields, release));
                }
                std::sort(built.begin(), built.end());
                symbols += built.size();
                for (const double dpi : {203.0, 300.0, 600.0}) {
                    SCOPED_TRACE("preview " + std::to_string(d + 1) + ", page " + std::to_string(p + 1) + " at " +
                                 std::to_string(static_cast<int>(dpi)) + " dpi");
                    std::vector<std::string> read = decode_whole_pdf_page(previews[d].pdf, static_cast<int>(p), dpi);
                    std::sort(read.begin(), read.end());
                    EXPECT_EQ(read, built);
                }
            }
        EXPECT_GE(symbols, list.size() - 1) << "a symbol on every tag";
    }
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymboldpi, ::testing::ValuesIn(symbolstyles()), symbolstylename);

} // namespace
} // namespace tlv::test
