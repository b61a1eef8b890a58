// The loopback QuickBooks peer.
#include "support/qb_peer.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tlv {

namespace qb_peer_detail {

// Plays the QuickBooks side of qb_transport inside the test process. While a qb_peer lives, the
// installed factory hands out connections that log their calls, note departures from the expected
// protocol in violations, and pass requests to answer. There the request becomes a tree of nodes,
// is compared with a fixed shape or with the rules for adds, and is answered from the customers,
// items and documents held by the peer. A violation by itself does not fail the call, so a test
// has to look at the list. The expected order is open, begin, process, end, close.
struct node {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::vector<node> children;
};

// The request as a tree, with its qbxml version; false for text that is not well-formed.
bool parse(const std::string& text, node& root, std::string& version, std::string& error) {
    QXmlStreamReader r(QByteArray::fromStdString(text));
    // Holds the elements still open, innermost last. A finished element moves into its parent's
    // children, and the one that leaves the stack empty is the root.
    std::vector<node> stack;
    bool haveroot = false;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::ProcessingInstruction && r.processingInstructionTarget() == u"qbxml") {
            const QString d = r.processingInstructionData().toString();
            // Takes the text between the first two double quotes of the instruction, so
            // version="2.0" gives 2.0. Without a quoted value the caller's version stays as it
            // was.
            const qsizetype a = d.indexOf(u'"');
            const qsizetype b = d.indexOf(u'"', a + 1);
            if (a >= 0 && b > a) version = d.mid(a + 1, b - a - 1).toStdString();
        } else if (t == QXmlStreamReader::StartElement) {
            node n;
            n.name = r.name().toString().toStdString();
            for (const auto& a : r.attributes())
                n.attributes[a.name().toString().toStdString()] = a.value().toString().toStdString();
            stack.push_back(std::move(n));
        } else if (t == QXmlStreamReader::Characters && !stack.empty()) {
            // Appends, since the reader may deliver one element's text in several pieces.
            stack.back().text += r.text().toString().toStdString();
        } else if (t == QXmlStreamReader::EndElement) {
            node n = std::move(stack.back());
            stack.pop_back();
            // An element with children keeps no text of its own, which drops the line breaks and
            // indentation between child elements.
            if (!n.children.empty()) n.text.clear();
            if (stack.empty()) {
                root = std::move(n);
                haveroot = true;
            } else {
                stack.back().children.push_back(std::move(n));
            }
        }
    }
    if (r.hasError()) {
        error = r.errorString().toStdString();
        return false;
    }
    return haveroot;
}

// The shape a request must have: element names in order, a fixed text where given ("*" any).
struct shape {
    std::string name;
    std::string text;
    std::vector<shape> children;
};

// Walks request and shape side by side and adds one line per difference, led by the path. It goes
// no deeper after a wrong name or a wrong number of children, because pairing children by index
// would then report errors that merely follow from the first.
void check(const node& n, const shape& s, const std::string& where, std::vector<std::string>& out) {
    const std::string here = where + "/" + n.name;
    if (n.name != s.name) {
        out.push_back(here + ": expected " + s.name);
        return;
    }
    // Text is compared for shapes without children. An empty expected text therefore demands an
    // empty element, and "*" takes any text.
    if (s.children.empty() && s.text != "*" && n.text != s.text)
        out.push_back(here + ": text '" + n.text + "', expected '" + s.text + "'");
    if (n.children.size() != s.children.size()) {
        out.push_back(here + ": " + std::to_string(n.children.size()) + " child elements, expected " +
                      std::to_string(s.children.size()));
        return;
    }
    for (std::size_t i = 0; i < n.children.size(); ++i) check(n.children[i], s.children[i], here, out);
}

// Returns the first child of that name, or null. The pointer leads into the tree and is good as
// long as the tree is neither changed nor destroyed.
const node* child(const node& n, const std::string& name) {
    for (const node& c : n.children)
        if (c.name == name) return &c;
    return nullptr;
}

