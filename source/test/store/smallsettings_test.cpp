// The small settings files: each reader against hand-written files, each writer's exact
// lines, and the optimum-shearing size-code lookup.
#include "store/smallsettings.h"

#include "core/state.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// The shipping options are on the data drive and the other four files in the system folder, so a
// test must write to the right one or the reader sees a missing file.
const std::string parmelis = "C:\\TALVERN\\SYSTEM\\parmelis.TXT";
const std::string parmsort = "C:\\TALVERN\\SYSTEM\\parmsort.TXT";
const std::string stddetalc = "C:\\TALVERN\\SYSTEM\\MISC\\stddetalc.txt";
const std::string parmsbol = "X:\\TALVERN\\DATA\\shipper\\PARMSBOL.TXT";
const std::string parmsos = "C:\\TALVERN\\SYSTEM\\parmsOS.txt";

// A line in the preferences layout: the label padded to 40 characters, then the value.
std::string prefline(std::string_view label, std::string_view value) {
    std::string line(label);
    line.resize(40, ' ');
    return line + std::string(value);
}

class smallsettings_test : public datafile_test {};

// The reader can switch a choice on but not off, except for the weight unit, which is set on each
// read.
TEST_F(smallsettings_test, EstimatingChoicesReadTurnOnAndLineTenPicksTheWeightUnit) {
    struct row {
        std::string line10;
        bool imperialjob;
        bool pounds;
    } rows[] = {
        {"", true, true},   // nine lines: the job's unit
        {"", false, false}, //
        {"x", false, true}, // anything but F is pounds
        {"f", true, false}, {"T", false, true},
    };
    // The choices are reset for each row because a T read in one round would otherwise stay on in
    // the next and hide a fault.
    for (const row& r : rows) {
        estchoices = estlistchoices{};
        estchoices.estcompress = true; // an F line leaves a choice as it was
        app.imperialmode = r.imperialjob;
        std::string file = "t\r\nF\r\n T \r\nF\r\nF\r\nF\r\nF\r\nF\r\nT\r\n";
        if (!r.line10.empty()) file += r.line10 + "\r\n";
        drive.write_file(parmelis, file);
        fgetparmelis();
        EXPECT_EQ(estchoices.estweightlbs, r.pounds) << r.line10;
        EXPECT_TRUE(estchoices.esttotalsonly);
        EXPECT_FALSE(estchoices.estexpanded);
        EXPECT_TRUE(estchoices.estsubtotalsbyf);
        EXPECT_TRUE(estchoices.estcompress);
        EXPECT_TRUE(estchoices.estexportcsv);
    }
}

TEST_F(smallsettings_test, EstimatingChoicesWriteTenLinesInFileOrder) {
    estchoices.esttotalsonly = true;
    estchoices.estexportcsv = true;
    estchoices.estweightlbs = false;
    ASSERT_TRUE(fputparmelis());
    EXPECT_EQ(drive.read_file(parmelis), "T\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nT\r\nF\r\n");
    estchoices = estlistchoices{};
    app.imperialmode = true;
    fgetparmelis();
    EXPECT_TRUE(estchoices.esttotalsonly && estchoices.estexportcsv);
    EXPECT_FALSE(estchoices.estweightlbs);
}

TEST_F(smallsettings_test, MissingEstimatingChoicesSetOnlyTheWeightUnit) {
    app.imperialmode = false;
    // Both flags are set against what a reset would give: the metric job must turn pounds off,
    // while the cover sheet choice must survive.
    estchoices.estweightlbs = true;
    estchoices.estcoversheet = true;
    fgetparmelis();
    EXPECT_FALSE(estchoices.estweightlbs);
    EXPECT_TRUE(estchoices.estcoversheet);
}

