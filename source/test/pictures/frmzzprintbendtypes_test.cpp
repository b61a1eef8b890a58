// The bend types window: setup sheets and requested sheets (pages, cells, labels, headings,
// notes, missing pictures, dots or whole pictures), the sort order of a setup sheet, the file
// list and its question, the picker, the bitmap copies, and that a sheet renders as a PDF.
#include "pictures/frmzzprintbendtypes.h"

#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "platform/sound.h"
#include "records/jobline.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace tlv {
namespace {

// Slot 0 is a blank filler because the window counts its names from 1: three names give a vector
// of four, and setupsheet takes one off the size to get the count back.
std::vector<std::string> onebased(std::initializer_list<std::string> names) {
    std::vector<std::string> v{""};
    v.insert(v.end(), names);
    return v;
}

// The cell labels ("Type X") of a page, in the order printed.
std::vector<std::string> labels(int page) {
    std::vector<std::string> out;
    // Pages count from 0 here, and at() throws for a page that was not printed. The five
    // characters cut off each match are "Type " itself, so "Type S4A" comes back as "S4A".
    for (const print_item& it : VSPrinter().pages().at(static_cast<std::size_t>(page)).items)
        if (it.kind == item_kind::text && it.text.rfind("Type ", 0) == 0) out.push_back(it.text.substr(5));
    return out;
}

// The pointers lead into the document's own items, so they must be read before release_VSPrinter()
// or any further drawing.
std::vector<const print_item*> items(item_kind kind, int page = 0) {
    std::vector<const print_item*> out;
    for (const print_item& it : VSPrinter().pages().at(static_cast<std::size_t>(page)).items)
        if (it.kind == kind) out.push_back(&it);
    return out;
}

// Matches the whole text, not a part of it, and gives the first hit; nullptr means the page has no
// such text.
const print_item* textitem(const std::string& t, int page = 0) {
    for (const print_item& it : VSPrinter().pages().at(static_cast<std::size_t>(page)).items)
        if (it.kind == item_kind::text && it.text == t) return &it;
    return nullptr;
}

// The window, the settings and the print document work through global state, so each test starts
// and ends with a reset. The destructor's reset runs while the temporary drive and the fake
// printers still exist, since members are destroyed after the destructor's body.
class bendsheet_test : public ::testing::Test {
protected:
    bendsheet_test() : drive("C", temp_drive::fill::install) {
        reset_all_state();
        // Set after the reset, which would otherwise be free to undo them. A test that resets
        // again halfway has to set the values it depends on once more.
        cfg.printfontname = "Courier";
        cfg.printfontsize = 9.75;
        cfg.parmline168 = false;
    }
    ~bendsheet_test() override { reset_all_state(); }

    // A setup sheet of the names: OK to the count, Okay in the printer dialog.
    void setupsheet(std::vector<std::string> names) {
        // The names must hold at least the blank slot 0; the size is unsigned, so an empty vector
        // would wrap round to a huge count.
        const std::string n = std::to_string(names.size() - 1);
        // Both answers are queued before the call, because Printbendtypes asks its questions while
        // it runs and returns only when they are answered.
        dialogs.expect_message("Print " + n + " Bend Types", vbOK);
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
        frmZZprintbendtypes w;
        w.Printbendtypes(names);
        EXPECT_TRUE(w.unloaded());
    }
    // A requested sheet into an open document of that orientation.
    void requestedsheet(std::vector<std::string> names, std::int16_t orientation) {
        // Orientation 1 is landscape and 0 portrait. The document is opened first, as a printout
        // in progress would have it, so the sheet's cells begin on page index 1 and not 0.
        VSPrinter().set_orientation(orientation);
        VSPrinter().startdoc();
        // The names reach the window through these globals, not through arguments, so both must be
        // set before it is shown.
        printbendtypesmode = true;
        bendtypelist = std::move(names);
        show_frmZZprintbendtypes();
    }

