// The text-report printers: rows and pages of the portrait and the wide printer, form feeds,
// page limits, frames, the load-list symbol, the questions and the printer dialog, and that
// the reports render as PDF files.
#include "printing/printtext.h"

#include "common/colour.h"
#include "common/printsettings.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Writes small report files to a temporary drive, prints them through the portrait and wide report
// calls, and rebuilds rows, frames and symbols from the items left in the shared VSPrinter()
// document. Questions and the printer dialog are answered by expectations queued before each call,
// and finished jobs land in the fake printers. Because the document outlives a call, a test that
// prints several separate reports releases it between them. The last tests also write the document
// as PDF and read the words and pixels back.
constexpr const char* report = "C:\\TALVERN\\SYSTEM\\misc\\TEMP.TXT";

// One printed line: its row (y / 240) and its characters joined in the order printed.
struct printed_line {
    int row = 0;
    // Blanks do not show up here: "TITLE 1" reads back as "TITLE1", so expected texts are written
    // without them.
    std::string text;
    bool operator==(const printed_line&) const = default;
};

// The lines of every page, from the text items of the document.
std::vector<std::vector<printed_line>> printed_pages() {
    std::vector<std::vector<printed_line>> out;
    for (const print_page& p : VSPrinter().pages()) {
        // Keyed by y, so rows come out from top to bottom whatever order they were printed in.
        // Characters join into one line only when their y is exactly equal; the size test keeps
        // the large load-list symbol out.
        std::map<double, std::string> rows;
        for (const print_item& it : p.items)
            if (it.kind == item_kind::text && it.fontsize < 20) rows[it.y1] += it.text;
        std::vector<printed_line> lines;
        for (const auto& [y, t] : rows) lines.push_back({static_cast<int>(y / 240), t});
        out.push_back(lines);
    }
    return out;
}

// The page counts from 0, and at() throws when there is no such page. The pointers lead into the
// document's own items, so they must not be used after release_VSPrinter().
std::vector<const print_item*> items_of(item_kind kind, int page = 0) {
    std::vector<const print_item*> out;
    for (const print_item& it : VSPrinter().pages().at(page).items)
        if (it.kind == kind) out.push_back(&it);
    return out;
}

// n lines "1" .. "n".
std::string numbered_lines(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + "\r\n";
    return s;
}

// Lines first..last as printed from row 3.
std::vector<printed_line> run_of(int first, int last) {
    // Row 3 is the first printed row, at y 720. For example run_of(57, 60) gives rows 3 to 6 with
    // the texts "57" to "60".
    std::vector<printed_line> out;
    for (int i = first; i <= last; ++i) out.push_back({i - first + 3, std::to_string(i)});
    return out;
}

// The first three arguments of printtextreportfile. With draw set, every frames each printed line
// singly, and without it frames are two rows high; first is the first row that may have one. The
// defaults draw nothing.
struct rule_args {
    bool every = false;
    bool draw = false;
    std::int16_t first = 0;
};

// Gives each test its own drive, printers and scripted answers, and fixes the font, since the
// expected positions and sizes depend on it.
class TextReport : public ::testing::Test {
protected:
    TextReport() {
        cfg.printfontname = "Courier";
        cfg.printfontsize = 9.75;
        cfg.parmline168 = false; // printed at once: the document stays to be read
    }
    // The document's own set-up without questions: a fresh document, ended, not previewed.
    void print_file(const std::string& text, std::int16_t pagelimit = 9999, bool marks = false,
                    rule_args rules = {}) {
        // Overwrites the same report file on each call, so it must be written before the print
        // call reads it.
        drive.write_file(report, text);
        printtextreportfile(rules.every, rules.draw, rules.first, false, report, "Report", pagelimit, false, false,
                            marks);
    }
    // Yes to the question and Okay in the printer dialog.
    void answer_yes_and_okay(const std::string& title) {
        // Queues answers for one report only, so it is called again before each further print. The
        // title must match that of the question, or the message expectation does not fit.
        dialogs.expect_message("Click YES below to proceed with:", vbYes, title);
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    }

