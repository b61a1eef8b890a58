// The first tag run of a shop: the program started on an empty drive C:, which the first start
// fills with the default installation, a job and a release of bent and straight bars of three
// sizes whose names fill their fields, and TAGGING pressed on the master menu and answered by
// keys to PDF files. The installation's tag style prints every tag with its bar code; a style
// without a layout, and a release whose lines are all tagged, print nothing and mark nothing.
#include "app/startup_fixture.h"

#include "app/defaultinstall.h"
#include "bending/linelength.h"
#include "common/datapaths.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/form.h"
#include "platform/ansi.h"
#include "platform/printers.h"
#include "platform/spreadgrid.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "support/fake_printers.h"
#include "support/key_answers.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"
#include "tags/symbolfitbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tlv {

namespace {

namespace fs = std::filesystem;

constexpr const char* release = "K7730219-001";

using test::symbolfitbar;

struct firstrunfile {
    fs::path path;
    pdf_contents pdf;
};

class firsttagrun_test : public empty_drive_menu_test {
  protected:
    firsttagrun_test() { EXPECT_TRUE(firststartinstall()); }
    ~firsttagrun_test() override {
        for (form* f : loaded_forms())
            if (f != menu.get()) f->hide();
        if (hookkept) install_modal_hook(previous);
    }

