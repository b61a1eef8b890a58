// The invoice lines of a shipper's items.
#include "shipping/invoiceprint.h"

#include "barlist/linecategories.h"
#include "barlist/sortaccumulate.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/matline.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "printouts/printouttests.h"
#include "shipping/invoiceclassing.h"
#include "shipping/shipbolreport.h"
#include "shipping/shipdocprint.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/setuptables.h"
#include "store/unitpricing.h"

#include <cstdio>

namespace tlv {

namespace invoiceprice {

// Halves of a cent round away from zero, as the number pattern does (0.125 gives .13).
std::string money(double v) { return formatnumber(v, "###,###.00"); }

// An empty part would be found at position 0 for ever, hence the early return. The search starts
// again from the front after each cut, so a match formed by the cut goes too: "aabb" without "ab"
// ends empty.
std::string removeall(std::string s, const std::string& part) {
    if (part.empty()) return s;
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part)) s.erase(at, part.size());
    return s;
}

// Row 0 means that no price row was found; it and any cell outside the table read as empty text.
std::string cellof(const unitprice_table& t, std::int32_t r, int c) {
    if (r < 1 || static_cast<std::size_t>(r) >= t.size()) return "";
    const auto& row = t[static_cast<std::size_t>(r)];
    return static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : std::string();
}

} // namespace invoiceprice

// The result is never 0, so buildinvoicelines can divide by it. Units such as "#" and "Each" fall
// through to 1 and leave the quantity as it is: 4000 pounds stay 4000 for "#" and become 2 for
// "T".
double invoiceunitdivisor(std::string_view unit) {
    const std::string u = ucase(trimvalue(unit));
    if (u == "KG") return 2.2046;
    if (u == "T") return 2000;
    if (u == "WH" || u == "CWT") return 100;
    return 1;
}

// The size table's text, when the code has an entry there, replaces the code before anything is
// worked out. What is left then takes one of three ways: rebar, a known material, or the text
// itself when neither fits.
std::string invoicedescription(std::string_view code) {
    loadsizetable();
    const int st = sizetableindex(trimvalue(code));
    const std::string base = st > 0 ? trimvalue(sizetable.cell(9, st)) : std::string(code);
    std::string d;
    const std::string s = stripcoatingcode(base);
    if (isrebarmaterial(s)) {
        // The coating is what remains once the bare size is taken out of the text: "5E" without
        // "5" leaves "E", which coatingname turns into words.
        const std::string cn = coatingname(trimvalue(invoiceprice::removeall(trimvalue(base), s)));
        if (isaltsize(s)) {
            d = s + " Smooth Rebar " + cn;
        } else {
            const int n = sizenumberfromtext(s);
            // Only the size number followed by C counts as coil: "5C" gives "#5 Rebar COIL ", "5"
            // gives "#5 Rebar ".
            const bool coil = sametext(trimvalue(s), std::to_string(n) + "C");
            d = "#" + std::to_string(n) + (coil ? " Rebar COIL " : " Rebar ") + cn;
        }
    } else {
        const std::string b = trimvalue(base);
        const std::string s2 = stripcoatingcode(b);
        if (const int m = materialindex(s2); m > 0)
            d = trimvalue(trimvalue(mattable[static_cast<std::size_t>(m)].mat12) + " " +
                          coatingname(trimvalue(invoiceprice::removeall(b, s2))));
        else
            d = b;
    }
    // Taken out of the finished text wherever it stands, so a material whose own name holds the
    // word in capitals loses it too.
    return invoiceprice::removeall(d, "BLACK");
}