    temp_drive drive;
    fake_printers printers;
    scripted_dialogs dialogs;
    modal_driver driver;
};

TEST_F(TextReport, SixtyLinesPrintFiftySixThenFour) {
    print_file(numbered_lines(60));
    const auto pages = printed_pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], run_of(1, 56)); // rows 3 to 58: line 56 at 13920, below the depth 13608
    EXPECT_EQ(pages[1], run_of(57, 60));
    EXPECT_EQ(items_of(item_kind::text, 0).back()->y1, 13920);
    EXPECT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.printed_pages(), (std::vector<int>{1, 2}));
    EXPECT_NE(VSPrinter().dump().find("page 1 12240x15840 portrait letter"), std::string::npos);
}

TEST_F(TextReport, FormFeedsBlankLinesAndPageLimit) {
    struct ff_case {
        const char* name;
        std::string text;
        std::int16_t pagelimit;
        std::vector<std::vector<printed_line>> pages;
    };
    const std::vector<ff_case> cases = {
        {"a form-feed line ends the page; blank lines after it start none",
         "A\r\n\f\r\n\r\n\r\nB\r\n",
         9999,
         {{{3, "A"}}, {{3, "B"}}}},
        {"blank lines take rows", "A\r\n\r\n\r\nB\r\n", 9999, {{{3, "A"}, {6, "B"}}}},
        {"a form feed after text makes that line the last of its page",
         "A\r\nB\f\r\nC\r\n",
         9999,
         {{{3, "A"}, {4, "B"}}, {{3, "C"}}}},
        {"a line beginning with a form feed starts the new page with its text",
         "TITLE 1\r\nrow\r\n\fTITLE 2\r\nrow\r\n",
         9999,
         {{{3, "TITLE1"}, {4, "row"}}, {{3, "TITLE2"}, {4, "row"}}}},
        {"a leading form feed on an empty page starts none", "\fTITLE\r\nrow\r\n", 9999, {{{3, "TITLE"}, {4, "row"}}}},
        {"a line of form feeds and blanks ends the page", "A\r\n\f  \f\r\nB\r\n", 9999, {{{3, "A"}}, {{3, "B"}}}},
        {"page limit 1 prints the first page only", numbered_lines(200), 1, {run_of(1, 56)}},
        {"page limit 2 stops at the second form feed", "A\r\n\f\r\nB\r\n\f\r\nC\r\n", 2, {{{3, "A"}}, {{3, "B"}}}},
    };
    for (const ff_case& c : cases) {
        // Without a fresh document the pages of the case before could still be there and be
        // compared with this one.
        release_VSPrinter();
        print_file(c.text, c.pagelimit);
        EXPECT_EQ(printed_pages(), c.pages) << c.name;
    }
}

TEST_F(TextReport, LinesStartAtTheQuarterInchMargin) {
    print_file("EEEE\r\n", 9999, false, {});
    const auto texts = items_of(item_kind::text);
    // Four letters give four items: each character is placed on its own.
    ASSERT_EQ(texts.size(), 4u);
    for (int i = 1; i <= 4; ++i) {
        const print_item& it = *texts[size_t(i - 1)];
        const double width = std::round(print_text_width(it.text, it.fontname, it.fontsize, false, false));
        // The 80 slots have 81 gaps, so centres lie 11520 / 81 = 142.2 twips apart. The first is
        // at 360 + 142.2 = 502.2, and half the rounded width is added because x1 is the
        // character's left edge.
        EXPECT_NEAR(it.x1 + width / 2, 360 + 8 * 1440.0 * i / 81, 0.01) << i; // 80 slots over 8 inches
    }
}

