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

struct node {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::vector<node> children;
};

// The request as a tree, with its qbxml version; false for text that is not well-formed.
bool parse(const std::string& text, node& root, std::string& version, std::string& error) {
    QXmlStreamReader r(QByteArray::fromStdString(text));
    std::vector<node> stack;
    bool haveroot = false;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::ProcessingInstruction && r.processingInstructionTarget() == u"qbxml") {
            const QString d = r.processingInstructionData().toString();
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
            stack.back().text += r.text().toString().toStdString();
        } else if (t == QXmlStreamReader::EndElement) {
            node n = std::move(stack.back());
            stack.pop_back();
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

void check(const node& n, const shape& s, const std::string& where, std::vector<std::string>& out) {
    const std::string here = where + "/" + n.name;
    if (n.name != s.name) {
        out.push_back(here + ": expected " + s.name);
        return;
    }
    if (s.children.empty() && s.text != "*" && n.text != s.text)
        out.push_back(here + ": text '" + n.text + "', expected '" + s.text + "'");
    if (n.children.size() != s.children.size()) {
        out.push_back(here + ": " + std::to_string(n.children.size()) + " child elements, expected " +
                      std::to_string(s.children.size()));
        return;
    }
    for (std::size_t i = 0; i < n.children.size(); ++i) check(n.children[i], s.children[i], here, out);
}

const node* child(const node& n, const std::string& name) {
    for (const node& c : n.children)
        if (c.name == name) return &c;
    return nullptr;
}

// An answer document of one response.
class answerwriter {
public:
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
        w_.writeEndDocument();
        return out_.toStdString();
    }

private:
    QByteArray out_;
    QXmlStreamWriter w_;
};

std::string listid(std::size_t i) {
    char b[32];
    std::snprintf(b, sizeof b, "8%07zX-1100000000", i + 1);
    return b;
}

} // namespace qb_peer_detail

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
            p_.calls.push_back("process");
            return fault(p_.processfault);
        }
        return {0, {}, p_.answer(std::string(request))};
    }
    qb_result end_session(std::string_view ticket) override {
        if (!*self_) return gone();
        qb_peer& p_ = **self_;
        p_.calls.push_back("end");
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
        if (!ticket_.empty()) p_.violations.push_back("CloseConnection: session still begun");
        if (open_) --p_.openconnections;
        open_ = false;
        return {};
    }

private:
    qb_result fault(std::int32_t hr) const { return {hr, (*self_)->faultdescription, {}}; }
    static qb_result gone() { return {qb_e_notrunning, "The peer has gone.", {}}; }
    std::shared_ptr<qb_peer*> self_;
    bool open_ = false;
    std::string ticket_;
};

qb_peer::qb_peer() : self_(std::make_shared<qb_peer*>(this)) {
    install_qb_transport([self = self_] { return std::make_unique<connection>(self); });
}

qb_peer::~qb_peer() {
    *self_ = nullptr;
    install_qb_transport({});
}

std::vector<std::string> qb_peer::numberedcustomers(int n) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(n));
    char b[32];
    for (int i = 1; i <= n; ++i) {
        std::snprintf(b, sizeof b, "CUSTOMER %05d", i);
        out.emplace_back(b);
    }
    return out;
}

