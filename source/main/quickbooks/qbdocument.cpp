// QuickBooks documents from the printed shipment invoice.
#include "quickbooks/qbdocument.h"

#include "common/barsize.h"
#include "common/dates.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "quickbooks/qbbardesc.h"
#include "quickbooks/qbdocquery.h"
#include "quickbooks/qbitemnames.h"
#include "quickbooks/qbitems.h"
#include "quickbooks/qbsession.h"
#include "records/jobline.h"

#include <cmath>

namespace tlv {

namespace qbdocument_detail {

// Turns the rows of a printed shipment invoice into one QuickBooks document and sends it.
// qbidocumentcreate drives the work: it opens a session, checks the number, fills the header
// fields, then lets qbaddheaderlines and qbaddrowlines append lines in the order they will appear.
// qbdocumentaddrq turns the finished model into the request tree. The material totals computed for
// the header lines are also what the summary rows are built from, so the header step must run
// first. The shipping side reaches all this through the handover object at the end.
qbelement leaf(std::string name, std::string text) { return {std::move(name), std::move(text), {}}; }
qbelement ref(std::string name, std::string fullname) { return {std::move(name), {}, {leaf("FullName", std::move(fullname))}}; }

// A whole number as text.
std::string whole(std::int64_t n) { return std::to_string(n); }

// The summary variant of mode 4.
bool summaryvariant() { return cfg.qbmode == 4 && cfg.qbsubmode == 1; }

// The option lines of the document lines: the totals line (430), the size totals (431) and
// no blank text lines (433).
bool totalsline() { return cfg.parmline430; }
bool sizetotals() { return cfg.parmline431; }
bool noblanklines() { return cfg.parmline433; }

// Adds `number` to a total, the sum rounded to the nearest whole number, halves to even.
void addrounded(std::int32_t& total, double number) {
    // The rounding happens at each addition, not once at the end: adding 10.4 twice gives 10 and
    // then 20, not 21. Halves go to even under the default rounding mode, so 2.5 added to 0 gives
    // 2.
    total = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(total) + number));
}

// MM/DD/YY as qbXML writes a date; "" for a text that is not a date.
std::string qbdate(std::string_view text) {
    const std::string d = datetommddyy(text);
    if (d.size() != 8) return {};
    const std::string yy = d.substr(6, 2);
    // Years 91 to 99 fall in the 1900s and 00 to 90 in the 2000s: "03/15/24" becomes "2024-03-15",
    // while a year of "91" becomes 1991.
    return (valdigits(yy) > 90 ? "19" : "20") + yy + "-" + d.substr(0, 2) + "-" + d.substr(3, 2);
}

// The row's description in words of the kind: " Invoice", " Estimate", " Sales Order".
std::string kindword() { return " " + qbidocumentkindname(); }

// Mode 1's item name of a material code, before the alias.
std::string modeoneitem(const std::string& item) {
    // The two-character prefix selects the item family: "M*4X4" becomes "MESH:4X4", and a code
    // with neither prefix passes unchanged. The colon separates parent and sub-item in a
    // QuickBooks full name.
    const std::string head = leftchars(item, 2);
    const std::string rest = item.size() > 2 ? item.substr(2) : std::string();
    if (sametext(head, "R*")) return "REBAR:#" + whole(sizenumberfromtext(rest)) + " REBAR:" + rest;
    if (sametext(head, "M*")) return "MESH:" + rest;
    return item;
}

bool grouprow(const std::string& item) {
    if (isblank(item)) return false; // a blank item never matches the empty placeholder
    for (const std::string& g : qbgroupitems)
        if (!isblank(g) && sametext(item, g)) return true;
    return false;
}