    // The program started on the installation (preference lines set before, where a case is
    // about them), with the real screens behind the menu, and the job K7730219 with its release:
    // a hooked #5, a #4 stirrup, a straight #6, an L of #8 and a straight #4, each line its tag.
    void startwithrelease(const std::string& fab = "",
                          const std::vector<std::pair<int, std::string>>& prefs = {}) {
        for (const auto& [n, value] : prefs)
            setpreference(n, value);
        startmenu();
        ASSERT_FALSE(app.programended);
        install_menu_links(nullptr);
        // Modal forms shown for real: the keys reach them in their own wait.
        const modal_hook before = install_modal_hook({});
        if (!hookkept) previous = before;
        hookkept = true;
        jobline job{};
        job.Jobnumber = "K7730219";
        job.Jobname = "HARBORVIEW MEDICAL PARKING DECK WEST"; // the 25 characters kept
        job.customer = "BRANTWOOD & SONS CONCRETE CONSTRUCTORS LLC";
        job.szish = "I";
        job.lenim = "I";
        std::vector<jobline> master{jobline{}, job};
        fputahjoblst(master);
        relline rel{};
        rel.Releasenumber = release;
        rel.Materialusage = "LEVEL 2 BEAMS COLUMNS AND DECK";
        rel.relno = "R";
        std::vector<relline> rels{relline{}, rel};
        ASSERT_TRUE(fputahrellst("K7730219", rels));
        lines = {barline{},
                 symbolfitbar(12, "5", "1", "MK5B0101", {{1, 480}, {7, 40}}),           // A 10-0, G 10"
                 symbolfitbar(24, "4", "T1", "MK4S0102", {{1, 72}, {2, 96}, {3, 72}}), // A 1-6, B 2-0, C 1-6
                 symbolfitbar(8, "6", "", "MK6S0103", {}, 960),                         // 20-00
                 symbolfitbar(6, "8", "2", "MK8L0104", {{1, 720}, {2, 144}}),           // A 15-0, B 3-0
                 symbolfitbar(10, "4", "", "MK4S0105", {}, 576)};                       // 12-00
        for (std::size_t i = 1; i < lines.size(); ++i) {
            lines[i].line = static_cast<std::int16_t>(i);
            lines[i].fab = fab;
        }
        curjobline = job;
        currelline = rel;
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(release), lines));
        curjobline = jobline{};
        currelline = relline{};
        menu->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    }

    // The Tagging Choices screen by keys: Down to the release in the file list, Enter takes it,
    // Override "T" ticked by Tab and Space when asked for, Okay by its letter.
    static key_answers::keys choosetherelease(bool overridet = false) {
        return [overridet](form& f) {
            key_answers::type(f, Qt::Key_Down);
            key_answers::type(f, Qt::Key_Return);
            if (overridet) {
                auto* box = f.findChild<QCheckBox*>("chkOverrideT");
                ASSERT_NE(box, nullptr);
                // Tab from control to control (Ctrl+Tab out of the grid).
                for (int i = 0; i < 40 && QApplication::focusWidget() != box; ++i) {
                    bool ingrid = false;
                    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                        if (qobject_cast<spreadgrid*>(w)) ingrid = true;
                    key_answers::type(f, Qt::Key_Tab,
                                      ingrid ? Qt::ControlModifier : Qt::NoModifier);
                }
                ASSERT_EQ(QApplication::focusWidget(), box);
                key_answers::type(f, Qt::Key_Space);
                EXPECT_TRUE(box->isChecked());
            }
            key_answers::press(f, "cmdOkay");
        };
    }
    // The printer box: Home, then Down to the printer named, then Enter.
    static key_answers::keys chooseprinter(const std::string& name) {
        return [name](form& f) {
            auto* printers = f.findChild<QListWidget*>("lstPrinters");
            EXPECT_NE(printers, nullptr);
            if (printers) {
                key_answers::type(f, Qt::Key_Home);
                for (int i = 0; i < printers->count() && printers->currentItem() &&
                                qstring_to_ansi(printers->currentItem()->text()) != name;
                     ++i)
                    key_answers::type(f, Qt::Key_Down);
                EXPECT_EQ(printers->currentItem() ? qstring_to_ansi(printers->currentItem()->text()) : "", name);
            }
            key_answers::type(f, Qt::Key_Return);
        };
    }
    static key_answers::keys printfrompreview() {
        return [](form& f) {
            key_answers::press(f, "cmdPrint");
            if (f.isVisible()) key_answers::type(f, Qt::Key_Escape);
        };
    }

    // TAGGING by its letter on the master menu: the Tagging Choices screen by `choices`, the
    // printer box by Enter (Talvern PDF, the printer it offers) and each of `previews` print
    // previews by Print Page(s). A further printer box or preview the run shows is left by Esc,
    // so that a run gone astray ends; the forms answered, in order.
    std::vector<std::string> tagging(const key_answers::keys& choices, int previews,
                                     key_answers::keys printerbox = {}) {
        std::map<std::string, std::vector<key_answers::keys>> forms;
        const key_answers::keys escape = [](form& f) { key_answers::type(f, Qt::Key_Escape); };
        forms["frmztagsinputs"] = {choices};
        if (!printerbox) printerbox = [](form& f) { key_answers::type(f, Qt::Key_Return); };
        forms["frmPrinterdialogbox"] = {printerbox};
        for (int i = 0; i < previews; ++i)
            forms["FVSP"].push_back(printfrompreview());
        for (int i = 0; i < 8; ++i) {
            forms["FVSP"].push_back(escape);
            forms["frmPrinterdialogbox"].push_back(escape);
        }
        key_answers boxes(std::move(forms));
        key_answers::press(*menu, "cmdTaggingdirect");
        QTest::qWait(50);
        return boxes.answered();
    }

    // The PDF files of the installation's PDF folder written since `before`, oldest first.
    static std::vector<firstrunfile> newpdfs(const std::set<fs::path>& before) {
        std::vector<fs::path> made;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(pdf_folder(), ec))
            if (!before.count(e.path())) made.push_back(e.path());
        std::sort(made.begin(), made.end(), [](const fs::path& a, const fs::path& b) {
            return fs::last_write_time(a) < fs::last_write_time(b);
        });
        std::vector<firstrunfile> out;
        for (const fs::path& p : made)
            out.push_back({p, read_pdf(p)});
        return out;
    }
    static std::set<fs::path> pdfsnow() {
        std::set<fs::path> s;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(pdf_folder(), ec))
            s.insert(e.path());
        return s;
    }

    // The F fields of the release's lines as stored.
    static std::vector<std::string> storedfabs() {
        std::vector<barline> stored(2);
        EXPECT_TRUE(fgetahbarlst(release, stored));
        std::vector<std::string> fabs;
        for (std::size_t i = 1; i < stored.size(); ++i)
            fabs.push_back(trimvalue(stored[i].fab.view()));
        return fabs;
    }

    static std::string pagewords(const pdf_contents& pdf, int page) {
        std::string words;
        for (const pdf_word& w : pdf.words[static_cast<std::size_t>(page)])
            words += w.text + " ";
        return words;
    }

    std::vector<barline> lines;
    modal_hook previous;
    bool hookkept = false;
};

} // namespace

// The printer chosen in the printer box takes the whole run: the first tag, and the others
// after the alignment question, once the first tag's preview was closed.
TEST_F(firsttagrun_test, the_printer_chosen_in_the_printer_box_prints_every_tag_of_the_run) {
    fake_printers printers;
    startwithrelease();
    dialogs.expect_input("Enter starting Line Number", "1")
        .expect_input("Enter starting tag number", "1")
        .expect_input("Enter Starting page number, Ending page number", "1, 1")
        .expect_message("Do you need to re-print the first tag ?", vbNo)
        .expect_input("Enter Starting page number, Ending page number", "1, 4")
        .expect_message("TAGS PRINTED = 5", vbOK, std::string("Tag Printing"));
    const auto answered = tagging(choosetherelease(), 2, chooseprinter("Shop Tags"));
    EXPECT_EQ(answered,
              (std::vector<std::string>{"frmztagsinputs", "frmPrinterdialogbox", "FVSP", "FVSP"}));
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs[0].printer, "Shop Tags");
    EXPECT_EQ(printers.jobs[1].printer, "Shop Tags") << "the tags after the alignment question";
    EXPECT_EQ(printers.jobs[1].pages, (std::vector<int>{1, 2, 3, 4}));
}