TEST_F(TextReport, FramesFromTheFirstRuleRow) {
    // Every second row from row 4 on, blank rows included.
    print_file("1\r\n2\r\n\r\n4\r\n5\r\n\r\n", 9999, false, {false, true, 4});
    std::vector<std::string> frames;
    // A filled rectangle would add " fill" to its string and so fail the comparison; the frames
    // must be outlines.
    for (const print_item* r : items_of(item_kind::rectangle))
        frames.push_back(std::to_string(int(r->x1)) + "," + std::to_string(int(r->y1)) + "-" +
                         std::to_string(int(r->x2)) + "," + std::to_string(int(r->y2)) + (r->filled ? " fill" : ""));
    // rows 4, 6, 8: 36 twips above the row to 444 below, 78 tenths from the left margin on
    EXPECT_EQ(frames, (std::vector<std::string>{"360,924-11592,1404", "360,1404-11592,1884", "360,1884-11592,2364"}));

    release_VSPrinter();
    // Around every printed line from row 4 on: one line high, 36 above to 204 below.
    print_file("1\r\n2\r\n\r\n4\r\n", 9999, false, {true, true, 4});
    frames.clear();
    for (const print_item* r : items_of(item_kind::rectangle))
        frames.push_back(std::to_string(int(r->y1)) + "-" + std::to_string(int(r->y2)));
    EXPECT_EQ(frames, (std::vector<std::string>{"924-1164", "1404-1644"})); // rows 4 and 6

    release_VSPrinter();
    // The draw flag decides: with it off, asking for a frame on every line draws none.
    print_file("1\r\n2\r\n", 9999, false, {true, false, 0});
    EXPECT_TRUE(items_of(item_kind::rectangle).empty()); // rules off
}

TEST_F(TextReport, LoadListSymbolFromTheMarkerLine) {
    // If both names gave the same value, the colour checks below could not tell the two letters
    // apart.
    ASSERT_NE(printcolourvalue("RED"), printcolourvalue("BLUE"));
    struct symbol_case {
        const char* marker;
        std::vector<std::string> placed; // text x y size colour
    };
    auto placed = [](const char* t, double x, double y, double size, colourvalue c) {
        return std::string(t) + " " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " +
               std::to_string(int(size)) + " " + std::to_string(c);
    };
    // Two letters in different colours are placed as two items, 720 twips apart; in one colour
    // they are a single item. Longer symbols drop from 42 to 24 points, and LONGER loses its
    // colours too. Two characters more move the start 864 twips left, from 9216 for RED7 to 8352
    // for LONGER.
    const std::vector<symbol_case> cases = {
        {"AB,RED,BLUE", {placed("A", 9504, 1620, 42, printcolourvalue("RED")), placed("B", 10224, 1620, 42, printcolourvalue("BLUE"))}},
        {"AB,RED,RED", {placed("AB", 9792, 1620, 42, printcolourvalue("RED"))}},
        {"A,BLUE,", {placed("A", 9792, 1620, 42, printcolourvalue("BLUE"))}},
        {"AB,,", {placed("AB", 9792, 1620, 42, 0)}},
        {"RED7,,", {placed("RED7", 9216, 1728, 24, 0)}},
        {"LONGER,RED,BLUE", {placed("LONGER", 8352, 1728, 24, 0)}},
        {"AB", {}}, // no comma: no symbol
        {"A", {}},  // one character: ignored
    };
    for (const symbol_case& c : cases) {
        release_VSPrinter();
        // The marker is the first line of the file, and the last argument turns marks on for the
        // call.
        print_file(std::string("~~LLLC") + c.marker + "\r\nLOAD LIST\r\n", 9999, true);
        // Takes just the items of 20 points and more, the ones printed_pages() leaves out, so
        // symbol and report lines are checked apart.
        std::vector<std::string> got;
        for (const print_item* t : items_of(item_kind::text))
            if (t->fontsize >= 20) got.push_back(placed(t->text.c_str(), t->x1, t->y1, t->fontsize, t->colour));
        EXPECT_EQ(got, c.placed) << c.marker;
        EXPECT_EQ(printed_pages()[0], (std::vector<printed_line>{{3, "LOADLIST"}})) << "the marker line takes no row";
        EXPECT_EQ(loadlistsymbol, "") << "cleared at the end";
    }
}