// Each call appends to the document, so the order of the statements is the order of the lines:
// job, releases, price, freight.
void modeonelines(qbdocument& doc, const shiprec& rec, double totalweight) {
    if (!noblanklines()) doc.text("");
    doc.text("   Job # " + trimvalue(rec.jobno.str()) + "   Load # " + trimvalue(rec.loadnumber.str()) + "   " +
             trimvalue(rec.jobname.str()));
    if (!noblanklines()) doc.text("");
    std::string releases = "Releases: ";
    for (int i = 1; i <= 30; ++i) {
        const std::string r = trimvalue(rec.shiprels(i, 1).str());
        if (!isblank(r)) releases += "  " + relnamesuffix(r);
    }
    // A blank second slot means at most one release, and only then is the material text of the
    // first one added.
    if (isblank(rec.shiprels(2, 1).str())) releases += "   Material For: " + trimvalue(rec.shiprels(1, 3).str());
    doc.text(releases);
    doc.text("");
    // The lump sum is used when there is no price per pound and qbextraitem423 names an item for
    // it. Otherwise the weight is priced, provided qbextraitem421 is filled.
    if (rec.priceperlb == 0 && !isblank(cfg.qbextraitem423)) {
        if (rec.pricelumpsum != 0) {
            doc.price(trimvalue(cfg.qbextraitem423), "1", numtext(rec.pricelumpsum));
            if (!noblanklines()) doc.text("");
        }
    } else if (!isblank(cfg.qbextraitem421)) {
        // The weight is cut to whole units, not rounded: 1234.9 is billed as 1234.
        doc.price(trimvalue(cfg.qbextraitem421), wholefiguretext(std::floor(totalweight)),
                  numtext(rec.priceperlb));
        if (!noblanklines()) doc.text("");
    }
    if (rec.freighttotal != 0 && !isblank(cfg.qbextraitem422)) {
        doc.price(trimvalue(cfg.qbextraitem422), "1", numtext(rec.freighttotal));
        doc.text("");
    }
}

// Adds the steel-origin note first, which needs no totals, and then the figures, which appear only
// with imperial sizes in imperial mode. The summary variant leaves out the note, the totals line
// and the size list.
void modethreetofivelines(qbdocument& doc, const std::vector<invoiceline>& rows, qbmaterialtotals& totals) {
    const bool summary = summaryvariant();
    if (!summary) {
        const std::string m = curjobline.mtrrequired.str();
        const char* note = sametext(m, "D")   ? "Domestic Steel is specified in this invoice"
                           : sametext(m, "F") ? "Non-Domestic Steel is specified in this invoice"
                                              : nullptr;
        if (note) {
            doc.text(note);
            doc.text("");
        }
    }
    if (!(app.imperialsizes && app.imperialmode)) return;
    // The rows are added up only if one of the two options is on; otherwise the totals keep the
    // zeros set by qbaddheaderlines.
    if (totalsline() || sizetotals()) totals = qbcomputetotals(rows);
    if (totalsline() && !summary) {
        doc.text("Stock = " + whole(totals.stocktotal) + "       Fab = " + whole(totals.fabtotal) + "       Cable = " +
                 whole(totals.cablelength));
        doc.text("");
    }
    if (!sizetotals()) return;
    if (totals.cablelength > 0) {
        if (summary) {
            doc.text(whole(totals.cablecount) + " Cables");
        } else {
            doc.text("Cable Total Length = " + whole(totals.cablelength) + "            " + whole(totals.cablecount) +
                     " Cables");
            doc.text("");
        }
    }
    if (!summary) {
        // Indexed by the length class of qbcomputetotals, so both must change together. Class 5
        // holds the remaining lengths and prints no length; index 0 is a filler.
        static const char* const lengths[] = {"", " - 20'", " - 30'", " - 40'", " - 60'", ""};
        // Size 20 is the collecting slot for sizes outside the range. Zero totals print nothing;
        // 1200 in size 5, class 1 prints "#5 - 20' Stock = 1200".
        for (int size = 1; size <= 20; ++size) {
            const std::string label = size == 20 ? "Other" : "#" + whole(size);
            for (int c = 1; c <= 5; ++c)
                if (totals.stock[size][c] > 0) {
                    doc.text(label + lengths[c] + " Stock = " + whole(totals.stock[size][c]));
                    doc.text("");
                }
            if (totals.fab[size] > 0) {
                doc.text((size == 20 ? std::string(" Other") : label) + " Fab = " + whole(totals.fab[size]));
                doc.text("");
            }
        }
    }
    doc.text("");
}