// Unlike the estimating choices, these flags are overwritten by each read, so an F or an absent
// line turns a flag off.
TEST_F(smallsettings_test, SortOptionsRoundTripAndLowerCaseTCounts) {
    // A flag an earlier sort overrode is set back from its line, and lines the file lacks
    // read as off.
    sortopts.sortopt2 = true;
    sortopts.sortmeshaccfirst = true;
    drive.write_file(parmsort, "t\r\nF\r\nT\r\n");
    fgetparmsort();
    EXPECT_TRUE(sortopts.sortbysize);
    EXPECT_FALSE(sortopts.sortopt2);
    EXPECT_TRUE(sortopts.dotsort);
    EXPECT_FALSE(sortopts.sortmeshaccfirst);
    sortopts = sortoptions{};
    sortopts.sortmeshaccfirst = true;
    sortopts.sortopt2 = true;
    ASSERT_TRUE(fputparmsort());
    EXPECT_EQ(drive.read_file(parmsort), "F\r\nT\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nT\r\n");
}

// The whole trimmed line has to be a number from 1 to 7: "3abc" and "2.5" are refused although
// they begin with a valid digit, and " 4 " is taken. 40000 does not fit in 16 bits, so the range
// has to be checked before the value is narrowed.
TEST_F(smallsettings_test, ACalloutFormatOutsideOneToSevenReadsAsTheDefault) {
    const struct {
        const char* line;
        std::int16_t kind;
    } cases[] = {{"1", 1}, {"7", 7}, {"0", calloutdefaultkind}, {"8", calloutdefaultkind},
                 {"-3", calloutdefaultkind}, {"40000", calloutdefaultkind}, {"", calloutdefaultkind},
                 {"3abc", calloutdefaultkind}, {"2.5", calloutdefaultkind}, {" 4 ", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The preset 5 would remain if the reader skipped the line, and the rows expecting 1, 7 or
        // 4 would then fail.
        calloutopts.printkind = 5;
        drive.write_file(stddetalc, std::string("HEAD\r\n") + c.line + "\r\n");
        fgetstddetalc();
        EXPECT_EQ(calloutopts.printkind, c.kind);
    }
}

TEST_F(smallsettings_test, CalloutChoicesReadEveryLineAndWriteTrueOrEmpty) {
    // These two choices have no line in the five-line file below. An empty line turns its choice
    // off, but an absent one leaves it alone, so the two cases must be kept apart in the reader.
    calloutopts.calloutnotes = true;
    calloutopts.calloutbentbars = true;
    drive.write_file(stddetalc, "  Bar Schedule \r\n 3 \r\nTRUE\r\ntrue\r\n\r\n");
    fgetstddetalc();
    EXPECT_EQ(calloutopts.printheading, "Bar Schedule");
    EXPECT_EQ(calloutopts.printkind, 3);
    EXPECT_TRUE(calloutopts.calloutimperial);
    EXPECT_TRUE(calloutopts.calloutdrawboxes);
    EXPECT_FALSE(calloutopts.calloutsort);
    EXPECT_TRUE(calloutopts.calloutnotes) << "a line the file lacks leaves its choice";
    EXPECT_TRUE(calloutopts.calloutbentbars);

    calloutopts = calloutchoices{};
    calloutopts.printheading = "BEND SCHEDULE";
    calloutopts.printkind = 2;
    calloutopts.calloutdrawboxes = true;
    calloutopts.calloutstraightbars = true;
    // Nine lines are written. A choice that is off becomes an empty line, not an F as in the other
    // option files, and that line must still be there to keep the later ones in place.
    ASSERT_TRUE(fputstddetalc());
    EXPECT_EQ(drive.read_file(stddetalc),
              "BEND SCHEDULE\r\n2\r\n\r\nTRUE\r\n\r\n\r\n\r\n\r\nTRUE\r\n");
}

// The three flags follow different rules: the first can be turned on but not off, the second
// follows its line, and the third is on unless its line says N. The steps depend on their order,
// as the first flag is carried over from one read to the next.
TEST_F(smallsettings_test, ShippingOptions) {
    fgetparmsbol();
    EXPECT_TRUE(shipopts.shipperflag3) << "no file";
    // The value is found by its column and the label plays no part, so the labels differ freely
    // between the two files.
    drive.write_file(parmsbol, prefline("NEXT NUMBER", "y") + "\r\n");
    shipopts.shipperflag3 = false;
    fgetparmsbol();
    EXPECT_TRUE(shipopts.shipperflag1);
    EXPECT_FALSE(shipopts.shipperflag2);
    EXPECT_TRUE(shipopts.shipperflag3) << "a file of one line leaves it set";
    drive.write_file(parmsbol, prefline("A", "N") + "\r\n" + prefline("B", " Y ") + "\r\n" +
                                   prefline("C", "n") + "\r\n");
    fgetparmsbol();
    EXPECT_TRUE(shipopts.shipperflag1) << "never turned off here";
    EXPECT_TRUE(shipopts.shipperflag2);
    EXPECT_FALSE(shipopts.shipperflag3);
}

class parmsos_test : public smallsettings_test {
  protected:
    void write_codes(std::vector<std::string> codes, std::string_view mode = "Y") {
        std::string file;
        for (int k = 1; k <= 45; ++k) {
            std::string value;
            if (k == 31) value = std::string(mode);
            if (k >= 32 && k <= 43 && static_cast<std::size_t>(k - 32) < codes.size())
                value = codes[k - 32];
            file += prefline(k == 45 ? "LAST" : "", value) + "\r\n";
        }
        drive.write_file(parmsos, file);
    }
};

TEST_F(parmsos_test, SizeCodesAndMode) {
    write_codes({"18", " 14 ", "11", "9", "", "#5a"});
    int last = 0;
    ASSERT_TRUE(fgetparmsos(last));
    EXPECT_EQ(last, 45);
    EXPECT_TRUE(app.parmsossizemode);
    EXPECT_EQ(parmsossizes[2], "14");
    EXPECT_EQ(parmsossizes[6], "#5A");

    // An index of 0 means no match, also for an empty size although code 5 is blank. The sign is
    // not simply dropped: "#14" finds code 1, which is "18", while "14" finds code 2, and "#18"
    // finds nothing.
    struct row {
        std::string size;
        int index;
    } rows[] = {{"#10", 3}, {"14", 2}, {"#14", 1}, {"#18", 0}, {"", 0}, {"#5a", 6}};
    for (const row& r : rows)
        EXPECT_EQ(findparmsossize(r.size), r.index) << r.size;

    // With the mode off the lookup gives 0 even for a size that is among the codes.
    app.parmsossizemode = false;
    EXPECT_EQ(findparmsossize("14"), 0);
}

TEST_F(parmsos_test, TheModeFollowsLine31OrTheSiteCodes) {
    write_codes({}, "N");
    int last = 0;
    ASSERT_TRUE(fgetparmsos(last));
    EXPECT_FALSE(app.parmsossizemode);
    cfg.sitecode102 = true;
    ASSERT_TRUE(fgetparmsos(last));
    EXPECT_TRUE(app.parmsossizemode);
}

// The check of the preferences file: a control byte refuses the file, said once, and none
// of its codes is taken.
TEST_F(parmsos_test, AFileHoldingAControlByteIsRefusedAndNothingOfItIsTaken) {
    write_codes({"18", "14"});
    std::string file = drive.read_file(parmsos);
    file[prefline("", "").size() + 2 + 40] = '\x02'; // line 2, column 41
    drive.write_file(parmsos, file);
    dialogs.expect_message("The size codes file c:\\TALVERN\\system\\parmsOS.txt is not a settings file: it holds "
                           "the control byte 2 (byte 83, line 2).\r\n\r\nIt is kept as it is",
                           vbOK, std::string("Size Codes"));
    // The preset 7 shows that a refused read sets the line count back to 0.
    int last = 7;
    EXPECT_FALSE(fgetparmsos(last).ok);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(last, 0);
    EXPECT_FALSE(app.parmsossizemode);
    EXPECT_EQ(parmsossizes[1], "");
    EXPECT_EQ(drive.read_file(parmsos), file) << "kept as it is";
}

TEST_F(parmsos_test, AMissingFileKeepsTheModeOffEvenWithASiteCode) {
    // A site code takes effect through a file that was read. A missing file is still a success,
    // unlike a refused one, and the two differ in the result alone: both give a count of 0 and the
    // mode off.
    cfg.sitecode101 = true;
    int last = 7;
    ASSERT_TRUE(fgetparmsos(last));
    EXPECT_EQ(last, 0);
    EXPECT_FALSE(app.parmsossizemode);
}

} // namespace
} // namespace tlv::test
