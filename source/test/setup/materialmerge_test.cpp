// Import and merge of another materials file: reading its lines, counting duplicates, the
// three duplicate rules, where new lines go, the add-all question, a full table and a failed
// store.
#include "setup/materialmerge.h"

#include "common/text.h"
#include "setup/material_files.h"
#include "setup/materialedit.h"
#include "store/materialfile.h"
#include "store/wholefile.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace tlv {
namespace materialmergetest {

// Drives the import of a second materials file through its questions and checks which lines end up
// in mattable and on disk. A test sets the own table with table(), writes the other file with
// importfile(), queues the opening boxes with begin() and then the boxes its case leads to, and
// only then calls importandmergematerials. The result is true when something was merged and
// stored, and false when the import was refused, cancelled or changed nothing. Table positions
// count from 1, with entry 0 unused, while the lists given to importfile() start at 0.
constexpr const char* importpath = "F:IMPORT.TXT";

class MaterialMerge : public ::testing::Test {
  protected:
    temp_drive drive{"CF"};
    scripted_dialogs dialogs;

    // Puts the same table on disk and in memory, so that a reload gives what the test set. The
    // count is set again last, once the new table is in place.
    void table(const std::vector<matline>& t) {
        test::writematerials(drive, t);
        mattable = t;
        setmaterialcount();
    }
    // Writes the list from entry 0 on, unlike materialbytes, which skips it. A table with an
    // unused first entry must be passed without that entry.
    void importfile(const std::vector<matline>& lines) {
        std::string bytes;
        for (const matline& m : lines) bytes += encode_record(m);
        drive.write_file(importpath, bytes);
    }
    // Queues the three boxes that come before the file's contents matter: path, insert the drive,
    // are you sure. A test adds its own expectations after this call, in the order they appear.
    void begin() {
        dialogs.expect_input("This will import and merge a temporary Material file with", importpath)
            .expect_message("Insert USB Flash Drive or device FROM which Material File will be imported", vbOK,
                            std::string(materialmergetitle))
            .expect_message("Are you SURE", vbYes, std::string(materialmergetitle), vbYesNo + vbQuestion + vbDefaultButton2);
    }
    // Belongs at the end of the queue, after the questions about single lines.
    void succeeds() { dialogs.expect_message("Material File has been Successfully Imported/Merged", vbOK); }
    std::string mat12(int n) const { return trimvalue(mattable[static_cast<std::size_t>(n)].mat12); }
    std::string mat6(int n) const { return trimvalue(mattable[static_cast<std::size_t>(n)].mat6); }
};

// Two lines of 150 bytes and one byte over: the odd Z is dropped without an error, unlike in Copy
// FROM, which refuses such a length. The size is 3 because entry 0 is unused, and 149 bytes leave
// only that entry.
TEST_F(MaterialMerge, AFileOf301BytesGivesTwoLines) {
    const std::string bytes = encode_record(test::materialof("R", "I", "#3")) + encode_record(test::materialof("R", "I", "#4")) + "Z";
    const std::vector<matline> lines = materialimportlines(bytes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(trimvalue(lines[2].mat6), "#4");
    EXPECT_EQ(materialimportlines(std::string(149, 'x')).size(), 1u) << "no line";
}

TEST_F(MaterialMerge, ThirteenDuplicatePairsAreCountedAndTenListed) {
    // The imports start with one filler entry, since countmaterialduplicates takes its lines from
    // entry 1.
    std::vector<matline> t = test::emptymaterials(), imports(1);
    for (int i = 1; i <= 13; ++i) {
        t[static_cast<std::size_t>(i)] = test::materialof("R", "I", "#" + std::to_string(i + 2));
        imports.push_back(test::materialof("r", "i", " #" + std::to_string(i + 2) + " ")); // case and blanks
    }
    table(t);
    const material_duplicates d = countmaterialduplicates(imports);
    EXPECT_EQ(d.count, 13);
    // All 13 pairs are counted, but the list stops at ten to keep the message box short enough to
    // read.
    EXPECT_EQ(countoccurrences(d.list, "Category = "), 10);
    // The list shows R and #3 although the import says r and a padded #3: case and outer blanks do
    // not matter for a match, and the text is clean of them.
    EXPECT_TRUE(d.list.starts_with("Category = R  Size Mode = I  Short Name = #3\r\nCategory = R")) << d.list;

    // Drops the filler entry, which importfile would otherwise write as a blank first line.
    importfile(std::vector<matline>(imports.begin() + 1, imports.end()));
    begin();
    // The answer No ends the import before any rule is asked for, and the table stays as it was.
    dialogs.expect_message("Duplicate Lines Found! Total Duplicated Lines =13. These are a FEW OF duplicates:\r\n\r\n"
                           "Category = R  Size Mode = I  Short Name = #3\r\n",
                           vbNo);
    EXPECT_FALSE(importandmergematerials(nullptr));
    EXPECT_EQ(mattable, t);
}

TEST_F(MaterialMerge, TheThreeDuplicateRules) {
    struct rule_case {
        const char* answer;
        std::vector<std::string> names; // mat12 of lines 1 to 4 after the merge
    };
    const std::vector<rule_case> cases = {
        {"1", {"#3", "#4", "#3 AGAIN", ""}},
        {"2", {"NEW", "#4", "#3 AGAIN", ""}},
        {"3", {"#3", "NEW", "#4", "#3 AGAIN"}},
    };
    for (const rule_case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<matline> t = test::emptymaterials();
        t[1] = test::materialof("R", "I", "#3");
        t[2] = test::materialof("R", "I", "#4");
        t[3] = test::materialof("R", "I", "#3", "#3 AGAIN");
        table(t);
        importfile({test::materialof("R", "I", "#3", "NEW")});
        begin();
        // 9 lies outside 1 to 4, so the question is put again instead of being taken for a rule.
        dialogs.expect_message("Total Duplicated Lines =2.", vbYes)
            .expect_input("Enter your choice below for handling duplicates (1 to 4).", "9")
            .expect_input("1) Your MASTER Material file has precedence.", c.answer);
        // Ignoring the one duplicate changes nothing: nothing is stored, and it says so.
        const bool changes = std::string(c.answer) != "1";
        if (changes)
            succeeds();
        else
            dialogs.expect_message("Nothing was imported", vbOK);
        // True only if the table changed, so rule 1 gives false without having failed.
        EXPECT_EQ(importandmergematerials(nullptr), changes);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(mat12(n), c.names[static_cast<std::size_t>(n - 1)]) << n;
    }
}

TEST_F(MaterialMerge, AnswerFourCancels) {
    std::vector<matline> t = test::rebarmaterials();
    table(t);
    importfile({test::materialof("R", "I", "#3", "NEW")});
    begin();
    // The cancel comes after the duplicates were accepted with Yes, and still leaves the table
    // alone.
    dialogs.expect_message("Total Duplicated Lines =1.", vbYes).expect_input("Enter your choice", "4");
    EXPECT_FALSE(importandmergematerials(nullptr));
    EXPECT_EQ(mattable, t);
}

TEST_F(MaterialMerge, NewLinesGoWhereTheirGroupAndSizePutThem) {
    std::vector<matline> t = test::emptymaterials();
    t[1] = test::materialof("R", "I", "#3");
    t[2] = test::materialof("R", "I", "#5");
    t[3] = test::materialof("R", "I", "#8");
    t[4] = test::materialof("M", "", "R1");
    table(t);
    struct position_case {
        matline line;
        int position;
    };
    const std::vector<position_case> cases = {
        {test::materialof("R", "I", "#4"), 2},
        {test::materialof("R", "I", "#5"), 2}, // an equal size goes before
        {test::materialof("R", "I", "#9"), 4}, // after the group
        {test::materialof("R", "S", "#10"), 1}, // no such group
        {test::materialof("", "", "X"), 5},     // the first line with both blank
    };
    for (const position_case& c : cases) EXPECT_EQ(materialnewlineposition(c.line), c.position) << c.line.mat6.str();
}

TEST_F(MaterialMerge, TheAddAllQuestionComesAfterTheFirstLineAdded) {
    table(test::rebarmaterials());
    // The table has no M group, and S3 comes twice so that a line added a moment ago meets its own
    // twin.
    importfile({test::materialof("M", "", "S1"), test::materialof("M", "", "S2"), test::materialof("M", "", "S3"),
                test::materialof("M", "", "S3")});
    begin();
    // S1 is declined, so the add-all question waits for S2, the first line accepted. The No there
    // keeps a question and a report box for each later line.
    dialogs.expect_message("New import item: Category = M  Size Mode =   Short Name = S1\r\n\r\nDo you want to add this item?",
                           vbNo, std::string(materialmergetitle), vbYesNo + vbDefaultButton2)
        .expect_message("Short Name = S2", vbYes)
        .expect_message("Import ALL new items without asking?", vbNo)
        .expect_message("New import item was just added: Category = M  Size Mode =   Short Name = S2\r\n", vbOK)
        .expect_message("Short Name = S3", vbYes)
        .expect_message("New import item was just added: ", vbOK)
        .expect_message("Short Name = S3", vbYes) // the line just added is passed over
        .expect_message("New import item was just added: ", vbOK);
    succeeds();
    EXPECT_TRUE(importandmergematerials(nullptr));
    // A new group goes to line 1; S3 has the size number of S2 (0) and goes before it.
    EXPECT_EQ(mat6(1), "S3");
    EXPECT_EQ(mat6(2), "S3");
    EXPECT_EQ(mat6(3), "S2");
    EXPECT_EQ(mat6(4), "#3");
    // The file must hold the same bytes as the table in memory encodes to.
    EXPECT_EQ(drive.read_file(materialfilepath()), test::materialbytes(mattable)) << "stored and read back";
}

TEST_F(MaterialMerge, AfterYesToAddAllTheLinesGoInSilently) {
    table(test::rebarmaterials());
    importfile({test::materialof("M", "", "S1"), test::materialof("M", "", "S2")});
    begin();
    // No box for S2 and none reporting an added line: after this Yes only the closing message
    // follows.
    dialogs.expect_message("Short Name = S1", vbYes).expect_message("Import ALL new items without asking?", vbYes);
    succeeds();
    EXPECT_TRUE(importandmergematerials(nullptr));
    // S2 was added second but stands first, because an equal size number goes before the line
    // already there.
    EXPECT_EQ(mat6(1), "S2");
    EXPECT_EQ(mat6(2), "S1");
}

TEST_F(MaterialMerge, AFullTableKeepsItsLinesAndSaysWhatWasLeftOut) {
    std::vector<matline> t = test::rebarmaterials();
    t[1499] = test::materialof("M", "", "LAST");
    table(t);
    importfile({test::materialof("M", "", "S1")});
    begin();
    dialogs.expect_message("Short Name = S1", vbYes).expect_message("Import ALL new items without asking?", vbYes);
    // Two boxes in this order: first how many lines were left out, then that nothing was imported,
    // as S1 was the only one.
    dialogs.expect_message("1 import line(s) could not be added", vbOK).expect_message("Nothing was imported", vbOK);
    EXPECT_FALSE(importandmergematerials(nullptr));
    EXPECT_EQ(mat6(1499), "LAST");
    // Still the first rebar line, so nothing was shifted before the import gave up.
    EXPECT_EQ(mat6(1), "#3");
}

TEST_F(MaterialMerge, AFailedStoreLeavesTheTableAsItWas) {
    const std::vector<matline> t = test::rebarmaterials();
    table(t);
    // Read before the fault is set, to compare the file after the failed save.
    const std::string before = drive.read_file(materialfilepath());
    importfile({test::materialof("M", "", "S1")});
    begin();
    dialogs.expect_message("Short Name = S1", vbYes).expect_message("Import ALL new items without asking?", vbYes);
    dialogs.expect_message("The merged Material File could not be saved", vbOK);
    // Set last, after both files are in place, so that it strikes what the import itself writes.
    io_fault_injection().failing_writes = -1;
    EXPECT_FALSE(importandmergematerials(nullptr));
    io_fault_injection() = {};
    // S1 was already accepted in the dialogs, so the line has to be taken out of memory again when
    // the save fails.
    EXPECT_EQ(mattable, t);
    EXPECT_EQ(drive.read_file(materialfilepath()), before);
}

// A file longer than any materials file (1,501 lines) is refused whole: nothing of it is
// merged, and the table stays as it was.
TEST_F(MaterialMerge, AFileLongerThanAnyMaterialsFileIsRefused) {
    const std::vector<matline> t = test::rebarmaterials();
    table(t);
    // One line too many: 1501 x 150 = 225,150 bytes against 1500 x 150 = 225,000.
    importfile(std::vector<matline>(1501, test::materialof("M", "", "S1")));
    begin();
    // No question about S1 is queued, since the length is checked before any line is offered.
    dialogs.expect_message("IMPORT.TXT is 225,150 bytes long, more than the 225,000 bytes a Material File can be: "
                           "nothing of it was read). Nothing was imported.",
                           vbOK);
    EXPECT_FALSE(importandmergematerials(nullptr));
    EXPECT_EQ(mattable, t);
}

// A line whose weight per unit or price its field cannot hold refuses the file whole, naming
// the line and field: nothing of it is merged.
TEST_F(MaterialMerge, AValuePastItsFieldIsRefusedAndNothingImported) {
    const std::vector<matline> t = test::rebarmaterials();
    table(t);
    std::vector<matline> lines{test::materialof("R", "I", "#20"), test::materialof("R", "I", "#21")};
    lines[1].price3.tenthousandths = -9'000'000'000'000'000'000;
    importfile(lines);
    begin();
    dialogs.expect_message("cannot be imported: line 2: its Price #3 -900000000000000 is more than the field holds "
                           "(amounts from -900000000000000 to 900000000000000). Nothing was imported.",
                           vbOK);
    EXPECT_FALSE(importandmergematerials(nullptr));
    EXPECT_EQ(mattable, t);
}

TEST_F(MaterialMerge, AMissingOrTooShortFileReadsNothing) {
    table(test::rebarmaterials());
    // A missing file is noticed after the Insert box but before Are you SURE, so begin() does not
    // fit here.
    dialogs.expect_input("This will import", "F:NONE.TXT")
        .expect_message("Insert USB Flash Drive", vbOK)
        .expect_message("Material File Not Found: F:NONE.TXT", vbOK, std::string(materialmergetitle),
                        vbOKOnly + vbCritical);
    EXPECT_FALSE(importandmergematerials(nullptr));
    // Five bytes make no line of 150. The file exists, so all three opening boxes come first.
    drive.write_file(importpath, "short");
    begin();
    dialogs.expect_message("holds no material line", vbOK);
    EXPECT_FALSE(importandmergematerials(nullptr));
    // Cancelling the path question ends the import quietly, with no box after it.
    dialogs.expect_input_cancelled("This will import");
    EXPECT_FALSE(importandmergematerials(nullptr));
}

} // namespace materialmergetest
} // namespace tlv
