// A metric spiral saved before typed lengths were checked (25M, B 600, C 150, D 3000 turns: a
// tag length of 5,672,655 mm) on style 14 at the first-start installation: its tag would show
// the last six digits beside the whole weight, so the run refuses the line, naming it, and
// prints the others.
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tlv::test