// Nothing set; then the same with the zip store (line 601 Y), which keeps the release file the
// run stores its date tagged in.
TEST_F(firsttagrun_test,
       the_installation_as_a_first_start_writes_it_prints_every_tag_with_its_bar_code) {
    for (const char* zipstore : {"", "Y"}) {
        SCOPED_TRACE(std::string("line 601 \"") + zipstore + "\"");
        if (menu) restart();
        startwithrelease("", {{601, zipstore}});
        ASSERT_EQ(cfg.zipstoreon, *zipstore != 0);
        EXPECT_EQ(cfg.installcode, 14) << "the tag style of the default installation";
        const auto before = pdfsnow();
        // The first tag goes to its own preview for the alignment question, the rest to the next.
        dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"))
            .expect_input("Enter starting tag number", "1", std::string("Tag Printing"))
            .expect_input("Enter Starting page number, Ending page number", "1, 1")
            .expect_message("Printed to the PDF file", vbOK, std::string(talvern_pdf_printer))
            .expect_message("Do you need to re-print the first tag ?", vbNo,
                            std::string("Tag Alignment"))
            .expect_input("Enter Starting page number, Ending page number", "1, 4")
            .expect_message("Printed to the PDF file", vbOK, std::string(talvern_pdf_printer))
            .expect_message("RECORDS SCANNED = 5\r\nTAGS PRINTED = 5\r\n", vbOK,
                            std::string("Tag Printing"));
        const auto answered = tagging(choosetherelease(), 2);
        EXPECT_EQ(answered, (std::vector<std::string>{"frmztagsinputs", "frmPrinterdialogbox",
                                                      "FVSP", "FVSP"}));
        EXPECT_EQ(dialogs.remaining(), 0u);

        const std::vector<firstrunfile> pdfs = newpdfs(before);
        ASSERT_EQ(pdfs.size(), 2u);
        ASSERT_EQ(pdfs[0].pdf.pages, 1);
        ASSERT_EQ(pdfs[1].pdf.pages, 4);
        // Each tag on a page of its own, 3.5 by 8 inches, with the job, the customer and its mark.
        std::vector<std::pair<const firstrunfile*, int>> pages;
        for (const firstrunfile& f : pdfs)
            for (int p = 0; p < f.pdf.pages; ++p)
                pages.emplace_back(&f, p);
        const char* marks[] = {"MK5B0101", "MK4S0102", "MK6S0103", "MK8L0104", "MK4S0105"};
        for (std::size_t t = 0; t < pages.size(); ++t) {
            SCOPED_TRACE(marks[t]);
            const auto& [file, page] = pages[t];
            EXPECT_NEAR(file->pdf.page_widths[static_cast<std::size_t>(page)], 3.5 * 1440, 2);
            EXPECT_NEAR(file->pdf.page_heights[static_cast<std::size_t>(page)], 8 * 1440, 2);
            const std::string words = pagewords(file->pdf, page);
            for (const char* want : {"K7730219", "BRANTWOOD", "HARBORVIEW", marks[t]})
                EXPECT_NE(words.find(want), std::string::npos)
                    << want << " not on the tag: " << words;
        }
        // The bent bars' symbols decode from the pages as printed, each to its own bar's record
        // (tag number, mark, pieces).
        if (symbol_reader_available()) {
            for (std::size_t t = 0; t < pages.size(); ++t) {
                SCOPED_TRACE(marks[t]);
                const barline& bar = lines[t + 1];
                const std::vector<std::string> read =
                    decode_whole_pdf_page(pages[t].first->path, pages[t].second);
                if (!isblank(bar.typ.view())) {
                    EXPECT_EQ(read.size(), 1u) << "the bender's bar code";
                }
                for (const std::string& record : read) {
                    EXPECT_EQ(record.rfind("BF2D@", 0), 0u) << record;
                    EXPECT_NE(record.find("@r" + std::to_string(t + 1) + "@i" + marks[t] + "@"),
                              std::string::npos)
                        << record;
                    EXPECT_NE(record.find("@n" + std::to_string(bar.qty) + "@"), std::string::npos)
                        << record;
                }
            }
        }
        EXPECT_EQ(storedfabs(), (std::vector<std::string>{"T", "T", "T", "T", "T"}));
        std::vector<relline> rels(2);
        ASSERT_TRUE(fgetahrellst("K7730219", rels));
        ASSERT_EQ(rels.size(), 2u);
        EXPECT_FALSE(isblank(rels[1].datetagged.view()))
            << "the release keeps the day it was tagged";
    }
}