// Why a document could not be made or sent: the number and text of the failure.
struct failure {
    std::int32_t hresult = 0;
    std::string description;
};

void showfailure(const std::string& kindname) {
    msgbox("Quickbooks " + kindname + " Creation FAILED", vbOKOnly + vbCritical, "Quickbooks " + kindname + " Creation Failed");
}

} // namespace qbdocument_detail

// The kind is the prefix of the element names: "Invoice" gives InvoiceAddRq around InvoiceAdd,
// with InvoiceLineAdd or InvoiceLineGroupAdd for the lines. Optional fields that were not set
// produce no element.
qbelement qbdocumentaddrq(const qbdocument& doc) {
    using qbdocument_detail::leaf;
    using qbdocument_detail::ref;
    qbelement add{doc.kind + "Add", {}, {}};
    auto& c = add.children;
    // qbXML fixes the sequence of child elements, so a new field must be inserted at its schema
    // position and not simply appended.
    c.push_back(ref("CustomerRef", doc.customer));
    c.push_back(leaf("RefNumber", doc.refnumber));
    if (doc.shipaddr1) c.push_back({"ShipAddress", {}, {leaf("Addr1", *doc.shipaddr1)}});
    if (doc.ponumber) c.push_back(leaf("PONumber", *doc.ponumber));
    if (doc.duedate) c.push_back(leaf("DueDate", *doc.duedate));
    if (doc.shipdate) c.push_back(leaf("ShipDate", *doc.shipdate));
    if (doc.memo) c.push_back(leaf("Memo", *doc.memo));
    for (const qbdocline& l : doc.lines) {
        qbelement e{doc.kind + (l.group ? "LineGroupAdd" : "LineAdd"), {}, {}};
        if (!l.item.empty()) e.children.push_back(ref(l.group ? "ItemGroupRef" : "ItemRef", l.item));
        // Description and rate are dropped for group lines even if the model holds them; a group
        // line carries only its reference and quantity.
        if (l.desc && !l.group) e.children.push_back(leaf("Desc", *l.desc));
        if (l.quantity) e.children.push_back(leaf("Quantity", *l.quantity));
        if (l.rate && !l.group) e.children.push_back(leaf("Rate", *l.rate));
        // An element without children would be written as a text element; a line always has one.
        if (e.children.empty()) e.children.push_back(leaf("Desc", ""));
        c.push_back(std::move(e));
    }
    return {doc.kind + "AddRq", {}, {std::move(add)}};
}

// Only the sales order is spelled differently in qbXML, without the blank; the other two names
// serve as they are.
std::string qbdocumentkind() {
    const std::string name = qbidocumentkindname();
    if (name == "Sales Order") return "SalesOrder";
    return name;
}

qbmaterialtotals qbcomputetotals(const std::vector<invoiceline>& rows) {
    using qbdocument_detail::addrounded;
    qbmaterialtotals t;
    // Row 0 is not a data row. An empty table therefore gives all zeros, as does one with only row
    // 0.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Upper case lets the searches for "BENT" and "CABLE" below match any spelling.
        const std::string item = ucase(rows[i][4]);
        // Quantities may carry thousands commas; they count in full.
        const double quantity = valnocommas(trimvalue(rows[i][3]));
        // Rebar is tested before cable, so an "R*" code containing "CABLE" still counts as rebar.
        if (sametext(leftchars(item, 2), "R*")) {
            int size = to_int32(std::floor(valdigits(item.substr(2))));
            // A size of 0 or 25 goes to slot 20. This also keeps the index inside the arrays of
            // 21.
            if (size < 1 || size > 20) size = 20;
            if (item.find("BENT") != std::string::npos) {
                addrounded(t.fab[size], quantity);
                addrounded(t.fabtotal, quantity);
            } else {
                // The stock length is read from the last two characters of the code: "R*5X20" ends
                // in 20 and falls in class 1, while an ending of 25 falls in class 5.
                const std::string tail = item.size() >= 2 ? item.substr(item.size() - 2) : item;
                const double feet = valdigits(tail);
                const int c = feet == 20 ? 1 : feet == 30 ? 2 : feet == 40 ? 3 : feet == 60 ? 4 : 5;
                addrounded(t.stock[size][c], quantity);
                addrounded(t.stocktotal, quantity);
            }
        } else if (item.find("CABLE") != std::string::npos) {
            // For cable the quantity column is the length, and the number of pieces comes from the
            // description column.
            addrounded(t.cablelength, quantity);
            addrounded(t.cablecount, valdigits(trimvalue(rows[i][5])));
        }
    }
    return t;
}