TEST_F(TextReport, AskedFirstWithThePrinterDialog) {
    answer_yes_and_okay("Printout Setup File");
    drive.write_file(report, "A\r\n");
    // Any value but 1 would do; it shows that the printout puts the copies back.
    printcopies = 4;
    printtextreport(false, false, 0, report, "Printout Setup File", 9999);
    EXPECT_FALSE(printcancelled);
    EXPECT_EQ(printtitle, "Portrait Printout");
    EXPECT_EQ(printfont, "Courier  9.75 Point");
    EXPECT_EQ(printcopies, 1);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "Office Laser");
    // The title passed in is "Printout Setup File"; the job carries it without its first word.
    EXPECT_EQ(printers.jobs[0].title, "Setup File") << "the report's own title names its document";
    EXPECT_EQ(printed_pages(), (std::vector<std::vector<printed_line>>{{{3, "A"}}}));
}

TEST_F(TextReport, NoAndCancelReadNothingAndShowNoPreview) {
    cfg.parmline168 = true; // a preview would be shown modally: no form is expected
    drive.write_file(report, "A\r\n");
    dialogs.expect_message("Click YES below to proceed with:", vbNo, "Job Report");
    printtextreport(false, false, 0, report, "Job Report", 9999);
    EXPECT_TRUE(printcancelled);
    // Refusing must come before the document is begun: neither a started document nor an empty
    // page may be left.
    EXPECT_FALSE(VSPrinter().docstarted());
    EXPECT_EQ(VSPrinter().pagecount(), 0);

    dialogs.expect_message("Click YES below to proceed with:", vbYes, "Job Report");
    // The second way out: Yes to the question, then Cancel in the printer dialog. It must leave
    // the same state as No.
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdCancel"), Qt::LeftButton); });
    printtextreport(false, false, 0, report, "Job Report", 9999);
    EXPECT_TRUE(printcancelled);
    EXPECT_EQ(VSPrinter().pagecount(), 0);
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(TextReport, ACallersOpenDocumentTakesSeveralFiles) {
    printdoc& d = VSPrinter();
    d.set_preview(true);
    d.startdoc();
    drive.write_file(report, "A\r\n");
    // The two true flags let the call print into the document already started here, and leave it
    // open for the next file.
    printtextreportfile(false, false, 0, false, report, "One", 9999, true, true, false);
    // The page break between the files is the caller's own, which puts the second "A" on row 3 of
    // page 2.
    d.newpage();
    printtextreportfile(false, false, 0, false, report, "Two", 9999, true, true, false);
    EXPECT_TRUE(d.docstarted());
    EXPECT_EQ(printed_pages(), (std::vector<std::vector<printed_line>>{{{3, "A"}}, {{3, "A"}}}));
    // A cancelled question leaves the caller's document as it is.
    dialogs.expect_message("Click YES below to proceed with:", vbNo);
    // The fourth argument asks the question this time. After No, neither the open document nor its
    // two pages may change.
    printtextreportfile(false, false, 0, true, report, "Three", 9999, true, false, false);
    EXPECT_TRUE(d.docstarted());
    EXPECT_EQ(d.pagecount(), 2);
}

TEST_F(TextReport, MissingFileEndsTheReadingButNotTheDocument) {
    // A file that does not exist still gives a started and ended document, with one page that has
    // no lines.
    printtextreportfile(false, false, 0, false, "C:\\nowhere\\gone.txt", "Gone", 9999, false, false, false);
    EXPECT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_TRUE(printed_pages()[0].empty());
}

// Adds the landscape printer to the same set-up. Its call asks the question each time, so
// print_wide queues the answers itself.
class WideReport : public TextReport {
protected:
    // Lays 115 slots over 10.3 inches. The every default has no effect until rules is true, since
    // rules decides whether frames are drawn.
    void print_wide(const std::string& text, float fontsize = 7.5f, bool rules = false, std::int16_t firstrulerow = 0,
                    bool every = true) {
        drive.write_file(report, text);
        answer_yes_and_okay("Shipper Report");
        printwidetextreport(report, "Shipper Report", 9999, 115, fontsize, false, 10.3f, true, rules, firstrulerow,
                            every, false);
    }
};

TEST_F(WideReport, CharactersCentreInTheirSlots) {
    print_wide(std::string(115, 'E') + "\r\n");
    const auto texts = items_of(item_kind::text);
    ASSERT_EQ(texts.size(), 115u);
    for (int i = 1; i <= 115; ++i) {
        const print_item& it = *texts[size_t(i - 1)];
        const double width = std::round(print_text_width(it.text, it.fontname, it.fontsize, false, false));
        const double centre = it.x1 + width / 2;
        // The 115 slots have 116 gaps over 10.3 x 1440 = 14832 twips, about 127.9 each, so the
        // first centre is at about 487.9.
        EXPECT_NEAR(centre, 360 + 14832.0 * i / 116, 0.01) << i; // 10.3 inches as a single
    }
    EXPECT_EQ(texts[0]->y1, 720);
    EXPECT_NE(VSPrinter().dump().find("page 1 15840x12240 landscape letter"), std::string::npos);
    EXPECT_EQ(printtitle, "Landscape Printout");
}

TEST_F(WideReport, SixtyLinesPrintFortyOneThenNineteen) {
    print_wide(numbered_lines(60));
    const auto pages = printed_pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], run_of(1, 41)); // line 40 at 10080 lies below 10008: line 41 is the last
    EXPECT_EQ(pages[1], run_of(42, 60));
    EXPECT_LT(items_of(item_kind::text, 0).back()->y1, 12240); // still on the paper
}

