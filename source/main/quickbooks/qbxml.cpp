// qbXML message sets: the request writer and the answer reader.
#include "quickbooks/qbxml.h"

#include "platform/ansi.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tlv {

namespace qbxml_detail {

// A value as XML text: the characters XML 1.0 cannot carry (controls other than tab, line
// feed and carriage return) are left out, so the document stays well-formed.
QString xmltext(std::string_view bytes) {
    QString s = ansi_to_qstring(bytes);
    s.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
    return s;
}

// Calls itself for nested elements. Children win over text: an element that has both is written
// with its children only, and one with neither becomes an element with empty text.
void writeelement(QXmlStreamWriter& w, const qbelement& e) {
    if (e.children.empty()) {
        w.writeTextElement(xmltext(e.name), xmltext(e.text));
        return;
    }
    w.writeStartElement(xmltext(e.name));
    for (const qbelement& c : e.children) writeelement(w, c);
    w.writeEndElement();
}

QString onerrorname(int mode) {
    switch (mode) {
    case qbcontinueonerror: return QStringLiteral("continueOnError");
    case qbrollbackonerror: return QStringLiteral("rollbackOnError");
    // Any number outside the listed modes also becomes stopOnError.
    default: return QStringLiteral("stopOnError");
    }
}

qbelement leaf(std::string name, std::string text) { return {std::move(name), std::move(text), {}}; }

} // namespace qbxml_detail

std::string qbmsgsetrequest::version() const { return std::to_string(major) + "." + std::to_string(minor); }

// Builds the document from the outside in: the qbxml instruction with the version, then QBXML,
// then QBXMLMsgsRq with the requests inside. The country field is not written.
std::string qbmsgsetrequest::ToXMLString() const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeProcessingInstruction(QStringLiteral("qbxml"),
                                 QStringLiteral("version=\"%1\"").arg(QString::fromStdString(version())));
    w.writeStartElement(QStringLiteral("QBXML"));
    w.writeStartElement(QStringLiteral("QBXMLMsgsRq"));
    w.writeAttribute(QStringLiteral("onError"), qbxml_detail::onerrorname(onerror));
    int id = 0;
    for (const qbelement& rq : requests) {
        w.writeStartElement(qbxml_detail::xmltext(rq.name));
        // The counter is raised before use, so the first request gets 1 and the order in
        // `requests` sets the numbers.
        w.writeAttribute(QStringLiteral("requestID"), QString::number(++id));
        // Only the children of a request are written, not its own text; HostQueryRq, which has no
        // children, becomes an empty element.
        for (const qbelement& c : rq.children) qbxml_detail::writeelement(w, c);
        w.writeEndElement();
    }
    // Also closes QBXMLMsgsRq and QBXML, which are still open at this point.
    w.writeEndDocument();
    return out.toStdString();
}

qbelement hostqueryrq() { return {"HostQueryRq", {}, {}}; }

qbelement customerqueryrq(std::int32_t maxreturned, std::string_view fromname) {
    using qbxml_detail::leaf;
    // The name filter sits in an element of its own, so FromName is written inside NameRangeFilter
    // and not directly under the request.
    return {"CustomerQueryRq",
            {},
            {leaf("MaxReturned", std::to_string(maxreturned)), leaf("ActiveStatus", "ActiveOnly"),
             {"NameRangeFilter", {}, {leaf("FromName", std::string(fromname))}}}};
}

qbelement itemqueryrq(std::int32_t maxreturned) {
    return {"ItemQueryRq", {}, {qbxml_detail::leaf("MaxReturned", std::to_string(maxreturned))}};
}

qbelement txnqueryrq(std::string_view kind, std::string_view refnumber) {
    using qbxml_detail::leaf;
    // The kind is joined to the request name, so "Invoice" gives InvoiceQueryRq. The same number
    // at both ends narrows the range to that one reference number.
    return {std::string(kind) + "QueryRq",
            {},
            {{"RefNumberRangeFilter",
              {},
              {leaf("FromRefNumber", std::string(refnumber)), leaf("ToRefNumber", std::string(refnumber))}},
             leaf("IncludeLineItems", "false")}};
}

std::string qbret::value(std::string_view field, bool* found) const {
    for (const auto& [name, text] : fields)
        if (name == field) {
            if (found) *found = true;
            return text;
        }
    if (found) *found = false;
    return {};
}

std::vector<std::string> qbret::values(std::string_view field) const {
    std::vector<std::string> out;
    for (const auto& [name, text] : fields)
        if (name == field) out.push_back(text);
    // Keeps every repeat in document order, where value() stops at the first; QBFCLatestVersion
    // needs this for its repeated version entries.
    return out;
}

