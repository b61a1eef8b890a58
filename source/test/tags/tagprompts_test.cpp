// The prompts around the Tagging Choices screen: the bottom characters of each bar list, the
// company name of sheet tags, the shipper's releases as the file list, hidden weights.
#include "tags/tagprompts.h"

#include "common/text.h"
#include "core/printstate.h"
#include "core/state.h"
#include "records/shiprec.h"
#include "store/lastused.h"
#include "store/shipperfile.h"
#include "tags/tagrun.h"
#include "tags/tagrun_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Adds nothing to its base; TEST_F takes the suite name from the class, so it gives these tests a
// name of their own.
class tagprompts_test : public tagrun_test_base {};

TEST_F(tagprompts_test, BottomCharactersAreAskedPerListedFileAndKeptForTheRunOnly) {
    writebarlist("A1", {""}, "I", "NORTH HALL", "RIVER CONCRETE");
    writebarlist("A3", {""}, "I", "PIER", "ACME");
    cfg.parmline587 = true; // the characters never go into the release's notes
    const std::string before = drive.read_file(barlistfilepath("A1"));
    std::array<std::string, 31> names{};
    names[1] = "A1";
    // Slot 2 stays empty to show that a gap brings no prompt and that answers keep the slot number
    // of their file. The name also has to lose its extension and become upper case, giving A3.
    names[3] = "a3.dat";
    // Far longer than the 4 characters the title asks for, yet expected back whole: the limit is
    // only stated in the prompt, and the answer is not cut when stored.
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    dialogs.expect_input("A1\r\nNORTH HALL\r\nRIVER CONCRETE\r\nFOOTINGS\r\n", twenty,
                         std::string("Enter from 1 to 4 Characters to print at bottom of the tag"))
        .expect_input("A3\r\nPIER\r\nACME\r\n", " PA ");
    asktagbottomtexts(names);
    EXPECT_EQ(dialogs.shown()[0].detail, "NR"); // the initials of job name and customer
    EXPECT_EQ(dialogs.shown()[1].detail, "PA");
    EXPECT_EQ(tagrunlist2(1, 1), "A1");
    EXPECT_EQ(tagrunlist2(1, 2), twenty);
    EXPECT_EQ(tagrunlist2(2, 1), "");
    EXPECT_EQ(tagrunlist2(3, 1), "A3");
    EXPECT_EQ(tagrunlist2(3, 2), "PA");
    // With the switch above on, the bar list file must be the same, byte for byte, after the
    // answers are taken.
    EXPECT_EQ(drive.read_file(barlistfilepath("A1")), before);
}

TEST_F(tagprompts_test, BottomCharacterTitlesAndDefaultsFollowStyleAndSwitches) {
    writebarlist("A1", {""});
    // Each row sets the style, variation and switches, then names the prompt title and the default
    // answer they must lead to. Switch 32 alone gives 8 characters, while together with switch 01
    // it gives 5 and a title that speaks of the loadlist too.
    struct row {
        int style;
        int variation;
        bool switch01, switch32, switch46;
        const char* title;
        // The default offered in the box: the initials NR, except in the style 41 row with switch
        // 46, which offers 1234.
        const char* initial;
    };
    const row rows[] = {
        {7, 1302, true, false, false, "Enter from 1 to 10 Characters to print at bottom of the tag", "NR"},
        {7, 0, true, true, false, "Enter from 1 to 5 Characters to print on Tags/Loadlist", "NR"},
        {7, 0, false, true, false, "Enter from 1 to 8 Characters to print at bottom of the tag", "NR"},
        {41, 0, false, false, true, "Enter from 1 to 8 Characters to print at bottom of the tag", "1234"},
    };
    std::array<std::string, 31> names{};
    names[1] = "A1";
    for (const row& r : rows) {
        // Every setting is assigned again for each row, so no switch from an earlier row can
        // affect a later one.
        cfg.installcode = static_cast<std::int16_t>(r.style);
        cfg.tagvariation = r.variation;
        app.custswitch01 = r.switch01;
        app.custswitch32 = r.switch32;
        app.custswitch46 = r.switch46;
        dialogs.expect_input("A1", "", std::string(r.title));
        asktagbottomtexts(names);
        // The list of shown dialogs grows over the loop, so the newest entry belongs to this row.
        EXPECT_EQ(dialogs.shown().back().detail, r.initial) << r.title;
    }
}