TEST_F(WideReport, FontSizeZeroIsNineSeventyFive) {
    drive.write_file(report, "A\r\n");
    dialogs.expect_message("Click YES below to proceed with:", vbYes);
    std::string shown;
    driver.expect("frmPrinterdialogbox", [&](form& f) {
        // Read while the dialog is open, because this is the font name the user sees before
        // agreeing.
        shown = printfont;
        QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton);
    });
    printwidetextreport(report, "Totals", 9999, 115, 0, false, 10.3f, true, false, 0, false, false);
    // The printouts' font (preference line 33), which the lines print in.
    EXPECT_EQ(shown, "Courier  9.75 Point");
    EXPECT_EQ(items_of(item_kind::text).at(0)->fontsize, 9.75);
    EXPECT_EQ(items_of(item_kind::text).at(0)->fontname, "Courier");
}

TEST_F(WideReport, NoFrameOnRowThreeWithFirstRuleRowFour) {
    // The three lines take rows 3, 4 and 5. The tops are 960 - 36 = 924 and 1200 - 36 = 1164, and
    // the right edge is 360 + 14832 = 15192.
    print_wide("1\r\n2\r\n3\r\n", 7.5f, true, 4, true);
    std::vector<std::string> frames;
    for (const print_item* r : items_of(item_kind::rectangle))
        frames.push_back(std::to_string(int(r->y1)) + "-" + std::to_string(int(r->x2)));
    // rows 4 and 5, each one line high from 36 twips above it, 103 tenths from the left margin on
    EXPECT_EQ(frames, (std::vector<std::string>{"924-15192", "1164-15192"}));
}

TEST_F(WideReport, NoLeavesPrintCancelledAsItWas) {
    cfg.parmline168 = true;
    drive.write_file(report, "A\r\n");
    // Set to false first so that a change would show. The portrait call differs here: No sets
    // printcancelled to true there.
    printcancelled = false;
    dialogs.expect_message("Click YES below to proceed with:", vbNo);
    printwidetextreport(report, "Totals", 9999, 115, 0, false, 10.3f, true, false, 0, false, false);
    EXPECT_FALSE(printcancelled);
    EXPECT_EQ(VSPrinter().pagecount(), 0);
}

