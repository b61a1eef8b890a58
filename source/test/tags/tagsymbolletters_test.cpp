// Every bend type of the leg tables with every letter it takes given, on every style that
// prints a PDF417 symbol, in an imperial and a metric job, as a fresh installation prints them.
// The symbol is placed by everything the tag draws, the picture's values, words and type label
// included: every symbol stands inside its tag and 0.04 inch clear of its texts, rules and
// pictures, no label of the picture lies over another text or is crossed by a rule, and every
// symbol reads back from the printed page at 203 dpi (the area round each symbol rendered from
// the PDF, whatever else is printed there). A record the style has no room for prints NO BAR
// CODE and the run names its line.
#include "tags/tagsymbolfit_fixture.h"

#include "barlist/bendletters.h"
#include "common/files.h"
#include "pictures/bendshape.h"
#include "tags/tagrecord_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>
#include <tuple>

namespace tlv::test {
namespace {

// Answers every box OK: the bar-list screen's questions on a line (a detailer keeps the line).
class letterquietdialogs : public dialogs {
  public:
    int message(std::string_view, int, std::string_view) override { return vbOK; }
    std::string input(std::string_view, std::string_view, std::string_view initial,
                      bool*) override {
        return std::string(initial);
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override {
        return "";
    }
    std::string save_file(std::string_view, std::string_view, std::string_view) override {
        return "";
    }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
};

constexpr std::string_view barletters = "ABCDEFGJOHKR"; // a bar line's dim[1..12]

// The lengths a detailer gives a truss and its kind (quarter inches, A to R as above): A 1-0,
// B 4-0, C 1-3, D 8-0, E 1-3, F 4-0, G 1-0, J 0-6, O 1-6, H 1-0, K 0-9, R 2-0.
constexpr std::array<long, 12> trusslengths = {48, 192, 60, 384, 60, 192, 48, 24, 72, 48, 36, 96};

bool spiral(const std::string& type) {
    return type == "SP" || type == "SPS" || type == "T99";
}

// A line of the type with the given letters of the lengths (millimetres of the quarter inches
// in a metric job), its lengths as the bar-list screen works them out. A spiral is one a shop
// bends: 2-0 across, a pitch of 6", 10 turns (its D is its turns: 48 a turn in quarter inches,
// a count in metric).
barline letterline(const std::string& type, std::string_view letters, bool metric, const char* size,
                   const std::string& mark) {
    barline l{};
    l.qty = 9;
    l.szgr = size;
    l.typ = type;
    l.mark = mark;
    for (std::size_t i = 0; i < barletters.size(); ++i) {
        if (letters.find(barletters[i]) == std::string_view::npos) continue;
        long v = trusslengths[i];
        if (spiral(type) && barletters[i] == 'B') v = 96;
        if (spiral(type) && barletters[i] == 'C') v = 24;
        l.dim[static_cast<int>(i) + 1] =
            static_cast<std::int32_t>(metric ? std::lround(v * 6.35) : v);
        if (spiral(type) && barletters[i] == 'D')
            l.dim[static_cast<int>(i) + 1] = metric ? 10 : 480;
        // The spiral described by its turns: A, B, D, F and H are turns, 48 a turn in quarter
        // inches, a count in metric.
        if (type == "SPR" &&
            std::string_view("ABDFH").find(barletters[i]) != std::string_view::npos)
            l.dim[static_cast<int>(i) + 1] =
                metric ? (barletters[i] == 'D' ? 6 : 1) : (barletters[i] == 'D' ? 288 : 48);
    }
    bool bad = false;
    calctagcutlen(l, bad, false, 0);
    l.cutlen = l.cutlen ? l.cutlen : l.taglen;
    return l;
}

// The texts a tag's bend picture prints: its values, its type label, its coupler and fixed
// words, the lines of its dimension list ("A= 1-0") and of a spiral's turns.
bool islabelofvalues(const print_item& it, const std::set<std::string>& values) {
    if (it.kind != item_kind::text) return false;
    const std::string t = trimvalue(it.text);
    if (values.count(t) || t.rfind("TYPE ", 0) == 0 || t.find("TURNS") != std::string::npos)
        return true;
    if (t.size() >= 2 && t[0] >= 'A' && t[0] <= 'Z' && t[1] == '=') return true;
    for (const char* word : {"TERM", "COUPLER", "NATIONAL", "THREADED", "STANDARD", "POSITION",
                             "FEMALE", "HOOKS", "ARCS"})
        if (t.find(word) != std::string::npos) return true;
    return false;
}

// The styles that print a PDF417 symbol of the bar's record.
std::vector<symbolstyle> letterstyles() {
    std::vector<symbolstyle> out;
    for (const symbolstyle& s : symbolstyles())
        if (s.records) out.push_back(s);
    return out;
}

class tagsymbolletterrun : public tagsymbolfit {
  protected:
    // Every bend type of the leg tables with the letters it takes, at two sizes by turns; and the
    // truss of a shop's probe with every letter from A to K and O given.
    static std::vector<barline> everyletterlines(bool metric) {
        const symbolfitunits units(metric, metric ? "H" : "");
        recordunits(metric);
        letterquietdialogs quiet;
        ::tlv::dialogs& before = ui();
        install_dialogs(&quiet);
        std::vector<barline> lines{barline{}};
        lines.push_back(letterline("3", "ABCDEFGJOHK", metric, metric ? "15M" : "5", "TRUSS-AO"));
        for (const std::string& type : tabletypes()) {
            if (type == "STR") continue;
            const char* size = lines.size() % 2 ? (metric ? "15M" : "5") : (metric ? "25M" : "8");
            std::string mark = "L" + std::to_string(lines.size()) + type;
            barline l = letterline(type, bendtypedimletters(type), metric, size, mark.substr(0, 8));
            if (l.taglen > 0) lines.push_back(l); // a length that cannot be worked out gets no tag
        }
        install_dialogs(&before);
        return lines;
    }