// An answer document of one response.
class answerwriter {
public:
    // Opens the elements down to the response and leaves them open, so that record can add to it.
    // Code 0 is given the severity Info and any other code Warn.
    answerwriter(const std::string& rs, const std::string& requestid, int code, const std::string& message)
        : w_(&out_) {
        w_.writeStartDocument();
        w_.writeProcessingInstruction(QStringLiteral("qbxml"), QStringLiteral("version=\"3.0\""));
        w_.writeStartElement(QStringLiteral("QBXML"));
        w_.writeStartElement(QStringLiteral("QBXMLMsgsRs"));
        w_.writeStartElement(QString::fromStdString(rs));
        w_.writeAttribute(QStringLiteral("requestID"), QString::fromStdString(requestid));
        w_.writeAttribute(QStringLiteral("statusCode"), QString::number(code));
        w_.writeAttribute(QStringLiteral("statusSeverity"), code == 0 ? QStringLiteral("Info") : QStringLiteral("Warn"));
        w_.writeAttribute(QStringLiteral("statusMessage"), QString::fromStdString(message));
    }
    void record(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields) {
        w_.writeStartElement(QString::fromStdString(name));
        for (const auto& [f, v] : fields) w_.writeTextElement(QString::fromStdString(f), QString::fromStdString(v));
        w_.writeEndElement();
    }
    std::string done() {
        // Closes the elements the constructor left open, so nothing can be added after this call.
        w_.writeEndDocument();
        return out_.toStdString();
    }

private:
    // Must stay declared before w_: members are built in this order, and the writer is given the
    // address of this buffer.
    QByteArray out_;
    QXmlStreamWriter w_;
};

// The header elements a document of `kind` may carry, in the schema's order.
std::vector<std::string> headerorder(const std::string& kind) {
    if (kind == "Invoice") return {"CustomerRef", "RefNumber", "PONumber", "DueDate", "ShipDate"};
    if (kind == "Estimate") return {"CustomerRef", "RefNumber", "PONumber", "DueDate", "Memo"};
    // Reached by any kind other than the two above; checkadd is called with Invoice, Estimate or
    // SalesOrder, so here it stands for SalesOrder.
    return {"CustomerRef", "RefNumber", "ShipAddress"};
}

// Accepts an optional leading minus, digits and at most one point, with at least one digit:
// "-12.5" and ".5" pass, while "", "-", "." and "1e5" do not.
bool isnumber(const std::string& t) {
    if (t.empty()) return false;
    std::size_t i = t[0] == '-' ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digit = true;
        else if (t[i] == '.' && !point) point = true;
        else return false;
    }
    return digit;
}

