// Column arrangement files: the default row 39 of older job files, partial files, the
// release file that never gets it, exact values and the read-only writer.
#include "store/columnfiles.h"

#include "core/settings.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

const std::string rmjob = "C:\\TALVERN\\SYSTEM\\misc\\rmjob.dat";

// A file of the mode and `fields` values R<row>F<field>, row by row.
std::string remapfile(int fields, std::string_view mode = "Custom") {
    std::string file = std::string(mode) + "\r\n";
    for (int i = 0; i < fields; ++i)
        file += "R" + std::to_string(i / 7 + 1) + "F" + std::to_string(i % 7 + 1) + "\r\n";
    return file;
}

text_table callers_table(int rows) {
    text_table t(rows, 7);
    for (int r = 1; r <= rows; ++r)
        for (int f = 1; f <= 7; ++f)
            t(r, f) = "caller";
    return t;
}

class columnfiles_test : public datafile_test {};

TEST_F(columnfiles_test, WhereTheFileEndsDecidesRow39) {
    struct row {
        int fields; // values in the file
        int rows;   // of the table
        bool defaultrow;
    } rows[] = {
        {7 * 38, 39, true},     // written before the 39th column existed
        {7 * 38 + 3, 39, true}, // ends inside row 39: the whole row is the default
        {7 * 19 + 2, 39, false}, {7 * 39, 39, false},
        {7 * 31, 32, false}, // the release file never gets it
    };
    for (const row& r : rows) {
        drive.write_file(rmjob, remapfile(r.fields));
        text_table t = callers_table(r.rows);
        std::string mode;
        fgetremapfile(rmjob, t, mode);
        EXPECT_EQ(mode, "Custom");
        EXPECT_EQ(t.rows(), r.rows);
        EXPECT_EQ(t(1, 1), "R1F1");
        if (r.rows >= 39) {
            const bool isdefault = t(39, 1) == "EstCompar" && t(39, 2) == "39" && t(39, 3) == "8" &&
                                   t(39, 4) == "ON" && t(39, 5) == "39" && t(39, 6) == "8" &&
                                   t(39, 7) == "ON";
            EXPECT_EQ(isdefault, r.defaultrow) << r.fields;
        }
        if (r.fields == 7 * 19 + 2) {
            EXPECT_EQ(t(20, 2), "R20F2");
            EXPECT_EQ(t(20, 3), "caller");
            EXPECT_EQ(t(39, 1), "caller");
        }
    }
}

TEST_F(columnfiles_test, MissingOrEmptyFilesLeaveTheTable) {
    text_table t = callers_table(39);
    std::string mode = "old";
    fgetremapfile(rmjob, t, mode);
    EXPECT_EQ(mode, "");
    EXPECT_EQ(t, callers_table(39));
    drive.write_file(rmjob, "");
    mode = "old";
    fgetremapfile(rmjob, t, mode);
    EXPECT_EQ(mode, "");
    EXPECT_EQ(t, callers_table(39));
}

TEST_F(columnfiles_test, ValuesRoundTripExactly) {
    text_table t(32, 7);
    t(1, 1) = " Rel # ";
    t(32, 7) = "off";
    ASSERT_TRUE(fputremapfile(rmjob, t, " custom"));
    const std::string bytes = drive.read_file(rmjob);
    EXPECT_EQ(bytes.substr(0, 18), " custom\r\n Rel # \r\n");
    text_table back(32, 7);
    std::string mode;
    fgetremapfile(rmjob, back, mode);
    EXPECT_EQ(mode, " custom");
    EXPECT_EQ(back, t);
}

TEST_F(columnfiles_test, ReadOnlyModeWritesNothing) {
    cfg.readonlymode = true;
    text_table t(32, 7);
    EXPECT_FALSE(fputremapfile(rmjob, t, "Standard"));
    EXPECT_FALSE(drive.exists(rmjob));
}

} // namespace
} // namespace tlv::test