    // The run of the lines on the style and the job's units, and every page of it checked: every
    // symbol inside its tag and clear of what it prints, the picture's labels clear of the tag's
    // other texts and its rules, every symbol read back at 203 dpi as a 203-dpi printer prints it
    // (no smoothing), a line the run names printing NO BAR CODE; `parms` as choose's.
    void checkrun(int style, bool metric, const std::vector<barline>& lines,
                  const parmsset& parms = {}) {
        choose(style, parms);
        const std::vector<std::string> notes = printrunnoting(lines, metric);
        EXPECT_EQ(dialogs.remaining(), 0u);
        // A tag for each line (a heavy line's bundles a tag each).
        std::set<std::string> tagged;
        for (const symbolfitdrawntag& t : drawn.tags)
            tagged.insert(trimvalue(tagfield(t.fields, 5)));
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(tagged.count(trimvalue(lines[i].mark))) << trimvalue(lines[i].mark);

        // The marks of the lines the run names as printing NO BAR CODE.
        std::set<std::string> named;
        for (const std::string& n : notes) {
            const std::size_t at = n.find(", mark "), end = n.find(')', at);
            ASSERT_NE(at, std::string::npos) << n;
            named.insert(n.substr(at + 7, end - at - 7));
        }

        for (std::size_t d = 0; d < previews.size(); ++d) {
            const std::vector<std::vector<std::string>> read =
                symbol_reader_available()
                    ? decode_printed_symbols(previews[d].pages, symbol_format::pdf417,
                                             previews[d].pdf, 203, false)
                    : std::vector<std::vector<std::string>>(previews[d].pages.size());
            for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
                const print_page& page = previews[d].pages[p];
                std::string who;
                std::set<std::string> values;
                std::vector<std::string> built;
                bool dueanote = false;
                for (const symbolfitdrawntag& t : drawn.tags) {
                    if (t.document != d || t.page != p) continue;
                    const std::string mark = trimvalue(tagfield(t.fields, 5));
                    who += " " + mark;
                    values.insert(t.picturetexts.begin(), t.picturetexts.end());
                    if (named.count(mark)) {
                        dueanote = true;
                        continue;
                    }
                    for (const std::string& r : t.records)
                        if (!r.empty()) built.push_back(r);
                }
                SCOPED_TRACE("the page of" + who);
                for (const std::string& fault :
                     clearance_faults(page, tagareas(page, style), symbolclearance))
                    ADD_FAILURE() << fault;
                // The picture's labels clear of the tag's other texts and of its rules (the
                // picture's own values and dots among themselves are its placement's, which its
                // tests check).
                const text_fault_skip unlabelled = [&](const print_item& a, const print_item& b) {
                    const bool dot = b.kind == item_kind::rectangle &&
                                     std::abs(b.x2 - b.x1) <= 60 && std::abs(b.y2 - b.y1) <= 60;
                    return dot || islabelofvalues(a, values) == islabelofvalues(b, values);
                };
                for (const std::string& fault : text_faults(page, unlabelled))
                    ADD_FAILURE() << fault;
                if (dueanote) {
                    EXPECT_TRUE(std::any_of(page.items.begin(), page.items.end(),
                                            [](const print_item& it) {
                                                return it.kind == item_kind::text &&
                                                       trimvalue(it.text) == "NO BAR CODE";
                                            }))
                        << "a line the run names prints NO BAR CODE";
                }
                if (!symbol_reader_available()) continue;
                std::vector<std::string> got = read[p];
                std::sort(got.begin(), got.end());
                std::sort(built.begin(), built.end());
                EXPECT_EQ(got, built);
            }
        }
    }
};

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
