// Every bend type of the leg tables with every letter it takes given, on every style that
// prints a PDF417 symbol, in an imperial and a metric job, as a fresh installation prints them.
// The symbol is placed by everything the tag draws, the picture's values, words and type label
// included: every symbol stands inside its tag and 0.04 inch clear of its texts, rules and
// pictures, no label of the picture lies over another text or is crossed by a rule, and every
// symbol reads back from the printed page at 203 dpi (the area round each symbol rendered from
// the PDF, whatever else is printed there). A record the style has no room for prints NO BAR
// CODE and the run names its line.
#include "tags/tagletters_fixture.h"

#include "common/files.h"
#include "pictures/bendshape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>
#include <tuple>

namespace tlv::test {
namespace {

// A style and the job's units (true: metric), each printed by a test of its own.
using lettercase = std::tuple<symbolstyle, bool>;
class tagsymbolletters : public tagsymbolletterrun,
                         public ::testing::WithParamInterface<lettercase> {};

TEST_P(tagsymbolletters, EverySymbolScansClearOfItsPicturesLabels) {
    const bool metric = std::get<1>(GetParam());
    const std::vector<barline> lines =
        everyletterlines(metric); // drive C: as the fixture laid it down
    ASSERT_GT(lines.size(), 300u) << "the bend types of the leg tables";
    checkrun(std::get<0>(GetParam()).style, metric, lines);
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymbolletters,
                         ::testing::Combine(::testing::ValuesIn(letterstyles()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<lettercase>& i) {
                             return "Style" + std::to_string(std::get<0>(i.param).style) +
                                    (std::get<1>(i.param) ? "Metric" : "Imperial");
                         });

// The types without a picture of their own list their values in the frame drawn for them where
// the shop asks for it (preference line 559, dimension placement on pictures): with every letter
// given, in both units, the list stands clear of the symbol beside it and of the tag's texts,
// and the symbol reads. A style by a test each.
class tagsymbolletterlists : public tagsymbolletterrun,
                             public ::testing::WithParamInterface<symbolstyle> {};

TEST_P(tagsymbolletterlists, TheValuesListedInAFrameStandClearOfTheSymbol) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric job" : "imperial job");
        freshrun();
        std::vector<barline> lines{barline{}};
        for (const barline& l : everyletterlines(metric))
            if (!isblank(l.typ.str()) && !fileexists(bendpcsfile(trimvalue(l.typ.str()))))
                lines.push_back(l);
        ASSERT_GE(lines.size(), 4u) << "the bend types drawn in the frame";
        checkrun(GetParam().style, metric, lines, {{559, "Y"}});
    }
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymbolletterlists, ::testing::ValuesIn(letterstyles()),
                         symbolstylename);

// The strokes of a generated picture (its legs, hooks, arcs and coil, printed as dots) are ink
// its values keep clear of: on the styles whose pictures are crowded, with every letter given, in
// both units, no value, spiral line or type label of a picture lies over a dot of it, and no two of
// them touch (a hook through "G=", "TURNS MID=6" over the coil, two turn lines run together).
class tagpicturestrokes : public tagsymbolletterrun,
                          public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(tagpicturestrokes, NoValueLabelCrossesAStrokeOrAnotherLabel) {
    const auto [style, metric] = GetParam();
    // A hook, a truss, a return, arcs lettered by their length, a stirrup, spirals by their
    // pitch and by their turns, at two sizes by turns.
    std::vector<barline> lines{barline{}};
    {
        const symbolfitunits units(metric, metric ? "H" : "");
        recordunits(metric);
        letterquietdialogs quiet;
        ::tlv::dialogs& before = ui();
        install_dialogs(&quiet);
        const std::vector<std::string> table = tabletypes();
        for (const std::string type : {"1", "3", "11", "40", "49", "T1", "SP", "SPR"}) {
            if (std::find(table.begin(), table.end(), type) == table.end()) continue;
            const char* size = lines.size() % 2 ? (metric ? "15M" : "5") : (metric ? "25M" : "8");
            barline l = letterline(type, bendtypedimletters(type), metric, size, "STRK" + type);
            if (l.taglen > 0) lines.push_back(l);
        }
        install_dialogs(&before);
    }
    ASSERT_GE(lines.size(), 7u) << "the types drawn";
    choose(style);
    printrunnoting(lines, metric);
    ASSERT_FALSE(drawn.tags.empty());

    for (std::size_t d = 0; d < previews.size(); ++d)
        for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
            const print_page& page = previews[d].pages[p];
            std::set<std::string> values;
            // Every letter is given, so nothing of a picture is erased: the page draws every dot
            // of each picture on it, none left out under a label.
            std::size_t picturedots = 0;
            std::string who;
            for (const symbolfitdrawntag& t : drawn.tags) {
                if (t.document != d || t.page != p) continue;
                values.insert(t.picturetexts.begin(), t.picturetexts.end());
                const std::string mark = trimvalue(tagfield(t.fields, 5));
                who += " " + mark;
                picturerows rows = emptypicturerows();
                ASSERT_TRUE(readbendpicture(bendpcsfile(mark.substr(4)), rows)) << mark;
                for (std::size_t j = 1; j <= 10; ++j)
                    for (const char c : rows[j]) picturedots += static_cast<std::size_t>(std::popcount(static_cast<unsigned char>(c)));
            }
            SCOPED_TRACE("the page of" + who);
            std::vector<std::pair<const print_item*, page_box>> labels;
            std::vector<page_box> dots;
            for (const print_item& it : page.items) {
                if (islabelofvalues(it, values)) {
                    if (const std::optional<page_box> b = ink_box(it)) labels.emplace_back(&it, *b);
                } else if (it.kind == item_kind::rectangle && std::abs(it.x2 - it.x1) <= 60 &&
                           std::abs(it.y2 - it.y1) <= 60) {
                    const double half = std::max(it.penwidth, 1.0) / 2;
                    dots.push_back({std::min(it.x1, it.x2) - half, std::min(it.y1, it.y2) - half,
                                    std::max(it.x1, it.x2) + half, std::max(it.y1, it.y2) + half});
                }
            }
            EXPECT_EQ(dots.size(), picturedots) << "the dots of the pictures, none left out under a label";
            for (const auto& [label, b] : labels) {
                const page_box& box = b; // clang 14 cannot capture a structured binding
                const bool crossed = std::any_of(dots.begin(), dots.end(),
                                                 [&box](const page_box& d) { return d.meets(box); });
                EXPECT_FALSE(crossed) << "\"" << label->text << "\" at (" << label->x1 << ", " << label->y1
                                      << ") lies over a stroke of its picture";
            }
            // A dot of a 300-dpi printer of white between two labels, so that they read apart.
            for (std::size_t i = 0; i < labels.size(); ++i)
                for (std::size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_GE(box_gap(labels[i].second, labels[j].second), 4.8)
                        << "\"" << labels[i].first->text << "\" touches \"" << labels[j].first->text << "\"";
        }
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagpicturestrokes,
                         ::testing::Combine(::testing::Values(14, 16, 18, 36, 38), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& i) {
                             return "Style" + std::to_string(std::get<0>(i.param)) +
                                    (std::get<1>(i.param) ? "Metric" : "Imperial");
                         });

} // namespace
} // namespace tlv::test
