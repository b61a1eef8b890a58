// A loopback stand-in for QuickBooks behind the request processor: it installs itself as the
// transport of every new session manager while it lives, answers qbXML requests from tables
// of versions, customers, items and documents, and checks every request it is sent against
// the elements the accounting interface may send (qbXML version, onError, element names and
// order, the connection's fixed values, the session ticket). Anything else is recorded in
// `violations`; tests fail on a non-empty list. No GoogleTest here, so a tool can use it.
#pragma once

#include "platform/qbtransport.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tlv {

class qb_peer {
public:
    qb_peer();
    ~qb_peer();
    qb_peer(const qb_peer&) = delete;
    qb_peer& operator=(const qb_peer&) = delete;

    // --- Tables ---------------------------------------------------------------------------
    std::vector<std::string> versions{"1.0", "1.1", "2.0", "3.0"}; // SupportedQBXMLVersion
    std::vector<std::string> customers; // full names, in QuickBooks' (sorted) order
    // (record element, name): "ItemGroupRet", "ItemServiceRet", "ItemInventoryRet" ...
    std::vector<std::pair<std::string, std::string>> items;
    // (kind, reference number): "Invoice", "Estimate", "SalesOrder".
    std::vector<std::pair<std::string, std::string>> documents;

    // --- What the requests must carry -----------------------------------------------------
    std::string itemqueryversion = "3.0"; // qbXML version of item and document queries

    // --- Faults ---------------------------------------------------------------------------
    std::int32_t openfault = 0;  // HRESULT of OpenConnection (0 succeeds)
    std::int32_t beginfault = 0; // HRESULT of BeginSession
    std::int32_t processfault = 0; // HRESULT of every request
    std::string faultdescription = "The peer refused the call.";
    // Request element -> (statusCode, statusMessage) answered in place of the tables.
    std::map<std::string, std::pair<int, std::string>> status;
    // Request element -> the answer text sent as it stands.
    std::map<std::string, std::string> rawanswers;
    // Request elements that are carried out but whose answer is lost (an empty answer).
    std::set<std::string> dropanswers;

    // --- Record ---------------------------------------------------------------------------
    std::vector<std::string> calls;      // "open", "begin", "CustomerQueryRq from !", "end", "close"
    std::vector<std::string> requests;   // every request text as sent
    std::vector<std::string> violations; // what the interface may not send
    // Every document added: its kind and its elements in order as (path, text), the path
    // below the <kind>Add element ("CustomerRef/FullName", "InvoiceLineAdd/Desc" ...).
    struct addeddoc {
        std::string kind;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    std::vector<addeddoc> added;
    int opensessions = 0;                // sessions begun and not ended
    int openconnections = 0;             // connections opened and not closed

    // The names of `n` customers "CUSTOMER 00001" ... in order.
    static std::vector<std::string> numberedcustomers(int n);

    // Answer of one request text (public for the fuzz seeds and the tool).
    std::string answer(const std::string& request);

private:
    class connection;
    // Connections outliving the peer find it gone through this.
    std::shared_ptr<qb_peer*> self_;
    int nextticket_ = 0;
    std::vector<std::string> livetickets_;
};

} // namespace tlv
