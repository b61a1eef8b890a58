// Tags as a fresh installation prints them: drive C: holds the installation the program's own
// writer lays down on a first start, only the tag style (preference line 7) is chosen, and a bar
// list of bent and straight bars runs through the real tag passes to PDF, the alignment
// question answered as it is asked. For every style that draws a PDF417 or QR symbol, with and
// without the job tracker and the straight bars' symbols, every symbol on each page rendered
// at 300 dpi decodes from the whole page as printed to exactly the bytes built; no symbol comes
// within 0.04 inch of a text or a rule, and nothing runs past its tag's edge.
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tlv::test {
namespace {

constexpr double clearance = symbolclearance;

// The bar list a shop prints first: a hooked bar, a three-bend stirrup, a straight bar and
// a second hooked bar of another size, for a customer whose name fills its field.
std::vector<barline> firstdaylines() {
    return {barline{},
            symbolfitbar(12, "5", "1", "H501", {{1, 480}, {7, 40}}),           // A 10-0, G 10"
            symbolfitbar(24, "4", "T1", "S401", {{1, 72}, {2, 96}, {3, 72}}),  // A 1-6, B 2-0, C 1-6
            symbolfitbar(8, "6", "", "S601", {}, 960),                        // 20-00
            symbolfitbar(6, "6", "1", "H602", {{1, 720}, {7, 48}})};           // A 15-0, G 1-0
}
listheader firstdayheader() {
    listheader h;
    h.customer = "RIVERSIDE CONCRETE SUPPLY"; // its 25 characters
    h.jobname = "NORTH HALL PARKING DECK";
    return h;
}

// The layout check itself: what it names on a small page of one tag.
TEST(layoutfaults, NamesSymbolsOverTextsAndItemsPastTheTagsEdge) {
    fake_printers printers;
    auto page = [](std::function<void(printdoc&)> draw) {
        printdoc d;
        d.startdoc();
        d.set_fontname("Arial");
        d.set_fontsize(12);
        draw(d);
        return d.pages().front();
    };
    const std::string grid = "101\n010";
    const page_box tag{0, 0, 5040, 11520};
    struct row {
        const char* what;
        std::function<void(printdoc&)> draw;
        std::size_t faults;
    } rows[] = {
        {"a symbol beside a text",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(0);
             d.text("JOB 1234");
             d.drawbars(grid, 2000, 0, 3000, 500);
         },
         0},
        {"a symbol over a text",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(100);
             d.text("JOB 1234");
             d.drawbars(grid, 500, 0, 1500, 500);
         },
         1},
        {"trailing blanks reach under the symbol",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(0);
             d.text("JOB          ");
             d.drawbars(grid, 900, 0, 1500, 500);
         },
         0},
        {"a text past the right edge",
         [&](printdoc& d) {
             d.set_currentx(4500);
             d.set_currenty(0);
             d.text("12490");
         },
         1},
        {"a symbol past the bottom edge",
         [&](printdoc& d) { d.drawbars(grid, 0, 11000, 1000, 11600); }, 1},
        {"a text turned up runs above the top",
         [&](printdoc& d) {
             d.set_textangle(900);
             d.set_currentx(1000);
             d.set_currenty(300);
             d.text("FIRM NAME");
         },
         1},
        {"two symbols over each other",
         [&](printdoc& d) {
             d.drawbars(grid, 0, 0, 1000, 500);
             d.drawbars(grid, 900, 400, 1900, 900);
         },
         1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<std::string> faults = layout_faults(page(r.draw), tag);
        EXPECT_EQ(faults.size(), r.faults) << (faults.empty() ? "" : faults.front());
    }
}

