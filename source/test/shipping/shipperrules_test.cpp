// The window-free rules of the shipment screen: tons in tenths, release list lines, release
// slots, load numbers and the write-back of a shipper into the job master, the release file
// and the bar-list headers.
#include "shipping/shipperrules.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/wholefile.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace tlv {
namespace {

TEST(ShipperTons, TenthsOfATon) {
    struct { double pounds; const char* text; } cases[] = {
        {0, ""}, {50, " .1"}, {4000, " 2.0"}, {4099, " 2.0"}, {4100, " 2.1"}, {12345, " 6.2"}, {2000, " 1.0"},
        {-4100, "-2.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ztonstenthsshow(c.pounds), c.text) << c.pounds;
    EXPECT_EQ(imperialtonstext(2000), " 1.0 Imperial Ton");
    EXPECT_EQ(imperialtonstext(5000), " 2.5 Imperial Tons");
    // Zero has no number to show, so only the unit remains, in the plural.
    EXPECT_EQ(imperialtonstext(0), " Imperial Tons");
    // Tenths past what a whole number holds could not be computed.
    EXPECT_EQ(Ztonstenthsshow(1e30), " ??");
    EXPECT_EQ(Ztonstenthsshow(-std::numeric_limits<double>::infinity()), " ??");
    // Divided by 200 this is exactly -2 to the power 63, the lowest signed 64-bit value, so it
    // still prints where the larger amounts give question marks.
    EXPECT_EQ(Ztonstenthsshow(-1.8446744073709552e21), "-922337203685477580.8") << "the most a whole number holds";
}

TEST(ShipperNumbers, NextAndHigher) {
    // The letter in front is dropped, not carried into the next number. A blank number, or one
    // with too many digits as below, starts again at 1.
    EXPECT_EQ(nextshippernumber("A1234"), "1235");
    EXPECT_EQ(nextshippernumber(""), "1");
    EXPECT_EQ(nextshippernumber("99999999999"), "1");
    // The first argument is the number just used and the second the highest so far; only a greater
    // one raises it.
    EXPECT_TRUE(raiseshiphigh("1300", "1234"));
    EXPECT_FALSE(raiseshiphigh("A99", "1234"));
    EXPECT_FALSE(raiseshiphigh("1200", "1234"));
}

TEST(ShipperReleaseList, LinesAndMarks) {
    relline r{};
    r.Releasenumber = "R12";
    r.Materialusage = std::string(30, 'M');
    r.reltotals(20, 3) = 10;
    // The line is a mark, the release number padded to a fixed width and the material usage cut to
    // 26 characters, parted by bars.
    EXPECT_EQ(releaselistline(r), " |R12         |" + std::string(26, 'M'));
    r.reltotals(20, 3) = 0;
    EXPECT_EQ(releaselistline(r)[0], 'T');
    r.shipperno = "1234";
    // The total is still zero here, so being on a shipper takes precedence over the T mark.
    EXPECT_EQ(releaselistline(r)[0], 'X');
    // The number can be read back out of a list line without its padding.
    EXPECT_EQ(releaselistnumber(releaselistline(r)), "R12");
}

TEST(ShipperSlots, InsertKeepsCharacterOrderAndMovesWholeSlots) {
    shiprec rec{};
    const char* numbers[] = {"R1", "R10", "R7"};
    // Each slot gets values of its own in both arrays, so a move that left part of a slot behind
    // would show.
    for (int s = 1; s <= 3; ++s) {
        rec.shiprels(s, 1) = numbers[s - 1];
        rec.shiprels(s, 2) = "S" + std::to_string(s);
        rec.shipnums(s, 100) = s * 11;
    }
    // Order is by character, not by value: R10 comes before R5, and R5 before R7. R7 moves to slot
    // 4 and slot 3 is returned cleared; the caller still has to enter the number.
    EXPECT_EQ(insertslot(rec, "R5"), 3);
    EXPECT_EQ(trimvalue(rec.shiprels(2, 1)), "R10");
    EXPECT_EQ(trimvalue(rec.shiprels(3, 1)), "");
    EXPECT_EQ(trimvalue(rec.shiprels(4, 1)), "R7");
    EXPECT_EQ(trimvalue(rec.shiprels(4, 2)), "S3");
    EXPECT_EQ(rec.shipnums(4, 100), 33);
    EXPECT_EQ(rec.shipnums(3, 100), 0);
    for (int s = 5; s <= 30; ++s) rec.shiprels(s, 1) = "Z" + std::to_string(s);
    // The insertion left slot 3 blank, so it is filled by hand to make all 30 slots taken.
    rec.shiprels(3, 1) = "R5";
    EXPECT_EQ(freeslot(rec), 0);
    const shiprec full = rec;
    // "A" sorts ahead of every slot, so an insertion that shifted before checking for room would
    // alter the record. Zero means there was none.
    EXPECT_EQ(insertslot(rec, "A"), 0);
    EXPECT_EQ(rec, full);
}

TEST(ShipperLoads, HighestOfTheReleases) {
    std::vector<relline> rels(4);
    rels[1].shipperloadno = "3";
    rels[2].shipperloadno = "12";
    // Load numbers are text but compare by value: 12 beats 3. The release without one does not
    // count, and a list with only the filler element gives 0.
    EXPECT_EQ(highestreleaseloadnumber(rels), 12);
    EXPECT_EQ(highestreleaseloadnumber(std::vector<relline>(1)), 0);
}

TEST(ShipperSymbol, FromNoteNineInSomeSetUps) {
    relline r{};
    r.notes[9] = "A1234567B";
    cfg.parmline587 = false;
    EXPECT_EQ(releasesymbol(r), "");
    cfg.parmline587 = true;
    // The symbol is the first and the ninth character of the note, here A and B.
    EXPECT_EQ(releasesymbol(r), "AB");
    cfg.installcode = 41;
    EXPECT_EQ(releasesymbol(r), "");
}

// A job master of jobs J1 (highest load 4) and J2, the release file of J1 and its bar lists.
class ShipperWriteback : public ::testing::Test {
  protected:
    temp_drive drive;
    test_clock clock;
    // The lists handed to the write-back, empty at first as if the screen had loaded nothing. The
    // tests judge the files through jobsonfile() and relsonfile(), not these.
    std::vector<jobline> jobmaster;
    std::vector<relline> releases;
    shiprec rec{};

    ShipperWriteback() {
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\SYSTEM\\MISC");
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        createlockfile();
        app.barlistingmode = true;
        std::vector<jobline> jobs(3);
        jobs[1].Jobnumber = "J1";
        jobs[1].highestloadnumber = 4;
        jobs[2].Jobnumber = "J2";
        fputahjoblst(jobs);
        std::vector<relline> rels(4);
        const char* numbers[] = {"R1", "R2", "R3"};
        for (int i = 1; i <= 3; ++i) {
            rels[i].Releasenumber = numbers[i - 1];
            // The header written with each bar list follows the current job and release, so both
            // are set anew for each file.
            curjobline = jobs[1];
            currelline = rels[i];
            std::vector<barline> lines(2);
            fputahbarlstwithheader(barlistfilepath(numbers[i - 1]), lines);
        }
        // R3 is already on shipper 25, the one under test, though no slot of the record names it.
        // This comes after the bar lists are written, so only the release file knows of it.
        rels[3].shipperno = "25";
        rels[3].shipperloadno = "6";
        fputahrellst("J1", rels);
        rec.shipperno = "25";
        rec.jobno = "J1";
    }
    // Without arguments this is an ordinary save; for a deletion it takes the shipper's number and
    // its load number.
    void writeback(std::string_view deleting = "", std::int32_t highloadno = 0) {
        shipper_writeback w{rec, jobmaster, releases, "", false, nullptr, false, false};
        updatejobandrelfilesshippersub(w, false, deleting, highloadno);
    }
    static std::vector<jobline> jobsonfile() {
        std::vector<jobline> jobs;
        fgetahjoblst(jobs);
        return jobs;
    }
    static std::vector<relline> relsonfile() {
        std::vector<relline> rels(2);
        fgetahrellst("J1", rels);
        return rels;
    }
};

TEST_F(ShipperWriteback, LoadNumberRaisesTheJobOnlyWhenItIsTheNextOne) {
    // The job's highest load is 4, so only 5 is next. That case must stay last: the cases share
    // one file, and it raises the number the others expect.
    struct { const char* load; std::int16_t highest; } cases[] = {{"7", 4}, {"3", 4}, {"5", 5}};
    for (const auto& c : cases) {
        rec.loadnumber = c.load;
        writeback();
        EXPECT_EQ(jobsonfile()[1].highestloadnumber, c.highest) << c.load;
    }
}

TEST_F(ShipperWriteback, ReleasesOnTheShipperGetItsFacts) {
    // Longer than the release field, which keeps "123". It is also not the job's next load.
    rec.loadnumber = "1234";
    rec.fabdate = "03/07/26";
    rec.customerjobno = "CJ-9";
    rec.shiprels(1, 1) = "R1";
    rec.shiprels(1, 2) = "XYZ";
    // Column 4 is a colour code: 3 is written as Red and 0 as eight blanks. The symbol in column 2
    // is cut to two characters.
    rec.shiprels(1, 4) = "3";
    rec.shiprels(2, 1) = "R2";
    rec.shiprels(2, 4) = "0";
    rec.shiprels(3, 1) = "R9"; // not in the release file: passed over
    writeback();
    const std::vector<relline> rels = relsonfile();
    EXPECT_EQ(trimvalue(rels[1].relcolor), "Red");
    EXPECT_EQ(std::string(rels[2].relcolor), "        ");
    EXPECT_EQ(std::string(rels[1].relsymbol), "XY");
    EXPECT_EQ(std::string(rels[1].shipperloadno), "123");
    EXPECT_EQ(trimvalue(rels[1].shipperno), "25");
    EXPECT_EQ(trimvalue(rels[1].datetofab), "03/07/26");
    // R3 carried shipper 25 but no slot names it any more.
    EXPECT_TRUE(isblank(rels[3].shipperno));
    EXPECT_TRUE(isblank(rels[3].shipperloadno));
    EXPECT_EQ(trimvalue(jobsonfile()[1].customerjobno), "CJ-9");
    // The same facts must also reach the header of the release's own bar list, which is read here
    // without its bars.
    jobline j{};
    relline r{};
    fgetahbarlstheaderonly("R1", j, r);
    EXPECT_EQ(trimvalue(r.shipperno), "25");
    EXPECT_EQ(trimvalue(r.relcolor), "Red");
    EXPECT_EQ(trimvalue(curjobline.Jobnumber), "J1");
}

// Releases that cannot be read whole are said and never written back, whatever list the
// screen held: the release file stays as it was.
TEST_F(ShipperWriteback, ReleasesThatCannotBeReadWholeAreNotWrittenBack) {
    const std::string relfile = "C:\\TALVERN\\DATA\\REL\\J1.REL";
    std::string bytes = drive.read_file(relfile);
    // One byte less leaves the last record short, so the file can no longer be read whole.
    bytes.pop_back();
    drive.write_file(relfile, bytes);
    // If the failed read were passed over, this list would replace the releases of J1.
    releases.assign(2, relline{});
    releases[1].Releasenumber = "OTHER-1"; // what the screen held of another job
    rec.shiprels(1, 1) = "R1";
    rec.loadnumber = "5";
    scripted_dialogs dialogs;
    dialogs.expect_message("J1.REL ends inside a record", vbOK, std::string("File Not Read"));
    writeback();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(drive.read_file(relfile) == bytes);
}

TEST_F(ShipperWriteback, NoJobOrAJobNotOnFileWritesNothing) {
    const std::string master = drive.read_file("C:\\TALVERN\\DATA\\JOBMAS.TXT");
    const std::string relfile = drive.read_file("C:\\TALVERN\\DATA\\REL\\J1.REL");
    rec.shiprels(1, 1) = "R1";
    rec.loadnumber = "5";
    // A blank job and a job missing from the master must both leave the two files byte for byte
    // the same.
    for (const char* job : {"", "J9"}) {
        rec.jobno = job;
        writeback();
    }
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\JOBMAS.TXT"), master);
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\REL\\J1.REL"), relfile);
}

TEST_F(ShipperWriteback, DeletionLowersTheHighestLoadOnlyWhenItWasTheShippers) {
    std::vector<jobline> jobs = jobsonfile();
    jobs[1].highestloadnumber = 6;
    fputahjoblst(jobs);
    // Load 6 was the highest, so deleting its shipper brings the job down to 5 and frees R3, which
    // carried the number.
    writeback("25", 6);
    EXPECT_EQ(jobsonfile()[1].highestloadnumber, 5);
    EXPECT_TRUE(isblank(relsonfile()[3].shipperno));

    jobs = jobsonfile();
    // Now a later load, 7, is the highest; deleting load 6 must not lower it.
    jobs[1].highestloadnumber = 7;
    fputahjoblst(jobs);
    const std::string master = drive.read_file("C:\\TALVERN\\DATA\\JOBMAS.TXT");
    writeback("25", 6);
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\JOBMAS.TXT"), master);
}

TEST_F(ShipperWriteback, JobMasterInUseIsWaitedForWithTheSamePrompt) {
    cfg.locksjobmas = true;
    // The lock is a file: while it exists, the job master counts as in use.
    drive.write_file(jobmaslockpath(), "File Lock\r\n");
    rec.loadnumber = "5";
    scripted_dialogs dialogs;
    // Yes tries again and, with the lock still there, brings the same prompt; No gives up and
    // leaves the highest load at 4.
    dialogs.expect_message("J1: Job File is Being Used by Someone Else", vbYes).expect_message(
        "J1: Job File is Being Used by Someone Else", vbNo);
    writeback();
    EXPECT_EQ(jobsonfile()[1].highestloadnumber, 4);
    // Once it is free the change is made under this workstation's lock, which is then freed.
    std::filesystem::remove(drive.path(jobmaslockpath()));
    writeback();
    EXPECT_EQ(jobsonfile()[1].highestloadnumber, 5);
    EXPECT_FALSE(drive.exists(jobmaslockpath()));
}

} // namespace
} // namespace tlv