// Columns of a line: 1 quantity, 2 unit, 3 size or code, 4 description or code, 5 unit price, 6
// extension, 7 pieces with the accounting description. The QuickBooks form leaves 5 and 6 empty,
// the priced form leaves 7 empty.
std::vector<invoiceline> buildinvoicelines(const std::vector<barline>& items, const unitprice_table& prices,
                                           bool qbform) {
    std::vector<invoiceline> out(1);
    loadsizetable();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const barline& item = items[i];
        invoiceline l{};
        const std::string code = item.szgr.str();
        if (qbform) {
            // The mesh and accessory tests need the size without its coating; they run on a copy
            // because the item's full code is still printed below.
            barline copy = item;
            copy.szgr = stripcoatingcode(trimvalue(item.szgr));
            l[1] = std::to_string(item.qty);
            l[2] = ismeshline(copy) || isaccessoryline(copy) ? "Pcs" : "lb";
            l[3] = l[4] = ucase(trimvalue(item.szgr));
            if (cfg.qbmode >= 3 && cfg.qbmode <= 5 && !isblank(item.commentexpanded.str()))
                l[7] = std::to_string(item.k9) + " " + trimvalue(item.commentexpanded);
            out.push_back(l);
            continue;
        }
        // Row 0 stands for no row of its own; cellof then gives empty cells.
        std::int32_t r = unitpricerow(trimvalue(code), prices);
        const bool stock = item.code.str().find("stk") != std::string::npos;
        // A non-stock item without a row of its own is priced, unit and all, by the rebar row
        // of its coating.
        if (r == 0 && !stock) r = unitpricerow("REBAR" + ucase(trimvalue(item.ep)), prices);
        std::string unit = invoiceprice::cellof(prices, r, 10);
        if (isblank(unit)) unit = "#";
        const int st = sizetableindex(trimvalue(code));
        // A stock item's unit replaces the one from the price table, and it has to be settled
        // before the quantity is divided by it.
        if (stock) unit = st > 0 ? trimvalue(sizetable.cell(8, st)) : std::string("Each");
        // The quantity is rounded to two places first, so that the extension equals printed
        // quantity times price. 1005 pounds by the ton are 0.5025, printed .50; at 900 a ton the
        // extension is 450.00, not 452.25.
        const double qty = valnocommas(invoiceprice::money(item.qty / invoiceunitdivisor(unit)));
        l[1] = invoiceprice::money(qty);
        l[2] = unit;
        for (char& ch : l[2]) ch = ch == '\0' ? ' ' : ch;
        l[3] = st > 0 ? trimvalue(sizetable.cell(1, st)) : code;
        for (char& ch : l[3]) ch = ch == '\0' ? ' ' : ch;
        l[4] = invoicedescription(code);
        l[5] = r != 0 ? invoiceprice::cellof(prices, r, 3) : std::string();
        l[6] = invoiceprice::money(valnocommas(l[5]) * valnocommas(l[1]));
        out.push_back(l);
    }
    return out;
}