// The clearance check: how near a symbol may come to a text or a rule, and whose tag an item
// is measured against on a sheet of several.
TEST(clearancefaults, NamesSymbolsNearTextsOrRulesAndItemsPastTheirOwnTag) {
    fake_printers printers;
    const std::string grid = "101\n010";
    const std::vector<page_box> one{{0, 0, 5040, 11520}};
    const std::vector<page_box> two{{0, 0, 5040, 5760}, {0, 5760, 5040, 11520}};
    struct row {
        const char* what;
        std::function<void(printdoc&)> draw;
        const std::vector<page_box>& tags;
        std::size_t faults;
    } rows[] = {
        {"a symbol 0.05 inch right of a text",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(0);
             d.text("JOB");
             const double end = print_text_width("JOB", "Arial", 12, false, false);
             d.drawbars(grid, end + 72, 0, end + 1072, 500);
         },
         one, 0},
        {"a symbol 0.03 inch right of a text",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(0);
             d.text("JOB");
             const double end = print_text_width("JOB", "Arial", 12, false, false);
             d.drawbars(grid, end + 43, 0, end + 1043, 500);
         },
         one, 1},
        {"a symbol 0.02 inch under a rule", [&](printdoc& d) {
             d.drawline(0, 1000, 5040, 1000);
             d.drawbars(grid, 500, 1040, 1500, 1500);
         },
         one, 1},
        {"a symbol well inside a ruled cell", [&](printdoc& d) {
             d.drawrectangle(100, 100, 3000, 3000);
             d.drawbars(grid, 500, 500, 1500, 1500);
         },
         one, 0},
        {"a symbol touching its cell's side", [&](printdoc& d) {
             d.drawrectangle(100, 100, 3000, 3000);
             d.drawbars(grid, 110, 500, 1500, 1500);
         },
         one, 1},
        {"a text of the second tag within its own tag", [&](printdoc& d) {
             d.set_currentx(100);
             d.set_currenty(6000);
             d.text("TAG 2");
         },
         two, 0},
        {"a symbol of the first tag running into the second", [&](printdoc& d) {
             d.drawbars(grid, 100, 4000, 1100, 6000);
         },
         two, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        printdoc d;
        d.startdoc();
        d.set_fontname("Arial");
        d.set_fontsize(12);
        r.draw(d);
        const std::vector<std::string> faults = clearance_faults(d.pages().front(), r.tags, clearance);
        EXPECT_EQ(faults.size(), r.faults) << (faults.empty() ? "" : faults.front());
    }
}

struct pagecase {
    bool tracker;
    bool straightcodes; // preference line 328 Y: straight bars get a symbol
};

class tagsymbolfitstyles : public tagsymbolfit, public ::testing::WithParamInterface<symbolstyle> {};

// The four runs of a style, one after the other in one session: the job tracker off and on,
// line 328 blank and Y.
TEST_P(tagsymbolfitstyles, EverySymbolOnThePageScansAsPrintedAndClearsItsTexts) {
    const symbolstyle& s = GetParam();
    for (const pagecase c : {pagecase{false, false}, pagecase{true, false}, pagecase{false, true},
                             pagecase{true, true}}) {
        SCOPED_TRACE(std::string(c.tracker ? "with" : "without") + " the job tracker, line 328 " +
                     (c.straightcodes ? "Y" : "blank"));
        parmsset lines;
        if (c.tracker) lines.emplace_back(480, "JTMUSING");
        if (c.straightcodes) lines.emplace_back(328, "Y");
        freshrun();
        choose(s.style, lines);
        ASSERT_EQ(cfg.jobtrackerused, c.tracker);
        printrun(firstdaylines(), firstdayheader());
        checkpages(s, c.tracker);
    }
}

// A tag that should carry a record and has none (a hoop whose lap takes its arc past a full
// turn) prints "NO BAR CODE" in the symbol's place, once on each tag, clear of the tag's other
// texts and inside the tag; no symbol is drawn, and the run names the line once.
TEST_P(tagsymbolfitstyles, NoBarCodeStandsClearInTheSymbolsPlace) {
    const symbolstyle& s = GetParam();
    freshrun();
    choose(s.style);
    const std::vector<barline> lines = {barline{},
                                        symbolfitbar(12, "5", "T3", "HOOP1", {{9, 96}, {11, 24}}),  // O 2-0, K 6"
                                        symbolfitbar(12, "5", "T3", "HOOP2", {{9, 144}, {11, 24}})}; // O 3-0, K 6"
    printrun(lines, firstdayheader(), {},
             {"Line 1 (bend type T3, mark HOOP1) bends an arc past a full turn",
              "Line 2 (bend type T3, mark HOOP2) bends an arc past a full turn"});
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_EQ(drawn.tags.size(), 2u);

    int said = 0;
    for (const shownpreview& shown : previews)
        for (const print_page& page : shown.pages) {
            const std::vector<page_box> areas = tagareas(page, s.style);
            std::vector<std::pair<page_box, std::string>> texts;
            std::vector<page_box> notes;
            for (const print_item& it : page.items) {
                EXPECT_NE(it.kind, item_kind::bars) << "a symbol without a record";
                if (it.kind != item_kind::text) continue;
                const auto box = ink_box(it);
                if (!box) continue;
                if (it.text == "NO BAR CODE") notes.push_back(*box);
                else texts.push_back({*box, it.text});
            }
            for (const page_box& note : notes) {
                ++said;
                bool inside = false;
                for (const page_box& area : areas) inside = inside || note.inside(area);
                EXPECT_TRUE(inside) << "NO BAR CODE past its tag";
                for (const auto& [box, text] : texts) EXPECT_FALSE(note.meets(box)) << "NO BAR CODE over \"" << text << "\"";
            }
        }
    EXPECT_EQ(said, 2) << "once on each tag";
}

