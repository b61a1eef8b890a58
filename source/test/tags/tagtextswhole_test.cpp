// Every text a tag prints stands whole, inside its tag and clear of every other text, of the
// rules and of its picture's strokes, on every style that draws on the page, in an imperial and
// a metric job: every built-in bend type with every letter it takes given, a comment of 30
// characters on every line, marks of 8 wide characters, a customer and job name of 25, a
// material usage of 30, a grade of 4 and the longest counts the fields hold. Every symbol
// reads at 203 dpi, and a tag without its symbol is named by the run.
#include "tags/tagletters_fixture.h"

#include "tags/tagtextclear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tlv::test {
namespace {

using wholecase = std::tuple<symbolstyle, bool>;
class tagtextswhole : public tagsymbolletterrun, public ::testing::WithParamInterface<wholecase> {};

TEST_P(tagtextswhole, EveryTextStandsWholeInsideItsTagClearOfEveryOther) {
    const bool metric = std::get<1>(GetParam());
    // The metric job in soft metric sizes (16 and 29), the imperial one in #5 and #8.
    softmetricrun = metric;
    const std::vector<barline> lines =
        everyletterlines(metric, {.everypicture = true, .longest = true, .softmetric = metric});
    ASSERT_GT(lines.size(), 370u) << "the built-in bend types";
    checkrun(std::get<0>(GetParam()).style, metric, lines, {{238, "Y"}, {149, "Y"}}, true);
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagtextswhole, ::testing::Combine(::testing::ValuesIn(pagestyles()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<wholecase>& i) {
                             return "Style" + std::to_string(std::get<0>(i.param).style) +
                                    (std::get<1>(i.param) ? "Metric" : "Imperial");
                         });

// Style 17: a line's note stands beside the symbol's place, and the symbol keeps its place:
// lines of the shapes a shop notes (a truss, a stirrup, a hooked bar) with notes of 19 and 30
// characters print their symbols where the same lines without a note print theirs, and the
// notes end clear of them.
class tagstyle17notes : public tagsymbolletterrun {};

TEST_F(tagstyle17notes, TheSymbolKeepsItsPlaceAndTheNoteFitsRoundIt) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric job" : "imperial job");
        freshrun();
        std::vector<barline> lines{barline{}};
        const struct {
            const char* type;
            const char* note;
        } noted[] = {{"4", "BEND AT SHOP ONLY 19"}, {"T1", "TIE ALL FOUR CORNERS"}, {"S1", "CHECK HOOK CLEARANCE"},
                     {"2", longestcomment},       {"17", longestcomment},        {"11", longestcomment}};
        {
            const symbolfitunits units(metric, metric ? "H" : "");
            recordunits(metric);
            letterquietdialogs quiet;
            ::tlv::dialogs& before = ui();
            install_dialogs(&quiet);
            for (std::size_t i = 0; i < std::size(noted); ++i)
                for (const bool withnote : {false, true}) {
                    barline l = letterline(noted[i].type, bendtypedimletters(noted[i].type), metric, metric ? "15M" : "5",
                                           (withnote ? "N" : "P") + std::to_string(i) + noted[i].type);
                    if (withnote) l.comment = std::string(noted[i].note).substr(0, 30);
                    lines.push_back(l);
                }
            install_dialogs(&before);
        }
        choose(17);
        EXPECT_EQ(printrunnoting(lines, metric), std::vector<std::string>{}) << "every tag keeps its symbol";
        // Each tag's symbol corner, by its mark.
        std::map<std::string, std::pair<double, double>> corners;
        for (const symbolfitdrawntag& t : drawn.tags)
            for (const print_item& it : previews[t.document].pages[t.page].items)
                if (it.kind == item_kind::bars) corners[trimvalue(tagfield(t.fields, 5))] = {it.x1, it.y1};
        for (std::size_t i = 0; i < std::size(noted); ++i) {
            const std::string plain = "P" + std::to_string(i) + noted[i].type, note = "N" + std::to_string(i) + noted[i].type;
            ASSERT_TRUE(corners.count(plain) && corners.count(note)) << noted[i].type;
            EXPECT_EQ(corners[note], corners[plain]) << "the symbol of type " << noted[i].type << " beside its note";
        }
        for (const symbolfitdrawntag& t : drawn.tags) {
            const print_page& page = previews[t.document].pages[t.page];
            for (const std::string& fault : clearance_faults(page, tagareas(page, 17), symbolclearance))
                ADD_FAILURE() << fault;
            for (const std::string& fault : text_faults(page, [](const print_item&, const print_item& b) {
                     return picturestrokedot(b);
                 }))
                ADD_FAILURE() << fault;
        }
    }
}

