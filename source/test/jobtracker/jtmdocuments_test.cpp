// Tag-number list files, load-line objects and the document upload body of the job-tracking
// client, from a load-list table to the JSON the service receives.
#include "jobtracker/jtmdocuments.h"

#include "common/material_fixture.h"
#include "common/barsize.h"
#include "common/materials.h"
#include "core/settings.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tlv::test {
namespace {

class jtmtagnumbers_test : public ::testing::Test {
  protected:
    temp_drive drive{"CX"};
    jtmtagnumbers_test() {
        cfg.datadrive = "X:";
        cfg.jobtrackerused = true;
        setsizemode("S");
        put_material(1, "R", " ", "5");
    }
    ~jtmtagnumbers_test() override { loadlisttable.assign(1, {}); }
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
};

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
        {row("7", "#5", "1,5-06"), {"7,4,#5,15-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,"}},
    };
    for (const auto& c : cases) {
        std::vector<loadlisttablerow> table(1);
        table.push_back(c.r);
        EXPECT_EQ(jtmtagnumberslines(table), c.lines) << c.r[1] << " " << c.r[3] << " " << c.r[6];
    }
}

TEST_F(jtmtagnumbers_test, the_file_is_written_only_with_the_service_and_a_plain_release_name) {
    const std::string file = "X:\\TALVERN\\DATA\\JOBTRACKER\\PDFLOADLISTS\\TAGNUMBERSLISTPERRELEASE\\12345-01.txt";
    loadlisttable.assign(1, {});
    loadlisttable.push_back(row("1-2"));
    jtmtagnumberslistwrite(" 12345-01 ");
    EXPECT_EQ(drive.read_file(file), "1,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,\r\n"
                                     "2,4,#5,5-06,M1,T1,83,60,2,1-00,,,,,,,,,,,3,,\r\n");
    cfg.jobtrackerused = false;
    loadlisttable.assign(1, {});
    jtmtagnumberslistwrite("12345-01");
    EXPECT_EQ(drive.read_file(file).size(), 92u); // unchanged
    cfg.jobtrackerused = true;
    jtmtagnumberslistwrite("..\\..\\ESCAPE");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBTRACKER\\ESCAPE.txt"));
    jtmtagnumberslistwrite("12345-01");
    EXPECT_EQ(drive.read_file(file), ""); // an empty table, an empty file
    EXPECT_TRUE(drive.exists(file));
}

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
    EXPECT_EQ(jtmloadlinejson("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"),
              R"({"TAGNO": "1","QTY": "2","SIZE": "3","LENGTH": "4","MARK": "5","TYPE": "6","LBS": "7","GRADE": "8",)"
              R"("DIMA": "10","DIMB": "11","DIMC": "12","DIMD": "13","DIME": "14","DIMF": "15","DIMG": "16",)"
              R"("DIMJ": "17","DIMO": "18","DIMH": "19","DIMK": "20","DIMR": "21","EP": "","LTHVY": "9","LABOR": ""})");
    const QJsonObject quoted = QJsonDocument::fromJson(QByteArray::fromStdString(jtmloadlinejson(" 1 ,O'Neil,\"5\""))).object();
    EXPECT_EQ(quoted.value("TAGNO").toString(), "1");
    EXPECT_EQ(quoted.value("QTY").toString(), "O'Neil") << "a text goes as it was written";
    EXPECT_EQ(quoted.value("SIZE").toString(), "\"5\"");
    const QJsonObject empty = QJsonDocument::fromJson(QByteArray::fromStdString(jtmloadlinejson(""))).object();
    EXPECT_EQ(empty.keys().size(), 23);
    for (const QString& k : empty.keys()) EXPECT_EQ(empty.value(k).toString(), "") << k.toStdString();
    EXPECT_EQ(jtmloadlinesarray({"", "1"}).front(), '[');
    EXPECT_EQ(jtmloadlinesarray({"", "1"}).back(), ']');
    cfg.jobtrackerused = false;
    EXPECT_EQ(jtmloadlinejson("1,2"), "");
}

TEST_F(jtmtagnumbers_test, the_upload_body_carries_load_lines_only_for_a_load_list_with_its_file) {
    const std::string folder = "X:\\TALVERN\\DATA\\JOBTRACKER\\PDFLOADLISTS\\TAGNUMBERSLISTPERRELEASE\\";
    drive.write_file(folder + "1234A.txt", "1,4\r\n2,5\r\n3,6\r\n");
    drive.write_file(folder + "BLANK.txt", " \r\n2,5\r\n");
    EXPECT_EQ(jtmdocumentjson("1234A", "77", "taglists/77/1234A", "QUJD"),
              R"({"jobNo": "77","releaseNo": "1234A","documentData": "QUJD"})");
    EXPECT_EQ(jtmdocumentjson("", "", "millcerts/H/M", "QUJD"), R"({"jobNo": "","releaseNo": "","documentData": "QUJD"})");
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

} // namespace
} // namespace tlv::test
