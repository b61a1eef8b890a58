// The check list text report: the heading, entries, dimensions, deleted and accessory lines
// and the weight summary byte for byte; pages of 45 counted lines; appending; this
// workstation's file; printing through the text-report printer.
#include "printouts/checklist.h"

#include "common/dates.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"
#include "support/fake_printers.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"
#include "weights/totalsengine.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>


namespace tlv::test {
namespace {

// Job name, material, placing use, detailer and date reach the heading through globals, not
// through the arguments of checklisttext, so each test starts from the values set here and changes
// only what it is about.
class CheckList : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        install_chart_engine();
        fix_system_date(2026, 3, 1);
        cfg.parmline529 = true; // the heading date without the time
        curjobline.Jobname = "NORTH BRIDGE";
        currelline.grade = "60";
        currelline.Materialusage = "FOOTINGS";
        currelline.inputby = "JD";
        currelline.Matcode = "GA";
        // The page number carries over from one list to the next in this element. Zero makes the
        // next heading print Page1; without a reset a second list goes on with Page2.
        printflags[0] = 0;
        printwtfactor = 1;
    }
    void TearDown() override { fix_system_date(0, 0, 0); }
    // Lengths are in quarter inches, 48 to the foot, so 480 prints as 10-00. The two #5 entries
    // give the summary its 10 + 2 = 12 pieces and 104 + 42 = 146 pounds; the accessory's 5 pieces
    // stay out of those totals.
    static std::vector<barline> fixture() {
        barline straight = bar("#5", 10, 480);
        straight.cutlen = 480;
        straight.mark = "A1";
        barline bent = bar("#5", 2, 960, "17");
        // Differs from the 960 length so that the two columns can be told apart: 958 is 19 feet
        // with 46 quarters left, which is 11 inches and 2 quarters, printed as 19-112.
        bent.cutlen = 958;
        bent.mark = "B2";
        // Dimensions are filled from index 1, which prints as A. Four fit on the entry's row, so
        // the fifth, E, forces the wrapped row.
        for (int k = 1; k <= 5; ++k) bent.dim[k] = 48 * k;
        barline accessory = bar("ACC", 5, 0);
        accessory.mark = "CHAIRS";
        // The default-constructed line is what prints as deleted. It still uses up number 3, so
        // the accessory after it is number 4.
        return list({straight, bent, barline{}, accessory});
    }
};

// The seven heading lines, a straight and a bent entry (five dimensions wrap to column 46), a
// deleted line, an accessory with its blank line, and the summary whose last row is not ended.
const std::string golden =
        "\r\n"
        " Page1  Checklist Printout Release J1-01                      Sunday, Mar 1 2026\r\n"
        "       Job Name: NORTH BRIDGE                                                   \r\n"
        "       Material: GALVANIZED   GradeFOOTINGS                        Detailer: JD \r\n"
        "\r\n"
        "LIN  QTY SZ/GR   LENGTH CUTLEN    MARK   TYP ----------- DIMENSIONS ------------\r\n"
        "********************************************************************************\r\n"
        "\r\n"
        "  1   10 #5       10-00  10-00  A1       \r\n"
        "  2    2 #5       20-00  19-112 B2       17  A: 1-00  B: 2-00  C: 3-00  D: 4-00  \r\n"
        "                                             E: 5-00  \r\n"
        "  3  ** RECORD DELETED **\r\n"
        "  4    5 ACC Accessories:  5  \r\n"
        "\r\n"
        "\r\n"
        "                       IMPERIAL WEIGHT SUMMARY (LBS)\r\n"
        "\r\n"
        "                   TOTAL         STRAIGHT     LIGHT BENT    HEAVY BENT\r\n"
        "SIZE              Qty Weight    Qty Weight    Qty Weight    Qty Weight\r\n"
        "********************************************************************************\r\n"
        "\r\n"
        "\r\n"
        "#5                 12    146     10    104                    2     42\r\n"
        "\r\n"
        "TOTALS             12    146     10    104                    2     42";

TEST_F(CheckList, GoldenReport) { EXPECT_EQ(checklisttext(fixture(), "J1-01", false), golden); }

