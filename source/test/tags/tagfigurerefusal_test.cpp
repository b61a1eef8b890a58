// A metric spiral saved before typed lengths were checked (25M, B 600, C 150, D 3000 turns: a
// tag length of 5,672,655 mm) on style 14 at the first-start installation: its tag would show
// the last six digits beside the whole weight, so the run refuses the line, naming it, and
// prints the others; and a metric job of rectangular spirals with every letter given, each
// tagged or named.
#include "bending/linelength.h"
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace tlv::test {
namespace {

// The preview of a run: every page printed, then closed.
void printandclose(form& f) {
    printeverypage(f);
    f.close();
}

class tagfigurerefusal : public tagsymbolfit {
  protected:
    // The tag run of release A1 of a metric list holding `lines`, as TAGGING starts it.
    tagrun metricrunof(const std::vector<barline>& lines, const listheader& header) {
        writebarlistlines("A1", lines, header);
        curjobline = jobline{};
        currelline = relline{};
        currelline.Releasenumber = "A1";
        tagfilelist.clear();
        tagfilelist(1, 1) = "A1";
        tagfilelist(1, 2) = "Metric";
        tagrun run;
        run.filecount = 1;
        run.tagspass = true;
        run.savedjobline = curjobline;
        run.savedrelline = currelline;
        run.lengthfieldformat = barcodestdformat;
        return run;
    }
};

TEST_F(tagfigurerefusal, ASpiralLongerThanItsTagShowsIsRefusedNamingItAndTheOthersPrint) {
    choose(14);
    listheader header;
    header.jobnumber = "M2291";
    header.matcode = "B";
    header.lenim = "M";
    header.szish = "S"; // soft metric sizes
    std::vector<barline> lines;
    {
        const symbolfitunits units(true, "S");
        lines = {barline{}, symbolfitbar(1, "25", "SP", "25SP01", {{2, 600}, {3, 150}, {4, 3000}}),
                 symbolfitbar(20, "16", "", "16ST02", {}, 6000)};
    }
    ASSERT_EQ(lines[1].taglen, 5672655) << "the length the bar list worked out for 3000 turns";
    tagrun run = metricrunof(lines, header);

    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
    dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
    dialogs.expect_message("Line 1 (mark 25SP01) of " + barlistfilepath("A1") +
                               " holds a figure its tag cannot print whole: its tag length 5672655 (mm) is longer "
                               "than a cell shows whole (lengths up to 999999 mm).\r\n\r\nTAG NOT PRINTED: mend the "
                               "line in the bar list.",
                           vbOK, std::string("Line  1 CRITICAL WARNING!"), vbCritical);
    // The one tag is the whole run: no document follows the alignment question.
    driver.expect("FVSP", printandclose);
    if (cfg.asktagalignment)
        dialogs.expect_message("Do you need to re-print the first", vbNo, std::string("Tag Alignment"));
    dialogs.expect_message("TAGS PRINTED = 1", vbOK, std::string("Tag Printing"));
    runtagpass(run);
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_EQ(drawn.tags.size(), 1u);
    EXPECT_EQ(trimvalue(tagfield(drawn.tags[0].fields, 5)), "16ST02");
    std::vector<barline> after;
    ASSERT_TRUE(fgetahbarlst(barlistfilepath("A1"), after, true));
    EXPECT_EQ(trimvalue(after[1].fab.view()), "") << "the refused line is not marked tagged";
    EXPECT_EQ(trimvalue(after[2].fab.view()), "T") << "the printed one is";
}

// Answers the run's boxes as a user would (the first line and tag, no new alignment, OK to
// every note) and keeps the text of every message.
class answeringdialogs : public dialogs {
  public:
    std::vector<std::string> messages;
    std::vector<std::string> titles;
    int message(std::string_view prompt, int, std::string_view title) override {
        messages.emplace_back(prompt);
        titles.emplace_back(title);
        return prompt.find("re-print") != std::string_view::npos ? vbNo : vbOK;
    }
    std::string input(std::string_view prompt, std::string_view, std::string_view initial, bool*) override {
        return prompt.find("starting") != std::string_view::npos ? "1" : std::string(initial);
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
};

// Rectangular spirals of a metric job with every letter given, as a detailer's sets of
// millimetres: the turns A, B, D, F and J typed as millimetres make spirals kilometres long,
// whose bends no deduction table reaches or which no tag shows; the others, of turns that are
// counts, print. No line is lost: each gets its tags or is named with its reason, and the
// summary counts the ones named.
TEST_F(tagfigurerefusal, MetricSpiralsOfEveryLetterAreTaggedOrNamedWithTheirReason) {
    choose(14);
    listheader header;
    header.jobnumber = "M2291";
    header.matcode = "B";
    header.lenim = "M";
    header.szish = "S";
    // A B C D E F G J O H K R, millimetres.
    const std::vector<std::array<std::int32_t, 12>> sets = {
        {305, 1524, 1219, 762, 381, 229, 305, 635, 318, 635, 3810, 914}, // every letter a length
        {762, 305, 305, 305, 305, 305, 305, 152, 610, 305, 305, 190},
        {2, 10, 150, 5, 100, 2, 150, 2, 50, 300, 300, 100},               // turns as counts
        {4, 20, 75, 8, 150, 4, 75, 4, 50, 450, 450, 0},
    };
    std::vector<barline> lines{barline{}};
    {
        const symbolfitunits units(true, "S");
        for (const char* size : {"13", "25"})
            for (const auto& set : sets) {
                std::vector<std::pair<int, std::int32_t>> dims;
                for (int k = 0; k < 12; ++k)
                    if (set[static_cast<std::size_t>(k)] > 0) dims.emplace_back(k + 1, set[static_cast<std::size_t>(k)]);
                lines.push_back(symbolfitbar(6, size, "SPR", ("SPR" + std::to_string(lines.size())).c_str(), dims));
            }
        // Asked in the job's units, as the tag run asks it.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].taglen == 0) {
                EXPECT_NE(lengthnotworkedout(lines[i]), "") << "line " << i << " says why";
            }
        }
    }
    // A spiral the engine cannot work out keeps no length and says why; one it can but no
    // tag shows keeps its length for the run to refuse.
    const auto refused = [&](std::size_t i) { return lines[i].taglen == 0 || lines[i].taglen > 999999; };
    int toolong = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (refused(i)) ++toolong;
    }
    ASSERT_EQ(toolong, 4) << "the sets of lengths typed for turns";
    tagrun run = metricrunof(lines, header);
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    driver.expect("FVSP", printandclose);
    driver.expect("FVSP", printandclose);
    answeringdialogs answers;
    install_dialogs(&answers);
    runtagpass(run);
    install_dialogs(&dialogs);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string mark = trimvalue(lines[i].mark.view());
        const bool tagged = std::any_of(drawn.tags.begin(), drawn.tags.end(), [&](const symbolfitdrawntag& t) {
            return trimvalue(tagfield(t.fields, 5)) == mark;
        });
        bool named = false;
        for (std::size_t m = 0; m < answers.messages.size(); ++m) {
            const std::string& text = answers.messages[m];
            named = named || (text.find("Line " + std::to_string(i) + " (mark " + mark + ") of ") != std::string::npos &&
                              text.find("TAG NOT PRINTED") != std::string::npos) ||
                    (answers.titles[m].starts_with("Line ") &&
                     trimvalue(answers.titles[m].substr(5)) == std::to_string(i) + " CRITICAL WARNING!" &&
                     text.find("(mark " + mark + ")") != std::string::npos && text.find("TAG SKIPPED!!") != std::string::npos);
        }
        EXPECT_NE(tagged, named) << "line " << i << " (" << mark << ", " << lines[i].taglen << " mm): tagged or named, once";
        EXPECT_EQ(named, refused(i)) << "line " << i;
    }
    // The summary counts them, by the reason each was skipped.
    int counted = 0;
    for (const std::string& m : answers.messages)
        for (const char* kind : {"ERROR: LINES WITH FIGURES A TAG CANNOT PRINT, TAGS SKIPPED =",
                                 "ERROR: LINES WITHOUT A LENGTH, TAGS SKIPPED ="}) {
            const std::size_t at = m.find(kind);
            if (at != std::string::npos) counted += std::atoi(m.c_str() + at + std::strlen(kind));
        }
    EXPECT_EQ(counted, 4) << "the summary counts them";
}

} // namespace
} // namespace tlv::test
