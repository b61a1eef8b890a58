// The mill cert report on the print document: the two sections of marked and unmarked heats
// and their certification lines, heat numbers without their suffix, the page breaks by size
// and before the certification block, the 23- and 25-column layouts, the text size put back,
// heats not found, a cancelled printer dialog, and the PDF step.
#include "shipping/millcertreport.h"

#include "app/defaultinstall.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "records/matline.h"
#include "shipping/millcertrules.h"
#include "shipping/shipdocprint.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/recording_launcher.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {
namespace {

// Height of one print row in twips, an eighth of an inch. Row 25 is y 4500. Across the page the
// tests count in units of 144 twips, a tenth of an inch.
constexpr double rowtwips = 180;

// Fills a heat record with company, heat number, size with grade, and two figures. The other
// fields stay empty, so a test that looks for a certain figure adds it to the record itself.
certrec certheat(std::string_view company, std::string_view number, std::string_view grade = "#5-60") {
    certrec r{};
    r.certfld[1] = company;
    r.certfld[2] = number;
    r.certfld[3] = grade;
    r.certfld[6] = ".31";
    r.certfld[17] = "65000";
    return r;
}

// A text item of a page, or none.
std::optional<print_item> textof(std::string_view text, int page) {
    const auto& pages = VSPrinter().pages();
    // A page that does not exist also gives none, so a check that a text is absent says something
    // only when the page count is known as well.
    if (page >= static_cast<int>(pages.size())) return std::nullopt;
    for (const print_item& it : pages[static_cast<std::size_t>(page)].items)
        if (it.kind == item_kind::text && it.text == text) return it;
    return std::nullopt;
}
// Row of the first item with exactly this text, or -1 when the page has none. The division is cut
// to a whole number, so a text set slightly below the top of its row still counts for that row.
int rowof(std::string_view text, int page) {
    const auto it = textof(text, page);
    return it ? static_cast<int>(it->y1 / rowtwips) : -1;
}

// Each test fills a shipper's size slots with heat numbers, puts the matching records in certs,
// and calls run, which answers the printer dialog and prints. The checks then read the pages that
// VSPrinter holds. The expected rows follow from one layout: the first heat stands on row 25 and
// each further heat two rows lower.
class MillCertReport : public ::testing::Test {
  protected:
    temp_drive drive;
    // Optional, so that the PDF test can take the fake away in mid-test and print through the real
    // printer.
    std::optional<fake_printers> printers{std::in_place};
    recording_sound sound;
    recording_launcher launcher;
    scripted_dialogs dialogs;
    modal_driver driver;
    shiprec ship{};
    // Entry 0 is a blank placeholder; heat records count from 1.
    std::vector<certrec> certs{certrec{}};

    MillCertReport() {
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        cfg.printfontname = "Courier";
        cfg.printfontsize = 9.75;
        cfg.parmline168 = false;
        drive.write_file("C:\\ERROR.WAV", "RIFF");
        cfg.errorsoundfile = "C:\\ERROR.WAV";
        drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\comp.TXT", "RIVER STEEL\r\n1 MAIN ST\r\n");
        // Only #5 has its own mill cert text, which prints in place of the #5-60 of the record.
        test::put_material(1, "R", "I", "#5", "#5-60").Millcerttoprint = "#5 GRADE 60";
        test::put_material(2, "R", "I", "#6", "#6-60");
        // With the folder present a run does not stop for the message that explains it; the cancel
        // test removes it to see that message.
        makefolder("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF");
        ship.shipperno = "1234";
        // Slot 1 belongs to the total row, so the tests put their sizes in slot 2 and up.
        ship.shipsizes[1] = "TOTAL";
    }
    ~MillCertReport() override { reset_all_state(); }

