// Inserting a file of another system or of the earlier product at a line: the kind and path
// from the typed name, the questions of each kind, the insertion and what bad input leaves.
#include "blockops/insertfile.h"

#include "barlistscreen/linerangetotals.h"
#include "blockops/blockops_fixture.h"
#include "common/barsize.h"
#include "weights/lineweight.h"
#include "convert/importer.h"
#include "convert/importinstall.h"
#include "records/oldrecords.h"
#include "store/releasefile.h"
#include "support/big_files.h"

#include <filesystem>

namespace tlv {
namespace {

// Fixture for the command's tests. The import readers are installed process-wide, so the
// destructor puts an empty one back for these five kinds; without that, a reader installed by one
// test would still answer in KindWithoutItsReaderSaysSo, and the result would hang on the order of
// the tests.
class insertfile_test : public test::blockops_fixture {
  protected:
    insertfile_test() {
        // The folder the command falls back on when app.seekresultpath is empty. Tests that write
        // to C:\IMPORT without setting a browsed folder rest on this.
        cfg.importpath = "C:\\IMPORT";
        makefolder("C:\\IMPORT");
    }
    ~insertfile_test() override {
        for (import_kind k : {import_kind::asa_file, import_kind::asa_report, import_kind::tek_csv,
                              import_kind::csv_by_index, import_kind::shp_file})
            install_import_reader(k, {});
    }
};

// The typed name alone settles kind, name and path here; no file has to exist. A name is
// upper-cased first, so job1.tek and JOB1.TEK give the same target.
TEST_F(insertfile_test, KindAndPathFromTheTypedName) {
    app.seekresultpath = "C:\\BROWSED";
    struct kindcase {
        const char* typed;
        insertfile_kind kind;
        const char* name;
        const char* path;
    };
    // The .TEK and .ASA endings choose the kind and are then cut from name and path, while .CSF
    // and .TXT stay. JOB1.CSF.TXT counts as csf, not txt, so the test for .CSF has to win over the
    // last ending. A name without an ending is taken as a file of the earlier product: it ignores
    // the browsed folder and gets .DAT added.
    const kindcase cases[] = {
        {"job1.tek", insertfile_kind::tek, "JOB1", "C:\\BROWSED\\JOB1"},
        {"JOB1.ASA", insertfile_kind::asa, "JOB1", "C:\\BROWSED\\JOB1"},
        {"JOB1.CSF", insertfile_kind::csf, "JOB1.CSF", "C:\\BROWSED\\JOB1.CSF"},
        {"JOB1.CSF.TXT", insertfile_kind::csf, "JOB1.CSF.TXT", "C:\\BROWSED\\JOB1.CSF.TXT"},
        {"JOB1.TXT", insertfile_kind::txt, "JOB1.TXT", "C:\\BROWSED\\JOB1.TXT"},
        {"1234-001", insertfile_kind::earlier, "1234-001", "C:\\Orvanel\\DATA\\1234-001.DAT"},
    };
    for (const kindcase& c : cases) {
        const insertfile_target t = insertfiletarget(c.typed);
        EXPECT_EQ(t.kind, c.kind) << c.typed;
        EXPECT_EQ(t.name, c.name) << c.typed;
        EXPECT_EQ(t.path, c.path) << c.typed;
    }
    // The folder can outrank the ending: the same JOB1.TXT that was txt above becomes import_csv
    // once the browsed folder is the CSV import folder, whatever the case of its letters.
    app.seekresultpath = "C:\\Data\\ImportCsvFiles";
    EXPECT_EQ(insertfiletarget("JOB1.TXT").kind, insertfile_kind::import_csv);
    // With no browsed folder the path is built on cfg.importpath, which the fixture set.
    app.seekresultpath.clear();
    EXPECT_EQ(insertfiletarget("JOB1.CSF").path, "C:\\IMPORT\\JOB1.CSF");
}

TEST_F(insertfile_test, CsfInsertedBeforeLineOneForLineZero) {
    app.metricmode = true;
    app.imperialmode = false;
    drive.drive.write_file("C:\\IMPORT\\JOB1.CSF", "BARSET,x,x,N1,,5,3,1,10-00\r\nBARSET,x,x,N2,,5,4,1,10-00\r\n");
    frmBarlst& s = open(1, marked({"A", "B"}));
    // The title already shows the corrected line and the upper-cased name, though the call passes
    // 0 and job1.csf.
    dialogs.expect_message("Are you SURE", vbYes, std::string("Insert File JOB1.CSF at Line 1"));
    insertfileatlinexold(s, "job1.csf", 0, false);
    EXPECT_EQ(marks(), (std::vector<std::string>{"N1", "N2", "A", "B"}));
    EXPECT_EQ(s.barlines[2].qty, 4);
    EXPECT_EQ(s.barlines[3].line, 3);
}

// A file with bytes but without a BARSET row counts as empty. The check comes after the
// confirmation, so both messages are scripted in that order.
TEST_F(insertfile_test, EmptyCsfSaysSoAndInsertsNothing) {
    drive.drive.write_file("C:\\IMPORT\\E.CSF", "HEADER\r\n");
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("E.CSF - File Seems to be Empty", vbOK, std::string("Empty CSF File"));
    insertfileatlinexold(s, "E.CSF", 1, false);
    EXPECT_EQ(s.linecount(), 1);
}

// One bad row does not stop the import. The refused rows are gathered into a single message with
// their line numbers, and the good ones go in.
TEST_F(insertfile_test, LinesNotReadAreSaidOnceAndTheRestInserted) {
    // The quote left open before B2 ends with its own row; if it ran on, row 3 would be swallowed
    // and could not be reported by itself. In row 4 the quotes are closed, so the comma belongs to
    // the mark and G,1 stays one field.
    drive.drive.write_file("C:\\IMPORT\\BAD.TXT", "1,99999,5,20-06,B1\n1,2,5,20-06,\"B2\n1,100000,5,20-06,B3\n"
                                                    "1,4,5,20-06,\"G,1\"\n");
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("3 lines were not read: line 1: the quantity 99999 does not fit a bar line; line 2: a "
                           "quoted field is not closed; line 3: the quantity 100000 does not fit a bar line.",
                           vbOK, std::string("Insert File"));
    insertfileatlinexold(s, "BAD.TXT", 1, false);
    EXPECT_EQ(marks(), (std::vector<std::string>{"G,1", "A"}));
    EXPECT_EQ(s.barlines[1].qty, 4);
    // Tag lengths of an imperial list are held in quarter inches, 48 to the foot: 20-06 is 20 * 48
    // = 960 plus 6 inches * 4 = 24, together 984.
    EXPECT_EQ(s.barlines[1].taglen, 20 * 48 + 24);
}

// A file of zero bytes passes the confirmation and then gets a message with its full path and one
// error sound. The list keeps its single line.
TEST_F(insertfile_test, AnEmptyFileOfEveryKindSaysSo) {
    drive.drive.write_file("C:\\IMPORT\\E.TXT", "");
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("File C:\\IMPORT\\E.TXT holds no bar line: no lines were inserted.", vbOK,
                           std::string("Insert File"));
    insertfileatlinexold(s, "E.TXT", 1, false);
    EXPECT_EQ(s.linecount(), 1);
    EXPECT_EQ(drive.errorsounds(), 1);
}

// Three kinds of bad input on one open list. The bad name and the missing file are refused before
// the confirmation; the overlong line is found only on reading, so that case is asked first.
TEST_F(insertfile_test, BadInputLeavesTheListAsItWas) {
    frmBarlst& s = open(1, marked({"A"}));
    // A copy, since s refers to the live screen and comparing it with itself would prove nothing.
    const std::vector<barline> before = s.barlines;
    dialogs.expect_message("Invalid for usage here", vbOK);
    insertfileatlinexold(s, "..\\X", 1, false);
    dialogs.expect_message("NOPE.CSF - File Not Found", vbOK);
    insertfileatlinexold(s, "NOPE.CSF", 1, false);
    // The second row is 1,048,576 characters without a line end. The row before it must not reach
    // the list either: the whole file is given up, not just the long row.
    drive.drive.write_file("C:\\IMPORT\\LONG.TXT", "1,1,5\n" + std::string(1 << 20, 'x'));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("longer than", vbOK);
    insertfileatlinexold(s, "LONG.TXT", 1, false);
    EXPECT_EQ(s.barlines, before);
    // One sound for each of the three refusals.
    EXPECT_EQ(drive.errorsounds(), 3);
}

// A file far larger than any file an import takes (2 GB, sparse) is refused before its bytes
// are read: the memory stays small, the list as it was. Of every kind the command reads.
TEST_F(insertfile_test, AFileFarLargerThanAnyImportIsRefusedBeforeItIsRead) {
    // One name per reading path: text, CSF and the earlier product's records. The last is typed
    // without an ending, so its file lies in the earlier product's data folder as BIG.DAT.
    const struct {
        const char* typed;
        const char* path;
    } cases[] = {
        {"BIG.TXT", "C:\\IMPORT\\BIG.TXT"},
        {"BIG.CSF", "C:\\IMPORT\\BIG.CSF"},
        {"BIG", "C:\\Orvanel\\DATA\\BIG.DAT"},
    };
    frmBarlst& s = open(1, marked({"A", "B"}));
    const std::vector<barline> before = s.barlines;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The constant is widened before the shift because 2 << 30 does not fit a 32-bit int. The
        // result is the 2,147,483,648 bytes the message must quote, 128 times the limit of
        // 16,777,216.
        test::sparse_file(drive.drive.path(c.path), std::uintmax_t{2} << 30);
        // Peak memory is a high-water mark that does not go down, so it is read just before the
        // command and only its growth is judged. Loading the 2 GB would raise it far past the 100
        // MiB allowed below.
        const std::int64_t peak = test::peak_memory_bytes();
        if (std::string_view(c.typed) != "BIG") dialogs.expect_message("Are you SURE", vbYes);
        else dialogs.expect_message("Are you SURE", vbYes, std::string("Insert File BIG at Line"));
        dialogs.expect_message(std::string(c.path) + " is 2,147,483,648 bytes long, more than the 16,777,216 bytes a "
                                                     "file to insert can be: nothing of it was read",
                               vbOK);
        insertfileatlinexold(s, c.typed, 1, false);
        EXPECT_LT(test::peak_memory_bytes() - peak, 100 * test::mebibytes);
        EXPECT_EQ(s.barlines, before);
        // Removed inside the loop so that the next case starts without this file on the test
        // drive.
        std::filesystem::remove(drive.drive.path(c.path));
    }
}

// In detailing mode (2) the earlier product's .DET file is read. A heading note that holds a count
// before REQ can multiply the lines below it, if the user agrees.
TEST_F(insertfile_test, EarlierDetailingFileWithReqThusInDetailingMode) {
    oldbarline head{};
    head.oldlinecode = "C";
    // The 3 in this note is the multiplier: after Yes to the REQ/THUS question the bar line that
    // follows gets req 3.
    head.oldnote = ">WALLS 3 REQ";
    oldbarline b{};
    b.oldlinecode = "B";
    b.oldnums9[1] = 2;
    b.oldnums9[2] = 5;
    b.oldnums9[3] = 480;
    b.oldnums9[4] = 240;
    b.oldmark = "W1";
    drive.drive.write_file("C:\\Orvanel\\DATA\\1234-001.DET", encode_record(head) + encode_record(b));
    // A .DAT of the same name lies beside the .DET. The count of three lines below (A, the
    // heading, W1) shows that nothing from it is mixed in.
    drive.drive.write_file("C:\\Orvanel\\DATA\\1234-001.DAT", std::string(64, '\0'));
    frmBarlst& s = open(2, marked({"A"}));
    dialogs.expect_message("DOS Orvanel Detailing File Found", vbOK, std::string("Insert File"));
    dialogs.expect_message("REQ/THUS multiplier", vbYes, std::string("Insert Old Detailing File"));
    dialogs.expect_message("Are you SURE", vbYes, std::string("Insert File 1234-001 at Line 2"));
    insertfileatlinexold(s, "1234-001", 5, false);
    ASSERT_EQ(s.linecount(), 3);
    EXPECT_EQ(s.barlines[2].code.view().substr(0, 1), "C");
    EXPECT_EQ(s.barlines[3].req, 3);
    EXPECT_EQ(s.barlines[3].cutlen, 480);
}

// Here the insertion is started by opening the list, not by a call to insertfileatlinexold, and no
// dialog is scripted. cfg.parmline208 is set before the opening, because that is when it takes
// effect.
TEST_F(insertfile_test, NewEmptyListTakesTheEarlierFileOfItsNameWithoutQuestions) {
    cfg.parmline208 = true;
    olddetline r{};
    r.oldnums[1] = 3;
    r.oldnums[2] = 5;
    r.oldmark = "OLD1";
    drive.drive.write_file("C:\\Orvanel\\DATA\\1234-1.DAT", encode_record(r) + encode_record(r));
    // Slot 0 plus one blank line is what a new list looks like. The blank line does not survive:
    // the marks afterwards are the two records of the file alone.
    open(1, {barline{}, barline{}});
    EXPECT_EQ(marks(), (std::vector<std::string>{"OLD1", "OLD1"}));
    EXPECT_EQ(screen->barlines[1].qty, 3);
}

TEST_F(insertfile_test, TruncatedEarlierFileIsSaidAndItsWholeRecordsInserted) {
    olddetline r{};
    r.oldnums[1] = 1;
    r.oldnums[2] = 5;
    r.oldmark = "Q1";
    drive.drive.write_file("C:\\Orvanel\\DATA\\OLD.DAT", encode_record(r) + "abc");
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("part record of 3 bytes", vbOK);
    insertfileatlinexold(s, "OLD", 9, false);
    EXPECT_EQ(marks(), (std::vector<std::string>{"A", "Q1"}));
}

// Whatever the reader, a converted line past the limits of a bar line is not inserted and is
// named: the earlier product's records keep their counts and lengths as the file holds them.
TEST_F(insertfile_test, ConvertedLinesPastTheLimitsOfABarLineAreNamedAndNotInserted) {
    // Builds one record in the earlier product's layout, where slot 1 of oldnums becomes the
    // quantity and slot 3 the tag length in quarter inches.
    const auto record = [](std::int16_t qty, std::int16_t taglen, const char* mark) {
        olddetline r{};
        r.oldnums[1] = qty;
        r.oldnums[2] = 5;
        r.oldnums[3] = taglen;
        r.oldmark = mark;
        return encode_record(r);
    };
    // Values on both sides of the limits: quantities -12 and 32767 and the length -48 are refused,
    // while 32000 still fits. The 480 of the others is ten feet.
    drive.drive.write_file("C:\\Orvanel\\DATA\\OLD.DAT", record(-12, 480, "Q1") + record(32767, 480, "Q2") +
                                                               record(4, -48, "Q3") + record(32000, 480, "Q4"));
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    // These lines have no text row to point to, so the message counts converted lines and adds the
    // mark for finding them in the earlier list.
    dialogs.expect_message("3 lines were not read: converted line 1 (mark Q1): the quantity -12 does not fit a bar "
                           "line; converted line 2 (mark Q2): the quantity 32767 does not fit a bar line; converted "
                           "line 3 (mark Q3): the tag length -48 (quarter inches) is below 0.",
                           vbOK, std::string("Insert File"));
    insertfileatlinexold(s, "OLD", 9, false);
    // Checks that the scripted dialogs were used up, so the three refusals really came in one
    // message.
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(marks(), (std::vector<std::string>{"A", "Q4"}));
    EXPECT_EQ(s.barlines[2].qty, 32000);
}

// With no reader installed for the kind, the command says so instead of failing. The file on disk
// is J without its ending, because .ASA is cut from the path.
TEST_F(insertfile_test, KindWithoutItsReaderSaysSo) {
    drive.drive.write_file("C:\\IMPORT\\J", "6R x\r\n");
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    // The suffix is asked before the reader is called, so this question appears even when there is
    // nothing to read with.
    dialogs.expect_input("size/grade suffix", "");
    dialogs.expect_message("The ASA interchange file import is not there yet", vbOK);
    dialogs.expect_message("Total Release Weight follows:", vbOK);
    insertfileatlinexold(s, "J.ASA", 1, false);
    EXPECT_EQ(s.linecount(), 1);
}

// ASA: the grade suffix and the release note, with a reader that gives sizes 11 and 11-60.
TEST_F(insertfile_test, AsaSuffixAndAFullReleaseNoteList) {
    install_import_reader(import_kind::asa_file, [](std::string_view, std::string_view, import_output& out, relline&) {
        for (const char* size : {"11", "11-60"}) {
            barline b{};
            b.szgr = size;
            b.qty = 1;
            out.lines.push_back(b);
        }
        out.lines.emplace_back(); // a trailing empty line is cut
        out.convertedweight = 100;
        return true;
    });
    std::vector<relline> rels(2);
    rels[1].Releasenumber = "1234-1";
    // Slots 1 to 10 are filled so that no note field is left for the file name.
    for (int n = 1; n <= 10; ++n) rels[1].notes[n] = "N" + std::to_string(n);
    ASSERT_TRUE(fputahrellst("1234", rels));
    // Kept to compare byte for byte at the end: Yes to storing the name must change nothing when
    // the notes are full.
    const std::string relfile = drive.drive.read_file("C:\\TALVERN\\DATA\\REL\\1234.REL");
    drive.drive.write_file("C:\\IMPORT\\J", "6R x\r\n");
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes, std::string("Insert File J at Line 1"));
    dialogs.expect_input("size/grade suffix", "a706");
    dialogs.expect_message("Would you like to ERASE file C:\\IMPORT\\J ?", vbNo);
    dialogs.expect_message("Store this name in the next available Release screen Note field?", vbYes,
                           std::string("File Creation"));
    dialogs.expect_message("Total Release Weight follows:", vbOK);
    insertfileatlinexold(s, "J.ASA", 1, false);
    ASSERT_EQ(s.linecount(), 3);
    // The suffix typed as a706 is upper-cased and added to the plain size 11. The size 11-60
    // already carries a grade and is left alone.
    EXPECT_EQ(trimvalue(s.barlines[1].szgr.view()), "11A706");
    EXPECT_EQ(trimvalue(s.barlines[2].szgr.view()), "11-60");
    EXPECT_EQ(drive.drive.read_file("C:\\TALVERN\\DATA\\REL\\1234.REL"), relfile);
}