// A line filling its slots prints in the asked size while a character fits its slot, else in
// the largest quarter point that does; the printer dialog names the size printed, and no two
// neighbours overlap.
TEST_F(WideReport, CharactersNeverOutgrowTheirSlots) {
    struct row {
        std::int16_t slots;
        float asked;
        double printed;
        const char* shown;
    };
    // A Courier character is 0.6 of its size wide, 12 twips a point. With 130 slots the room is
    // 14832 / 131 = 113.2 twips: 9.25 points take 111 and fit, 9.5 would take 114. With 115 slots
    // there are 127.9 twips, so the asked 10.5 points, 126 twips wide, stay.
    for (const row& r : {row{115, 10.5f, 10.5, "Courier  10.5 Point"}, row{130, 10.5f, 9.25, "Courier  9.25 Point"},
                         row{175, 8.5f, 7, "Courier  7 Point"}, row{200, 8.5f, 6, "Courier  6 Point"}}) {
        SCOPED_TRACE(r.slots);
        drive.write_file(report, std::string(static_cast<std::size_t>(r.slots), 'W') + "\r\n");
        answer_yes_and_okay("Chart");
        printwidetextreport(report, "Chart", 9999, r.slots, r.asked, false, 10.3f, true, false, 0, false, false);
        EXPECT_EQ(printfont, r.shown);
        const auto texts = items_of(item_kind::text);
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(r.slots));
        EXPECT_EQ(texts[0]->fontsize, r.printed);
        for (std::size_t i = 1; i < texts.size(); ++i) {
            const print_item& a = *texts[i - 1];
            // The right edge of a character may touch the left edge of the next but not pass it.
            ASSERT_LE(a.x1 + print_text_width(a.text, a.fontname, a.fontsize, false, false), texts[i]->x1) << i;
        }
        // The pointers in texts end with the document, so it is released only after the last check
        // of the case.
        release_VSPrinter();
    }
}

// A comparison line of 112 characters at the comparison's 10.5 points over 115 slots: its
// words read back from the PDF as words, not as letters standing apart.
TEST_F(WideReport, WordsReadBackAsWords) {
    const std::string line = "24-1187    MEMORIAL HOSPITAL WEST WING   WESTMORELAND MASONRY WORK   #5 GR60   "
                             "ESTIMATED  12,345   PRODUCED";
    ASSERT_LE(line.size(), 115u);
    // At 10.5 points a character fills 126 of its 127.9 twips, so letters of a word nearly touch.
    // A much smaller size would leave gaps that a reader could take for spaces.
    print_wide(line + "\r\n", 10.5f, false, 0, false);
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("compare.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    const pdf_contents c = read_pdf(pdf);
    ASSERT_TRUE(c.ok);
    std::vector<std::string> words;
    for (const pdf_word& w : c.words.at(0)) words.push_back(w.text);
    for (const char* word : {"MEMORIAL", "HOSPITAL", "WESTMORELAND", "MASONRY", "ESTIMATED", "12,345", "PRODUCED"})
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word << " in " << testing::PrintToString(words);
}

TEST_F(WideReport, BothReportsRenderAsPdf) {
    QTemporaryDir dir;
    // The ASSERT lines leave only this lambda, not the test, so a failure on the wide report does
    // not stop the portrait one from being checked.
    auto check = [&](const char* name, int pages) {
        const std::filesystem::path pdf = dir.filePath(name).toStdString();
        // Page numbers in a job count from 1, while the words read back are indexed from 0.
        std::vector<int> all;
        for (int i = 1; i <= VSPrinter().pagecount(); ++i) all.push_back(i);
        ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), all, 1, true, 2}));
        const pdf_contents c = read_pdf(pdf);
        ASSERT_TRUE(c.ok) << name;
        EXPECT_EQ(c.pages, pages) << name;
        for (int p = 0; p < pages; ++p) EXPECT_FALSE(c.words[size_t(p)].empty()) << name << " page " << p;
        // Words could be read back from a page that draws nothing visible, so the first page is
        // also drawn and must have some pixel darker than 200 of 255.
        const QImage img = render_pdf_page(pdf, 0, 72);
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ink += qGray(img.pixel(x, y)) < 200;
        EXPECT_GT(ink, 0) << name;
    };
    print_wide(numbered_lines(60), 7.5f, true, 4, false);
    check("wide.pdf", 2);
    // The wide pages must go first, or the job would be built from a document that still held
    // them.
    release_VSPrinter();
    // Frames from row 3 on, the first printed row, so both PDFs contain rectangles as well as
    // text.
    print_file(numbered_lines(60), 9999, false, {false, true, 3});
    check("text.pdf", 2);
}

} // namespace
} // namespace tlv