// Tests the layout alone: ten characters, dashes at positions 4 and 7, digits elsewhere. Whether
// the month and day exist is not looked at.
bool isdate(const std::string& t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// Checks an element holding exactly one FullName with text.
void checkref(const node& n, const std::string& where, std::vector<std::string>& out) {
    // The second test runs only if the first found the right structure, so children[0] exists
    // there.
    if (n.children.size() != 1 || n.children[0].name != "FullName" || !n.children[0].children.empty())
        out.push_back(where + "/" + n.name + ": not one FullName");
    else if (n.children[0].text.empty())
        out.push_back(where + "/" + n.name + "/FullName: empty");
}

// Checks the children of `n` are a subsequence of `order`; each name at most once.
void checkorder(const node& n, const std::vector<std::string>& order, const std::string& where,
                std::vector<std::string>& out) {
    // Index in order from which the next name may come. With ItemRef, Desc, Quantity, Rate as the
    // order and ItemRef, Quantity, Desc as the children, Quantity moves it to 3, and Desc,
    // searched from there, is reported as misplaced. The index does not move on a fault, so a
    // following Rate is still accepted.
    std::size_t next = 0;
    for (const node& c : n.children) {
        const auto at = std::find(order.begin() + static_cast<long>(next), order.end(), c.name);
        if (at == order.end()) {
            const bool known = std::find(order.begin(), order.end(), c.name) != order.end();
            out.push_back(where + "/" + c.name + (known ? ": misplaced or repeated" : ": not an element sent here"));
            continue;
        }
        next = static_cast<std::size_t>(at - order.begin()) + 1;
    }
}

// Checks an add request element by element; the document's elements as (path, text).
void checkadd(const node& add, const std::string& kind, std::vector<std::string>& out,
              std::vector<std::pair<std::string, std::string>>& fields) {
    const std::string where = "/" + kind + "AddRq/" + kind + "Add";
    const std::vector<std::string> header = headerorder(kind);
    const std::string line = kind + "LineAdd";
    const std::string group = kind + "LineGroupAdd";
    // Becomes true at the first line or group and stays so; a header element met later is reported
    // and left out of both seen and fields.
    bool inlines = false;
    std::vector<std::string> seen;
    for (const node& c : add.children) {
        const std::string here = where + "/" + c.name;
        if (c.name == line || c.name == group) {
            inlines = true;
            const bool isgroup = c.name == group;
            checkorder(c, isgroup ? std::vector<std::string>{"ItemGroupRef", "Quantity"}
                                  : std::vector<std::string>{"ItemRef", "Desc", "Quantity", "Rate"},
                       here, out);
            if (isgroup && (c.children.empty() || c.children[0].name != "ItemGroupRef"))
                out.push_back(here + ": no ItemGroupRef");
            for (const node& m : c.children) {
                if (m.name == "ItemRef" || m.name == "ItemGroupRef") {
                    checkref(m, here, out);
                    // Recorded even when checkref has complained, with an empty text if there is
                    // no child, so fields still shows what was sent. The path starts with the
                    // line's element name, such as InvoiceLineAdd/ItemRef/FullName.
                    fields.emplace_back(c.name + "/" + m.name + "/FullName", m.children.empty() ? "" : m.children[0].text);
                    continue;
                }
                if (!m.children.empty()) out.push_back(here + "/" + m.name + ": has child elements");
                if ((m.name == "Quantity" || m.name == "Rate") && !isnumber(m.text))
                    out.push_back(here + "/" + m.name + ": '" + m.text + "' is not a number");
                fields.emplace_back(c.name + "/" + m.name, m.text);
            }
            continue;
        }
        if (inlines) {
            out.push_back(here + ": header element after the lines");
            continue;
        }
        seen.push_back(c.name);
        if (c.name == "CustomerRef") {
            checkref(c, where, out);
            fields.emplace_back("CustomerRef/FullName", c.children.empty() ? "" : c.children[0].text);
        } else if (c.name == "ShipAddress") {
            if (c.children.size() != 1 || c.children[0].name != "Addr1") out.push_back(here + ": not one Addr1");
            fields.emplace_back("ShipAddress/Addr1", c.children.empty() ? "" : c.children[0].text);
        } else {
            if (!c.children.empty()) out.push_back(here + ": has child elements");
            if ((c.name == "DueDate" || c.name == "ShipDate") && !isdate(c.text))
                out.push_back(here + ": '" + c.text + "' is not a date");
            fields.emplace_back(c.name, c.text);
        }
    }
    node head;
    for (const std::string& n : seen) head.children.push_back({n, {}, {}, {}});
    checkorder(head, header, where, out);
    if (seen.size() < 2 || seen[0] != "CustomerRef" || seen[1] != "RefNumber")
        out.push_back(where + ": does not begin with CustomerRef and RefNumber");
}

// Makes a repeatable ID from a 0-based index, counted from 1 in seven hexadecimal digits: index 0
// gives 80000001-1100000000 and index 9 gives 8000000A-1100000000.
std::string listid(std::size_t i) {
    char b[32];
    std::snprintf(b, sizeof b, "8%07zX-1100000000", i + 1);
    return b;
}

} // namespace qb_peer_detail

