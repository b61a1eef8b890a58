// Copying the materials file to and from a removable drive (F: mapped to a temporary folder),
// the files Copy FROM refuses, a torn copy, and the materials printout read back from the
// report's text file.
#include "setup/materialcopy.h"

#include "common/text.h"
#include "core/settings.h"
#include "setup/material_files.h"
#include "setup/materialedit.h"
#include "store/materialfile.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace tlv {
namespace materialcopytest {

// Runs the copy of the materials file to and from a removable drive against temporary folders,
// with each question answered from a script. The fixture writes a rebar table as the own file and
// keeps its bytes in own, so that a test can show the file untouched by a refused copy or kept as
// MATERIAL.OLD by a good one. A test puts a file on F:, queues the expected boxes, then calls the
// copy and compares files and mattable. The expectations must be queued before the call, because
// the copy asks while it runs. The printout test works on mattable alone and reads the report's
// text file back.
class MaterialCopy : public ::testing::Test {
  protected:
    temp_drive drive{"CF"};
    scripted_dialogs dialogs;
    std::string own;

    // The write must come first: writematerials also sets cfg.datadrive, and materialfilepath() is
    // used right after it to read the same file back.
    MaterialCopy() {
        test::writematerials(drive, test::rebarmaterials());
        own = drive.read_file(materialfilepath());
    }
    // The drive letter and both "Are you SURE" boxes of Copy FROM.
    void confirmfrom() {
        // The answer is a lower-case f while the files lie on F:, so each confirmed copy also goes
        // through the upper-casing of the letter.
        dialogs.expect_input("Enter the USB Flash Drive or device drive letter, example: F", "f",
                             std::string("Copy Materials File FROM Drive"))
            .expect_message("Are you SURE", vbYes, std::string("Copy Material File FROM USB Flash Drive"),
                            vbYesNo + vbQuestion + vbDefaultButton2)
            .expect_message("Are you SURE you are SURE", vbYes, std::string("Copy Material File From USB Flash Drive"))
            .expect_message("Insert USB Flash Drive FROM which Material File will be Copied", vbOK);
    }
    // A file of `lines` 150-byte lines, the first in use; line 2 with that weight and price.
    static std::string materialsfile(int lines, double lbsperunit = 0, std::int64_t price1 = 0) {
        std::vector<matline> t(static_cast<std::size_t>(lines) + 1);
        t[1] = test::materialof("R", "I", "#4", "FROM F");
        t[2].lbsperunit = lbsperunit;
        // The price is counted in ten-thousandths: INT64_MAX here is the 922337203685477.5807 that
        // the refusal message prints.
        t[2].price1.tenthousandths = price1;
        return test::materialbytes(t);
    }
};

TEST_F(MaterialCopy, TheDriveLetterIsTheFirstCharacterUpperCased) {
    // The third answer shows that leading blanks go before the first character is taken; what
    // follows the letter is dropped.
    for (const char* answer : {"f", "F:", "  f", "f:\\"}) {
        dialogs.expect_input("drive letter", answer);
        EXPECT_EQ(askmaterialdriveletter("t"), "F") << answer;
    }
    // An empty answer comes back empty and is no error here; the caller turns it into a message of
    // its own.
    dialogs.expect_input("drive letter", "");
    EXPECT_EQ(askmaterialdriveletter("t"), "");
}

TEST_F(MaterialCopy, CopyFromRefusesWhatIsNoMaterialsFile) {
    struct refused_case {
        const char* name;
        std::string bytes;
        bool asked; // the boxes before the copy are shown
        const char* message;
    };
    const std::vector<refused_case> cases = {
        {"2999 bytes", std::string(2999, 'x'), false, "Material File Empty On Drive F:"},
        {"a length that is no whole number of lines", materialsfile(20) + "x", true,
         "its length (3001 bytes) is not a whole number of 150-byte lines"},
        {"no line in use", std::string(3000, '\0'), true, "no line of it is in use"},
        {"a weight per unit past its field", materialsfile(20, 1e20, 0), true,
         "line 2: its LBS Per Unit 1E+20 is more than the field holds (weights per unit between -1000000000 and "
         "1000000000)"},
        {"a price past its field", materialsfile(20, 0, INT64_MAX), true,
         "line 2: its Price #1 922337203685477.5807 is more than the field holds (amounts from -900000000000000 to "
         "900000000000000)"},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        drive.write_file("F:\\MATERIAL.TXT", c.bytes);
        // A file that is too short is refused straight after the drive letter, so only that one
        // question is queued for it.
        if (c.asked)
            confirmfrom();
        else
            dialogs.expect_input("drive letter", "F");
        dialogs.expect_message(c.message, vbOK);
        EXPECT_FALSE(copymaterialsfromdrive(nullptr));
        // Compared byte by byte in each round, so a refusal that had already begun to write would
        // show.
        EXPECT_EQ(drive.read_file(materialfilepath()), own);
    }
    // The file of the last case must go first, or the copy would find it and refuse it for its
    // price instead.
    std::filesystem::remove(drive.path("F:\\MATERIAL.TXT"));
    dialogs.expect_input("drive letter", "F").expect_message("Material File Not Found On Drive F:", vbOK);
    EXPECT_FALSE(copymaterialsfromdrive(nullptr));
    // Without a letter the copy ends in the same message, with nothing before the colon.
    dialogs.expect_input("drive letter", "").expect_message("Material File Not Found On Drive :", vbOK);
    EXPECT_FALSE(copymaterialsfromdrive(nullptr));
}

TEST_F(MaterialCopy, CopyFromReplacesTheOwnFileAfterKeepingIt) {
    const std::string in = materialsfile(20);
    ASSERT_EQ(in.size(), 3000u);
    drive.write_file("F:\\MATERIAL.TXT", in);
    confirmfrom();
    dialogs.expect_message("Material File Copied FROM USB Flash Drive", vbOK);
    bool restarted = false;
    // The callback runs on success; the SQL test below passes nullptr and still succeeds, so it is
    // optional.
    EXPECT_TRUE(copymaterialsfromdrive([&] { restarted = true; }));
    EXPECT_TRUE(restarted);
    // Only the first 3000 bytes are compared, which leaves open what the own file holds after the
    // 20 copied lines.
    EXPECT_EQ(drive.read_file(materialfilepath()).substr(0, 3000), in);
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.OLD"), own);
    EXPECT_EQ(trimvalue(mattable[1].mat12), "FROM F") << "the table is read in again";
}

// A store that keeps the table it is given.
class kept_store : public sql_twin {
  public:
    std::vector<matline> rows;
    int puts = 0;
    // Takes the whole of mattable, entry 0 included, so the size of rows shows how much was handed
    // over. The default result counts as success.
    store_result EDBfputahmaterials() override {
        ++puts;
        rows = mattable;
        return {};
    }
    // Hands back whatever was put last, so a table read without a put before it would still be the
    // one the test started with.
    store_result EDBfgetahmaterials() override {
        mattable = rows;
        return {};
    }
};

TEST_F(MaterialCopy, InSqlModeTheCopyGoesToTheStoreToo) {
    kept_store store;
    store.rows = test::rebarmaterials();
    install_sql_twin(&store);
    cfg.sqlstore = true;
    drive.write_file("F:\\MATERIAL.TXT", materialsfile(20));
    confirmfrom();
    dialogs.expect_message("Material File Copied FROM USB Flash Drive", vbOK);
    EXPECT_TRUE(copymaterialsfromdrive(nullptr));
    // The store is a local object, so its pointer is taken out again before the checks; the ASSERT
    // below can leave the test early.
    install_sql_twin(nullptr);
    EXPECT_EQ(store.puts, 1);
    // 1500 lines and the unused entry 0. The lines after this index into rows, hence ASSERT.
    ASSERT_EQ(store.rows.size(), 1501u) << "the 20 lines expanded to the whole table";
    EXPECT_EQ(trimvalue(store.rows[1].mat12), "FROM F");
    EXPECT_TRUE(isblank(store.rows[2].mat6));
    EXPECT_EQ(trimvalue(mattable[1].mat12), "FROM F") << "read back from the store";
}

TEST_F(MaterialCopy, ATornCopyKeepsTheOldFile) {
    struct torn_case {
        const char* name;
        bool oldkept; // MATERIAL.OLD already holds the own file, so only the copy is written
    };
    for (const torn_case c : {torn_case{"the copy over the own file is torn", true},
                              torn_case{"the copy of the old file is torn", false}}) {
        SCOPED_TRACE(c.name);
        // The second round must start without MATERIAL.OLD, which the first one wrote. With no old
        // copy in place, the copy of the own file is the first write and so the one that is torn.
        std::filesystem::remove(drive.path("C:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.OLD"));
        if (c.oldkept) drive.write_file("C:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.OLD", own);
        // A full table of 1500 x 150 = 225,000 bytes, so a stop after 1000 bytes falls well inside
        // the file.
        drive.write_file("F:\\MATERIAL.TXT", materialsfile(1500));
        confirmfrom();
        dialogs.expect_message(c.oldkept ? "it could not be written over your own Material File"
                                         : "the copy of your own Material File",
                               vbOK);
        // The next write stops after 1000 bytes.
        io_fault_injection().failing_writes = 1;
        io_fault_injection().fail_after_bytes = 1000;
        EXPECT_FALSE(copymaterialsfromdrive(nullptr));
        // Cleared before the next round, which has to lay out its files undisturbed.
        io_fault_injection() = {};
        EXPECT_EQ(drive.read_file(materialfilepath()), own);
        // Neither failure may leave a temporary file behind in the data folder.
        for (const auto& e : std::filesystem::directory_iterator(drive.path("C:\\TALVERN\\DATA\\MATERIAL")))
            EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
    }
}

TEST_F(MaterialCopy, CopyToSavesFirstAndCopiesOrOffersRetry) {
    int saves = 0;
    // Writes nothing itself and only counts, so the bytes found on F: must come from the own file
    // as it stood.
    auto save = [&] {
        ++saves;
        return store_result{};
    };
    dialogs.expect_input("drive letter", "F", std::string("Copy Materials File to Drive"))
        .expect_message("Are you SURE", vbYes, std::string("Copy Material File TO USB Flash Drive or Device"))
        .expect_message("Insert USB Flash Drive or device TO which Material File will be Copied", vbOK)
        .expect_message("Material File Has Been Copied TO USB Flash Drive/Device", vbOK,
                        std::string("File Successfully Saved To USB Flash Drive/Device"));
    EXPECT_TRUE(copymaterialstodrive(save));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(drive.read_file("F:\\MATERIAL.TXT"), own);

    // Drive G: is not ready: the copy fails, is retried once, then cancelled.
    dialogs.expect_input("drive letter", "g")
        .expect_message("Are you SURE", vbYes)
        .expect_message("Insert USB Flash Drive", vbOK)
        .expect_message("Error during file copy - maybe USB Flash Drive is full?", vbRetry,
                        std::string("File Copy Error - Please check USB Flash Drive"))
        .expect_message("Error during file copy", vbCancel);
    // Retry repeats the copy alone: the Insert box is queued once, the error box twice. Cancel
    // then gives false.
    EXPECT_FALSE(copymaterialstodrive(save));
}

TEST_F(MaterialCopy, ThePrintoutBreaksBeforeSlot51AndWritesNumbersShort) {
    mattable = test::emptymaterials();
    matline& m = mattable[51];
    m = test::materialof("R", "I", "#4", "NUMBER 4 BAR");
    m.wtfactor = "L";
    m.lbsperunit = 0.668;
    m.priceunits = "W";
    // 125000 ten-thousandths print as 12.5 without trailing zeros, and a price of 0 prints as 0,
    // not as a blank.
    m.price1 = currency{125000};
    m.price2 = currency{0};
    m.price3 = currency{12345678};
    // In use by its short name but without a category, and so absent from the expected text.
    mattable[60] = test::materialof("", "", "NOCAT");
    drive.write_file(cfg.temptxtpath, "");
    dialogs.expect_message("Click YES below to proceed with:", vbNo, std::string("Printout Materials File"));
    // The answer No gives false, yet the text file is already written by then and can be checked.
    EXPECT_FALSE(printmaterials());
    const std::string text = drive.read_file(cfg.temptxtpath);
    const std::string heading = std::string(30, ' ') + "MATERIALS PRINTOUT\r\n" + std::string(30, ' ') +
                                "******************\r\n\r\n"
                                "R/M/A/L I/S/H SHORT LONG-NAME  WT-FAC   LB/UNT PRUNIT PR-1   PR-2   PR-3   \r\n\r\n";
    // The third price is cut at column 75.
    const std::string line = "R       I     #4    NUMBER 4 BAR  L     0.668  W      12.5   0      1234.56\r\n";
    // The first page holds only its heading, since slots 1 to 50 are empty: the break hangs on the
    // slot number, not on the lines printed. Price 3 starts in column 69, so seven characters of
    // 1234.5678 fit, cut and not rounded.
    EXPECT_EQ(text, heading + "\f\r\n" + heading + line + std::string(75, '*') + "\r\n");
}

} // namespace materialcopytest
} // namespace tlv
