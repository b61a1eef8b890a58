// The invoice-line table and the accounting export: the export line field by field, three
// lines with one running number raised once, an unwritable file, and the total row.
#include "shipping/invoicetable.h"

#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/contractors.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "shipping/shipdocprint.h"
#include "shipping/shipdocs.h"
#include "store/parmslines.h"
#include "support/fake_printers.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QDate>
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdio>

namespace tlv {
namespace {

// Each test starts from cleared settings with one shipper, a running number of 57 and an open
// print document. A test appends lines with add, passes them to invoicelineblock, which sums the
// total and gathers the export lines, and then reports the print result to invoiceexportprinted,
// which alone touches the export target. The total row comes from invoicetotalblock, which reads
// the sum left in the shared invoicetab.
class InvoiceExport : public ::testing::Test {
  protected:
    temp_drive drive;
    fake_printers printers;
    scripted_dialogs dialogs;
    shiprec rec{};
    // Entry 0 is a blank placeholder, so an invoice line's number is also its index and the first
    // line added is number 1.
    std::vector<invoiceline> lines{invoiceline{}};
    InvoiceExport() {
        reset_all_state();
        cfg.datadrive = "C:";
        contractorlist = {{"", ""}, {"K1", "OTHER CO"}, {"CUST7", "Acme \"Big\" Co"}};
        // The spelling differs from the contractor entry in case only; the export still has to
        // find code CUST7.
        rec.customer = "acme \"big\" co";
        rec.shipperno = "1001";
        rec.deliverydate = "12/17/26";
        cfg.parmline217 = "F41";
        cfg.parmline219 = "F23";
        cfg.parmline220 = "F35";
        // The running number as the preferences hold it (lines read from a preferences file:
        // line 1 names the drive).
        cfg.acctexportnumber = "57";
        std::filesystem::create_directories(drive.path("C:\\TALVERN\\SYSTEM"));
        parmslines.setvalue(1, "C:");
        // The running number is kept twice, here as text and in cfg.acctexportnumber. Both have to
        // move together, or the next start would read an old number back.
        parmslines.setvalue(218, "57");
        shipdockind = 3;
        shipdoc = shipdocrun{};
        invoicetab = invoicetable{};
        // The total block draws on the last page of the document, so a page has to be open before
        // a test runs.
        VSPrinter().startdoc();
    }
    ~InvoiceExport() override {
        contractorlist.clear();
        reset_all_state();
    }
    static std::string today() {
        const QDate d = QDate::currentDate();
        char buf[16];
        // Month, day and year are padded to two digits: 7 March 2026 gives 03/07/26, the form the
        // export line carries.
        std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", d.month(), d.day(), d.year() % 100);
        return buf;
    }
    void add(std::string qty, std::string item, std::string desc, std::string price, std::string ext) {
        // The unit is fixed to LB, and the first and last fields stay empty.
        lines.push_back(invoiceline{"", qty, "LB", item, desc, price, ext, ""});
    }
};

TEST_F(InvoiceExport, LineFieldByField) {
    add(" 1,234 ", "5E", "EPOXY \"A\"", "410.00", "254.20");
    const std::string t = today();
    // Filled fields are quoted with inner quotes doubled, empty ones are bare commas, and the
    // closing running number has no quotes. The quantity loses its outer blanks but keeps its
    // thousands comma, and the amount 254.20 goes out negated as -254.20.
    const std::string expected = "\"CUST7\",\"1001\",\"" + t + "\",\"FALSE\",,\"" + t +
                                 "\",\"FALSE\",,,,,,,,,,\"12/17/26\",\"12/17/26\",,,,,\"F23\",,,,,\"1\",\"FALSE\","
                                 "\"1,234\",,\"5E\",,\"EPOXY \"\"A\"\"\",\"F35\",\"410.00\",\"1\",\"-254.20\",,,\"F41\",57";
    EXPECT_EQ(invoiceexportline(rec, lines[1], 1, t), expected);
    // A customer without a contractor entry gives an empty first field, so the line begins with
    // the comma.
    rec.customer = "NOBODY";
    const std::string other = invoiceexportline(rec, lines[1], 1, t);
    EXPECT_EQ(other.substr(0, 8), ",\"1001\",");
}

TEST_F(InvoiceExport, ThreeLinesShareOneRunningNumberRaisedOnce) {
    drive.write_file("C:\\EXPORT\\ACCT.CSV", "");
    cfg.parmline214group = "C:\\EXPORT\\ACCT.CSV";
    invoicetab.handover = true;
    add("1", "5E", "A", "1.00", "1,250.00");
    add("2", "6E", "B", "1.00", "2.00");
    // An amount that is no number adds nothing to the total: 1,250.00 + 2.00 + X gives 1252.
    add("3", "7E", "C", "1.00", "X");
    shipdocline = 33;
    for (int j = 1; j <= 3; ++j) invoicelineblock(rec, lines, j);
    EXPECT_EQ(drive.read_file("C:\\EXPORT\\ACCT.CSV"), "") << "nothing is exported before the invoice printed";
    // A printed invoice writes the gathered lines first and raises the number afterwards, once for
    // the invoice and not once a line.
    invoiceexportprinted(true);
    EXPECT_EQ(cfg.acctexportnumber, "58");
    EXPECT_EQ(trimvalue(parmslines.value(218)), "58");
    const std::string t = today();
    std::string expected;
    // The number already stands at 58 here, so these rebuilt lines end in 58 while the written
    // ones end in 57.
    for (int j = 1; j <= 3; ++j) expected += invoiceexportline(rec, lines[static_cast<std::size_t>(j)], 3, t).substr(0) + "\r\n";
    // The lines were written under number 57.
    std::string written = drive.read_file("C:\\EXPORT\\ACCT.CSV");
    // Each pass turns one line end from 58 to 57; a replaced end no longer matches, which is what
    // ends the loop.
    for (std::size_t at = expected.find(",58\r\n"); at != std::string::npos; at = expected.find(",58\r\n"))
        expected.replace(at, 5, ",57\r\n");
    EXPECT_EQ(written, expected);
    // The third argument of invoiceexportline, the number of lines on the invoice, stands in each
    // line.
    EXPECT_NE(written.find(",\"3\",\"FALSE\","), std::string::npos);
    EXPECT_DOUBLE_EQ(invoicetab.total, 1252);
    invoicetotalblock();
    bool found = false;
    for (const print_item& it : VSPrinter().pages().back().items) found = found || it.text == "$ 1,252.00";
    EXPECT_TRUE(found);
}

TEST_F(InvoiceExport, UnwritableFileSaysSoAndKeepsTheNumber) {
    cfg.parmline214group = "Q:\\NOWHERE\\ACCT.CSV";
    invoicetab.handover = true;
    add("1", "5E", "A", "1.00", "2.00");
    dialogs.expect_message("could not be written", vbOK);
    invoicelineblock(rec, lines, 1);
    // The invoice did print, but since no line could be written the number 57 is not used up.
    invoiceexportprinted(true);
    EXPECT_EQ(cfg.acctexportnumber, "57");
}

// An invoice the printer did not take is not handed to accounting: no line, the number stays.
TEST_F(InvoiceExport, AnInvoiceThatDidNotPrintIsNotExported) {
    drive.write_file("C:\\EXPORT\\ACCT.CSV", "");
    cfg.parmline214group = "C:\\EXPORT\\ACCT.CSV";
    invoicetab.handover = true;
    add("1", "5E", "A", "1.00", "2.00");
    invoicelineblock(rec, lines, 1);
    dialogs.expect_message("The invoice did not print, so it is not exported to accounting (C:\\EXPORT\\ACCT.CSV), and "
                           "the running number stays.",
                           vbOK, std::string("Accounting Interface"));
    invoiceexportprinted(false);
    EXPECT_EQ(drive.read_file("C:\\EXPORT\\ACCT.CSV"), "");
    EXPECT_EQ(cfg.acctexportnumber, "57");
    EXPECT_EQ(trimvalue(parmslines.value(218)), "57");
}

TEST_F(InvoiceExport, ZeroTotalHasNoDigitBeforeThePoint) {
    // No line has been added, so the total is still the one of a new invoicetable.
    invoicetotalblock();
    ASSERT_FALSE(VSPrinter().pages().back().items.empty());
    EXPECT_EQ(VSPrinter().pages().back().items.back().text, "$ .00");
}

} // namespace
} // namespace tlv