// One client connection to the peer. It shares a pointer to the peer's address rather than holding
// the address itself, so it may outlive the peer: each call first looks whether that address is
// now null and answers with gone() if so. The open flag and the ticket belong to this connection,
// while logs, counters and faults belong to the peer.
class qb_peer::connection final : public qb_transport {
public:
    explicit connection(std::shared_ptr<qb_peer*> peer) : self_(std::move(peer)) {}
    qb_result open_connection(std::string_view appid, std::string_view appname) override {
        if (!*self_) return gone();
        qb_peer& p_ = **self_;
        p_.calls.push_back("open");
        if (!appid.empty()) p_.violations.push_back("OpenConnection: application ID '" + std::string(appid) + "'");
        if (appname != "Talvern Rebar Software System")
            p_.violations.push_back("OpenConnection: application name '" + std::string(appname) + "'");
        if (open_) p_.violations.push_back("OpenConnection: already open");
        // A fault set by the test is returned after the call and its violations are logged, and
        // before any state changes, so a failed open leaves the connection count alone.
        if (p_.openfault) return fault(p_.openfault);
        open_ = true;
        ++p_.openconnections;
        return {};
    }
    qb_result begin_session(std::string_view companyfile, int openmode) override {
        if (!*self_) return gone();
        qb_peer& p_ = **self_;
        p_.calls.push_back("begin");
        if (!open_) p_.violations.push_back("BeginSession: no connection");
        if (!companyfile.empty()) p_.violations.push_back("BeginSession: company file named");
        if (openmode != 2) p_.violations.push_back("BeginSession: open mode " + std::to_string(openmode));
        if (p_.beginfault) return fault(p_.beginfault);
        // The counter belongs to the peer, so tickets differ between connections and sessions. The
        // first one is {peer-ticket-1}.
        ticket_ = "{peer-ticket-" + std::to_string(++p_.nextticket_) + "}";
        p_.livetickets_.push_back(ticket_);
        ++p_.opensessions;
        return {0, {}, ticket_};
    }
    qb_result process_request(std::string_view ticket, std::string_view request) override {
        if (!*self_) return gone();
        qb_peer& p_ = **self_;
        if (ticket.empty() || ticket != ticket_) p_.violations.push_back("ProcessRequest: not this session's ticket");
        if (p_.processfault) {
            // Logged here because answer, which otherwise writes the log entry for a request, is
            // not reached.
            p_.calls.push_back("process");
            return fault(p_.processfault);
        }
        // A wrong ticket has been noted above but the request is still answered, so a test can see
        // both the violation and what followed.
        return {0, {}, p_.answer(std::string(request))};
    }
    qb_result end_session(std::string_view ticket) override {
        if (!*self_) return gone();
        qb_peer& p_ = **self_;
        p_.calls.push_back("end");
        // A wrong or missing ticket ends nothing: the session and its count stay as they are,
        // although the caller gets a success result.
        if (ticket.empty() || ticket != ticket_) {
            p_.violations.push_back("EndSession: not this session's ticket");
            return {};
        }
        ticket_.clear();
        --p_.opensessions;
        return {};
    }
    qb_result close_connection() override {
        if (!*self_) return gone();
        qb_peer& p_ = **self_;
        p_.calls.push_back("close");
        // A session left open is noted but not ended here, so opensessions keeps showing it.
        if (!ticket_.empty()) p_.violations.push_back("CloseConnection: session still begun");
        // Counted down only if this connection was open, so a repeated close cannot push the count
        // below the real number.
        if (open_) --p_.openconnections;
        open_ = false;
        return {};
    }

private:
    // Reads the description through the shared pointer, so it may be called only after the check
    // that the peer still exists.
    qb_result fault(std::int32_t hr) const { return {hr, (*self_)->faultdescription, {}}; }
    static qb_result gone() { return {qb_e_notrunning, "The peer has gone.", {}}; }
    std::shared_ptr<qb_peer*> self_;
    bool open_ = false;
    std::string ticket_;
};

// The factory captures its own copy of the shared pointer and passes it to the connections it
// makes, which keeps the address cell alive for them after the peer is destroyed.
qb_peer::qb_peer() : self_(std::make_shared<qb_peer*>(this)) {
    install_qb_transport([self = self_] { return std::make_unique<connection>(self); });
}

qb_peer::~qb_peer() {
    *self_ = nullptr;
    // Takes the factory away as well, so it no longer hands out connections to the destroyed peer.
    install_qb_transport({});
}

std::vector<std::string> qb_peer::numberedcustomers(int n) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(n));
    char b[32];
    for (int i = 1; i <= n; ++i) {
        // Zero padding makes text order equal number order up to 99999, which the name range
        // search in answer depends on: CUSTOMER 00009 sorts before CUSTOMER 00010.
        std::snprintf(b, sizeof b, "CUSTOMER %05d", i);
        out.emplace_back(b);
    }
    return out;
}