TEST_F(tagprompts_test, TheCompanyNameIsAskedForSheetStylesAndRemembered) {
    cfg.installcode = 38;
    // Differs from the name in the file to prove that the default comes from the file and not from
    // the value in memory.
    tagcompanyname = "OLD";
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\lasttcn.TXT", "STEEL WORKS\r\n");
    dialogs.expect_input("Enter Company name for tags", "BAY STEEL");
    asktagcompanyname();
    EXPECT_EQ(dialogs.shown()[0].detail, "STEEL WORKS");
    EXPECT_EQ(tagcompanyname, "BAY STEEL");
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\SYSTEM\\misc\\lasttcn.TXT"), "BAY STEEL\r\n");

    // With this switch on the box opens empty, even though the file now holds BAY STEEL from the
    // first answer.
    app.custswitch05 = true;
    dialogs.expect_input("Enter Company name for tags", "X");
    asktagcompanyname();
    EXPECT_EQ(dialogs.shown()[1].detail, "");

    // Style 32 in variation 323 asks nothing and prints no name; other styles ask nothing.
    cfg.installcode = 32;
    cfg.tagvariation = 323;
    asktagcompanyname();
    EXPECT_EQ(tagcompanyname, "");
    cfg.installcode = 7;
    asktagcompanyname();
    // Still the two prompts from above, so neither of the last two calls opened a box.
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(tagprompts_test, AShipperRunListsTheShippersReleases) {
    shiprec rec{};
    // The blanks here and around the shipper number below must be trimmed, or the name and the
    // record 77 would not match.
    rec.shiprels(1, 1) = " 1234-1 ";
    rec.shiprels(2, 1) = "1234-2";
    rec.shiprels(3, 1) = "..\\..\\SYSTEM\\PARMS";
    rec.shiprels(4, 1) = "1234-4";
    ASSERT_TRUE(fputshiprec("77", rec).ok);
    // A leftover in a row the shipper leaves blank; it must be cleared, or a file from an earlier
    // list would be tagged along with the shipment.
    tagfilelist(5, 1) = "OLD";
    tagrunshipperno = " 77 ";
    dialogs.expect_message("is Invalid for usage here", vbOK, std::string("Invalid Name: ..\\..\\SYSTEM\\PARMS"));
    loadshipperfilelist();
    EXPECT_EQ(tagfilelist(1, 1), "1234-1");
    EXPECT_EQ(tagfilelist(2, 1), "1234-2");
    EXPECT_EQ(tagfilelist(3, 1), ""); // refused: it would reach outside the bar-list folder
    // A refused release leaves its own row blank and does not stop the load, so later releases
    // stay in the rows they have in the record.
    EXPECT_EQ(tagfilelist(4, 1), "1234-4");
    EXPECT_EQ(tagfilelist(5, 1), ""); // every row comes from the shipper
}

TEST_F(tagprompts_test, AMissingShipperSaysSoAndLeavesTheList) {
    tagfilelist(1, 1) = "A1";
    tagrunshipperno = "78";
    dialogs.expect_message("Shipper Not Found", vbOK, std::string("78"), vbOKOnly);
    loadshipperfilelist();
    // The list is replaced only once the record is found; a failed lookup leaves the earlier
    // entries in place.
    EXPECT_EQ(tagfilelist(1, 1), "A1");
}

TEST_F(tagprompts_test, WeightsAreHiddenOnlyWhenAskedAndNotOnStyles14And38Tags) {
    const struct {
        bool ticked;
        // Whether the weights are for tags. Styles 14 and 38 keep them on tags even when hiding is
        // ticked, but style 14 still hides them elsewhere, as the second case shows.
        bool tags;
        int style;
        bool hidden;
    } cases[] = {
        {false, true, 7, false}, {true, false, 14, true}, {true, true, 7, true},
        {true, true, 14, false}, {true, true, 38, false},
    };
    for (const auto& c : cases) {
        hideweights = c.ticked;
        cfg.installcode = static_cast<std::int16_t>(c.style);
        EXPECT_EQ(hidetagweights(c.tags), c.hidden) << c.ticked << c.tags << c.style;
    }
}

} // namespace
} // namespace tlv::test