std::string qb_peer::answer(const std::string& request) {
    using namespace qb_peer_detail;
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
    if (root.name != "QBXML" || !msgs || root.children.size() != 1 || msgs->children.size() != 1) {
        violations.push_back("request: not one QBXML/QBXMLMsgsRq with one request");
        calls.push_back("process ?");
        return {};
    }
    const node& rq = msgs->children[0];
    const std::string onerror = msgs->attributes.count("onError") ? msgs->attributes.at("onError") : "";
    const std::string id = rq.attributes.count("requestID") ? rq.attributes.at("requestID") : "";
    if (id.empty()) violations.push_back(rq.name + ": no requestID");
    const std::string from = [&] {
        if (const node* f = child(rq, "NameRangeFilter"))
            if (const node* n = child(*f, "FromName")) return n->text;
        if (const node* f = child(rq, "RefNumberRangeFilter"))
            if (const node* n = child(*f, "FromRefNumber")) return n->text;
        return std::string();
    }();
    calls.push_back(rq.name + (from.empty() ? "" : " from " + from));

    auto expect = [&](const std::string& v, const std::string& onerr, const shape& s) {
        if (version != v) violations.push_back(rq.name + ": qbXML version " + version + ", expected " + v);
        if (onerror != onerr) violations.push_back(rq.name + ": onError " + onerror + ", expected " + onerr);
        check(rq, s, "", violations);
    };
    const std::string rsname = rq.name.size() > 2 ? rq.name.substr(0, rq.name.size() - 2) + "Rs" : rq.name;
    const std::string kind = rq.name.size() > 7 ? rq.name.substr(0, rq.name.size() - 7) : "";
    if (rq.name == "HostQueryRq") {
        expect("1.0", "stopOnError", {"HostQueryRq", "", {}});
    } else if (rq.name == "CustomerQueryRq") {
        expect("2.0", "continueOnError",
               {"CustomerQueryRq",
                "",
                {{"MaxReturned", "9000", {}}, {"ActiveStatus", "ActiveOnly", {}}, {"NameRangeFilter", "", {{"FromName", "*", {}}}}}});
    } else if (rq.name == "ItemQueryRq") {
        expect(itemqueryversion, "continueOnError", {"ItemQueryRq", "", {{"MaxReturned", "4999", {}}}});
    } else if (kind == "Invoice" || kind == "Estimate" || kind == "SalesOrder") {
        expect(itemqueryversion, "continueOnError",
               {rq.name,
                "",
                {{"RefNumberRangeFilter", "", {{"FromRefNumber", from, {}}, {"ToRefNumber", from, {}}}},
                 {"IncludeLineItems", "false", {}}}});
    } else {
        violations.push_back("request element " + rq.name + " is not one the interface sends");
    }

    if (const auto raw = rawanswers.find(rq.name); raw != rawanswers.end()) return raw->second;
    if (const auto st = status.find(rq.name); st != status.end())
        return answerwriter(rsname, id, st->second.first, st->second.second).done();

    const std::string nomatch = "A query request did not find a matching object in QuickBooks";
    if (rq.name == "HostQueryRq") {
        answerwriter a(rsname, id, 0, "Status OK");
        std::vector<std::pair<std::string, std::string>> f{{"ProductName", "Loopback Peer"}};
        for (const std::string& v : versions) f.emplace_back("SupportedQBXMLVersion", v);
        a.record("HostRet", f);
        return a.done();
    }
    if (rq.name == "CustomerQueryRq") {
        const auto first = std::find_if(customers.begin(), customers.end(), [&](const std::string& c) { return c >= from; });
        const std::size_t start = static_cast<std::size_t>(first - customers.begin());
        const std::size_t n = std::min<std::size_t>(customers.size() - start, 9000);
        if (n == 0) return answerwriter(rsname, id, 1, nomatch).done();
        answerwriter a(rsname, id, 0, "Status OK");
        for (std::size_t i = start; i < start + n; ++i) {
            const std::string& full = customers[i];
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
        for (std::size_t i = 0; i < items.size() && i < 4999; ++i)
            a.record(items[i].first, {{"ListID", listid(i)}, {"Name", items[i].second}});
        return a.done();
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < documents.size(); ++i)
        if (documents[i].first == kind && documents[i].second == from) found.push_back(i);
    if (found.empty()) return answerwriter(rsname, id, 1, nomatch).done();
    answerwriter a(rsname, id, 0, "Status OK");
    for (std::size_t i : found) a.record(kind + "Ret", {{"TxnID", listid(i)}, {"RefNumber", documents[i].second}});
    return a.done();
}

} // namespace tlv
