// The qbXML request writer and answer reader.
#include "quickbooks/qbxml.h"

#include <gtest/gtest.h>

namespace tlv {

TEST(qbxml, a_request_carries_its_version_mode_and_escaped_values) {
    qbmsgsetrequest rq;
    // Only the major number is set, and the expected "2.0" relies on the minor number starting at
    // 0.
    rq.major = 2;
    rq.onerror = qbcontinueonerror;
    // The name mixes markup characters, an accented letter held as the single byte E9 and a
    // control character, so escaping, conversion and removal are all tried on one value.
    rq.requests.push_back(customerqueryrq(9000, "A&B <\"Caf\xE9\"> \x01"));
    const std::string xml = rq.ToXMLString();
    EXPECT_NE(xml.find("<?qbxml version=\"2.0\"?>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<QBXMLMsgsRq onError=\"continueOnError\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<CustomerQueryRq requestID=\"1\">"), std::string::npos) << xml;
    // The value escaped, in UTF-8, without the control character XML cannot carry.
    EXPECT_NE(xml.find("<FromName>A&amp;B &lt;&quot;Caf\xC3\xA9&quot;&gt; </FromName>"), std::string::npos) << xml;
    const std::size_t max = xml.find("<MaxReturned>9000</MaxReturned>");
    const std::size_t active = xml.find("<ActiveStatus>ActiveOnly</ActiveStatus>");
    const std::size_t range = xml.find("<NameRangeFilter>");
    ASSERT_NE(max, std::string::npos);
    // The elements of a qbXML query have a fixed order, so their positions are compared and not
    // just their presence.
    EXPECT_LT(max, active);
    EXPECT_LT(active, range);
}

TEST(qbxml, an_answer_is_read_into_responses_records_and_fields) {
    const std::string xml = "<?xml version=\"1.0\"?><?qbxml version=\"3.0\"?><QBXML><QBXMLMsgsRs>"
                            "<CustomerQueryRs requestID=\"1\" statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"OK\">"
                            "<CustomerRet><ListID>80-1</ListID><FullName>Caf\xC3\xA9 &amp; Co</FullName>"
                            "<ParentRef><FullName>Top</FullName></ParentRef><Empty/></CustomerRet>"
                            "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    qbresponseset set;
    std::string error;
    ASSERT_TRUE(readqbxmlresponse(xml, set, error)) << error;
    ASSERT_EQ(set.responses.size(), 1u);
    const qbresponse& rs = set.responses[0];
    EXPECT_EQ(rs.name, "CustomerQueryRs");
    EXPECT_EQ(rs.statuscode, 0);
    EXPECT_EQ(rs.statusmessage, "OK");
    ASSERT_EQ(rs.rets.size(), 1u);
    // Reading reverses what the writer does: the UTF-8 pair C3 A9 becomes the single byte E9
    // again, and the entity becomes a plain ampersand.
    EXPECT_EQ(rs.rets[0].value("FullName"), "Caf\xE9 & Co");
    // A slash steps into a nested element, which keeps the parent's FullName apart from the
    // record's own.
    EXPECT_EQ(rs.rets[0].value("ParentRef/FullName"), "Top");
    bool found = false;
    // An empty element and an absent one both give an empty text, so only the found flag tells
    // them apart.
    EXPECT_EQ(rs.rets[0].value("Empty", &found), "");
    EXPECT_TRUE(found);
    rs.rets[0].value("TimeCreated", &found);
    EXPECT_FALSE(found);
}

TEST(qbxml, an_answer_that_is_not_sound_qbxml_is_refused_whole) {
    // The response element is closed but the two around it are not, which makes this the "cut
    // short" case: a complete record inside does not save the answer.
    const std::string ok = "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\"><HostRet><X>1</X></HostRet></HostQueryRs>";
    const struct {
        const char* what;
        // Being well-formed is not enough. A wrong root, an absent message set or a status code
        // that is missing or not a number is refused as well, and so is a document type with
        // entities, although its entities are declared and could be expanded.
        std::string xml;
    } cases[] = {
        {"cut short", ok},
        {"not XML", "HRESULT"},
        {"empty", ""},
        {"another root", "<QBXMLX><QBXMLMsgsRs/></QBXMLX>"},
        {"no message set", "<QBXML/>"},
        {"a status that is no number", "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"x\"/></QBXMLMsgsRs></QBXML>"},
        {"no status", "<QBXML><QBXMLMsgsRs><HostQueryRs/></QBXMLMsgsRs></QBXML>"},
        {"a document type with entities",
         "<?xml version=\"1.0\"?><!DOCTYPE QBXML [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
         "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\"><HostRet><X>&b;</X></HostRet></HostQueryRs>"
         "</QBXMLMsgsRs></QBXML>"},
        {"an undeclared entity", "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\">&x;</HostQueryRs></QBXMLMsgsRs></QBXML>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qbresponseset set;
        std::string error;
        EXPECT_FALSE(readqbxmlresponse(c.xml, set, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(set.responses.empty()) << "nothing half-read is kept";
    }
    const std::string whole = "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\"/></QBXMLMsgsRs></QBXML>";
    qbresponseset set;
    std::string error;
    // The last argument is the largest size accepted, in bytes, and is inclusive: an answer of
    // exactly that length passes, one a byte longer does not.
    EXPECT_TRUE(readqbxmlresponse(whole, set, error, whole.size()));
    EXPECT_FALSE(readqbxmlresponse(whole, set, error, whole.size() - 1)) << "one byte past the limit";
    // The set was filled by the successful read just before, so a refused read must also clear
    // what its caller passed in.
    EXPECT_TRUE(set.responses.empty());
}

} // namespace tlv