    void okay() {
        // The click has to be queued before the report starts: the dialog is modal, and the call
        // does not return until it is closed. One queued click serves one run.
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    }
    // Size slot `slot` with up to three heats.
    void size(int slot, std::string_view sizetext, std::vector<std::string> heats) {
        ship.shipsizes[slot] = sizetext;
        // Heats are numbered from 1 in a slot, so heats[0] becomes heat 1. Only the given ones are
        // written; a second call with fewer heats leaves the later ones of the first call in
        // place.
        for (std::size_t h = 0; h < heats.size(); ++h) ship.shipsizeheats(slot, static_cast<int>(h) + 1) = heats[h];
    }
    certreport_result run() {
        okay();
        return printcertreport(ship, certs);
    }
};

TEST_F(MillCertReport, MarkedAndUnmarkedHeatsPrintInTwoSections) {
    certs.push_back(certheat("NUCOR*IP", "M1"));
    certs.push_back(certheat("GERDAU", "0012345*2"));
    // The marked heat stands first in the size, yet its section prints second, so the order of the
    // result comes from the sections and not from the shipper.
    size(2, "#5", {"M1", "0012345*2"});
    const certreport_result r = run();
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(r.heats, (std::vector<std::string>{"0012345*2", "M1"})) << "the unmarked section first";
    EXPECT_EQ(rowof("0012345", 0), 25) << "the heat without its suffix";
    // The marked heat has no row on the page of the unmarked section.
    EXPECT_EQ(rowof("M1", 0), -1);
    EXPECT_EQ(rowof("NUCOR", 1), 25) << "the 23-column layout drops the mark";
    EXPECT_EQ(rowof("#5 GRADE 60", 0), 25);
    const std::string third = "WE FURTHER CERTIFY ALL MANUFACTURING PROCESSES FOR REINFORCING STEEL IN THESE MATERIALS OCCURRED";
    EXPECT_TRUE(textof(third, 0)) << "lines 3 and 4 in the unmarked section";
    EXPECT_FALSE(textof(third, 1));
    EXPECT_TRUE(textof("IN THE UNITED STATES OF AMERICA", 0));
    EXPECT_TRUE(textof("RIVER STEEL", 1));
    EXPECT_TRUE(textof(": 1234", 0));
    bool footer0 = false, footer1 = false;
    // The footer is known by its opening word, since the rest of its text is not checked here.
    // Page 0 sets footer0 and page 1 sets footer1.
    for (int p = 0; p < 2; ++p)
        for (const print_item& it : VSPrinter().pages()[static_cast<std::size_t>(p)].items)
            if (it.text.rfind("Printed ", 0) == 0) (p ? footer1 : footer0) = true;
    EXPECT_FALSE(footer0);
    EXPECT_TRUE(footer1) << "the footer on the last page only";
}

TEST_F(MillCertReport, ASizeStartingOnRow57KeepsItsRowsAndALongTableMovesTheBlock) {
    for (int i = 1; i <= 19; ++i) certs.push_back(certheat("MILL", "H" + std::to_string(i)));
    for (int slot = 2; slot <= 6; ++slot) {
        // Slot 2 starts from 0 and takes H1 to H3; slot 6 starts from 12 and takes H13 to H15.
        const int b = (slot - 2) * 3;
        size(slot, "#5", {"H" + std::to_string(b + 1), "H" + std::to_string(b + 2), "H" + std::to_string(b + 3)});
    }
    // A single heat here puts H16 on row 55, so the three heats of the next size start exactly on
    // row 57.
    size(7, "#5", {"H16"});
    size(8, "#5", {"H17", "H18", "H19"});
    run();
    // 25 + 2 * 16 = 57. A size that may still start on this row keeps all its heats on the page,
    // down to row 61.
    EXPECT_EQ(rowof("H17", 0), 57);
    EXPECT_EQ(rowof("H18", 0), 59);
    EXPECT_EQ(rowof("H19", 0), 61);
    // The second page holds the certification block alone, as the table leaves no room below it.
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(rowof("Heat #", 1), -1) << "the block's page has no column headings";
    EXPECT_TRUE(textof("RECORD OF PHYSICAL AND CHEMICAL TEST REPORT", 1));
}

TEST_F(MillCertReport, TheBlockStaysBelowATableEndingAboveRow50) {
    // The records include H13, but the first run uses only twelve of them, in slots 2 to 5.
    for (int i = 1; i <= 13; ++i) certs.push_back(certheat("MILL", "H" + std::to_string(i)));
    for (int slot = 2; slot <= 5; ++slot) {
        const int b = (slot - 2) * 3;
        size(slot, "#5", {"H" + std::to_string(b + 1), "H" + std::to_string(b + 2), "H" + std::to_string(b + 3)});
    }
    run();
    // 25 + 2 * 11 = 47, which leaves the row counter at 49, and the block still fits on the page.
    EXPECT_EQ(rowof("H12", 0), 47);
    EXPECT_EQ(VSPrinter().pagecount(), 1);
    // One more heat is enough to push the block to a new page. The second run starts its own
    // document, so the count is 2 and does not include the page of the run before.
    size(6, "#5", {"H13"});
    run();
    EXPECT_EQ(rowof("H13", 0), 49);
    EXPECT_EQ(VSPrinter().pagecount(), 2) << "row 49 leaves the row counter at 51";
}

TEST_F(MillCertReport, LayoutsByCertPrintKind) {
    certrec h = certheat("NUCOR*ip", "H1");
    // The first half of field 5 is where the 25-column layout takes Sn from; the 23-column layout
    // has no such column.
    setcerthalf(h, 5, 1, ".02");
    certs.push_back(h);
    size(2, "#5", {"H1"});
    cfg.certprintkind = 3;
    run();
    EXPECT_TRUE(textof(" WT.%", 0));
    EXPECT_FALSE(textof(" SN", 0));
    EXPECT_FALSE(textof("IN THE UNITED STATES OF AMERICA", 0)) << "kind 3 never prints lines 3 and 4";
    // 36.5 tenths of an inch are 5256 twips. The item records its left edge, so a right-aligned
    // figure has to begin a little left of that, within 400 twips.
    const double right = 36.5 * 144;
    EXPECT_LT(textof(".31", 0)->x1, right) << "column 6 right-aligned at 36.5";
    EXPECT_GT(textof(".31", 0)->x1, right - 400);

    cfg.certprintkind = 2;
    run();
    EXPECT_TRUE(textof(" SN", 0));
    EXPECT_TRUE(textof(".02", 0)) << "Sn from the first half of field 5";
    EXPECT_TRUE(textof("NUCOR*ip", 0)) << "the 25-column layout keeps the mark";
    // Two more columns share the same width, so the 25-column layout has column 6 at 28.5 where
    // the other has it at 36.5, while the last column of both ends at 99.
    EXPECT_DOUBLE_EQ(certreportcolumnx(6, true), 28.5);
    EXPECT_DOUBLE_EQ(certreportcolumnx(25, true), 99);
    EXPECT_DOUBLE_EQ(certreportcolumnx(16, false), 66.5);
    EXPECT_DOUBLE_EQ(certreportcolumnx(20, false), 86);
    EXPECT_DOUBLE_EQ(certreportcolumnx(23, false), 99);
}

// With the materials of the installation, whose mill cert texts name only the standard, each
// heat's row names its size; a figure wider than its column (P 0.012, CE 0.4512) stays whole
// on its line, inside its column, in both layouts.
TEST_F(MillCertReport, EveryRowNamesItsSizeAndNoFigureIsBroken) {
    // This has to come before the lookups below, since the grades and the rows are taken from the
    // table it fills.
    makedefaultmaterials();
    struct heat {
        const char* number;
        const char* size;
    };
    const heat heats[] = {{"H4", "4"}, {"H5", "5"}, {"H11", "11"}};
    for (int slot = 2; const heat& h : heats) {
        const std::int16_t m = materialindex(h.size);
        // Index 0 stands for no material, so going on with it would test a blank grade.
        ASSERT_GT(m, 0) << h.size;
        certrec c = certheat("NUCOR", h.number, mattable[static_cast<std::size_t>(m)].mat12.str());
        // Five and six characters are more than these columns were laid out for, which makes them
        // the figures a line break would split.
        c.certfld[8] = "0.012";
        c.certfld[16] = "0.4512";
        certs.push_back(c);
        size(slot++, h.size, {h.number});
    }
    // The installation's soft and hard metric bars too (looked up outside the job's size mode).
    const auto row = [](std::string_view code, std::string_view ish) {
        // The search starts at 1 because row 0 is no material, and 0 is also what the lambda gives
        // when nothing matches.
        for (std::size_t m = 1; m < mattable.size(); ++m)
            if (trimvalue(mattable[m].mat6) == code && trimvalue(mattable[m].ish) == ish) return static_cast<int>(m);
        return 0;
    };
    // The table text names only the standard and grade, so the size is put in front: an inch size
    // with its number sign, the metric ones as they are.
    EXPECT_EQ(certsizegrade(row("5", "I")), "#5 ASTM A615 GRADE 60");
    EXPECT_EQ(certsizegrade(row("16", "S")), "16 ASTM A615M GRADE 420");
    EXPECT_EQ(certsizegrade(row("15M", "H")), "15M CSA G30.18 GRADE 400W");
    mattable[static_cast<std::size_t>(row("6", "I"))].Millcerttoprint = "#6 A615 GR60";
    EXPECT_EQ(certsizegrade(row("6", "I")), "#6 A615 GR60") << "a text that names its size is kept";
    // Kind 0 gives the 23-column layout and kind 2 the 25-column one, both with the same shipper
    // and records.
    for (const int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        cfg.certprintkind = kind;
        const bool wide = kind == 2;
        ASSERT_TRUE(run().printed);
        // The texts of the size and grade column under its heading.
        std::vector<std::string> sizes;
        // Picks the size and grade column by position: x from 2808 up to 3456 twips, and rows
        // between 24 and 40, which leaves out the headings above and the certification text below.
        for (const print_item& it : VSPrinter().pages().front().items)
            if (it.kind == item_kind::text && it.y1 > 24 * rowtwips && it.y1 < 40 * rowtwips && it.x1 >= 19.5 * 144 &&
                it.x1 < 24 * 144)
                sizes.push_back(it.text);
        if (wide) {
            // Two lines of the narrow cell, the size first.
            EXPECT_EQ(sizes, (std::vector<std::string>{"#4 ASTM A615", "GRADE 60", "#5 ASTM A615", "GRADE 60",
                                                       "#11 ASTM A615", "GRADE 60"}));
        } else {
            EXPECT_EQ(sizes, (std::vector<std::string>{"#4 ASTM A615 GRADE 60", "#5 ASTM A615 GRADE 60",
                                                       "#11 ASTM A615 GRADE 60"}));
        }
        // Field 16 prints in column 18 of the wide layout, because the two added columns stand
        // before it; field 8 keeps its column.
        for (const auto& [figure, column] : {std::pair{"0.012", 8}, std::pair{"0.4512", wide ? 18 : 16}}) {
            SCOPED_TRACE(figure);
            int whole = 0;
            const double right = certreportcolumnx(column, wide) * 144;
            double left = 0;
            // Finds the nearest vertical rule left of the column's right edge, which is the left
            // side of its cell.
            for (const double rule : certrowrules())
                if (rule * 144 < right) left = std::max(left, rule * 144);
            for (const print_item& it : VSPrinter().pages().front().items) {
                if (it.kind != item_kind::text || it.y1 < 23 * rowtwips) continue;
                if (it.text == figure) {
                    ++whole;
                    // The width is measured in the document's current font, so the item's own font
                    // has to be set first or the right edge would come out wrong.
                    VSPrinter().set_fontname(it.fontname);
                    VSPrinter().set_fontsize(it.fontsize);
                    EXPECT_NEAR(it.x1 + VSPrinter().textwidth(it.text), right, 1) << "right-aligned at its column";
                    EXPECT_GT(it.x1, left) << "inside its column";
                }
                // A broken figure would leave its first part as a text of its own, such as 0.0 or
                // 0.4.
                EXPECT_NE(std::string_view(figure).substr(0, 3), it.text) << "no part of it alone";
            }
            EXPECT_EQ(whole, 3) << "one whole text a heat";
        }
    }
}

TEST_F(MillCertReport, TheTextSizeSettingComesBackExactly) {
    cfg.printlinespacing = 8.5;
    certs.push_back(certheat("MILL", "H1"));
    size(2, "#5", {"H1"});
    run();
    // Compared without tolerance: the report has to put back the saved value itself, not one
    // worked back from the size it printed with.
    EXPECT_EQ(cfg.printlinespacing, 8.5);
}

TEST_F(MillCertReport, AHeatNotFoundSaysSoAndLeavesAnEmptyRow) {
    certs.push_back(certheat("MILL", "H2"));
    // The unknown heat stands first so that its gap shows: it keeps row 25 empty and H2 prints on
    // row 27, not in its place.
    size(2, "#5", {"NOPE", "H2"});
    dialogs.expect_message("NOPE: Heat Not Found in Database", vbOK);
    const certreport_result r = run();
    // The result names only heats that were found.
    EXPECT_EQ(r.heats, (std::vector<std::string>{"H2"}));
    EXPECT_EQ(rowof("H2", 0), 27);
}

TEST_F(MillCertReport, TheCertificatePdfsOpenAndAMissingOneIsReported) {
    certs.push_back(certheat("MILL", "0012345*2"));
    certs.push_back(certheat("MILL", "H2"));
    size(2, "#5", {"0012345*2", "H2"});
    // A heat holding a "*" cannot stand as a file name: it has no certificate.
    drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF\\H2.PDF", "%PDF");
    // The message gives the heat number with its suffix, unlike the printed report, and its place
    // in the list. The closing message comes even though one certificate was missing.
    dialogs.expect_message("Heat mill cert pdf Not Found for heat#: 0012345*2 (1 of2)", vbOK)
        .expect_message("View/Print mill cert pdf files for heats: task completed", vbOK,
                        "View/Print mill cert pdf files for heats: task completed");
    run();
    // A certificate may reach the launcher by either of two ways, so the sum is checked and not
    // one of them.
    ASSERT_EQ(launcher.opened.size() + launcher.starts.size(), 1u) << "the present certificate reaches the launcher";
    EXPECT_EQ(sound.played.size(), 1u) << "the error sound of the missing one";
}

TEST_F(MillCertReport, ACancelledDialogDrawsNothingAndTheFolderIsExplainedWhenMissing) {
    // Without the folder the explanation appears and the folder is created, and this happens even
    // though the printing itself is cancelled.
    std::filesystem::remove_all(drive.path("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF"));
    certs.push_back(certheat("MILL", "H1"));
    size(2, "#5", {"H1"});
    cfg.parmline168 = true;
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdCancel"), Qt::LeftButton); });
    dialogs.expect_message("New Feature: You can view/print each individual mill cert for a shipment", vbOK);
    // Called directly, because run would queue a click on the OK button behind the cancel.
    const certreport_result r = printcertreport(ship, certs);
    EXPECT_FALSE(r.printed);
    EXPECT_TRUE(r.heats.empty());
    EXPECT_TRUE(folderexists("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF\\"));
    EXPECT_EQ(driver.shown().size(), 1u) << "no preview window after a cancel";
}

// A report the printer does not take is said by the printer and not reported as printed;
// taken, the same report is.
TEST_F(MillCertReport, AReportThePrinterRefusesIsNotPrinted) {
    certs.push_back(certheat("MILL", "H1"));
    size(2, "#5", {"H1"});
    drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF\\H1.PDF", "%PDF");
    // The refusal belongs to the first run only, while the closing message of the PDF step comes
    // in both: the certificates are handled whether or not the report printed.
    dialogs.expect_message("could not be printed", vbOK)
        .expect_message("View/Print mill cert pdf files for heats: task completed", vbOK)
        .expect_message("View/Print mill cert pdf files for heats: task completed", vbOK);
    printers->succeed = false;
    EXPECT_FALSE(run().printed);
    printers->succeed = true;
    EXPECT_TRUE(run().printed);
}

TEST_F(MillCertReport, TheReportPrintsToThePdfPrinter) {
    printers.reset(); // the real built-in PDF printer
    QTemporaryDir folder;
    // The PDF goes to a temporary folder that is removed at the end of the test and holds nothing
    // else.
    set_pdf_folder(folder.path().toStdString());
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    certs.push_back(certheat("GERDAU", "0012345*2"));
    certs.push_back(certheat("NUCOR*IP", "M1"));
    size(2, "#5", {"0012345*2", "M1"});
    ship.customer = "ABC CONCRETE";
    dialogs.expect_message("Printed to the PDF file", vbOK, std::string("Talvern PDF"));
    run();
    std::filesystem::path pdf;
    // The folder has a single entry, so the last path seen is the report, whatever name the
    // printer gave it.
    for (const auto& e : std::filesystem::directory_iterator(folder.path().toStdString())) pdf = e.path();
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok) << pdf;
    ASSERT_EQ(read.pages, 2);
    // 11 inches of 1440 twips are 15840.
    EXPECT_EQ(read.page_widths[0], 15840) << "landscape Letter";
    // Compares whole words of a page, so finding 0012345 and not 0012345*2 shows that the suffix
    // was dropped before printing.
    auto has = [&](int page, std::string_view word) {
        for (const pdf_word& w : read.words[static_cast<std::size_t>(page)])
            if (w.text == word) return true;
        return false;
    };
    EXPECT_TRUE(has(0, "0012345"));
    EXPECT_FALSE(has(0, "0012345*2"));
    EXPECT_TRUE(has(0, "CONCRETE"));
    EXPECT_TRUE(has(0, "AMERICA"));
    EXPECT_TRUE(has(1, "NUCOR"));
    EXPECT_FALSE(has(1, "AMERICA"));
}

} // namespace
} // namespace tlv