TEST_F(firsttagrun_test, a_style_without_a_layout_is_refused_before_anything_prints_or_is_marked) {
    // An installation whose line 7 was left blank (style 0), or names a style not built.
    for (const char* style : {"", "50"}) {
        SCOPED_TRACE(std::string("line 7 \"") + style + "\"");
        if (menu) restart();
        startwithrelease("", {{7, style}});
        const auto before = pdfsnow();
        const std::string n = *style ? style : "0";
        dialogs.expect_message(
            "Tag style " + n +
                " has no tag layout: no tag can be printed in it.\r\n\r\n"
                "Nothing is printed and no line is marked as tagged.\r\n\r\n"
                "The tag style is preference line 7 (SETUP, then Setup Preferences)",
            vbOK, std::string("Tag Printing"));
        const auto answered = tagging(choosetherelease(), 0);
        EXPECT_EQ(answered, (std::vector<std::string>{"frmztagsinputs"}))
            << "no printer box, no preview";
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(newpdfs(before).empty());
        EXPECT_EQ(storedfabs(), (std::vector<std::string>{"", "", "", "", ""}));
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu.get())) << "back on the master menu";
    }
}

TEST_F(firsttagrun_test, the_style_answered_at_the_tag_style_question_holds_for_the_run) {
    // Line 586: the run asks the style; 24 prints its bar-code labels on the printer's own paper.
    startwithrelease("", {{586, "Y"}});
    const auto before = pdfsnow();
    dialogs.expect_input("Enter the tag style number you want:", "24", std::string("Tagstyle"))
        .expect_input("Enter the (optional) tag style variation number you want:", "",
                      std::string("Tagstyle Variation Number"))
        .expect_input("Enter starting Line Number", "1")
        .expect_input("Enter starting tag number", "1")
        .expect_input("Enter Starting page number, Ending page number", "1, 5")
        .expect_message("Printed to the PDF file", vbOK, std::string(talvern_pdf_printer))
        .expect_message("TAGS PRINTED = 5", vbOK, std::string("Tag Printing"));
    const auto answered = tagging(choosetherelease(), 1);
    EXPECT_EQ(answered,
              (std::vector<std::string>{"frmztagsinputs", "frmPrinterdialogbox", "FVSP"}));
    EXPECT_EQ(dialogs.remaining(), 0u);
    const std::vector<firstrunfile> pdfs = newpdfs(before);
    ASSERT_EQ(pdfs.size(), 1u);
    ASSERT_EQ(pdfs[0].pdf.pages, 5);
    const char* marks[] = {"MK5B0101", "MK4S0102", "MK6S0103", "MK8L0104", "MK4S0105"};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(marks[p]);
        // The label's line: quantity, size, length, mark and "Typ"; then its tag number.
        const std::string words = pagewords(pdfs[0].pdf, p);
        EXPECT_NE(words.find(std::string(marks[p]) + " Typ"), std::string::npos) << words;
        EXPECT_NE(words.find("TAG # " + std::to_string(p + 1)), std::string::npos) << words;
        if (symbol_reader_available()) {
            EXPECT_EQ(decode_whole_pdf_page(pdfs[0].path, p).size(),
                      isblank(lines[static_cast<std::size_t>(p) + 1].typ.view()) ? 0u : 1u);
        }
    }
    EXPECT_EQ(storedfabs(), (std::vector<std::string>{"T", "T", "T", "T", "T"}));
}

TEST_F(firsttagrun_test, a_release_already_tagged_says_so_and_prints_again_only_with_override_t) {
    startwithrelease("T");
    auto before = pdfsnow();
    dialogs.expect_message(
        std::string(release) +
            ": No tags to print for file? \r\n\r\n(Unless you click on 'Override T')",
        vbOK, std::string("Tag Printing"));
    auto answered = tagging(choosetherelease(), 0);
    EXPECT_EQ(answered, (std::vector<std::string>{"frmztagsinputs"}))
        << "no printer box, no blank page";
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(newpdfs(before).empty());

    // Override "T" ticked: the five tags again.
    before = pdfsnow();
    dialogs.expect_input("Enter starting Line Number", "1")
        .expect_input("Enter starting tag number", "1")
        .expect_input("Enter Starting page number, Ending page number", "1, 1")
        .expect_message("Printed to the PDF file", vbOK)
        .expect_message("Do you need to re-print the first tag ?", vbNo)
        .expect_input("Enter Starting page number, Ending page number", "1, 4")
        .expect_message("Printed to the PDF file", vbOK)
        .expect_message("TAGS PRINTED = 5", vbOK, std::string("Tag Printing"));
    answered = tagging(choosetherelease(true), 2);
    EXPECT_EQ(answered,
              (std::vector<std::string>{"frmztagsinputs", "frmPrinterdialogbox", "FVSP", "FVSP"}));
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(newpdfs(before).size(), 2u);
}

} // namespace tlv
