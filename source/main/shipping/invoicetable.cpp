// The invoice-line table and the accounting export.
#include "shipping/invoicetable.h"

#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/contractors.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "shipping/shipdocprint.h"
#include "shipping/shipdocs.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <QDate>

#include <cstdio>
#include <limits>
#include <optional>
#include <fstream>

namespace tlv {

// Shared by the functions below through one invoice: the line blocks add to the total and queue
// lines, the export empties the queue. The total, the export count and the failure flag are only
// raised here, so each invoice has to start from a fresh table.
invoicetable invoicetab;

namespace invoicelinks {
invoicehandover standard;
invoicehandover* installed = nullptr;
} // namespace invoicelinks

// Sales orders are tested first and win when both switches are on; mode 3 gives "Sales Order"
// whatever the estimate switch says.
std::string invoicehandover::kindname() {
    if (cfg.qbmode == 3 || cfg.qbsalesorders) return "Sales Order";
    if (cfg.qbmode == 4 || cfg.qbmode == 5 || cfg.qbestimates) return "Estimate";
    return "Invoice";
}
// The standard link takes nothing over, and false tells the caller so.
bool invoicehandover::create(const std::vector<invoiceline>&, const shiprec&, double) { return false; }
std::string invoicehandover::barlinedescription(const barline&) { return "Accounting description not there yet"; }
// Always gives a usable link, the standard one while none is installed, so callers need no null
// test.
invoicehandover& invoicelink() { return invoicelinks::installed ? *invoicelinks::installed : invoicelinks::standard; }
// The pointer is kept but not owned: the link must outlive its use. Null brings back the standard
// link.
void install_invoicehandover(invoicehandover* link) { invoicelinks::installed = link; }

// A quote inside the text is doubled so that it does not end the field: 5" bar becomes "5"" bar".
// Blank text gives a pair of quotes.
std::string exportquoted(std::string_view text) {
    std::string out = "\"";
    for (const char ch : trimvalue(text)) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

// Takes the number from the settings. The export itself passes the number explicitly, since
// takenumber has by then moved the setting on to the next one.
std::string invoiceexportline(const shiprec& rec, const invoiceline& line, int count, std::string_view today) {
    return invoiceexportline(rec, line, count, today, cfg.acctexportnumber);
}

// Builds 42 comma-separated fields. Those not set stay empty but keep their comma, so each later
// field holds its position; element 0 is unused.
std::string invoiceexportline(const shiprec& rec, const invoiceline& line, int count, std::string_view today,
                              std::string_view number) {
    std::array<std::string, 43> f{};
    const std::string customer = ucase(trimvalue(rec.customer));
    // The first contractor whose name matches, whatever the case, gives field 1; without a match
    // the field stays empty and the line starts with a comma.
    for (std::size_t i = 1; i < contractorlist.size(); ++i)
        if (ucase(trimvalue(contractorlist[i].second)) == customer) {
            f[1] = exportquoted(contractorlist[i].first);
            break;
        }
    f[2] = exportquoted(rec.shipperno.str());
    f[3] = exportquoted(today);
    f[4] = exportquoted("FALSE");
    f[6] = exportquoted(today);
    f[7] = exportquoted("FALSE");
    f[17] = exportquoted(rec.deliverydate.str());
    f[18] = exportquoted(rec.deliverydate.str());
    f[23] = exportquoted(cfg.parmline219);
    f[28] = exportquoted(std::to_string(count));
    f[29] = exportquoted("FALSE");
    f[30] = exportquoted(line[1]);
    f[32] = exportquoted(line[3]);
    f[34] = exportquoted(line[4]);
    f[35] = exportquoted(cfg.parmline220);
    f[36] = exportquoted(line[5]);
    f[37] = exportquoted("1");
    // The extension goes out negative by putting a minus before its text; thousands commas stay,
    // kept inside the quotes: "-1,234.00".
    f[38] = exportquoted("-" + line[6]);
    f[41] = exportquoted(cfg.parmline217);
    f[42] = trimvalue(number);
    std::string out = f[1];
    for (int i = 2; i <= 42; ++i) out += "," + f[static_cast<std::size_t>(i)];
    return out;
}

// The table's positions are shifted by 3 to the left and by the page margin to the right: column 1
// starts at 9 plus the margin. Quantity, unit price and extension are right-aligned.
double invoicecolumnx(int k, bool& rightalign) {
    static const double xs[] = {0, 12, 16, 23, 31, 65.75, 75};
    rightalign = k == 1 || k == 5 || k == 6;
    return k >= 1 && k <= 6 ? xs[k] - 3 + shipdoc.leftmargin : 0;
}

namespace invoicerows {

// Leaves shipdocline alone; the calling block moves it on after the row. Element 0 is not printed.
void printrow(const std::array<std::string, 7>& cells) {
    for (int k = 1; k <= 6; ++k) {
        const std::string& text = cells[static_cast<std::size_t>(k)];
        if (isblank(text)) continue;
        bool right = false;
        const double x = invoicecolumnx(k, right);
        printlisttextat(text, x, shipdocline, right);
    }
}

// Binary mode writes the CR LF exactly as given. The flush comes before the last test, as a full
// disk may only show when the buffered text is written out.
bool appendline(const std::string& winpath, const std::string& text) {
    const native_path p = resolve_path(winpath);
    if (!p.ok) return false;
    std::ofstream out(p.path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << text << "\r\n";
    out.flush();
    return static_cast<bool>(out);
}

// The running number of the invoice taken from line 218: what the line holds now, the line
// raised by one under the preferences' lock. False when it could not be taken (said): nothing
// is exported then.
bool takenumber() {
    std::string held;
    std::string next;
    bool nonumber = false;
    // With 1041 in the line, this invoice gets 1041 and the line is left holding 1042. Returning
    // no value leaves the line untouched.
    const store_result take = takeparmcounter(
        218,
        [&next, &nonumber](const std::string& stored) -> std::optional<std::string> {
            // The running number read whole: a line that is no whole number is not counted on
            // from some other number (a blank line starts at 1).
            const std::optional<double> read = outsidecount(stored);
            if (!read) {
                nonumber = true;
                return std::nullopt;
            }
            const std::int64_t last = to_int64(*read);
            // At the largest 64-bit number the count starts again at 1, since adding one would
            // overflow.
            next = std::to_string(last < std::numeric_limits<std::int64_t>::max() ? last + 1 : 1);
            return next;
        },
        held);
    if (!take || nonumber) {
        // The flag also stops invoicelineblock from queuing lines and invoiceexportprinted from
        // writing them.
        invoicetab.exportfailed = true;
        saycounternottaken(218, take ? "it holds " + trimvalue(held) + ", which is not a whole number" : take.error,
                           "the invoice is not exported and the running number stays.");
        return false;
    }
    // givebacknumber relies on this pair: the number in use here, the next one in the settings.
    invoicetab.exportnumber = trimvalue(held);
    cfg.acctexportnumber = next;
    return true;
}

// The number of an invoice none of whose lines was exported, given back while line 218 still
// holds the next one (no other workstation took it since). True when it was given back.
bool givebacknumber() {
    const std::string next = cfg.acctexportnumber;
    std::string held;
    bool back = false;
    const store_result put = takeparmcounter(
        218,
        [&](const std::string& stored) -> std::optional<std::string> {
            // After 1041 was taken the line should hold 1042. If it holds 1043, another
            // workstation has 1042, and writing 1041 back would hand out 1042 twice.
            back = trimvalue(stored) == next;
            if (!back) return std::nullopt;
            return invoicetab.exportnumber;
        },
        held);
    if (!put || !back) return false;
    cfg.acctexportnumber = invoicetab.exportnumber;
    return true;
}

} // namespace invoicerows

void invoicetableheadingblock() {
    drawshipdocrowgrid(shipdocline, shipdoc.leftmargin, 76, true, false);
    invoicerows::printrow({"", "Quantity", "Unit", "Item", "Description", "Unit Price", "Extension"});
    shipdocline += 2;
}

// To be called once for each printed line, as every call adds to the total. The total is raised
// before the export tests, so it covers all lines even when the export has failed.
void invoicelineblock(const shiprec& rec, const std::vector<invoiceline>& lines, int j) {
    const invoiceline& l = lines[static_cast<std::size_t>(j)];
    invoicetab.total += valnocommas(l[6]);
    drawshipdocrowgrid(shipdocline, shipdoc.leftmargin, 76, false, false);
    invoicerows::printrow({"", l[1], l[2], l[3], l[4], l[5], l[6]});
    shipdocline += 2;
    if (!invoicetab.handover || invoicetab.exportfailed) return;
    if (app.qbactive) {
        // The same row type with other columns: 1 customer, 2 shipper number, 3 quantity, 4 item
        // code, 5 pieces and description.
        invoiceline q{};
        // The customer as the shop typed it (O'NEIL, "BROS" & S\xf8N), never upper-cased.
        q[1] = trimvalue(rec.customer);
        q[2] = ucase(trimvalue(rec.shipperno));
        q[3] = trimvalue(l[1]);
        q[4] = trimvalue(l[4]);
        q[5] = trimvalue(l[7]);
        invoicetab.qblines.push_back(q);
        return;
    }
    // The line is exported once the invoice printed (invoiceexportprinted): an invoice the
    // printer did not take is not handed to accounting.
    invoicetab.pending.push_back({rec, l, static_cast<int>(lines.size()) - 1});
}

void invoiceexportprinted(bool printed) {
    // The queue is emptied before anything can return, so a second call cannot export the same
    // lines again.
    std::vector<invoicetable::pendingline> pending = std::move(invoicetab.pending);
    invoicetab.pending.clear();
    if (pending.empty() || invoicetab.exportfailed) return;
    if (!printed) {
        msgbox("The invoice did not print, so it is not exported to accounting (" + trimvalue(cfg.parmline214group) +
                   "), and the running number stays.",
               vbOKOnly + vbExclamation, "Accounting Interface");
        return;
    }
    char today[16];
    const QDate d = QDate::currentDate();
    std::snprintf(today, sizeof today, "%02d/%02d/%02d", d.month(), d.day(), d.year() % 100);
    for (const invoicetable::pendingline& p : pending) {
        // The number is taken only when the first line is about to be written, and all lines of
        // the invoice share it.
        const bool first = invoicetab.exported == 0;
        if (first && !invoicerows::takenumber()) return;
        ++invoicetab.exported;
        if (invoicerows::appendline(cfg.parmline214group,
                                    invoiceexportline(p.rec, p.line, p.count, today, invoicetab.exportnumber)))
            continue;
        invoicetab.exportfailed = true;
        // Only a failure on the first line can give the number back; after that, lines already in
        // the file carry it. The lines still waiting are dropped.
        const bool back = first && invoicerows::givebacknumber();
        msgbox("The accounting export file " + trimvalue(cfg.parmline214group) + " could not be written: the invoice " +
                   (first ? "is not exported" : "is exported only in part, under running number " +
                                                     trimvalue(invoicetab.exportnumber)) +
                   (first ? back ? " and the running number stays." : ", and its running number " +
                                                                       trimvalue(invoicetab.exportnumber) +
                                                                       " is used up: another workstation took the next "
                                                                       "one meanwhile."
                          : "."),
               vbOKOnly + vbExclamation, "Accounting Interface");
        return;
    }
}

// Belongs after the last line block, when the total is complete; 1234.5 prints as "$ 1,234.50"
// under Extension.
void invoicetotalblock() {
    drawshipdocrowgrid(shipdocline, shipdoc.leftmargin, 76, true, false);
    invoicerows::printrow({"", "", "", "", "", "", "$ " + formatnumber(invoicetab.total, "###,###.00")});
    shipdocline += 3;
}

} // namespace tlv