TEST_F(CheckList, PagesOfFortyFiveCountedLinesAndAppending) {
    // Element 0 is a placeholder, as entries are numbered from 1. The loop then adds 46 entries,
    // one more than a page holds.
    std::vector<barline> lines(1);
    for (int k = 1; k <= 46; ++k) lines.push_back(bar("#5", 1, 480));
    const std::string text = checklisttext(lines, "J1-01", false);
    const std::size_t second = text.find("\r\n\f\r\n Page2  Checklist Printout");
    // Stops the test when there is no second page, because npos is the largest value and the
    // "before the break" comparison below would then pass for any entry found.
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(text.find("\r\n 45    1 #5", 0), std::string::npos);
    EXPECT_LT(text.find(" 45    1 #5"), second);
    EXPECT_GT(text.find(" 46    1 #5"), second);
    EXPECT_EQ(text.find(" Page3"), std::string::npos);
    // Starts the numbering over, so the appended list shows Page1 again, yet still opens with the
    // form feed that parts it from earlier text.
    printflags[0] = 0;
    EXPECT_TRUE(checklisttext(lines, "J1-01", true).starts_with("\r\n\f\r\n Page1  Checklist Printout"));
}

TEST_F(CheckList, EmptyFieldsAsStoredAreBlanks) {
    currelline.grade = "";
    currelline.inputby = "";
    currelline.Matcode = "";
    const std::string text = checklisttext(fixture(), "J1-01", false);
    // Searches the whole string, past any embedded NUL, so an empty field copied into a
    // fixed-width column as zero bytes instead of spaces is caught.
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_NE(text.find("   Grade:         FOOTINGS"), std::string::npos);
}

TEST_F(CheckList, DoubleSpacedVariant) {
    app.custswitch05 = true;
    const std::string text = checklisttext(fixture(), "J1-01", false);
    EXPECT_NE(text.find("  1   10 #5       10-00  10-00  A1       \r\n\r\n  2"), std::string::npos);
    // The wrapped dimension row counts as a row of its own: a blank line comes before it as well
    // as after it.
    EXPECT_NE(text.find("D: 4-00  \r\n\r\n                                             E: 5-00  \r\n\r\n  3"),
              std::string::npos);
}

// Adds fake printers and a temporary drive for the tests that go through checklistprintout, which
// writes the file and prints it. Both members are built before SetUp runs.
class CheckListFile : public CheckList {
  protected:
    std::optional<fake_printers> printers{std::in_place};
    temp_drive drive;
};

TEST_F(CheckListFile, WorkstationFileAppendedAndPrintedAtTheBatchEnd) {
    // Writing any file here makes the misc folder exist; without it the report could not be
    // written.
    drive.write_file(cfg.miscfolder + "keep", "");
    const std::string path = checklistpath();
    EXPECT_TRUE(path.starts_with(cfg.miscfolder + "BLREP-"));
    EXPECT_TRUE(path.ends_with(".TXT"));
    printbatch = true;
    printbatchfirst = true;
    {
        scripted_dialogs none;
        checklistprintout(fixture(), true, "J1-01");
    }
    EXPECT_EQ(drive.read_file(path), golden);
    EXPECT_TRUE(printers->jobs.empty()) << "a batch prints at its last list";
    printbatchfirst = false;
    // The last list of the batch sends the whole collected file to the printer, so the single job
    // holds the first list's page as well as this one's.
    printbatchlast = true;
    {
        scripted_dialogs none;
        checklistprintout(fixture(), false, "J1-02");
    }
    const std::string both = drive.read_file(path);
    EXPECT_TRUE(both.starts_with(golden + "\r\n\f\r\n Page2  Checklist Printout Release J1-02"));
    // Has to be an ASSERT, since the next line indexes the first job.
    ASSERT_EQ(printers->jobs.size(), 1u);
    EXPECT_EQ(printers->jobs[0].pages.size(), 2u) << "a page for each list";
    // The printout itself clears this flag once the batch has been printed; the test only set it.
    EXPECT_FALSE(printbatchlast);
}

TEST_F(CheckListFile, AFileThatCannotBeWrittenIsToldAndNothingPrints) {
    scripted_dialogs dialogs;
    dialogs.expect_message("The check list could not be written to ", vbOK, std::string("Check List Printout"));
    checklistprintout(fixture(), true, "J1-01"); // no misc folder on the drive
    // Nothing left in the script shows that the message really came up, and the empty job list
    // below that the failed write ended the printout.
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(printers->jobs.empty());
}


} // namespace
} // namespace tlv::test