std::string qb_peer::answer(const std::string& request) {
    using namespace qb_peer_detail;
    // Stored before parsing, so a request that cannot be read is still there for the test to
    // inspect.
    requests.push_back(request);
    node root;
    std::string version;
    std::string error;
    if (!parse(request, root, version, error)) {
        violations.push_back("request not well-formed: " + error);
        calls.push_back("process ?");
        return {};
    }
    const node* msgs = child(root, "QBXMLMsgsRq");
    // The tests run left to right, so msgs is known not to be null before its children are
    // counted.
    if (root.name != "QBXML" || !msgs || root.children.size() != 1 || msgs->children.size() != 1) {
        violations.push_back("request: not one QBXML/QBXMLMsgsRq with one request");
        calls.push_back("process ?");
        return {};
    }
    const node& rq = msgs->children[0];
    const std::string onerror = msgs->attributes.count("onError") ? msgs->attributes.at("onError") : "";
    const std::string id = rq.attributes.count("requestID") ? rq.attributes.at("requestID") : "";
    if (id.empty()) violations.push_back(rq.name + ": no requestID");
    // The start of the requested range: a customer name or a document number, whichever filter is
    // present. It stays empty if there is neither, and an empty start selects the customers from
    // the beginning.
    const std::string from = [&] {
        if (const node* f = child(rq, "NameRangeFilter"))
            if (const node* n = child(*f, "FromName")) return n->text;
        if (const node* f = child(rq, "RefNumberRangeFilter"))
            if (const node* n = child(*f, "FromRefNumber")) return n->text;
        return std::string();
    }();
    // Adds the range start to the log entry, so successive pages can be told apart, as in
    // "CustomerQueryRq from CUSTOMER 09000".
    calls.push_back(rq.name + (from.empty() ? "" : " from " + from));

    // Checks version, error handling and structure of a request whose form is fixed. It only adds
    // to violations; the answer is worked out afterwards either way.
    auto expect = [&](const std::string& v, const std::string& onerr, const shape& s) {
        if (version != v) violations.push_back(rq.name + ": qbXML version " + version + ", expected " + v);
        if (onerror != onerr) violations.push_back(rq.name + ": onError " + onerror + ", expected " + onerr);
        check(rq, s, "", violations);
    };
    // Swaps the ending Rq for Rs, so HostQueryRq is answered by HostQueryRs.
    const std::string rsname = rq.name.size() > 2 ? rq.name.substr(0, rq.name.size() - 2) + "Rs" : rq.name;
    // Cuts off seven characters, the length of QueryRq: InvoiceQueryRq gives Invoice. For an add
    // the result is a fragment such as Invoi, which is why adds are recognised by addkind and
    // tested first.
    const std::string kind = rq.name.size() > 7 ? rq.name.substr(0, rq.name.size() - 7) : "";
    const std::string addkind = rq.name == "InvoiceAddRq"      ? "Invoice"
                                : rq.name == "EstimateAddRq"   ? "Estimate"
                                : rq.name == "SalesOrderAddRq" ? "SalesOrder"
                                                               : "";
    if (rq.name == "HostQueryRq") {
        expect("1.0", "stopOnError", {"HostQueryRq", "", {}});
    } else if (rq.name == "CustomerQueryRq") {
        expect("2.0", "continueOnError",
               {"CustomerQueryRq",
                "",
                {{"MaxReturned", "9000", {}}, {"ActiveStatus", "ActiveOnly", {}}, {"NameRangeFilter", "", {{"FromName", "*", {}}}}}});
    } else if (rq.name == "ItemQueryRq") {
        expect(itemqueryversion, "continueOnError", {"ItemQueryRq", "", {{"MaxReturned", "4999", {}}}});
    } else if (!addkind.empty()) {
        // Adds vary in their elements, so just the envelope is checked here, and checkadd goes
        // through the contents further down.
        if (version != itemqueryversion)
            violations.push_back(rq.name + ": qbXML version " + version + ", expected " + itemqueryversion);
        if (onerror != "stopOnError") violations.push_back(rq.name + ": onError " + onerror + ", expected stopOnError");
        if (rq.children.size() != 1 || rq.children[0].name != addkind + "Add")
            violations.push_back(rq.name + ": not one " + addkind + "Add");
    } else if (kind == "Invoice" || kind == "Estimate" || kind == "SalesOrder") {
        // The upper bound is compared with the lower bound the request itself gave, so the range
        // must name exactly one document number.
        expect(itemqueryversion, "continueOnError",
               {rq.name,
                "",
                {{"RefNumberRangeFilter", "", {{"FromRefNumber", from, {}}, {"ToRefNumber", from, {}}}},
                 {"IncludeLineItems", "false", {}}}});
    } else {
        violations.push_back("request element " + rq.name + " is not one the interface sends");
    }

    // Prepared answers come after the checks and before any data is touched: violations are still
    // recorded, but an add answered from rawanswers or status stores no document.
    if (const auto raw = rawanswers.find(rq.name); raw != rawanswers.end()) return raw->second;
    if (const auto st = status.find(rq.name); st != status.end())
        return answerwriter(rsname, id, st->second.first, st->second.second).done();

    if (!addkind.empty() && rq.children.size() == 1) {
        addeddoc d{addkind, {}};
        // Fills d.fields as it checks. The document is stored even if violations were found.
        checkadd(rq.children[0], addkind, violations, d.fields);
        std::string number;
        for (const auto& [path, text] : d.fields)
            if (path == "RefNumber") number = text;
        // Stored before the test for a dropped answer, so the client can get an empty reply
        // although the document exists, and a later query by number finds it.
        documents.emplace_back(addkind, number);
        added.push_back(std::move(d));
        if (dropanswers.count(rq.name)) return {};
        answerwriter a(rsname, id, 0, "Status OK");
        // The document just added is the last, so its index is size - 1. A later query builds
        // TxnID from the same index and reports the same ID.
        a.record(addkind + "Ret", {{"TxnID", listid(documents.size() - 1)}, {"RefNumber", number}});
        return a.done();
    }

    const std::string nomatch = "A query request did not find a matching object in QuickBooks";
    if (rq.name == "HostQueryRq") {
        answerwriter a(rsname, id, 0, "Status OK");
        std::vector<std::pair<std::string, std::string>> f{{"ProductName", "Loopback Peer"}};
        for (const std::string& v : versions) f.emplace_back("SupportedQBXMLVersion", v);
        a.record("HostRet", f);
        return a.done();
    }
    if (rq.name == "CustomerQueryRq") {
        // Finds the first name not less than the start, so customers must be sorted by plain
        // string order. The start itself is included, and a client that continues from the last
        // name it received gets that name again.
        const auto first = std::find_if(customers.begin(), customers.end(), [&](const std::string& c) { return c >= from; });
        const std::size_t start = static_cast<std::size_t>(first - customers.begin());
        // Caps the page at the 9000 the request must ask for. With 10000 numbered customers and a
        // start of CUSTOMER 09000, start is 8999 and n is 1001.
        const std::size_t n = std::min<std::size_t>(customers.size() - start, 9000);
        if (n == 0) return answerwriter(rsname, id, 1, nomatch).done();
        answerwriter a(rsname, id, 0, "Status OK");
        for (std::size_t i = start; i < start + n; ++i) {
            const std::string& full = customers[i];
            // A colon separates parent and child in a full name, and Name carries the last part:
            // "Smith:Garage" gives "Garage". A name without a colon is used whole.
            const std::size_t colon = full.rfind(':');
            a.record("CustomerRet", {{"ListID", listid(i)},
                                     {"Name", colon == std::string::npos ? full : full.substr(colon + 1)},
                                     {"FullName", full},
                                     {"IsActive", "true"}});
        }
        return a.done();
    }
    if (rq.name == "ItemQueryRq") {
        if (items.empty()) return answerwriter(rsname, id, 1, nomatch).done();
        answerwriter a(rsname, id, 0, "Status OK");
        // Stops at the 4999 the request must ask for. The first of each pair is used as the
        // element name, so items of different types can be mixed in one answer.
        for (std::size_t i = 0; i < items.size() && i < 4999; ++i)
            a.record(items[i].first, {{"ListID", listid(i)}, {"Name", items[i].second}});
        return a.done();
    }
    // Reached by document queries, and also by unknown requests and adds without exactly one
    // child; a kind and number that match no stored document give the "no match" status.
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < documents.size(); ++i)
        if (documents[i].first == kind && documents[i].second == from) found.push_back(i);
    if (found.empty()) return answerwriter(rsname, id, 1, nomatch).done();
    answerwriter a(rsname, id, 0, "Status OK");
    // Documents sharing kind and number are all returned, in the order stored, with different
    // TxnIDs.
    for (std::size_t i : found) a.record(kind + "Ret", {{"TxnID", listid(i)}, {"RefNumber", documents[i].second}});
    return a.done();
}

} // namespace tlv
