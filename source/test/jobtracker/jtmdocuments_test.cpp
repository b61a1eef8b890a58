// Tag-number list files, load-line objects and the document upload body of the job-tracking
// client, from a load-list table to the JSON the service receives.
#include "jobtracker/jtmdocuments.h"

#include "common/material_fixture.h"
#include "common/barsize.h"
#include "common/materials.h"
#include "common/text.h"
#include "core/settings.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <random>
#include <string_view>

namespace tlv::test {
namespace {

// Runs the tag-number writer, the line-to-JSON reader and the upload body against globals that the
// whole test program shares. The constructor sets the configuration and one material anew for each
// test, so a test may switch cfg.jobtrackerused off and leave it off. Rows pass through
// loadlisttable into a file on the temporary drive, and the upload body reads that file back, so a
// round trip needs the write before the body is built. Row 0 of a load-list table holds no data;
// real rows start at index 1.
class jtmtagnumbers_test : public ::testing::Test {
  protected:
    temp_drive drive{"CX"};
    jtmtagnumbers_test() {
        cfg.datadrive = "X:";
        cfg.jobtrackerused = true;
        setsizemode("S");
        // Makes 5 a known rebar size. The size cases hang on this: "#5E" is split into "5" and
        // coating "E", while "#9E" has no such material and stays whole.
        put_material(1, "R", " ", "5");
    }
    // loadlisttable outlives the fixture, so it is cut back to its unused row 0; otherwise the
    // rows of one test would be written out by the next.
    ~jtmtagnumbers_test() override { loadlisttable.assign(1, {}); }
    // Builds a row whose column numbers equal the field numbers of the written line. Columns 11 to
    // 20 stay empty, which gives the run of commas between "1-00" and "3". Fields 22 (coating) and
    // 23 (labor code) have no column here: the writer derives them from the size and the bend
    // type.
    static loadlisttablerow row(std::string tag, std::string size = "#5", std::string length = "5-06",
                                std::string bend = "T1") {
        loadlisttablerow r{};
        r[1] = tag;
        r[2] = "4";
        r[3] = size;
        r[4] = length;
        r[5] = "M1";
        r[6] = bend;
        r[7] = "83";
        r[8] = "60";
        r[9] = "2";
        r[10] = "1-00";
        r[21] = "3";
        return r;
    }
    static loadlisttablerow marked(loadlisttablerow r, std::string mark) {
        r[5] = std::move(mark);
        return r;
    }
};

// Each case is one table row and the exact lines expected from it. A range counts upward, so
// "12-15" gives four lines and "15-12" none; an open "12-" gives just 12, and "1,024" is read as
// 1024. A field is quoted when it holds a comma or starts with a quote, with inner quotes doubled:
// "5 becomes """5", while 5" stays plain because its quote comes last.
TEST_F(jtmtagnumbers_test, rows_give_one_line_a_tag_with_cleaned_fields) {
    struct {
        loadlisttablerow r;
        std::vector<std::string> lines;
    } cases[] = {
        {row("12-15"),
         {"12,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,", "13,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,",
          "14,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,", "15,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {row("15-12"), {}},
        {row("12-"), {"12,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {row(""), {}},
        {row("0"), {}},
        {row("A12"), {}},
        {row("1,024"), {"1024,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {row("7", "#5E"), {"7,4,5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,E,"}},
        {row("7", "#5G"), {"7,4,5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {row("7", "#9E"), {"7,4,#9E,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {row("7", "#5", "5-06___", "STR"), {"7,4,#5,5-06,M1,,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {row("7", "#5", "5-06", "T1 (TH)"), {"7,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,TH"}},
        {row("7", "#5", "5-06", "T1 (TH"), {"7,4,#5,5-06,M1,T1 (TH,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {row("7", "#5", "5-06", "STR (L9)"), {"7,4,#5,5-06,M1,,83,60,2,1-00,,,,,,,,,,,3,,L9"}},
        {row("7", "#5", "1,5-06"), {"7,4,#5,\"1,5-06\",M1,T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {row("7", "#5", "5-06", "T1 (A,B)"), {"7,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,\"A,B\""}},
        {row("7", "\"5"), {"7,4,\"\"\"5\",5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {marked(row("7"), "5\""), {"7,4,#5,5-06,5\",T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
        {marked(row("7"), " A,1 "), {"7,4,#5,5-06,\"A,1\",T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
    };
    for (const auto& c : cases) {
        // One empty row fills index 0, so the case's row lands at index 1, where the writer
        // starts.
        std::vector<loadlisttablerow> table(1);
        table.push_back(c.r);
        EXPECT_EQ(jtmtagnumberslines(table), c.lines) << c.r[1] << " " << c.r[3] << " " << c.r[6];
    }
}

// The steps build on each other: the file from the first write must still be there when the later
// calls are checked against it. The blanks around the release name do not reach the file name.
TEST_F(jtmtagnumbers_test, the_file_is_written_only_with_the_service_and_a_plain_release_name) {
    const std::string file = "X:\\TALVERN\\DATA\\JOBTRACKER\\PDFLOADLISTS\\TAGNUMBERSLISTPERRELEASE\\12345-01.txt";
    loadlisttable.assign(1, {});
    loadlisttable.push_back(row("1-2"));
    jtmtagnumberslistwrite(" 12345-01 ");
    EXPECT_EQ(drive.read_file(file), "1,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,\r\n"
                                     "2,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,\r\n");
    cfg.jobtrackerused = false;
    // The table is emptied before the call so that a write would show: it would leave an empty
    // file instead of the two lines of 46 bytes, line ends included, that make up 92.
    loadlisttable.assign(1, {});
    jtmtagnumberslistwrite("12345-01");
    EXPECT_EQ(drive.read_file(file).size(), 92u); // unchanged
    cfg.jobtrackerused = true;
    // Joined to the list folder, this name would climb two levels and land in JOBTRACKER, which is
    // where the next line looks for it.
    jtmtagnumberslistwrite("..\\..\\ESCAPE");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBTRACKER\\ESCAPE.txt"));
    jtmtagnumberslistwrite("12345-01");
    EXPECT_EQ(drive.read_file(file), ""); // an empty table, an empty file
    EXPECT_TRUE(drive.exists(file));
}

// Fields map to keys by position, and keys whose fields are absent still appear with an empty
// text. The object is parsed with Qt where only values matter and compared as raw text where key
// order and spacing matter too.
TEST_F(jtmtagnumbers_test, a_line_becomes_an_object_of_23_string_keys) {
    const QJsonObject full =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(jtmloadlinejson("12,4,5,5-06,M1,T1,83,60,2,A,B,C,D,E,F,G,J,O,H,K,R,E,TH")))
            .object();
    EXPECT_EQ(full.keys().size(), 23);
    EXPECT_EQ(full.value("LTHVY").toString(), "2");
    EXPECT_EQ(full.value("DIMA").toString(), "A");
    EXPECT_EQ(full.value("DIMR").toString(), "R");
    EXPECT_EQ(full.value("EP").toString(), "E");
    EXPECT_EQ(full.value("LABOR").toString(), "TH");
    // Each value equals its field number, so the order is easy to trace: field 9 is written as
    // LTHVY between EP and LABOR, not after GRADE. With only 21 fields given, EP and LABOR come
    // out empty.
    EXPECT_EQ(jtmloadlinejson("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"),
              R"({"TAGNO": "1","QTY": "2","SIZE": "3","LENGTH": "4","MARK": "5","TYPE": "6","LBS": "7","GRADE": "8",)"
              R"("DIMA": "10","DIMB": "11","DIMC": "12","DIMD": "13","DIME": "14","DIMF": "15","DIMG": "16",)"
              R"("DIMJ": "17","DIMO": "18","DIMH": "19","DIMK": "20","DIMR": "21","EP": "","LTHVY": "9","LABOR": ""})");
    // Blanks around a field are trimmed. The quotes around 5 stay because the text inside has
    // neither a comma nor a leading quote, so the writer would not have quoted it.
    const QJsonObject quoted = QJsonDocument::fromJson(QByteArray::fromStdString(jtmloadlinejson(" 1 ,O'Neil,\"5\""))).object();
    EXPECT_EQ(quoted.value("TAGNO").toString(), "1");
    EXPECT_EQ(quoted.value("QTY").toString(), "O'Neil") << "a text goes as it was written";
    EXPECT_EQ(quoted.value("SIZE").toString(), "\"5\"");
    const QJsonObject empty = QJsonDocument::fromJson(QByteArray::fromStdString(jtmloadlinejson(""))).object();
    EXPECT_EQ(empty.keys().size(), 23);
    for (const QString& k : empty.keys()) EXPECT_EQ(empty.value(k).toString(), "") << k.toStdString();
    EXPECT_EQ(jtmloadlinesarray({"", "1"}).front(), '[');
    EXPECT_EQ(jtmloadlinesarray({"", "1"}).back(), ']');
    // With the service off, even a well-formed line yields an empty text rather than an object
    // with empty values.
    cfg.jobtrackerused = false;
    EXPECT_EQ(jtmloadlinejson("1,2"), "");
}

// Load lines need two things: a document path under the load-list folder, in either letter case,
// and a tag-number file for the release. The first body below has the file but a taglists path, so
// it carries none.
TEST_F(jtmtagnumbers_test, the_upload_body_carries_load_lines_only_for_a_load_list_with_its_file) {
    const std::string folder = "X:\\TALVERN\\DATA\\JOBTRACKER\\PDFLOADLISTS\\TAGNUMBERSLISTPERRELEASE\\";
    drive.write_file(folder + "1234A.txt", "1,4\r\n2,5\r\n3,6\r\n");
    // The second line holds good data, yet the blank first line alone decides that no load lines
    // are sent.
    drive.write_file(folder + "BLANK.txt", " \r\n2,5\r\n");
    EXPECT_EQ(jtmdocumentjson("1234A", "77", "taglists/77/1234A", "QUJD"),
              R"({"jobNo": "77","releaseNo": "1234A","documentData": "QUJD"})");
    EXPECT_EQ(jtmdocumentjson("", "", "millcerts/H/M", "QUJD"), R"({"jobNo": "","releaseNo": "","documentData": "QUJD"})");
    // Both spellings must find 1234A.txt, so an extension on the release name is dropped before
    // the file is looked up. The size of 3 also shows that the final line end adds no empty fourth
    // object.
    for (const char* rel : {"1234A.dat", "1234A"}) {
        const std::string body = jtmdocumentjson(rel, "77", "LoadLists/77/1234A", "QUJD");
        EXPECT_NE(body.find(R"("loadlines":[{"TAGNO": "1","QTY": "4",)"), std::string::npos) << body;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
        ASSERT_EQ(o.value("loadlines").toArray().size(), 3) << body;
        EXPECT_EQ(o.value("loadlines").toArray()[2].toObject().value("TAGNO").toString(), "3");
        EXPECT_EQ(o.value("documentData").toString(), "QUJD");
    }
    // A blank first line, or no file: the load list goes without its lines.
    EXPECT_EQ(jtmdocumentjson("BLANK", "77", "loadlists/77/BLANK", "QUJD"),
              R"({"jobNo": "77","releaseNo": "BLANK","documentData": "QUJD"})");
    EXPECT_EQ(jtmdocumentjson("NONE", "77", "loadlists/77/NONE", "QUJD"),
              R"({"jobNo": "77","releaseNo": "NONE","documentData": "QUJD"})");
}

// Quotes are undone only if the field closes properly before a comma or the line end and its
// content needed quoting. So "A,1" is read as A,1, but "5" keeps its quotes. A field that fails
// this is split at its commas as plain text: "A,1"B gives "A and then 1"B.
TEST_F(jtmtagnumbers_test, a_quoted_field_is_read_whole_and_any_other_as_it_stands) {
    struct {
        const char* line;
        const char* qty;
        const char* size;
    } cases[] = {
        {R"(1,"A,1",x)", "A,1", "x"},
        {R"(1,"A"",1",x)", "A\",1", "x"},
        {R"(1,"""5",x)", "\"5", "x"},
        {R"(1,"""",x)", "\"", "x"},
        {R"(1,5",x)", "5\"", "x"},
        {R"(1,O'Neil,x)", "O'Neil", "x"},
        // Fields no quoting wrote: a file of an earlier version, an unclosed quote, text after
        // the closing quote.
        {R"(1,"5",x)", "\"5\"", "x"},
        {R"(1,"",x)", "\"\"", "x"},
        {R"(1,"A,1)", "\"A", "1"},
        {R"(1,"A,1"B,x)", "\"A", "1\"B"},
    };
    for (const auto& c : cases) {
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(jtmloadlinejson(c.line))).object();
        EXPECT_EQ(o.keys().size(), 23) << c.line;
        EXPECT_EQ(o.value("TAGNO").toString(), "1") << c.line;
        EXPECT_EQ(o.value("QTY").toString().toStdString(), c.qty) << c.line;
        EXPECT_EQ(o.value("SIZE").toString().toStdString(), c.size) << c.line;
    }
}

// Rows of generated texts in every column, written to the release's file and read back as the
// upload's load lines: each field is what its column held after the column's own rule
// (trimmed; the length without "_"; the bend type without its labor code and STR; a rebar
// size without its coating letter), its commas, quotes and apostrophes kept. A line of plain
// fields is written as fields joined by commas, as earlier files hold it.
TEST_F(jtmtagnumbers_test, every_field_reaches_the_service_as_the_table_held_it) {
    static constexpr std::string_view bits[] = {"A", "7", ",", "\"", "'", " ", "_", "#", "(", ")", "STR", "E", "5", "-", "m"};
    // Listed in field order, not in the order the JSON text uses, so keys[n - 1] names field n.
    static constexpr const char* keys[] = {"TAGNO", "QTY",  "SIZE", "LENGTH", "MARK", "TYPE", "LBS",  "GRADE",
                                           "LTHVY", "DIMA", "DIMB", "DIMC",   "DIMD", "DIME", "DIMF", "DIMG",
                                           "DIMJ",  "DIMO", "DIMH", "DIMK",   "DIMR", "EP",   "LABOR"};
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(20240611);
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const auto text = [&] {
        std::string t;
        for (std::size_t n = pick(7); n > 0; --n) t += bits[pick(std::size(bits))];
        return t;
    };
    const auto trim = [](std::string t) {
        while (!t.empty() && t.back() == ' ') t.pop_back();
        // For an all-blank text find_first_not_of returns npos; min brings it down to the size, so
        // substr returns an empty text instead of throwing.
        return t.substr(std::min(t.find_first_not_of(' '), t.size()));
    };
    // Searches from the start again after each removal, so pieces that join into a new match would
    // go too. It is used here only for the single characters "#" and "_", where that cannot
    // happen.
    const auto erase = [](std::string t, std::string_view what) {
        for (std::size_t at; (at = t.find(what)) != std::string::npos;) t.erase(at, what.size());
        return t;
    };

    std::vector<loadlisttablerow> table(1);
    std::vector<std::array<std::string, 24>> expected; // fields 1..23 of each line
    std::int64_t tagno = 1;
    for (int r = 0; r < 300; ++r) {
        loadlisttablerow row{};
        // Each row covers one to three tags and starts where the previous one ended, so tag
        // numbers run on without gaps or repeats and the expected lines stay in table order.
        const std::int64_t last = tagno + static_cast<std::int64_t>(pick(3));
        row[1] = last == tagno ? std::to_string(tagno) : std::to_string(tagno) + "-" + std::to_string(last);
        for (int col = 2; col <= 21; ++col) row[col] = text();
        static constexpr const char* sizes[] = {"#5E", "#5e", "5G", "#5", " #5E", "#5,E", "5\""};
        // Random pieces seldom form a rebar size or a closed labor code, so ready-made values
        // replace them in about half the rows. The later replacements of column 6 may overwrite
        // the earlier ones.
        if (pick(2) == 0) row[3] = sizes[pick(std::size(sizes))];
        static constexpr const char* bends[] = {"STR", "T1 (TH)", "STR (L9)", "T1 (A,B)", " 5\" (O'N) "};
        if (pick(2) == 0) row[6] = bends[pick(std::size(bends))];
        if (pick(3) == 0) row[6] = text() + "(" + text() + ")" + text();
        if (pick(3) == 0) row[4] = text() + "___";

        // From here the expected fields are worked out separately from the writer. Index 0 is
        // unused so that indexes match field numbers; 22 and 23 stay empty unless a rule below
        // fills them.
        std::array<std::string, 24> f;
        for (int col = 2; col <= 21; ++col) f[static_cast<std::size_t>(col)] = trim(row[col]);
        const std::string& size = row[3];
        // The test looks at the untrimmed size, so a trailing blank counts as the suffix as well.
        // Any non-digit suffix is dropped from a rebar size, but only E or e sets the coating:
        // "5G" gives "5" and an empty field 22.
        if (!size.empty() && (size.back() < '0' || size.back() > '9')) {
            const std::string bare = erase(size.substr(0, size.size() - 1), "#");
            if (isrebarmaterial(bare)) {
                f[3] = trim(bare);
                if (size.back() == 'E' || size.back() == 'e') f[22] = "E";
            }
        }
        f[4] = trim(erase(row[4], "_"));
        std::string bend = row[6];
        const std::size_t open = bend.find('(');
        // Without an opening bracket, close must stay npos: open + 1 would wrap to 0 and the
        // search would accept a lone ")".
        const std::size_t close = open == std::string::npos ? open : bend.find(')', open + 1);
        if (close != std::string::npos) {
            f[23] = trim(bend.substr(open + 1, close - open - 1));
            // Text after the closing bracket is dropped. The labor code is taken out before STR is
            // removed, so an STR inside the brackets survives in field 23.
            bend = trim(bend.substr(0, open));
        }
        f[6] = trim(replaceall(bend, "STR", ""));
        // Leaves tagno at last + 1, the first tag of the next row.
        for (; tagno <= last; ++tagno) {
            f[1] = std::to_string(tagno);
            expected.push_back(f);
        }
        table.push_back(row);
    }

    loadlisttable = table;
    jtmtagnumberslistwrite("R-1");
    const std::string file = drive.read_file("X:\\TALVERN\\DATA\\JOBTRACKER\\PDFLOADLISTS\\TAGNUMBERSLISTPERRELEASE\\R-1.txt");
    const std::vector<std::string> lines = split_file_lines(file);
    const QJsonArray loadlines = QJsonDocument::fromJson(QByteArray::fromStdString(jtmdocumentjson(
                                                             "R-1", "77", "loadlists/77/R-1", "QUJD")))
                                     .object()
                                     .value("loadlines")
                                     .toArray();
    // These counts must stop the test on a mismatch, because the loop below indexes both lists by
    // the size of expected.
    ASSERT_EQ(static_cast<std::size_t>(loadlines.size()), expected.size());
    ASSERT_EQ(lines.size(), expected.size());
    std::size_t plain = 0, quoted = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QJsonObject o = loadlines[static_cast<qsizetype>(i)].toObject();
        std::string joined;
        bool special = false;
        for (std::size_t n = 1; n <= 23; ++n) {
            const std::string& want = expected[i][n];
            EXPECT_EQ(o.value(keys[n - 1]).toString().toStdString(), want) << keys[n - 1] << " of " << lines[i];
            joined += (n > 1 ? "," : "") + want;
            // Repeats the writer's quoting condition. One such field makes the whole line differ
            // from a simple join, so only lines without any are compared as text.
            special = special || want.find(',') != std::string::npos || (!want.empty() && want.front() == '"');
        }
        if (special) ++quoted;
        else {
            ++plain;
            EXPECT_EQ(lines[i], joined);
        }
    }
    // Ensures the generated rows reached both kinds of line; otherwise the plain-text comparison
    // or the quoting could go untested unnoticed.
    EXPECT_GT(plain, 0u);
    EXPECT_GT(quoted, 0u);
}

} // namespace
} // namespace tlv::test
