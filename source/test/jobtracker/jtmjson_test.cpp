// The JSON bodies of the job-tracking client: the pair rule with its escapes (every body
// parses), tons texts, the release's notes and totals, the bar line's lengths, dimensions and
// weight, and the switch-off.
#include "jobtracker/jtmjson.h"

#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tlv::test {
namespace {

// Fills jobs, releases and bar lines in memory, turns each into its JSON text and checks that text
// in two ways. Where escapes, spacing or key order matter, the raw text is searched; where only
// the decoded value matters, Qt parses it and single members are compared. A syntax error is
// reported with the text but does not stop the test, which goes on with the object Qt gives. The
// bar line tests also depend on the global switch cfg.jobtrackerused, which their fixture turns on
// before each test body.
QJsonObject jtmjson_parse(const std::string& text) {
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(text), &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << text;
    return d.object();
}
// A missing key and a value that is not a string both read as "" here, so an expected "" does not
// prove that the key was sent. The size and contains checks do that.
std::string jtmjson_member(const QJsonObject& o, const char* key) { return o.value(key).toString().toStdString(); }

struct jtmvalue_case {
    const char* name;
    std::string field; // Windows-1252 bytes
    std::string sent;  // the JSON text between the quotes
    std::string parsed; // UTF-8 as the service reads it
};
// Names the case in a failure message, where the fields could hold control bytes.
void PrintTo(const jtmvalue_case& c, std::ostream* os) { *os << c.name; }

class jtmvalue_test : public ::testing::TestWithParam<jtmvalue_case> {};

TEST_P(jtmvalue_test, is_prepared_escaped_and_parses) {
    const jtmvalue_case& c = GetParam();
    jobline job;
    job.Jobnumber = "1";
    job.Jobname = c.field;
    const std::string body = jtmjobjson(job);
    EXPECT_NE(body.find("\"jobName\": \"" + c.sent + "\","), std::string::npos) << body;
    EXPECT_EQ(jtmjson_member(jtmjson_parse(body), "jobName"), c.parsed);
}

INSTANTIATE_TEST_SUITE_P(
    jtmjson, jtmvalue_test,
    ::testing::Values(jtmvalue_case{"quotes_kept", "Quay St, Bridge \"N\"", "Quay St, Bridge \\\"N\\\"", "Quay St, Bridge \"N\""},
                      jtmvalue_case{"ends_trimmed_inside_kept", std::string("\0 A  B ", 7), "A  B", "A  B"},
                      jtmvalue_case{"ending_in_backslash", "C:\\JOBS\\", "C:\\\\JOBS\\\\", "C:\\JOBS\\"},
                      jtmvalue_case{"tab_and_control", "A\tB\x01", "A\\tB\\u0001", "A\tB\x01"},
                      jtmvalue_case{"nul_inside", std::string("A\0B", 3), "A\\u0000B", std::string("A\0B", 3)},
                      jtmvalue_case{"windows_1252", "CAF\xc9 \x80", "CAF\xc3\x89 \xe2\x82\xac", "CAF\xc3\x89 \xe2\x82\xac"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(jtmjson, a_blank_job_sends_every_key_in_order) {
    const QJsonObject o = jtmjson_parse(jtmjobjson(jobline{}));
    const char* keys[] = {"jobNo", "jobName", "contractor", "sz", "ln", "ctons", "shpd", "unsh", "startDate",
                          "location1", "location2", "cityStZip", "poNo", "phoneNo", "dot", "idNo", "inspectedBy",
                          "contact", "fabricationUnion", "customerJobNo", "loadNo", "co", "jobColor", "muSwitch",
                          "mtr", "scrap", "qtr", "estCompar"};
    // The list above has 28 different keys, so this count together with the loop finding each one
    // rules out an extra key.
    EXPECT_EQ(o.size(), 28);
    const std::string text = jtmjobjson(jobline{});
    std::size_t at = 0;
    for (const char* k : keys) {
        // Each search starts at the key found before, so a key sent out of order is not found.
        const std::size_t next = text.find(std::string("\"") + k + "\": ", at);
        ASSERT_NE(next, std::string::npos) << k;
        at = next;
        const std::string v = jtmjson_member(o, k);
        EXPECT_EQ(v, (std::string(k) == "ctons" || std::string(k) == "loadNo" || std::string(k) == "co") ? "0" : "") << k;
    }
    // The last pair must close without a trailing comma.
    EXPECT_EQ(text.substr(text.size() - 2), "\"}");
}

struct jtmtons_case {
    std::int32_t straight, bent;
    const char* tons;
};
void PrintTo(const jtmtons_case& c, std::ostream* os) { *os << c.straight << "+" << c.bent; }

class jtmtons_test : public ::testing::TestWithParam<jtmtons_case> {};

TEST_P(jtmtons_test, shipped_pounds_as_tons) {
    jobline job;
    job.jobtotals(20, 1) = GetParam().straight;
    job.jobtotals(20, 2) = GetParam().bent;
    EXPECT_EQ(jtmjson_member(jtmjson_parse(jtmjobjson(job)), "shpd"), GetParam().tons);
}

// A ton is 2000 lb and both columns are added first: 1000 + 2000 is 1.5 tons and gives 2, while
// 2999 lb gives 1. A small weight still shows, as 999 lb gives 1 and not 0. A minus sign trails
// the figure, and zero is sent blank.
INSTANTIATE_TEST_SUITE_P(jtmjson, jtmtons_test,
                         ::testing::Values(jtmtons_case{999, 0, "1"}, jtmtons_case{2000, 999, "1"},
                                           jtmtons_case{1000, 2000, "2"}, jtmtons_case{-3000, 0, "2-"},
                                           jtmtons_case{0, 0, ""}));

// 2147483647 + 1 does not fit in 32 bits. Only the pair that needs the sum is dropped; the body
// still parses and the other pairs stay.
TEST(jtmjson, an_overflowing_sum_leaves_its_pair_out) {
    jobline job;
    job.jobtotals(20, 1) = 2147483647;
    job.jobtotals(20, 2) = 1;
    const QJsonObject o = jtmjson_parse(jtmjobjson(job));
    EXPECT_FALSE(o.contains("shpd"));
    EXPECT_TRUE(o.contains("unsh"));
}

TEST(jtmjson, release_totals_tons_and_notes) {
    relline rel;
    rel.reltotals(20, 1) = 1000;
    rel.reltotals(20, 2) = 2000;
    rel.reltotals(20, 3) = 500;
    rel.reltotals(20, 4) = 499;
    // A blank note is sent as "" and keeps its place, so notes[3] still comes third in the array.
    rel.notes[2] = "   ";
    rel.notes[3] = "SEE \"A\"";
    rel.relno = "SHORT";
    // Both relno and Releasenumber are filled, with different texts, to show that releaseNo is
    // taken from Releasenumber.
    rel.Releasenumber = "LONGNAME1234";
    const std::string text = jtmreljson(rel, "77");
    const QJsonObject o = jtmjson_parse(text);
    EXPECT_EQ(jtmjson_member(o, "tons"), "2");
    EXPECT_EQ(jtmjson_member(o, "shpd"), "2");
    EXPECT_EQ(jtmjson_member(o, "unsh"), "1");
    // The single totals go out as plain pounds, not tons; the first two are joined without a
    // separator, hence 10002000.
    EXPECT_EQ(jtmjson_member(o, "totals201") + jtmjson_member(o, "totals202") + "," + jtmjson_member(o, "totals203") +
                  "," + jtmjson_member(o, "totals204"),
              "10002000,500,499");
    EXPECT_EQ(jtmjson_member(o, "releaseNo"), "LONGNAME1234");
    // The notes are an array, which the member helper would read as "", so they are looked for in
    // the raw text.
    EXPECT_NE(text.find(R"("notes": ["","","SEE \"A\"","","","","","","",""],)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("lightBentTotalLbs": "0","jobNo": "77","releaseNo": )"), std::string::npos);
    EXPECT_EQ(o.size(), 30);
}

class jtmbarline_test : public ::testing::Test {
  protected:
    jtmbarline_test() { cfg.jobtrackerused = true; }
};

TEST_F(jtmbarline_test, lengths_dimensions_and_a_comment) {
    barline line;
    line.code = "C";
    line.comment = "POUR 2 \"EAST\"";
    line.commentexpanded = "NOT SENT";
    // Lengths count quarter inches: 4 * 122 + 2 = 490, sent as 10-022, where the last digit is the
    // two quarters. The 48 in dim[2] is 12 inches and is sent as 1-00, with no quarter digit.
    line.taglen = 4 * (12 * 10 + 2) + 2; // 10'-2 1/2"
    line.typ = "2";
    line.dim[2] = 48;
    const QJsonObject o = jtmjson_parse(jtmbarlinejson(line));
    EXPECT_EQ(o.size(), 30);
    EXPECT_EQ(jtmjson_member(o, "comment"), "POUR 2 \"EAST\"");
    EXPECT_EQ(jtmjson_member(o, "taglen"), "10-022");
    // A length left at zero is sent blank, not as 0-00.
    EXPECT_EQ(jtmjson_member(o, "cutlen"), "");
    EXPECT_EQ(jtmjson_member(o, "dim1"), "");
    EXPECT_EQ(jtmjson_member(o, "dim2"), "1-00");
    for (int d = 3; d <= 12; ++d) EXPECT_EQ(jtmjson_member(o, ("dim" + std::to_string(d)).c_str()), "") << d;
}

TEST_F(jtmbarline_test, the_weight_is_computed_on_a_copy) {
    barline line;
    line.code = "NONE";
    const std::string text = jtmbarlinejson(line);
    // The caller's line must come back unchanged, and the body must carry the code as it was typed
    // even though the weight comes out as 0.
    EXPECT_EQ(line.code.str(), "NONE");
    EXPECT_EQ(jtmjson_member(jtmjson_parse(text), "code"), "NONE");
    EXPECT_EQ(jtmjson_member(jtmjson_parse(text), "lineweightlbs"), "0");
}

TEST_F(jtmbarline_test, switched_off_gives_the_empty_text) {
    // Undoes what the fixture's constructor set. The result is then an empty text, not an empty
    // JSON object, so it must not be parsed as a body.
    cfg.jobtrackerused = false;
    EXPECT_EQ(jtmbarlinejson(barline{}), "");
}

} // namespace
} // namespace tlv::test