// Draws every tag with its symbol, as if its line lacked no dimension: where the symbol of a
// withheld record would have stood.
class symbolanyway : public tagdrawer {
  public:
    explicit symbolanyway(tagdrawer& inner) : inner_(inner) {}
    void drawtag(const tagfieldarray& f, const bendfieldset& set, bool newtag) override {
        barcodewithheld.lacksdimension = false;
        inner_.drawtag(f, set, newtag);
    }

  private:
    tagdrawer& inner_;
};

// A crank (type 19) typed without its H has a record, but the run withholds it: "NO BAR CODE"
// stands inside the box that record's symbol fills, inside the tag, on an imperial and a
// metric job alike (the turned symbol of styles 14 and 25 is narrower than the text).
TEST_P(tagsymbolfitstyles, NoBarCodeOfALineLackingADimensionStandsInsideItsSymbolsBox) {
    const symbolstyle& s = GetParam();
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        std::vector<barline> lines;
        {
            const symbolfitunits units(metric, metric ? "H" : "");
            auto len = [metric](std::int32_t quarters) { return metric ? quarters * 25 / 4 : quarters; };
            // B, C, D and K of a crank, its H left out.
            lines = {barline{},
                     symbolfitbar(10, metric ? "15M" : "5", "19", "OFFS1",
                                  {{2, len(48)}, {3, len(96)}, {4, len(48)}, {11, len(12)}}),
                     symbolfitbar(6, metric ? "25M" : "8", "19", "OFFS2",
                                  {{2, len(72)}, {3, len(144)}, {4, len(96)}, {11, len(24)}})};
        }
        listheader header = firstdayheader();
        if (metric) header.lenim = "M";
        const symbolfitrelease release{"A1", "FOOTINGS", metric ? "H" : ""};
        auto pagesof = [&](bool withheld) {
            freshrun();
            choose(s.style);
            symbolanyway anyway(drawn);
            if (!withheld) install_tagpass_drawer(&anyway);
            printrun(lines, header, release,
                     withheld ? std::vector<std::string>{"Line 1 (bend type 19, mark OFFS1) lacks a bend dimension",
                                                         "Line 2 (bend type 19, mark OFFS2) lacks a bend dimension"}
                              : std::vector<std::string>{});
            install_tagpass_drawer(&drawn);
            std::vector<print_page> pages;
            for (const shownpreview& shown : previews) pages.insert(pages.end(), shown.pages.begin(), shown.pages.end());
            return pages;
        };
        const std::vector<print_page> withheld = pagesof(true);
        EXPECT_EQ(dialogs.remaining(), 0u);
        const std::vector<print_page> drawnsymbols = pagesof(false);
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(withheld.size(), drawnsymbols.size());
        int said = 0;
        for (std::size_t p = 0; p < withheld.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            std::vector<page_box> symbols;
            for (const print_item& it : drawnsymbols[p].items)
                if (it.kind == item_kind::bars) symbols.push_back(*item_box(it));
            const std::vector<page_box> areas = tagareas(withheld[p], s.style);
            for (const print_item& it : withheld[p].items) {
                EXPECT_NE(it.kind, item_kind::bars) << "a symbol of a withheld record";
                if (it.kind != item_kind::text || it.text != "NO BAR CODE") continue;
                ++said;
                const page_box note = *ink_box(it);
                EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const page_box& a) { return note.inside(a); }))
                    << "NO BAR CODE past its tag";
                EXPECT_TRUE(std::any_of(symbols.begin(), symbols.end(), [&](const page_box& b) { return note.inside(b); }))
                    << "NO BAR CODE [" << note.x1 << "," << note.y1 << " - " << note.x2 << "," << note.y2
                    << "] outside the symbol's box";
            }
        }
        EXPECT_EQ(said, 2) << "once on each tag";
    }
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymbolfitstyles, ::testing::ValuesIn(symbolstyles()), symbolstylename);

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

// Two tag runs in one session, in either order: a sheet style and a style of a tag a page, a
// paired style and a single one. The second prints its tags, each on its own page or slot,
// with their symbols, as a first run would.
TEST_F(tagsymbolfit, ASecondRunInTheSessionPrintsItsTagsAndSymbols) {
    auto style = [](int n) {
        return *std::find_if(symbolstyles().begin(), symbolstyles().end(),
                             [n](const symbolstyle& s) { return s.style == n; });
    };
    for (const auto& [a, b] : {std::pair{38, 29}, std::pair{32, 13}, std::pair{24, 41}})
        for (const auto& [first, second] : {std::pair{style(a), style(b)}, std::pair{style(b), style(a)}}) {
            SCOPED_TRACE("style " + std::to_string(first.style) + ", then style " + std::to_string(second.style));
            freshrun();
            choose(first.style, {{480, "JTMUSING"}});
            printrun(firstdaylines(), firstdayheader());
            freshrun();
            choose(second.style, {{480, "JTMUSING"}});
            printrun(firstdaylines(), firstdayheader());
            checkpages(second, true);
        }
}

} // namespace
} // namespace tlv::test