    temp_drive drive;
    fake_printers printers;
    scripted_dialogs dialogs;
    modal_driver driver;
};

TEST(bendsheetsortkey, keys_order_numbers_then_s_t_b_and_letter_codes) {
    struct key {
        const char* entry;
        const char* sortkey;
    };
    // A key is a group letter, the number right-aligned in three places, then the suffix. The
    // padding makes plain text order follow the numbers: "A  3" comes before "A 10" because a
    // blank sorts before a digit. The last case shows that the extension is dropped and lower case
    // is raised.
    const key cases[] = {
        {"10C", "A 10C  "}, {"3", "A  3   "},   {"S4A", "B  4  A"}, {"S10", "B 10   "}, {"T1", "C  1   "},
        {"B1", "F 11   "}, {"B5A", "F 151"},   {"B2A", "F 121"},   {"RLX", "IRLX   "}, {"t1.wmf", "C  1   "},
    };
    for (const key& k : cases) EXPECT_EQ(bendsheetsortkey(k.entry), k.sortkey) << k.entry;
}

TEST_F(bendsheet_test, a_setup_sheet_sorts_its_entries) {
    // Given almost in reverse, so the printed order can only come from the sort: the keys run A 3,
    // A 10C, B 4A, C 1, F 11.
    setupsheet(onebased({"B1", "T1", "S4A", "10C", "3"}));
    EXPECT_EQ(labels(0), (std::vector<std::string>{"3", "10C", "S4A", "T1", "B1"}));
    // Drops the first sheet, so that page 0 below belongs to the second one.
    release_VSPrinter();
    // A type without a picture leaves its cell empty on a setup sheet.
    setupsheet(onebased({"ZZ9", "T1"}));
    EXPECT_EQ(labels(0), std::vector<std::string>{"T1"});
    // The diagonal for a missing picture belongs to requested sheets; a setup sheet draws no line
    // in its place.
    EXPECT_TRUE(items(item_kind::line).empty());
}

TEST_F(bendsheet_test, cancel_at_the_count_keeps_the_window_and_in_the_printer_dialog_closes_it) {
    std::vector<std::string> names = onebased({"T1", "T2"});
    {
        frmZZprintbendtypes w;
        // No printer dialog is queued here, since Cancel at the count must end the run before that
        // dialog opens.
        dialogs.expect_message("Print 2 Bend Types", vbCancel);
        w.Printbendtypes(names);
        EXPECT_FALSE(w.unloaded());
        EXPECT_FALSE(VSPrinter().docstarted());
    }
    frmZZprintbendtypes w;
    dialogs.expect_message("Print 2 Bend Types", vbOK);
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdCancel"), Qt::LeftButton); });
    w.Printbendtypes(names);
    EXPECT_TRUE(w.unloaded());
    EXPECT_FALSE(VSPrinter().docstarted());
    EXPECT_EQ(VSPrinter().pagecount(), 0);
}

TEST_F(bendsheet_test, setup_sheets_hold_fifteen_cells_a_page) {
    std::vector<std::string> names{""};
    // Sixteen names, one more than a page holds. They are already in sorted order, so 18 is the
    // one that moves to page 2.
    for (const char* t : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "11", "12", "13", "14", "16", "17", "18"})
        names.push_back(std::string(t) + ".wmf");
    bendsheettitle = "SHEET";
    setupsheet(names);
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(labels(0).size(), 15u);
    EXPECT_EQ(labels(1), std::vector<std::string>{"18"});
    EXPECT_NE(textitem("SHEET", 1), nullptr) << "a new page heading";
    const print_item* first = items(item_kind::metafile, 1).at(0);
    EXPECT_DOUBLE_EQ(first->x1, 144);
    // 0.6 inch at 1440 twips to the inch is 864.
    EXPECT_DOUBLE_EQ(first->y1, 0.6 * 1440) << "top-left cell of page 2";

    release_VSPrinter();
    // setupsheet takes its vector by value, so this list is unchanged by the first run and loses
    // just 18.wmf, leaving fifteen.
    names.pop_back();
    setupsheet(names);
    EXPECT_EQ(VSPrinter().pagecount(), 1) << "exactly 15 make no second page";
}