void qbaddheaderlines(qbdocument& doc, const shiprec& rec, double totalweight, const std::vector<invoiceline>& rows,
                      qbmaterialtotals& totals) {
    // Cleared first, so that the modes which compute nothing hand zeros on to qbaddrowlines. Mode
    // 2 adds no header lines at all.
    totals = {};
    if (cfg.qbmode == 1) qbdocument_detail::modeonelines(doc, rec, totalweight);
    if (cfg.qbmode >= 3 && cfg.qbmode <= 5) qbdocument_detail::modethreetofivelines(doc, rows, totals);
}

void qbaddrowlines(qbdocument& doc, const shiprec& rec, std::vector<invoiceline>& rows, const qbmaterialtotals& totals) {
    using qbdocument_detail::whole;
    std::size_t k = 0;
    const bool summary = qbdocument_detail::summaryvariant();
    if (summary) {
        // The returned text is not used. The call has to stay ahead of the summary rows, which
        // read the cable, stock and fab item names.
        qbiitemalias("getcablestockfab");
        std::vector<invoiceline> added;
        auto summaryrow = [&](std::int32_t total, const std::string& item, const char* desc) {
            if (total <= 0) return;
            invoiceline r{};
            // Customer and number are copied from the first data row, because the added rows take
            // its place at index 1.
            if (rows.size() > 1) {
                r[1] = rows[1][1];
                r[2] = rows[1][2];
            }
            r[3] = whole(total);
            r[4] = item;
            r[5] = desc;
            added.push_back(r);
        };
        summaryrow(totals.cablelength, qbcableitemname, "Cable");
        summaryrow(totals.stocktotal, qbstockitemname, "Stock Rebar");
        summaryrow(totals.fabtotal, qbfabitemname, "Fabricated Rebar");
        // Remembers how many rows were added: after the insertion rows 1 to k are summaries and
        // the invoice's own rows start at k + 1.
        k = added.size();
        // Inserting behind row 0 needs a row 0; without it begin() + 1 would point past the end.
        if (rows.empty()) rows.push_back({});
        rows.insert(rows.begin() + 1, added.begin(), added.end());
    }
    const bool salesorder = doc.kind == "SalesOrder";
    const bool estimate = doc.kind == "Estimate";
    const bool priced = rec.priceperlb != 0 || rec.pricelumpsum != 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        invoiceline& row = rows[i];
        const std::string trimmed = trimvalue(row[4]);
        // The summary rows already stand for these quantities, so the single rebar and cable rows
        // are left out. The test i > k spares the summaries themselves; other items, such as
        // accessories, keep their lines.
        if (summary && i > k && (sametext(leftchars(trimmed, 2), "R*") || sametext(trimmed, "CABLE"))) continue;
        qbdocline line;
        line.group = qbdocument_detail::grouprow(row[4]);
        if (line.group && estimate) line.item = row[4];
        // The mode decides how the row's code becomes an item name. Mode 1 translates the prefix
        // and then applies the alias, mode 4 applies the alias before the full name, modes 3 and 5
        // look up the full name only, and the rest take the trimmed code. In modes 4 and 5 group
        // lines are left to the fallback below, except that an estimate has already set its name
        // above.
        switch (cfg.qbmode) {
        case 1:
            if (!line.group) line.item = qbiitemalias(qbdocument_detail::modeoneitem(trimmed));
            else if (salesorder) line.item = qbifullitemname(trimmed);
            else if (!estimate) line.item = trimmed;
            break;
        case 3: line.item = qbifullitemname(trimmed); break;
        case 4:
            if (!line.group) line.item = qbifullitemname(trimvalue(qbiitemalias(trimmed)));
            break;
        case 5:
            if (!line.group) line.item = qbifullitemname(trimmed);
            break;
        default: line.item = trimmed; break;
        }
        // Group lines whose item the mode did not set keep the row's item.
        if (line.group && line.item.empty()) line.item = trimmed;
        // Thousands commas are removed before the conversion, so "1,250" counts as 1250 and not as
        // 1.
        line.quantity = numtext(valnocommas(replaceall(row[3], ",", "")));
        // In mode 1 the money stands on the price lines of the header; a zero rate keeps the rows
        // from being charged a second time.
        if (cfg.qbmode == 1 && priced && !line.group) line.rate = "0";
        std::string& desc = row[5];
        // Matches the form qbcutdescription gives a shortened text, 49 characters and "~". The
        // mark is replaced by " ETC.", making 54 characters, and since desc refers to the row, the
        // row itself changes.
        if (cfg.qbmode >= 3 && cfg.qbmode <= 5 && desc.size() >= 50 && desc.back() == '~') desc = desc.substr(0, desc.size() - 1) + " ETC.";
        // QuickBooks refuses a description on a group line (the whole document fails).
        if ((salesorder || estimate) && !isblank(desc) && !line.group) line.desc = trimvalue(desc);
        doc.lines.push_back(std::move(line));
    }
}