// Answering Yes to the erase question puts a copy in the DELETED folder before the file goes, so
// its bytes can still be found there.
TEST_F(insertfile_test, EraseKeepsACopyFirst) {
    install_import_reader(import_kind::asa_file, [](std::string_view, std::string_view, import_output& out, relline&) {
        barline b{};
        b.szgr = "5";
        b.qty = 1;
        out.lines.push_back(b);
        return true;
    });
    // Both J.ASA and J exist. The typed ending is cut, so J is the file that was read and offered
    // for erasing, and J.ASA must stay.
    drive.drive.write_file("C:\\IMPORT\\J.ASA", "6R x\r\n");
    drive.drive.write_file("C:\\IMPORT\\J", "6R x\r\n");
    frmBarlst& s = open(1, marked({"A"}));
    // Without a job number the question about storing the name in a release note is not part of
    // the script, unlike in the test above.
    curjobline.Jobnumber = "";
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_input("size/grade suffix", "");
    dialogs.expect_message("Would you like to ERASE file C:\\IMPORT\\J ?", vbYes);
    dialogs.expect_message("File C:\\IMPORT\\J has just been Erased", vbOK);
    dialogs.expect_message("Total Release Weight follows:", vbOK);
    insertfileatlinexold(s, "J.ASA", 1, false);
    EXPECT_FALSE(drive.drive.exists("C:\\IMPORT\\J"));
    EXPECT_TRUE(drive.drive.exists("C:\\IMPORT\\J.ASA")); // only the path it showed
    EXPECT_EQ(drive.drive.read_file("C:\\TALVERN\\DATA\\DELETED\\J"), "6R x\r\n");
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

class insertfile_readers_test : public insertfile_test {
  protected:
    insertfile_readers_test() { install_convert_readers(); }
};

TEST_F(insertfile_readers_test, TekFileThroughTheCommandWithBothWeights) {
    app.seekresultpath = "C:\\TEK";
    std::string bytes;
    // The 30 rows ahead of the bar lines are the header. Row 25 carries the weight the file
    // declares for itself, here 250, which the command must repeat in its message.
    for (int n = 1; n <= 30; ++n) bytes += (n == 25 ? std::string("250") : "H") + "\r\n";
    drive.drive.write_file("C:\\TEK\\JOB7", bytes + "BARLINE,,,T1,,5,1,2,10\r\n");
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message(" 250 = the converted file declared weight.", vbOK);
    dialogs.expect_message("ERASE file", vbNo);
    insertfileatlinexold(s, "JOB7.TEK", 1, false);
    EXPECT_EQ(marks(), (std::vector<std::string>{"T1", "A"}));
    // The quantity is the product of two fields: 1 times 2.
    EXPECT_EQ(s.barlines[1].qty, 2);
}

// A hard-metric job's CSV names its sizes either way (10M, 15): each line keeps the size as the
// job's materials name it, so the converted weight and the list's totals weigh what the lines
// weigh, never 0; a size no material knows is named and not inserted.
TEST_F(insertfile_readers_test, AHardMetricCsvWeighsOnTheMetricPapersWhatItsLinesWeigh) {
    curjobline.szish = "H";
    curjobline.lenim = "M";
    // The units in use are derived from szish and lenim, so this call must follow both assignments
    // and come before the file is read.
    setunitsfromjob();
    test::put_material(3, "R", "H", "10M", "", 0.785).wtfactor = "L";
    test::put_material(4, "R", "H", "15M", "", 1.57).wtfactor = "L";
    app.seekresultpath = "C:\\IMPORTCSVFILES";
    // The map that tells which column holds what. Without this file a mapped CSV is not read at
    // all, as MappedCsvWithoutItsMapReadsNothingAndOffersNoErase shows.
    drive.drive.write_file("C:\\IMPORTCSVFILES\\import-index.csv", "11,7,8,9\r\n");
    std::string rows;
    // The size changes its spelling from row to row. Row 1 is M1,1,15,1100, row 2 is
    // M2,2,#15M,1200 and row 3 is M3,3,10M,1300.
    for (int k = 1; k <= 30; ++k)
        rows += "M" + std::to_string(k) + "," + std::to_string(k) + "," + (k % 3 == 0 ? "10M" : k % 3 == 1 ? "15" : "#15M") +
                "," + std::to_string(1000 + 100 * k) + "\r\n";
    rows += "M31,2,19M,3000\r\n";
    drive.drive.write_file("C:\\IMPORTCSVFILES\\H.CSV", rows);
    frmBarlst& s = open(1, {barline{}});
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("line 31: the size 19M is no material of the job's", vbOK);
    dialogs.expect_message("= the converted Talvern weight.", vbOK);
    dialogs.expect_message("ERASE file", vbNo);
    insertfileatlinexold(s, "H.CSV", 1, false);
    // At least 30, not exactly, since the list was opened with a blank line of its own. ASSERT
    // stops the test here, because the loop below indexes up to 30.
    ASSERT_GE(s.linecount(), 30);
    double sum = 0;
    for (int k = 1; k <= 30; ++k) {
        barline& line = s.barlines[static_cast<std::size_t>(k)];
        // 15 and #15M must both have become 15M, the name in the job's materials. A size left as
        // typed would find no material and weigh 0.
        EXPECT_EQ(trimvalue(line.szgr.view()), k % 3 == 0 ? "10M" : "15M") << k;
        const double w = lineweight(line);
        EXPECT_GT(w, 0) << k;
        sum += w;
    }
    // The third dialog: the confirmation and the refused row 31 come before the weight.
    const std::string said = dialogs.messages()[2];
    EXPECT_NE(said.find(" " + numtext(sum) + " = the converted Talvern weight."), std::string::npos) << said;
    // The list's totals weigh the same lines in kilograms, each line whole as every paper adds
    // them, and the import says that figure.
    std::string result;
    linerangetotals(true, s.barlines, result, "1234-1");
    double kilograms = 0;
    // lineweight gives pounds, so each line is turned into kilograms and made whole before it is
    // added. Making only the sum whole can give another figure than the totals do.
    for (int k = 1; k <= 30; ++k) kilograms += wholeweight(poundstokg(lineweight(s.barlines[static_cast<std::size_t>(k)])));
    EXPECT_GT(kilograms, 2000);
    EXPECT_EQ(trimvalue(result), formatnumber(kilograms, "##,###,##0") + " kg") << result;
    EXPECT_NE(said.find("(" + trimvalue(numtext(kilograms)) + " KG)"), std::string::npos) << said;
}

// Copy OLD DOS Barlist File with a spreadsheet's TEK file (a byte-order mark, CR LF) in an
// imperial and in a metric job: the good rows come in as written, a quantity with a tab inside
// and one with trailing text are named with their text and not inserted, nothing else changes.
TEST_F(insertfile_readers_test, ATekFileWithAMarkAndBadQuantitiesInBothUnits) {
    // Both rounds run in one test on the same globals, so units, materials and the file are set
    // again at the start of each.
    for (const bool imperial : {true, false}) {
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        curjobline.szish = imperial ? "I" : "H";
        curjobline.lenim = imperial ? "I" : "M";
        setunitsfromjob();
        test::put_material(1, "R", "I", "5", "", 1.043).wtfactor = "L";
        test::put_material(3, "R", "", "15M", "", 1.57).wtfactor = "L";
        const std::string size = imperial ? "#5" : "15M", length = imperial ? "10'6" : "3200";
        app.seekresultpath = "C:\\TEK";
        // The three bytes of a UTF-8 byte-order mark stand before the first header row. They must
        // not shift or spoil the header, which is found by row number.
        std::string bytes = "\xEF\xBB\xBF";
        // Row 2 is the material usage and row 25 the declared weight. Row 25 is empty here, so the
        // message gives the converted weight instead of a declared one.
        for (int n = 1; n <= 30; ++n) bytes += (n == 2 ? std::string("USAGE") : n == 25 ? std::string("") : "H") + "\r\n";
        bytes += "BARLINE,,,G1,," + size + ",1,3," + length + "\r\n";
        // With 30 header rows, G1 is row 31 and this one row 32. Reading digits up to the first
        // odd character would take 5 here and 2 from 2pcs below; both rows are refused instead.
        bytes += "BARLINE,,,G2,," + size + ",1,5\t10," + length + "\r\n";
        bytes += "BARLINE,,,G3,," + size + ",1,2pcs," + length + "\r\n";
        bytes += "BARLINE,,,G4,," + size + ",2,4," + length + "\r\n";
        drive.drive.write_file("C:\\TEK\\JOB9", bytes);
        frmBarlst& s = open(1, marked({"A"}));
        dialogs.expect_message("Are you SURE", vbYes);
        dialogs.expect_message("2 lines were not read: line 32: the quantity 5\t10 is not a number; line 33: the "
                               "quantity 2pcs is not a number.",
                               vbOK);
        dialogs.expect_message("= the converted Talvern weight.", vbOK);
        dialogs.expect_message("ERASE file", vbNo);
        insertfileatlinexold(s, "JOB9.TEK", 1, false);
        EXPECT_EQ(marks(), (std::vector<std::string>{"G1", "G4", "A"}));
        EXPECT_EQ(s.barlines[1].qty, 3);
        // G4 has 2 and 4 in its quantity fields, so 8; G1 above has 1 and 3.
        EXPECT_EQ(s.barlines[2].qty, 8);
        // 10'6 is 10 * 48 + 6 * 4 = 504 quarter inches, while a metric length is kept in the unit
        // it is written in.
        EXPECT_EQ(s.barlines[1].taglen, imperial ? 504 : 3200);
        EXPECT_EQ(trimvalue(s.barlines[1].szgr.view()), imperial ? "5" : "15M");
        EXPECT_GT(lineweight(s.barlines[1]), 0);
        EXPECT_EQ(trimvalue(currelline.Materialusage.view()), "USAGE") << "the mark is no part of the header";
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

// When nothing could be read, the file is the user's only copy of the data, so the erase question
// must not come. The file is checked to be still there.
TEST_F(insertfile_readers_test, MappedCsvWithoutItsMapReadsNothingAndOffersNoErase) {
    app.seekresultpath = "C:\\IMPORTCSVFILES";
    drive.drive.write_file("C:\\IMPORTCSVFILES\\A.CSV", "M1,10,2\r\n");
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("import-index.csv is missing", vbOK);
    insertfileatlinexold(s, "A.CSV", 1, false);
    EXPECT_EQ(s.linecount(), 1);
    EXPECT_TRUE(drive.drive.exists("C:\\IMPORTCSVFILES\\A.CSV"));
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(insertfile_readers_test, ReportInDetailingModeAndShpByTheImportFolder) {
    mode(2);
    app.seekresultpath = "C:\\ASA";
    // The report is read by column: the quantity 3 stands in column 18, the size 5 in column 26
    // and the length starts in column 29.
    drive.drive.write_file("C:\\ASA\\REP", std::string(17, ' ') + "3" + std::string(6, ' ') + " 5  10-00\r\n");
    frmBarlst& s = open(2, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_input("size/grade suffix", "");
    dialogs.expect_message("ERASE file", vbNo);
    dialogs.expect_message("Store this name", vbNo);
    dialogs.expect_message("Total Release Weight follows:", vbOK);
    insertfileatlinexold(s, "REP.ASA", 2, false);
    ASSERT_EQ(s.linecount(), 2);
    EXPECT_EQ(s.barlines[2].qty, 3);
    // 10-00 is ten feet, 10 * 48 quarter inches.
    EXPECT_EQ(s.barlines[2].taglen, 480);
    drive.drive.write_file("C:\\IMPORT\\S1.shp", "TITLE\r\n   205010000     0     S01\r\n");
    insertfileatlinexold(s, "s1", 2, false);
    EXPECT_EQ(marks(), (std::vector<std::string>{"S01", "A", ""}));
    EXPECT_EQ(s.barlines[1].cutlen, 480);
}

} // namespace
} // namespace tlv