TEST_F(bendsheet_test, requested_sheets_hold_their_cells_by_orientation_and_paper) {
    struct layout {
        const char* name;
        std::int16_t orientation;
        bool opt1, opt2;
        std::size_t perpage;
    };
    const layout cases[] = {
        {"landscape Letter", 1, false, false, 12},
        {"landscape 11x17", 1, true, false, 24},
        {"landscape legal", 1, false, true, 15},
        {"portrait", 0, false, false, 15},
        {"portrait 11x17", 0, true, false, 15},
    };
    for (const layout& c : cases) {
        reset_all_state();
        // At 100 a picture is placed whole as one metafile, not drawn dot by dot.
        cfg.parmline151 = 100;
        bendsheetopt1 = c.opt1;
        bendsheetopt2 = c.opt2;
        // Of these layouts only landscape Letter asks for notes; the empty first answer ends the
        // questions at once.
        if (c.orientation == 1 && !c.opt1 && !c.opt2) dialogs.expect_input("Note # 1", "");
        std::vector<std::string> names{""};
        // One name too many for the page: with 12 cells, 13 names fill page index 1 and leave a
        // single cell on index 2.
        for (std::size_t i = 0; i < c.perpage + 1; ++i) names.push_back("T1");
        requestedsheet(names, c.orientation);
        // Page 1 is the printout's own; the sheet starts on a new page.
        ASSERT_EQ(VSPrinter().pagecount(), 3) << c.name;
        EXPECT_TRUE(labels(0).empty()) << c.name;
        EXPECT_EQ(labels(1).size(), c.perpage) << c.name;
        EXPECT_EQ(labels(2).size(), 1u) << c.name;
        release_VSPrinter();
    }
}

TEST_F(bendsheet_test, cells_lie_where_their_row_and_column_put_them) {
    cfg.parmline151 = 100;
    dialogs.expect_input("Note # 1", "");
    // The four blank names use up their cells, so T1 is the fifth. Twelve cells in landscape
    // Letter make three rows of four, which puts it first in the second row.
    requestedsheet(onebased({"", "", "", "", "T1"}), 1);
    const print_item* pic = items(item_kind::metafile, 1).at(0);
    EXPECT_DOUBLE_EQ(pic->x1, 144);
    EXPECT_DOUBLE_EQ(pic->y1, 4752);
    EXPECT_DOUBLE_EQ(pic->x2 - pic->x1, 3456);
    EXPECT_DOUBLE_EQ(pic->y2 - pic->y1, 1728);
    const print_item* label = textitem("Type T1", 1);
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->x1, 1296);
    // The label stands 432 twips above the picture's top edge: 4752 - 432 = 4320.
    EXPECT_DOUBLE_EQ(label->y1, 4320);
    EXPECT_EQ(label->fontname, "Arial");
    release_VSPrinter();

    reset_all_state();
    cfg.parmline151 = 100;
    cfg.parmline249 = 0.5;
    bendsheetopt1 = true;
    requestedsheet(onebased({"T1"}), 1);
    // 864 is the usual left edge of 144 plus 0.5 inch, or 720 twips.
    EXPECT_DOUBLE_EQ(items(item_kind::metafile, 1).at(0)->x1, 864) << "11x17 with parmline249 0.5";
}

TEST_F(bendsheet_test, a_missing_picture_on_a_requested_sheet_gets_the_diagonal_and_its_label) {
    requestedsheet(onebased({"ZZ9", "..\\X"}), 0);
    const auto lines = items(item_kind::line, 1);
    ASSERT_EQ(lines.size(), 2u) << "a refused name counts as missing";
    EXPECT_DOUBLE_EQ(lines[0]->x1, 144);
    EXPECT_DOUBLE_EQ(lines[0]->y1, 864);
    // The line runs from corner to corner of the same 3456 by 1728 area a picture would fill.
    EXPECT_DOUBLE_EQ(lines[0]->x2, 144 + 3456);
    EXPECT_DOUBLE_EQ(lines[0]->y2, 864 + 1728);
    EXPECT_EQ(labels(1), (std::vector<std::string>{"ZZ9", "..\\X"}));
}

TEST_F(bendsheet_test, point_drawing_steps_at_least_five_twips_and_100_places_whole) {
    // A step of 3 is below the least allowed, so the dots must still come out 5 twips apart.
    cfg.parmline151 = 3;
    requestedsheet(onebased({"T1"}), 0);
    const auto circles = items(item_kind::circle, 1);
    ASSERT_FALSE(circles.empty());
    std::set<double> xs;
    for (const print_item* c : circles) {
        // Dots start 1 twip inside the picture's left edge at 144, so one at x 150 gives 150 - 144
        // - 1 = 5, a whole step.
        EXPECT_EQ(static_cast<int>(c->x1 - 144 - 1) % 5, 0) << "a step of 5";
        EXPECT_DOUBLE_EQ(c->x2, 5) << "radius";
        xs.insert(c->x1);
    }
    // Many different x values show that the dots spread across the picture and do not pile up in
    // one column.
    EXPECT_GT(xs.size(), 10u);
    EXPECT_TRUE(items(item_kind::metafile, 1).empty());
    release_VSPrinter();

    reset_all_state();
    cfg.parmline151 = 100;
    requestedsheet(onebased({"T1"}), 0);
    EXPECT_TRUE(items(item_kind::circle, 1).empty());
    EXPECT_EQ(items(item_kind::metafile, 1).size(), 1u);
}