// On every style that prints a symbol, a line's note and its bend-angle text fit round the
// symbol's place: the lines of every built-in type at their longest lengths, with 30-character
// notes, lose none of the symbols the same lines print with neither text shown, each on the
// row it stands on without them.
class tagsymbolkeepsitsplace : public tagsymbolletterrun, public ::testing::WithParamInterface<symbolstyle> {};

TEST_P(tagsymbolkeepsitsplace, TheNotesAndAngleTextsFitRoundTheSymbol) {
    const std::vector<barline> lines = everyletterlines(false, {.everypicture = true, .longest = true});
    // Each tag's symbol corner, by its mark.
    auto corners = [&](bool texts) {
        freshrun();
        choose(GetParam().style, {{238, texts ? "Y" : "N"}, {149, texts ? "Y" : "N"}});
        printrunnoting(lines, false);
        std::map<std::string, std::pair<double, double>> at;
        for (const symbolfitdrawntag& t : drawn.tags)
            for (const print_item& it : previews[t.document].pages[t.page].items)
                if (it.kind == item_kind::bars && !at.count(trimvalue(tagfield(t.fields, 5))))
                    at[trimvalue(tagfield(t.fields, 5))] = {it.x1, it.y1};
        return at;
    };
    const auto without = corners(false), with = corners(true);
    ASSERT_FALSE(without.empty());
    for (const auto& [mark, corner] : without) {
        const auto there = with.find(mark);
        if (there == with.end()) {
            ADD_FAILURE() << "the tag of " << mark << " loses its symbol to its note or angle text";
            continue;
        }
        // Where a longer record's symbol takes more columns, the texts fit round its first
        // place, and the symbol may then stand aside from it, inside its tag.
        EXPECT_LT(std::abs(there->second.second - corner.second), 1e-6) << "the symbol of " << mark << " keeps its row";
    }
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymbolkeepsitsplace, ::testing::ValuesIn(letterstyles()), symbolstylename);

// A text that fits its place nowhere at 5 points: style 105's customer in 26.4 points, a name of
// 25 of the widest letters, has an inch to the label's edge. Its line is named by the run, and
// the name prints whole inside the label, smaller.
class tagunfittedtext : public tagsymbolletterrun {};

TEST_F(tagunfittedtext, TheRunNamesTheLineAndTheTextPrintsWholeInsideTheTag) {
    choose(105);
    std::vector<barline> lines{barline{}, symbolfitbar(4, "5", "", "A12", {}, 480)};
    listheader h;
    h.customer = "MWMW HOLMWOOD & WARMAN MW";
    symbolfitnotingdialogs noting(dialogs);
    install_dialogs(&noting);
    printrun(lines, h);
    install_dialogs(&dialogs);
    ASSERT_EQ(noting.unfitted.size(), 1u);
    EXPECT_EQ(noting.unfitted[0], "Line 1 (bend type , mark A12): the text \"MWMW HOLMWOOD & WARMAN MW\" does not fit "
                                  "its place on tag style 105 even at 5 points: its tags print it smaller, or away from "
                                  "its place; check them before they go out.");
    ASSERT_EQ(previews.size(), 1u);
    const print_page& page = previews[0].pages.at(0);
    const auto name = std::find_if(page.items.begin(), page.items.end(),
                                   [](const print_item& it) { return it.text == "MWMW HOLMWOOD & WARMAN MW"; });
    ASSERT_NE(name, page.items.end());
    EXPECT_LT(name->fontsize, tagsmallestpoints);
    EXPECT_EQ(edge_text_faults(page, tagareas(page, 105), 0.02 * 1440), std::vector<std::string>{});
    EXPECT_EQ(text_faults(page), std::vector<std::string>{});
}

} // namespace
} // namespace tlv::test