// The job in curjobline is shared by the code called below, so it is swapped for the shipper's job
// and put back on both ways out. Any further return has to restore it as well.
bool printshipinvoice(const shiprec& rec) {
    // The shipper's own job, not the one last edited.
    const jobline kept = curjobline;
    std::vector<jobline> master;
    fgetahjoblst(master);
    for (std::size_t i = 1; i < master.size(); ++i)
        if (sametext(trimvalue(master[i].Jobnumber), trimvalue(rec.jobno))) {
            curjobline = master[i];
            break;
        }
    // The lines are read, weighed and classed in the shipper's job's units, not in those of the
    // job last edited.
    setunitsfromjob();
    // The job number names the price file. An empty one goes straight to "default", as the folder
    // path alone would otherwise be tested.
    const std::string key = ucase(trimvalue(rec.jobno));
    const std::string folder = cfg.datadrive + "\\TALVERN\\DATA\\UNITPRIC\\";
    const std::string name = !key.empty() && fileexists(folder + key) ? key : std::string("default");
    text_table read;
    fgetunitpricfile(name, read);
    unitprice_table prices(1);
    for (int r = 1; r <= read.rows(); ++r) {
        // 21 cells make columns 1 to 20 usable as indexes even when the file has fewer; further
        // columns are dropped.
        std::vector<std::string> row(21);
        for (int c = 1; c <= read.fields() && c <= 20; ++c) row[static_cast<std::size_t>(c)] = read(r, c);
        prices.push_back(std::move(row));
    }

    std::vector<barline> lines(1);
    std::string missing;
    // An empty slot is skipped and does not end the list, so releases may stand anywhere among the
    // 30.
    for (int s = 1; s <= 30; ++s) {
        const std::string release = trimvalue(rec.shiprels(s, 1));
        if (release.empty()) continue;
        jobline job{};
        relline rel{};
        std::vector<barline> list;
        if (!barlistheldorunknown(release) || !fgetahbarlst(release, list).ok) {
            missing += release + ": not invoiced, no bar list\r\n";
            continue;
        }
        fgetahbarlstheaderonly(release, job, rel);
        const std::string matcode = ucase(trimvalue(rel.Matcode));
        for (std::size_t i = 1; i < list.size(); ++i) {
            barline b = list[i];
            // A line without a size has no code to bill by and is passed over without a message.
            if (isblank(b.szgr.str())) continue;
            // A line whose length could not be worked out has no weight to price: it is named
            // and left off the invoice, never dropped unsaid.
            if (isunworkedline(b)) {
                const std::string mark = trimvalue(b.mark.str());
                // A line that carries no number of its own is named by its place in the bar list.
                const std::int32_t number = b.line > 0 ? b.line : static_cast<std::int32_t>(i);
                missing += release + ": line " + std::to_string(number) + (mark.empty() ? "" : " (" + mark + ")") +
                           " not invoiced, its length cannot be worked out\r\n";
                continue;
            }
            if (app.qbactive && cfg.qbmode == 1) {
                // In this mode only rebar lines with a blank coating get one, from the release or
                // else "B"; a coating that was entered stays as it is.
                if (rebarsizeonline(b) && isblank(b.ep.str())) b.ep = matcode.empty() ? "B" : matcode;
            } else {
                // All epoxy coatings become "E", so that such lines can share an item and the
                // price row "REBARE". A blank coating becomes the release's, or "B" when that is
                // blank too.
                std::string ep = isepoxycoating(trimvalue(b.ep)) ? std::string("E") : ucase(trimvalue(b.ep));
                if (ep.empty()) ep = matcode.empty() ? "B" : matcode;
                b.ep = ep;
            }
            lines.push_back(b);
        }
    }
    // A locked shipper whose releases changed since its bill of lading is invoiced from its bar
    // lists as they are now: said before it prints, and on the invoice.
    const std::vector<shippedchange> changes = shippedchanges(rec);
    for (const shippedchange& c : changes)
        missing += shippedchangetext(rec, c, sametext(rec.shipx1b.str(), "M")) + " The invoice prices its bar list as it is now.\r\n";
    // Shown before the test for an empty list, so the user learns why nothing prints.
    if (!missing.empty()) msgbox(missing, vbOKOnly + vbExclamation, "Invoice");
    if (lines.size() == 1) {
        playerrorsound();
        curjobline = kept;
        return false;
    }
    // The numbers run on across all releases; the messages above needed the original ones.
    for (std::size_t k = 1; k < lines.size(); ++k) lines[k].line = static_cast<std::int32_t>(k);
    // Like lines are merged first (by size), except for the accounting documents, which list
    // every line.
    if (!(app.qbactive && cfg.qbmode >= 3 && cfg.qbmode <= 5)) sortandaccumulate(lines, sortmode_printout);
    // Comes after the merging of like lines, because classing overwrites pieces with pounds or
    // feet and lengths with quarter inches.
    const invoiceclassing items = classinvoiceitems(lines);
    const bool qbform = app.qbactive && (cfg.qbmode == 1 || (cfg.qbmode >= 3 && cfg.qbmode <= 5));
    const std::vector<invoiceline> table = buildinvoicelines(items.items, prices, qbform);
    setunitsfromjob();
    const bool printed = printinvoicereport(rec, table, items.totalweight, &changes);
    curjobline = kept;
    return printed;
}

} // namespace tlv