bool readqbxmlresponse(std::string_view utf8, qbresponseset& out, std::string& error, std::size_t limit) {
    out = {};
    error.clear();
    // Checked before the parser is made, so an oversized answer costs no parsing. An answer of
    // exactly `limit` bytes is still read.
    if (utf8.size() > limit) {
        error = "the answer is longer than " + std::to_string(limit) + " bytes";
        return false;
    }
    // fromRawData does not copy, so the bytes behind `utf8` must stay valid until the reader is
    // done, which they do within this call.
    QXmlStreamReader r(QByteArray::fromRawData(utf8.data(), static_cast<qsizetype>(utf8.size())));
    qbresponseset set;
    // Depth 1 QBXML, 2 QBXMLMsgsRs (or a request set), 3 a response, 4 a record, 5 and
    // deeper the record's fields, named by their path below the record.
    std::vector<QString> path;
    // Grows and shrinks in step with `path`; an entry pushed or popped on one without the other
    // would mix up leaves and containers.
    std::vector<bool> haschild; // beside path: the element holds elements
    bool sawmsgs = false;
    QString text;
    auto fail = [&](std::string why) {
        error = std::move(why);
        return false;
    };
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::DTD) return fail("the answer has a document type declaration");
        if (token == QXmlStreamReader::EntityReference) return fail("the answer refers to an undeclared entity");
        if (token == QXmlStreamReader::StartElement) {
            // Marks the parent, so this has to run before the new element's own entry is pushed.
            if (!haschild.empty()) haschild.back() = true;
            path.push_back(r.name().toString());
            haschild.push_back(false);
            // Cleared at every start and end tag, so whitespace between elements does not leak
            // into the next field.
            text.clear();
            const std::size_t depth = path.size();
            if (depth == 1 && path[0] != u"QBXML") return fail("the answer is not a QBXML document");
            if (depth == 2 && path[1] == u"QBXMLMsgsRs") sawmsgs = true;
            // The name test keeps anything under another second-level element, such as a request
            // set, from being read as a response.
            if (depth == 3 && path[1] == u"QBXMLMsgsRs") {
                qbresponse rs;
                rs.name = qstring_to_ansi(path[2]);
                const auto a = r.attributes();
                rs.requestid = qstring_to_ansi(a.value(QStringLiteral("requestID")).toString());
                bool ok = false;
                rs.statuscode = a.value(QStringLiteral("statusCode")).toInt(&ok);
                // A missing or non-numeric status refuses the whole answer, since callers would
                // otherwise read the 0 left by the failed conversion as success.
                if (!ok) return fail("the response " + rs.name + " has no whole-number statusCode");
                rs.statusseverity = qstring_to_ansi(a.value(QStringLiteral("statusSeverity")).toString());
                rs.statusmessage = qstring_to_ansi(a.value(QStringLiteral("statusMessage")).toString());
                set.responses.push_back(std::move(rs));
            }
            // A depth 4 element lies inside a response already pushed at depth 3, so back() is
            // valid here.
            if (depth == 4 && path[1] == u"QBXMLMsgsRs") set.responses.back().rets.push_back({qstring_to_ansi(path[3]), {}});
        } else if (token == QXmlStreamReader::Characters) {
            // Appended rather than assigned, because the reader may deliver one element's text in
            // several pieces.
            text += r.text();
        } else if (token == QXmlStreamReader::EndElement) {
            // Only leaves below a record become fields. For CustomerRet holding BillAddress
            // holding City, the path has six entries and the field is named "BillAddress/City";
            // BillAddress itself has a child and is skipped.
            if (path.size() >= 5 && path[1] == u"QBXMLMsgsRs" && !haschild.back()) {
                QString name = path[4];
                for (std::size_t i = 5; i < path.size(); ++i) name += u'/' + path[i];
                set.responses.back().rets.back().fields.emplace_back(qstring_to_ansi(name), qstring_to_ansi(text));
            }
            text.clear();
            path.pop_back();
            haschild.pop_back();
        }
    }
    // The loop also ends on a parse error, so this test tells a broken or cut-off document from a
    // complete one.
    if (r.hasError()) return fail("the answer is not well-formed XML: " + qstring_to_ansi(r.errorString()));
    if (!sawmsgs) return fail("the answer has no QBXMLMsgsRs");
    // The only place `out` is filled, after every check has passed; each failure above leaves it
    // as emptied at the start.
    out = std::move(set);
    return true;
}

} // namespace tlv
