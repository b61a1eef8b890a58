// Texts of a tag at the longest values their fields hold, on every style that draws on the
// page, imperial and metric, at the first-start installation: a job of the sizes #3 to #18
// (10 to 57), two-digit and three-digit feet, marks of 8 characters and the bend types a shop
// bends, a tag each, drawn as a line of 9,999 pieces tags it: the pieces of its bundle, its
// bundle "9999/9999", the line's 9999 bundles and pieces, a 5-figure weight and tag number.
// No two texts touch, nor a text and a rule, and none runs past its tag. A long run of
// 9,999-piece lines on style 14, whose bundles count past 100, keeps its row of bundle and
// cut length apart on every tag.
#include "tags/tagletters_fixture.h"

#include "barlist/missingdim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>

namespace tlv::test {
namespace {

// The white between two texts, or a text and a rule: a dot at 300 dpi; a text keeps 0.02 inch
// inside its tag's edge.
constexpr double textwhite = 5;
constexpr double edgemargin = 0.02 * 1440;

// The job: every size from #3 to #18 (soft metric 10 to 57), marks of 8 characters with wide
// letters, straight bars of 60-00 and bent ones of two- and three-digit feet.
struct longjob {
    listheader header;
    symbolfitrelease release;
    std::vector<barline> lines;
};

longjob longjobof(bool metric) {
    longjob j;
    j.header.matcode = "B";
    if (metric) {
        j.header.jobnumber = "M2291";
        j.header.jobname = "NORTHGATES WATER TREATMENT";
        j.header.customer = "BRISCOMBE & TARRANT STEEL";
        j.header.lenim = "M";
        j.release = {"M2291-1", "CLARIFIER WALLS AND BASE SLABS", "S"};
    } else {
        j.header.jobnumber = "Q4417";
        j.header.jobname = "CEDAR RIDGE MEDICAL CENTER";
        j.header.customer = "HALVORSEN & PRICES CONCRETE";
        j.release = {"Q4417-1", "PODIUM SLABS BEAMS AND COLUMNS", ""};
    }
    auto size = [metric](int n) -> const char* {
        switch (n) {
        case 3: return metric ? "10" : "3";
        case 4: return metric ? "13" : "4";
        case 5: return metric ? "16" : "5";
        case 6: return metric ? "19" : "6";
        case 8: return metric ? "25" : "8";
        case 10: return metric ? "32" : "10";
        case 11: return metric ? "36" : "11";
        case 14: return metric ? "43" : "14";
        default: return metric ? "57" : "18";
        }
    };
    // Each dimension (dim number, quarter inches, millimetres): A 1, B 2, C 3, D 4, E 5, G 7, R 12.
    using dim = std::tuple<int, std::int32_t, std::int32_t>;
    auto d = [metric](std::initializer_list<dim> given) {
        std::vector<std::pair<int, std::int32_t>> out;
        for (const auto& [n, q, mm] : given) out.emplace_back(n, metric ? mm : q);
        return out;
    };
    auto len = [metric](std::int32_t quarters, std::int32_t mm) { return metric ? mm : quarters; };
    const symbolfitunits units(metric, metric ? "S" : "");
    j.lines = {barline{},
               symbolfitbar(1, size(18), "", "WM18ST01", {}, len(2880, 18000)),
               symbolfitbar(1, size(3), "T1", "WM03T102",
                            d({{1, 18, 95}, {2, 72, 460}, {3, 96, 610}, {4, 72, 460}, {5, 96, 610}, {7, 18, 95}})),
               symbolfitbar(1, size(10), "2", "WM10B203", d({{1, 2840, 18000}, {2, 72, 450}, {7, 40, 250}})),
               symbolfitbar(1, size(14), "17", "WM14B704", d({{2, 2160, 13700}, {3, 72, 460}, {4, 60, 380}})),
               symbolfitbar(1, size(11), "9", "WM11A905", d({{2, 1920, 12000}, {12, 1440, 9000}})),
               symbolfitbar(1, size(5), "SP", "WM05SP06", d({{2, 96, 600}, {3, 24, 150}, {4, 4800, 100}})),
               symbolfitbar(1, size(8), "32", "WM08B307",
                            d({{1, 48, 300}, {2, 336, 2000}, {3, 240, 1500}, {4, 120, 1000}, {12, 288, 2000}})),
               symbolfitbar(1, size(6), "T3", "WM06T308", d({{9, 192, 1200}, {7, 48, 300}, {11, 48, 300}})),
               symbolfitbar(1, size(4), "", "WM04ST09", {}, len(3, 10)),
               // A rectangular spiral of every letter: eleven dimensions, 300 feet and more.
               symbolfitbar(1, size(5), "SPR", "WM05SR10",
                            d({{1, 48, 2}, {2, 240, 10}, {3, 192, 150}, {4, 120, 5}, {5, 60, 100}, {6, 36, 2},
                               {7, 48, 150}, {8, 40, 2}, {9, 50, 50}, {10, 100, 300}, {11, 600, 300}}))};
    return j;
}

// The texts a bend picture sets beside its legs (a spiral's turns over its lines too) and the
// "NO BAR CODE" in a symbol's place: where they stand against the symbol and the tag's other
// texts is the picture's and the symbol's placement, checked with the symbols.
std::function<bool(const print_item&)> picturelabel(const std::vector<const symbolfitdrawntag*>& tags) {
    std::vector<std::string> texts;
    for (const symbolfitdrawntag* t : tags) texts.insert(texts.end(), t->picturetexts.begin(), t->picturetexts.end());
    return [texts](const print_item& it) {
        if (it.kind != item_kind::text) return false;
        const std::string t = trimvalue(it.text);
        const std::string value = t.size() > 2 && t[1] == '=' ? trimvalue(t.substr(2)) : t;
        return t.rfind("TYPE ", 0) == 0 || t.find("TURNS") != std::string::npos || t.find("X TRN") == 0 ||
               t == "NO BAR CODE" || std::find(texts.begin(), texts.end(), value) != texts.end();
    };
}

// Every fault of a page's texts: two texts that meet or touch, a text a rule crosses or
// touches, a text past its tag's edge.
std::vector<std::string> textclear_faults(const print_page& page, const std::vector<page_box>& areas,
                                          const std::vector<const symbolfitdrawntag*>& tags) {
    const auto label = picturelabel(tags);
    const text_fault_skip skip = [label](const print_item& text, const print_item& other) {
        return label(text) || label(other);
    };
    std::vector<std::string> faults = text_faults(page, skip);
    print_page own = page;
    own.items.erase(std::remove_if(own.items.begin(), own.items.end(), label), own.items.end());
    for (const std::vector<std::string>& more :
         {touching_text_faults(page, textwhite, skip), edge_text_faults(own, areas, edgemargin)})
        faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

class tagtextsclear : public tagsymbolfit, public ::testing::WithParamInterface<symbolstyle> {};

TEST_P(tagtextsclear, TextsStandClearAtTheLongestValuesTheirFieldsHold) {
    const symbolstyle& s = GetParam();
    // Style 14 in each of its three arrangements (line 264 blank, 2 and 3).
    std::vector<std::pair<bool, std::string>> runs;
    for (const bool metric : {false, true})
        for (const char* arrangement : {"", "2", "3"})
            if (s.style == 14 || !*arrangement) runs.emplace_back(metric, arrangement);
    for (const auto& [metric, arrangement] : runs) {
        SCOPED_TRACE(std::string(metric ? "metric job" : "imperial job") + ", line 264 \"" + arrangement + "\"");
        freshrun();
        choose(s.style, {{264, arrangement}});
        const longjob job = longjobof(metric);
        for (std::size_t i = 1; i < job.lines.size(); ++i)
            ASSERT_FALSE(lacksbenddimension(job.lines[i])) << "line " << i << " lacks a bend dimension";
        longestfields longest(drawn);
        install_tagpass_drawer(&longest);
        symbolfitnotingdialogs notes(dialogs);
        install_dialogs(&notes);
        // The characters the run asks for styles 22, 25 and 27, as wide as letters come.
        printrun(job.lines, job.header, job.release, {}, [&](tagrun& r) {
            if (s.style == 22 || s.style == 25) r.tagchars = "WMW";
            if (s.style == 27) r.tagchars = "WMWM";
        });
        install_dialogs(&dialogs);
        install_tagpass_drawer(&drawn);
        for (std::size_t i = 1; i < job.lines.size(); ++i)
            EXPECT_TRUE(std::any_of(drawn.tags.begin(), drawn.tags.end(), [&](const symbolfitdrawntag& t) {
                return trimvalue(tagfield(t.fields, 5)) == trimvalue(job.lines[i].mark);
            })) << "no tag of line " << i;
        for (std::size_t d = 0; d < previews.size(); ++d)
            for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
                const print_page& page = previews[d].pages[p];
                std::vector<const symbolfitdrawntag*> onpage;
                std::string who;
                for (const symbolfitdrawntag& t : drawn.tags)
                    if (t.document == d && t.page == p) {
                        onpage.push_back(&t);
                        who += " " + trimvalue(tagfield(t.fields, 5));
                    }
                for (const std::string& fault : textclear_faults(page, tagareas(page, s.style), onpage))
                    ADD_FAILURE() << "tag" << who << ": " << fault;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagtextsclear, ::testing::ValuesIn(pagestyles()), symbolstylename);

// A long run on style 14 of two lines of 9,999 pieces, on a job of domestic bars (its lower
// copy's bundles end in " DOM"): a type 2 #6 cut 40-10 in 209 bundles of 48 pieces (49 would
// weigh more than the 3,000 lb a bundle), the last of 15, and a straight #3 in 50 of 200. On
// every tag, in each arrangement of line 264 and in both units, the bundle "k/n" (from 100
// on "100/209") stands clear of the mark before it and of the cut length and weight after it.
struct longrun {
    const char* name;
    const char* line264;
    bool metric;
};

void PrintTo(const longrun& r, std::ostream* os) { *os << r.name; }

class tagstyle14longrun : public tagsymbolfit, public ::testing::WithParamInterface<longrun> {};

TEST_P(tagstyle14longrun, BundlesOfALongRunStandClearOfTheCutLength) {
    const longrun& c = GetParam();
    choose(14, {{264, c.line264}});
    listheader h;
    h.matcode = "B";
    h.mtr = "D";
    h.jobnumber = c.metric ? "M2291" : "Q4417";
    if (c.metric) h.lenim = "M";
    std::vector<barline> lines;
    {
        const symbolfitunits units(c.metric, c.metric ? "S" : "");
        auto len = [&](std::int32_t quarters, std::int32_t mm) { return c.metric ? mm : quarters; };
        lines = {barline{},
                 symbolfitbar(9999, c.metric ? "19" : "6", "2", "22B207HN",
                              {{1, len(1868, 11890)}, {2, len(72, 460)}, {7, len(36, 230)}}),
                 symbolfitbar(9999, c.metric ? "10" : "3", "", "10ST01HN", {}, len(960, 6000))};
    }
    symbolfitnotingdialogs notes(dialogs);
    install_dialogs(&notes);
    printrun(lines, h, {c.metric ? "M2291-1" : "Q4417-1", "PODIUM SLABS", c.metric ? "S" : ""});
    install_dialogs(&dialogs);
    std::vector<std::int32_t> bent;
    for (const symbolfitdrawntag& t : drawn.tags)
        if (trimvalue(tagfield(t.fields, 5)) == "22B207HN") bent.push_back(to_int32(val(tagfield(t.fields, 2))));
    if (!c.metric) {
        EXPECT_EQ(trimvalue(tagfield(drawn.tags.front().fields, 38)), "40-10") << "the issue's cut length";
        ASSERT_EQ(bent.size(), 209u);
        EXPECT_EQ(bent.front(), 48);
        EXPECT_EQ(bent.back(), 15);
    }
    EXPECT_GE(bent.size(), 100u) << "a run whose bundles count past 100";
    EXPECT_EQ(drawn.tags.size(), bent.size() + 50);
    for (std::size_t d = 0; d < previews.size(); ++d)
        for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
            const print_page& page = previews[d].pages[p];
            std::vector<const symbolfitdrawntag*> onpage;
            std::string who;
            for (const symbolfitdrawntag& t : drawn.tags)
                if (t.document == d && t.page == p) {
                    onpage.push_back(&t);
                    who += " " + trimvalue(tagfield(t.fields, 5)) + tagfield(t.fields, 40);
                }
            for (const std::string& fault : textclear_faults(page, tagareas(page, 14), onpage))
                ADD_FAILURE() << "tag" << who << ": " << fault;
        }
}

INSTANTIATE_TEST_SUITE_P(arrangements, tagstyle14longrun,
                         ::testing::Values(longrun{"Standard", "", false}, longrun{"Plain", "2", false},
                                           longrun{"LargeFigures", "3", false}, longrun{"StandardMetric", "", true}),
                         [](const ::testing::TestParamInfo<longrun>& i) { return std::string(i.param.name); });

} // namespace
} // namespace tlv::test