// Runs in a fixed order: open, check the number, build, send once, close, judge the answer. Each
// early return gives up the connection first, either through fail or directly, and returns false.
bool qbidocumentcreate(std::vector<invoiceline>& rows, const shiprec& rec, double totalweight) {
    using namespace qbdocument_detail;
    const std::string kindname = qbidocumentkindname();
    const std::string kind = qbdocumentkind();
    QBSessionManager manager;
    auto fail = [&](const failure& f) {
        // The company file is in use elsewhere, so BeginSession did not succeed and there is only
        // a connection to close. The user gets an instruction here instead of the general error
        // report.
        if (f.hresult == qb_e_singleuserbusy) {
            msgbox("This QuickBooks company file is open in single user mode and\r\n"
                   "another application is already accessing it.  Please exit the\r\n"
                   "other application and run this application again.");
            manager.CloseConnection();
        } else {
            qberrorreport("", f.hresult, f.description);
            if (manager.sessionbegun()) manager.EndSession();
            manager.CloseConnection();
        }
        showfailure(kindname);
        return false;
    };
    if (const qb_result r = manager.OpenConnection(qbappid, qbappname); !r.ok()) return fail({r.hresult, r.description});
    if (const qb_result r = manager.BeginSession(qbcompanyfileopen, qbopenmode); !r.ok()) return fail({r.hresult, r.description});
    qbmsgsetrequest request = qbicreaterequest(manager);
    request.onerror = qbstoponerror;
    // Must come before the reads of rows[1] below, which take the number and the customer from the
    // first data row.
    if (rows.size() < 2) return fail({qb_e_fail, "The invoice has no rows to add."});
    const std::string number = trimvalue(rows[1][2]);

    // A number QuickBooks already holds (also one whose earlier answer was lost) is asked
    // about, or in modes 3 to 5 reported, before anything is added.
    if (qbidocumentexists(number, kind)) {
        const std::string found = number + kindword() + " already exists!";
        // Modes 3 to 5 refuse a duplicate outright. The other modes let the user decide, with No
        // as the default button, so a hasty Enter creates nothing.
        if (cfg.qbmode >= 3 && cfg.qbmode <= 5) {
            msgbox(found + "\r\n\r\nIt is not created again.", vbOKOnly + vbCritical,
                   "Quickbooks Invoice Creation - Invoice Number found!");
            manager.EndSession();
            manager.CloseConnection();
            return false;
        }
        if (msgbox(found + "\r\n\r\nIf you proceed, another invoice with this number will be created!\r\n\r\nProceed anyway? ",
                   vbYesNo + vbCritical + vbDefaultButton2, "Quickbooks Invoice Creation - Invoice Number found!") != vbYes) {
            msgbox(number + " Invoice NOT created.", vbOKOnly, "Quickbooks Invoice NOT Created");
            manager.EndSession();
            manager.CloseConnection();
            return false;
        }
    }

    qbdocument doc;
    doc.kind = kind;
    doc.customer = trimvalue(rows[1][1]);
    doc.refnumber = number;
    // The job name goes to the first ship-to line of a sales order or to the memo of an estimate;
    // an invoice gets neither.
    if (kind == "SalesOrder") doc.shipaddr1 = trimvalue(rec.jobname.str());
    if (kind == "Estimate") doc.memo = trimvalue(rec.jobname.str());
    if (cfg.qbmode == 1) {
        // A blank delivery date just leaves the dates out, but one that cannot be read stops the
        // creation before anything is sent.
        if (!isblank(rec.deliverydate.str()) && kind != "SalesOrder") {
            const std::string date = qbdate(rec.deliverydate.str());
            if (date.empty()) return fail({qb_e_fail, "The delivery date " + trimvalue(rec.deliverydate.str()) + " is not a date."});
            doc.duedate = date;
            if (kind == "Invoice") doc.shipdate = date;
        }
        // On a sales order this becomes the first line of the document, so it has to be added
        // before the header lines.
        if (kind == "SalesOrder") doc.text(rec.pojobno.str());
        else doc.ponumber = rec.pojobno.str();
    }
    qbmaterialtotals totals;
    // Fills the totals that the next call turns into summary rows; swapping the two would also put
    // the rows above the header text.
    qbaddheaderlines(doc, rec, totalweight, rows, totals);
    qbaddrowlines(doc, rec, rows, totals);
    request.requests.push_back(qbdocumentaddrq(doc));

    // Sent once: an answer that is lost or unreadable is reported, never sent again.
    qbresponseset answer;
    if (const qb_result r = manager.DoRequests(request, answer); !r.ok()) return fail({r.hresult, r.description});
    manager.EndSession();
    manager.CloseConnection();
    const qbresponse& rs = answer.responses[0];
    // A single request is sent, so the answer must carry the id "1"; otherwise it says nothing
    // about this document.
    if (rs.requestid != "1") return fail({qb_e_fail, "The answer of QuickBooks belongs to another request."});
    // Success is judged by the returned record, for example "InvoiceRet", not by the status code.
    // An answer with a warning status and the record still counts as created.
    if (rs.rets.empty() || rs.rets[0].name != kind + "Ret") {
        msgbox("Status: Code = " + std::to_string(rs.statuscode) + ", Message = " + rs.statusmessage +
               ", Severity = " + rs.statusseverity + "\r\n");
        showfailure(kindname);
        return false;
    }
    // The printout of modes 3 to 5 plays the sound with its own closing message.
    if (!(cfg.qbmode >= 3 && cfg.qbmode <= 5)) playdonesound();
    return true;
}

namespace qbdocument_detail {

// Adapts the functions of this module to the interface through which the shipping code passes on
// an invoice.
struct handover final : invoicehandover {
    std::string kindname() override { return qbidocumentkindname(); }
    bool create(const std::vector<invoiceline>& lines, const shiprec& rec, double totalweight) override {
        // Creation may insert summary rows and rewrite descriptions, so it works on a copy and the
        // caller's lines stay as printed.
        std::vector<invoiceline> rows = lines;
        return qbidocumentcreate(rows, rec, totalweight);
    }
    std::string barlinedescription(const barline& line) override { return qbibarlinedescription(line); }
};

// The installer passes on the address of this object; at namespace scope it lives until the
// program ends, so the pointer stays valid.
handover link;

} // namespace qbdocument_detail

void install_qbinvoicehandover() { install_invoicehandover(&qbdocument_detail::link); }

} // namespace tlv
