// Tags of a shop's own list, as its office prints them: three sizes, bent and straight, a spiral
// and a rectangular spiral among the bends, notes of 29 and 30 characters, a release's material
// usage that fills its field, a grade of four characters, marks of eight wide characters and a
// straight line of 10,001 pieces, in an imperial and a metric job. On every style that draws on
// the page every text stands whole inside its tag, over no other text and no stroke of a
// picture, and a tag without its symbol is named by the run.
#include "tags/tagletters_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tlv::test {
namespace {

// Lengths of the shop's list (quarter inches, A to R): A 3-7 1/2, B 12-11 3/4, C 9-9, D 18-4 1/4,
// E 2-8 1/2, F 11-1, G 1-10 3/4, J 0-7 1/4, O 4-4, H 1-11, K 0-8 1/2, R 1-6.
constexpr std::array<long, 12> shoplengths = {174, 623, 468, 881, 130, 532,
                                              91,  29,  208, 92,  34,  72};

std::vector<barline> shoplist(bool metric) {
    const symbolfitunits units(metric, metric ? "H" : "");
    recordunits(metric);
    letterquietdialogs quiet;
    ::tlv::dialogs& before = ui();
    install_dialogs(&quiet);
    const char* sizes[3] = {metric ? "10M" : "4", metric ? "20M" : "6", metric ? "30M" : "11"};
    const char* notes[3] = {"HOOK INTO WALL DOWELS GRID W12", "SEE WALL ELEV 4 ON DWG S-301M", ""};
    std::vector<barline> lines{barline{}};
    int n = 0;
    for (const char* type : {"2", "4", "17", "T1", "S1", "11", "3", "B8", "B10", "SP", "SPR"}) {
        for (int s = 0; s < 3; ++s) {
            ++n;
            std::string mark = "W" + std::to_string(n);
            while (mark.size() < 8)
                mark += mark.size() % 2 ? 'M' : 'W';
            barline l =
                letterline(type, bendtypedimletters(type), metric, sizes[s], mark, shoplengths);
            const auto tagged = [&] { return l.taglen > 0 && l.taglen < (metric ? 30000 : 4800); };
            if (!tagged()) l = letterline(type, bendtypedimletters(type), metric, sizes[s], mark);
            if (!tagged()) continue;
            l.qty = 12 + 7 * s;
            l.comment = notes[(n - 1) % 3];
            lines.push_back(l);
        }
    }
    // Straight lines, the tags a shop prints most, their notes beside the picture of a bar.
    for (int s = 0; s < 3; ++s) {
        ++n;
        barline l = symbolfitbar(s == 0 ? 10001 : 40, sizes[s], "",
                                 s == 0 ? "MWMWMWM1" : "STRAIGHT", {}, metric ? 12190 : 480);
        l.comment = notes[s];
        lines.push_back(l);
    }
    install_dialogs(&before);
    return lines;
}

// The styles the office prints on, first those whose texts were seen cut or overlapping.
std::vector<int> shopstyles() {
    std::vector<int> out;
    for (const int style : {40, 10, 17, 39, 31, 106, 2,  7, 13, 23,  29,  14, 25, 1,  16,
                            19, 32, 33, 37, 24, 38,  41, 8, 6,  104, 105, 3,  4,  36, 42})
        if (tagstyleavailable(style)) out.push_back(style);
    return out;
}

using shopcase = std::tuple<int, bool>;
class tagtextsshoplist : public tagsymbolletterrun,
                         public ::testing::WithParamInterface<shopcase> {};

TEST_P(tagtextsshoplist, EveryTextWholeAndEveryMissingSymbolNamed) {
    const int style = std::get<0>(GetParam());
    const bool metric = std::get<1>(GetParam());
    const std::vector<barline> lines = shoplist(metric);
    choose(style, {{238, "Y"}, {149, "Y"}}); // the notes and bend-angle texts shown
    listheader h;
    h.customer = "HARTWELL MWM CONCRETE LTD";
    h.jobname = "MWMW RIVERSIDE HOSPITAL W";
    h.grade = metric ? "A615" : "A706";
    h.matcode = "B";
    if (metric) h.lenim = "M";
    symbolfitnotingdialogs noting(dialogs);
    install_dialogs(&noting);
    printrun(lines, h,
             {"B2", metric ? "RETAINING WALL STEMS AND KEYSW" : "ELEVATOR PIT WALLS AND MAT WM",
              metric ? "H" : ""},
             {}, [](tagrun& r) { r.tagchars = "WMW"; });
    install_dialogs(&dialogs);
    std::set<std::string> named, unfit;
    for (const auto* list : {&noting.notes, &noting.unfitted})
        for (const std::string& note : *list) {
            const std::size_t at = note.find(", mark "), end = note.find(')', at);
            ASSERT_NE(at, std::string::npos) << note;
            (list == &noting.notes ? named : unfit).insert(note.substr(at + 7, end - at - 7));
        }
    for (std::size_t d = 0; d < previews.size(); ++d)
        for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
            const print_page& page = previews[d].pages[p];
            std::string who;
            std::set<std::string> values;
            bool dueanote = false, anunfit = false;
            for (const symbolfitdrawntag& t : drawn.tags) {
                if (t.document != d || t.page != p) continue;
                const std::string mark = trimvalue(tagfield(t.fields, 5));
                who += " " + mark;
                values.insert(t.picturetexts.begin(), t.picturetexts.end());
                dueanote = dueanote || named.count(mark);
                anunfit = anunfit || unfit.count(mark);
            }
            SCOPED_TRACE("preview " + std::to_string(d) + " page " + std::to_string(p) + " of" +
                         who);
            const std::vector<page_box> areas = tagareas(page, style);
            for (const std::string& fault :
                 text_faults(page, [&](const print_item&a, const print_item&b) {
                     return picturestrokedot(b) ||
                            (islabelofvalues(a, values) && islabelofvalues(b, values));
                 }))
                ADD_FAILURE() << fault;
            for (const std::string& fault : edge_text_faults(page, areas, 0.02 * 1440))
                ADD_FAILURE() << fault;
            for (const std::string& fault : stroke_faults(page, values))
                ADD_FAILURE() << fault;
            for (const std::string& fault : clearance_faults(page, areas, symbolclearance))
                ADD_FAILURE() << fault;
            for (const print_item& it : page.items) {
                if (it.kind != item_kind::text) continue;
                if (trimvalue(it.text) == "NO BAR CODE") {
                    EXPECT_TRUE(dueanote) << "NO BAR CODE unnamed";
                }
                if (!isblank(it.text) && it.fontsize < 4.95) {
                    EXPECT_TRUE(anunfit) << it.text << " unnamed small";
                }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagtextsshoplist,
                         ::testing::Combine(::testing::ValuesIn(shopstyles()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<shopcase>& i) {
                             return "Style" + std::to_string(std::get<0>(i.param)) +
                                    (std::get<1>(i.param) ? "Metric" : "Imperial");
                         });

} // namespace
} // namespace tlv::test
