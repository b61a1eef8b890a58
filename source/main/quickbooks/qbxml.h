// qbXML message sets: the requests the accounting interface sends, written with an XML
// writer (every value escaped), and the answers, read whole and checked before any caller
// sees them. Texts of the model are Windows-1252 bytes; the wire is UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

// One request element: a name with either a text or child elements.
struct qbelement {
    std::string name;
    std::string text;
    std::vector<qbelement> children;
};

// The on-error modes of a message set, numbered as the interface's callers pass them.
enum qbonerror : int { qbstoponerror = 0, qbcontinueonerror = 1, qbrollbackonerror = 2 };

// A message-set request: its qbXML version, country, on-error mode and requests in order.
struct qbmsgsetrequest {
    int major = 1;
    int minor = 0;
    std::string country = "US";
    int onerror = qbstoponerror;
    std::vector<qbelement> requests;

    void ClearRequests() { requests.clear(); }
    // The version as qbXML spells it ("2.0").
    std::string version() const;
    // The whole qbXML document (UTF-8), each request numbered by requestID from 1.
    std::string ToXMLString() const;
};

// Request builders.
qbelement hostqueryrq();
// Active customers only, at most `maxreturned`, names from `fromname` on.
qbelement customerqueryrq(std::int32_t maxreturned, std::string_view fromname);
qbelement itemqueryrq(std::int32_t maxreturned);
// `kind` "Invoice", "Estimate" or "SalesOrder": the documents whose reference number is
// `refnumber`, without line items.
qbelement txnqueryrq(std::string_view kind, std::string_view refnumber);

// One record of an answer (CustomerRet, ItemGroupRet, HostRet ...): its name and the texts of
// its child elements that hold text, in document order (a name may repeat).
struct qbret {
    std::string name;
    std::vector<std::pair<std::string, std::string>> fields;
    // The first field of that name; "" when there is none. `found` tells which.
    std::string value(std::string_view field, bool* found = nullptr) const;
    std::vector<std::string> values(std::string_view field) const;
};

// One response of an answer (CustomerQueryRs ...): its status and records.
struct qbresponse {
    std::string name;
    std::string requestid;
    std::int32_t statuscode = 0;
    std::string statusseverity;
    std::string statusmessage;
    std::vector<qbret> rets;
};

struct qbresponseset {
    std::vector<qbresponse> responses;
};

// The largest answer read (bytes); a longer one is refused unread. A full batch of 9000
// customer records with every field QuickBooks gives runs to some tens of MiB.
inline constexpr std::size_t qbxml_answer_limit = 256u * 1024u * 1024u;

// Reads a whole answer. False, with the reason in `error`, for text that is not well-formed
// XML, has a document type declaration, is not a QBXML document with a QBXMLMsgsRs, has a
// response without a whole-number statusCode, or is longer than `limit` bytes; `out` is then
// left empty, so nothing half-read is used.
bool readqbxmlresponse(std::string_view utf8, qbresponseset& out, std::string& error,
                       std::size_t limit = qbxml_answer_limit);

} // namespace tlv
