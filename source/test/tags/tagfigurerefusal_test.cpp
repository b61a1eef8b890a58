// A metric spiral saved before typed lengths were checked (25M, B 600, C 150, D 3000 turns: a
// tag length of 5,672,655 mm) on style 14 at the first-start installation: its tag would show
// the last six digits beside the whole weight, so the run refuses the line, naming it, and
// prints the others; and a metric job of rectangular spirals with every letter given, each
// tagged or named.
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tlv::test {
namespace {

class tagfigurerefusal : public tagsymbolfit {};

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

    const auto closepreview = [](form& f) {
        printeverypage(f);
        f.close();
    };
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
    dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
    dialogs.expect_message("Line 1 (mark 25SP01) of " + barlistfilepath("A1") +
                               " holds a figure its tag cannot print whole: its tag length 5672655 (mm) is longer "
                               "than a cell shows whole (lengths up to 999999 mm).\r\n\r\nTAG NOT PRINTED: mend the "
                               "line in the bar list.",
                           vbOK, std::string("Line  1 CRITICAL WARNING!"), vbCritical);
    // The one tag is the whole run: no document follows the alignment question.
    driver.expect("FVSP", closepreview);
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
    int message(std::string_view prompt, int, std::string_view) override {
        messages.emplace_back(prompt);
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
// which no tag shows, the others of turns that are counts print. No line is lost: each gets
// its tags or is named with its reason, and the summary counts the ones named.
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
    }
    int toolong = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_GT(lines[i].taglen, 0) << "line " << i << " gets a tag length";
        if (lines[i].taglen > 999999) ++toolong;
    }
    ASSERT_EQ(toolong, 4) << "the sets of lengths typed for turns";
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
    const auto closepreview = [](form& f) {
        printeverypage(f);
        f.close();
    };
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    driver.expect("FVSP", closepreview);
    driver.expect("FVSP", closepreview);
    answeringdialogs answers;
    install_dialogs(&answers);
    runtagpass(run);
    install_dialogs(&dialogs);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string mark = trimvalue(lines[i].mark.view());
        const bool tagged = std::any_of(drawn.tags.begin(), drawn.tags.end(), [&](const symbolfitdrawntag& t) {
            return trimvalue(tagfield(t.fields, 5)) == mark;
        });
        const bool named = std::any_of(answers.messages.begin(), answers.messages.end(), [&](const std::string& m) {
            return m.find("Line " + std::to_string(i) + " (mark " + mark + ") of ") != std::string::npos &&
                   m.find("TAG NOT PRINTED") != std::string::npos;
        });
        EXPECT_NE(tagged, named) << "line " << i << " (" << mark << ", " << lines[i].taglen << " mm): tagged or named, once";
        EXPECT_EQ(named, lines[i].taglen > 999999) << "line " << i;
    }
    EXPECT_TRUE(std::any_of(answers.messages.begin(), answers.messages.end(), [](const std::string& m) {
        return m.find("ERROR: LINES WITH FIGURES A TAG CANNOT PRINT, TAGS SKIPPED = 4") != std::string::npos;
    })) << "the summary counts them";
}

} // namespace
} // namespace tlv::test