TEST_F(bendsheet_test, the_notes_prompt_stops_at_the_first_blank_answer) {
    cfg.parmline151 = 100;
    bendsheettitle = "CUT SHEET";
    // The first question alone carries the sheet's title, the limit of seven and the checked
    // caption; later ones give just the number.
    dialogs.expect_input("CUT SHEET\r\n\r\nYou can enter up to 7 notes, Note # 1", "FIRST", std::string("Notes for Bend Type Sheet"))
        .expect_input("Note # 2", "SECOND")
        .expect_input("Note # 3", "THIRD")
        .expect_input("Note # 4", " ");
    requestedsheet(onebased({"T1"}), 1);
    // Nothing left over means all four questions were asked. The single space given to the fourth
    // counts as blank, so it is not printed and the fifth is never asked.
    EXPECT_EQ(dialogs.remaining(), 0u);
    std::vector<std::string> column0;
    // Notes are picked out by place: the left edge, from 55 * 180 = 9900 twips down, which keeps
    // the headings higher up out of the list.
    for (const print_item* t : items(item_kind::text, 1))
        if (t->x1 == 0 && t->y1 >= 55 * 180) column0.push_back(t->text);
    EXPECT_EQ(column0, (std::vector<std::string>{"FIRST", "SECOND", "THIRD"}));
    EXPECT_NE(textitem("REBAR CUT SHEET & SHIPPING LIST", 1), nullptr);
    EXPECT_NE(textitem("CUSTOMER:", 1), nullptr);
}

TEST_F(bendsheet_test, the_subset_lists_its_pictures_and_all_asks_which) {
    frmZZprintbendtypes w;
    recording_sound sound;
    // The player is held by address and the recorder is a local, so it is taken out again further
    // down, before the recorder goes out of scope.
    install_sound_player(&sound);
    w.textbox("txtSubset")->setText("S");
    EXPECT_EQ(w.file1pattern(), "S*.WMF");
    const std::vector<std::string> names = w.file1names();
    ASSERT_FALSE(names.empty());
    for (const std::string& n : names) EXPECT_EQ(n[0], 'S') << n;
    EXPECT_TRUE(dialogs.shown().empty()) << "no question for a prefix";

    drive.write_file("C:\\error.wav", "RIFF");
    cfg.errorsoundfile = "C:\\error.wav";
    w.textbox("txtSubset")->setText("S*");
    EXPECT_EQ(w.textbox("txtSubset")->text(), "S") << "an invalid character is removed";
    // One sound in all: typing the valid "S" earlier played nothing.
    EXPECT_EQ(sound.played.size(), 1u) << "the error sound";
    install_sound_player(nullptr);

    // "all" asks; No prints only the bar-list pictures.
    drive.write_file("C:\\TALVERN\\DATA\\BENDING\\LISTWMF\\T1.wmf",
                     drive.read_file("C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\T1.wmf"));
    // With T1 as the only picture copied to LISTWMF, answering No must bring the count down to
    // exactly 1.
    w.textbox("txtSubset")->setText("all");
    dialogs.expect_message("Answer YES if you want to include all Bend types", vbNo, std::string("Print All bend Types"),
                           vbYesNo + vbQuestion + vbDefaultButton2)
        .expect_message("Print 1 Bend Types", vbOK);
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    w.cmdPrintbendtypes_Click();
    EXPECT_EQ(labels(0), std::vector<std::string>{"T1"});
}

TEST_F(bendsheet_test, a_click_chooses_the_type_and_the_picker_returns_it) {
    frmZZprintbendtypes w;
    QListWidget* list = w.list("File1");
    // Qt's MatchFixedString ignores case, so the spelling of the file name's case on the drive
    // does not matter.
    const auto found = list->findItems("T1.wmf", Qt::MatchFixedString);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    EXPECT_EQ(bendpicfile, "T1");
    EXPECT_EQ(w.label("Label2")->text(), "Type T1");
    // Samples every third pixel in both directions; a single one that is not white is enough.
    int ink = 0;
    for (int y = 0; y < w.picture1().height(); y += 3)
        for (int x = 0; x < w.picture1().width(); x += 3) ink += w.picture1().pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 0) << "the picture is shown";

    // "?" as a bend type: the window lists the shipped pictures and gives back the click.
    bendpicfile = "OLD";
    // Runs while pickbendtypepicture is waiting on its window, so it must be queued before the
    // call.
    driver.expect("frmZZprintbendtypes", [](form& f) {
        QListWidget* l = f.list("File1");
        EXPECT_GT(l->count(), 200);
        l->setCurrentItem(l->findItems("S4A.wmf", Qt::MatchFixedString).at(0));
        QTest::mouseClick(f.button("cmdExit"), Qt::LeftButton);
    });
    EXPECT_EQ(pickbendtypepicture(), "S4A");
    driver.expect("frmZZprintbendtypes", [](form& f) { f.close(); });
    // Closing without a click gives an empty name, even though S4A was chosen the time before.
    EXPECT_EQ(pickbendtypepicture(), "") << "nothing clicked";
}

TEST_F(bendsheet_test, bitmap_copies_put_the_label_corner_by_type) {
    frmZZprintbendtypes w;
    w.createbmpfilesfromwmfbendtypes(onebased({"T1", "7A.wmf", "ZZ9"}), false, true);
    EXPECT_TRUE(w.unloaded());
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\SYSTEM\\misc\\bendsbmp\\ZZ9.BMP")) << "a missing picture is skipped";
    // Coordinates are pixels, and the colour must be pure black; a grey edge pixel would not
    // count.
    auto dark = [&](const std::string& file, int x, int y) {
        QImage img;
        EXPECT_TRUE(img.load(QString::fromStdString(drive.path(file).string()))) << file;
        return img.pixel(x, y) == qRgb(0, 0, 0);
    };
    const std::string t1 = "C:\\TALVERN\\SYSTEM\\misc\\bendsbmp\\T1.BMP", a7 = "C:\\TALVERN\\SYSTEM\\misc\\bendsbmp\\7A.BMP";
    // Top left: a line at y 200 twips to x 350; bottom left: at y 1550 to x 225.
    EXPECT_TRUE(dark(t1, 20, twips_to_pixels(200)));
    // Checked at y 5, above the horizontal line at 200 twips, so this hits the upright side of the
    // label's corner.
    EXPECT_TRUE(dark(t1, twips_to_pixels(350), 5));
    EXPECT_FALSE(dark(t1, 5, twips_to_pixels(1550)));
    EXPECT_TRUE(dark(a7, 5, twips_to_pixels(1550)));
    EXPECT_TRUE(dark(a7, twips_to_pixels(225), twips_to_pixels(1650)));
    // Each bitmap is also tested at the other one's corner, which shows that the label box is
    // drawn in one place only.
    EXPECT_FALSE(dark(a7, 20, twips_to_pixels(200)));

    // An existing bitmap is kept unless overwriting.
    drive.write_file(t1, "old");
    frmZZprintbendtypes again;
    again.createbmpfilesfromwmfbendtypes(onebased({"T1"}), false, false);
    EXPECT_EQ(drive.read_file(t1), "old");
    // The first call passed true as its last argument and closed the window; with false the window
    // stays loaded.
    EXPECT_FALSE(again.unloaded());
}

TEST_F(bendsheet_test, a_sheet_renders_as_a_pdf) {
    cfg.parmline151 = 5;
    // Mixes pictures drawn as dots with ZZ9, which has none and gets the diagonal, so both kinds
    // of drawing go through the PDF.
    requestedsheet(onebased({"T1", "S4A", "17", "ZZ9"}), 0);
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("sheet.pdf").toStdString();
    // Page 2 is the sheet, as page 1 is the printout's own; the PDF therefore holds a single page.
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {2}, 1, true, 2}));
    const pdf_contents c = read_pdf(pdf);
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.pages, 1);
    std::string words;
    // The words are joined with blanks so that a label is found however the PDF splits its text.
    for (const pdf_word& w : c.words[0]) words += w.text + " ";
    EXPECT_NE(words.find("S4A"), std::string::npos) << words;
    // At 72 dots to the inch one pixel is one point, enough to count ink but not to judge single
    // dots.
    const QImage img = render_pdf_page(pdf, 0, 72);
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ink += qGray(img.pixel(x, y)) < 200;
    EXPECT_GT(ink, 500);
}

} // namespace
} // namespace tlv
