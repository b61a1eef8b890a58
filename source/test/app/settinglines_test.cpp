// Every setting a screen writes by itself (a toggle, a counter, a page size, a one-time
// switch), at the installation a first start writes, on workstation A while workstation B
// saves another line of the same preferences file: A's line and B's line are both kept. On a
// full or read-only drive the failure is said, the file keeps what it held and neither the
// preference lines held nor the screen show what was not stored.
#include "app/defaultinstall.h"
#include "app/prefapply.h"
#include "app/upgradenotices.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/frmjobmaster.h"
#include "platform/ansi.h"
#include "platform/printdoc.h"
#include "platform/screen.h"
#include "printouts/barlistprintout.h"
#include "printouts/frmzblinputs.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"
#include "releases/frmrelmaster.h"
#include "setup/frmbundling.h"
#include "shipping/invoicetable.h"
#include "shipping/shipdocprint.h"
#include "shipping/shipdocs.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/lastused.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "support/drive_faults.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

constexpr std::string_view parmspath = "C:\\TALVERN\\SYSTEM\\PARMS.TXT";

// The value of line n (columns 41 on, trimmed) in the bytes of a preferences file.
std::string valuein(const std::string& bytes, int n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * 102 + 40;
    if (bytes.size() < start + 60) return "<missing>";
    return trimvalue(bytes.substr(start, 60));
}

// The bytes with line n's value replaced, as another workstation's save leaves them.
std::string withvalue(std::string bytes, int n, std::string_view value) {
    std::string v(value);
    v.resize(60, ' ');
    bytes.replace(static_cast<std::size_t>(n - 1) * 102 + 40, 60, v);
    return bytes;
}

// A line of `qty` straight bars of the size, 20 ft long.
barline straightbars(std::string_view size, std::int32_t qty) {
    barline b{};
    b.szgr = size;
    b.qty = qty;
    b.taglen = 960;
    return b;
}

struct screen_area {
    explicit screen_area(QRect area) { set_screen_area_for_tests(area); }
    ~screen_area() { set_screen_area_for_tests({}); }
    screen_area(const screen_area&) = delete;
    screen_area& operator=(const screen_area&) = delete;
};

// The landscape bar list itself is drawn elsewhere: here it draws nothing.
struct quiet_landscape : barlistprintout_links {
    void deliverylistprintout(barlistprintrun&, std::int16_t) override {}
};

class settinglines_test;

// One setting: the line it writes and the value it leaves there; what its screen opens
// before the change (as the user has it open while B saves), the change itself, and what the
// screen or the settings show of it.
struct setting_case {
    const char* name;
    int line;
    const char* value;       // trimmed
    bool changedonfulldrive; // false: a full drive stops an earlier write of the step first
    const char* asks;        // the question or notice the change shows first ("" none)
    int answer;
    std::function<void(settinglines_test&)> stored; // lines of the file before A reads it
    std::function<void(settinglines_test&)> open;   // A's screen, opened before B saves
    std::function<void(settinglines_test&)> change; // A's action
    std::function<std::string(settinglines_test&)> shown;
    // What the earlier write says on a full drive, when it stops the step.
    const char* fullsays = "";
};

enum class fault { none, full, readonly };

struct setting_param {
    const setting_case* c;
    fault f;
};
void PrintTo(const setting_param& p, std::ostream* os) {
    *os << p.c->name
        << (p.f == fault::none   ? ""
            : p.f == fault::full ? "_full_drive"
                                 : "_read_only_drive");
}

class settinglines_test : public ::testing::TestWithParam<setting_param> {
  public:
    temp_drive drive{"C"};
    test_clock clock;
    recording_sound sound;
    scripted_dialogs dialogs;
    std::unique_ptr<frmBarlst> barlist;
    std::unique_ptr<frmRelmaster> releases;
    std::unique_ptr<frmBundling> bundling;
    std::optional<screen_area> area;
    std::optional<fake_printers> printers;
    quiet_landscape landscape;

    settinglines_test() {
        firststartinstall();
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
    }
    ~settinglines_test() override {
        for (QWidget* w :
             std::initializer_list<QWidget*>{barlist.get(), releases.get(), bundling.get()})
            if (w) w->hide();
        if (frmJobmaster* f = loadedjobmaster()) {
            f->close();
            QApplication::processEvents();
        }
        install_barlistprintout_links(nullptr);
    }

    // Line n of the file as stored now: a line set by hand before A reads the file.
    void store(int n, std::string_view value) const {
        drive.write_file(parmspath, withvalue(drive.read_file(parmspath), n, value));
    }

    void writebarlist() const {
        app.barlistingmode = true;
        put_material(1, "R", "I", "5");
        curjobline.Jobnumber = "9460";
        curjobline.Jobname = "FJELLHEIM DAM OUTLET WORKS";
        curjobline.customer = "D'ARCY & SODERBERG";
        currelline.Releasenumber = "9460-1";
        std::vector<barline> lines(1);
        for (int i = 1; i <= 3; ++i) {
            barline b = straightbars(i == 2 ? "6" : "5", i + 1);
            b.line = i;
            lines.push_back(b);
        }
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("9460-1"), lines));
    }
    void showbarlist() {
        barlist = std::make_unique<frmBarlst>();
        barlist->Form_Load();
        barlist->show();
    }

    void writereleases() const {
        makefolder("C:\\TALVERN\\DATA\\REL");
        std::vector<relline> rels(1);
        relline r{};
        r.Releasenumber = "9460-1";
        r.relno = "9460-1";
        r.Materialusage = "OUTLET WALLS";
        rels.push_back(r);
        ASSERT_TRUE(fputahrellst("9460", rels));
        curjobline = jobline{};
        curjobline.Jobnumber = "9460";
        curjobline.Jobname = "FJELLHEIM DAM OUTLET WORKS";
        app.barlistingmode = true;
    }
    void openreleases() {
        releases = std::make_unique<frmRelmaster>();
        releases->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(releases.get()));
    }
    std::string buttontext(std::string_view name) const {
        return barlist ? qstring_to_ansi(barlist->button(name)->text()) : "<no screen>";
    }
};

const setting_case cases[] = {
    {"mat_list", 162, "Y", true, "You just clicked the 'Mat List ON/OFF' button", vbOK, nullptr,
     [](settinglines_test& t) {
         t.writebarlist();
         t.showbarlist();
     },
     [](settinglines_test& t) { t.barlist->button("cmdMatlistonoff")->click(); },
     [](settinglines_test& t) { return t.buttontext("cmdMatlistonoff"); }},
    {"dimensions", 29, "Y", true, "", 0, [](settinglines_test& t) { t.store(281, "Y"); },
     [](settinglines_test& t) {
         t.writebarlist();
         t.showbarlist();
     },
     [](settinglines_test& t) { t.barlist->button("cmdVertdimsonoroff")->click(); },
     [](settinglines_test& t) { return t.buttontext("cmdVertdimsonoroff"); }},
    {"barlist_screen_lines", 555, "30", true, "", 0,
     [](settinglines_test& t) { t.store(555, "50"); },
     [](settinglines_test& t) { t.writebarlist(); },
     [](settinglines_test& t) {
         t.area.emplace(QRect(0, 0, 1920, 720));
         t.showbarlist();
     },
     [](settinglines_test&) { return std::to_string(cfg.linesperbarlstscreen); }},
    {"jobs_screen_lines", 566, "40", true, "", 0, [](settinglines_test& t) { t.store(566, "50"); },
     nullptr,
     [](settinglines_test& t) {
         t.area.emplace(QRect(0, 0, 1920, 1080));
         jobscreen.jobscreentop = 3000;
         show_frmJobmaster();
     },
     [](settinglines_test&) { return trimvalue(parmslines.value(566)); }},
    {"releases_screen_lines", 566, "25", true, "", 0,
     [](settinglines_test& t) { t.store(566, "50"); },
     [](settinglines_test& t) { t.writereleases(); },
     [](settinglines_test& t) {
         t.area.emplace(QRect(0, 0, 1920, 720));
         t.openreleases();
     },
     [](settinglines_test&) { return trimvalue(parmslines.value(566)); }},
    {"release_order_number", 540, "1001", true, "Order Number: Use 1000", vbYes,
     [](settinglines_test& t) {
         t.store(85, "Y");
         t.store(540, "1000");
     },
     [](settinglines_test& t) {
         t.writereleases();
         t.openreleases();
     },
     [](settinglines_test& t) {
         t.releases->zactivaterowcol(1, 13);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
     },
     [](settinglines_test&) { return std::to_string(cfg.nextordernumber); }},
    {"barlist_number", 37, "12", true, "", 0, [](settinglines_test& t) { t.store(37, "5"); },
     nullptr,
     [](settinglines_test&) {
         modal_driver driver([](form& f) {
             f.textbox("txtBarlistsequencenumber")->setText("12");
             f.button("cmdOkay")->click();
         });
         show_frmzBLinputs();
     },
     [](settinglines_test&) { return std::to_string(cfg.parmline37); }},
    {"landscape_style", 28, "4", true, "", 0, nullptr,
     [](settinglines_test& t) {
         t.printers.emplace();
         install_barlistprintout_links(&t.landscape);
     },
     [](settinglines_test&) {
         cfg.barliststyle = 4;
         tagprintchoices[10] = 4; // landscape, as the choices form gives it
         const std::vector<barline> lines{barline{}, straightbars("5", 2)};
         barlistprintout_call call;
         call.lines = &lines;
         call.releasename = "9460-1";
         call.interactive = false;
         barlistprintout(call);
     },
     [](settinglines_test&) { return trimvalue(parmslines.value(28)); }},
    {"bundling_split", 17, "N", true, "", 0, nullptr,
     [](settinglines_test& t) {
         t.bundling = std::make_unique<frmBundling>();
         t.bundling->Form_Load();
         t.bundling->show();
     },
     [](settinglines_test& t) { t.bundling->option("Option2")->click(); },
     [](settinglines_test& t) {
         return t.bundling->option("Option2")->isChecked() ? "split at most" : "split evenly";
     }},
    // On a full drive the number cannot reach its own file either, so the line keeps it unsaid.
    {"shipper_number_moved", 81, "", false, "", 0,
     [](settinglines_test& t) { t.store(81, "5000"); }, nullptr,
     [](settinglines_test&) {
         makefolder("C:\\TALVERN\\DATA\\shipper");
         fgetshiphigh();
     },
     [](settinglines_test&) { return trimvalue(parmslines.value(81)); }},
    {"clear_locks", 74, "N", true, "", 0,
     [](settinglines_test& t) {
         t.store(73, "Y");
         t.store(74, "Y");
     },
     nullptr, [](settinglines_test&) { clearallfilelocks(); },
     [](settinglines_test&) { return trimvalue(parmslines.value(74)); }},
    // On a full drive the export file takes no line either, so the number is not raised.
    {"accounting_export_number", 218, "58", false, "", 0,
     [](settinglines_test& t) { t.store(218, "57"); },
     [](settinglines_test& t) {
         t.printers.emplace();
         makefolder("C:\\EXPORT");
         t.drive.write_file("C:\\EXPORT\\ACCT.CSV", "");
         cfg.parmline214group = "C:\\EXPORT\\ACCT.CSV";
         shipdockind = 3;
         shipdoc = shipdocrun{};
         invoicetab = invoicetable{};
         invoicetab.handover = true;
         VSPrinter().startdoc();
     },
     [](settinglines_test&) {
         shiprec rec{};
         rec.shipperno = "1001";
         std::vector<invoiceline> lines{
             invoiceline{}, invoiceline{"", "1", "LB", "5E", "EPOXY", "1.00", "2.00", ""}};
         invoicelineblock(rec, lines, 1);
         invoiceexportprinted(true);
     },
     [](settinglines_test&) { return cfg.acctexportnumber; },
     "the invoice is not exported and the running number stays"},
    {"more_job_lines", 566, "50", true, "Would you like Talvern to increase the lines", vbYes,
     [](settinglines_test&) { killfilewithretry(cfg.miscfolder + "mx18"); }, nullptr,
     [](settinglines_test&) { showupgradenotices(); },
     [](settinglines_test&) { return std::to_string(cfg.linesperjobscreen); }},
};

TEST_P(settinglines_test, keeps_the_other_workstations_line_and_says_a_failed_save) {
    const setting_case& c = *GetParam().c;
    const fault f = GetParam().f;
    if (c.stored) c.stored(*this);
    ASSERT_TRUE(getparms()) << "A reads the preferences";
    ASSERT_EQ(valuein(drive.read_file(parmspath), 7), "14") << "the installation's tag style";
    if (c.open) c.open(*this);
    const std::string linebefore = parmslines.line(c.line);
    const std::string shownbefore = c.shown(*this);

    // B sets the tag style to 13 and leaves.
    store(7, "13");
    const std::string bsaved = drive.read_file(parmspath);

    std::optional<full_drive> full;
    std::optional<read_only_folder> readonly;
    std::string reason;
    if (f == fault::full) {
        full.emplace();
        reason = full_drive::reason();
    } else if (f == fault::readonly) {
        readonly.emplace(drive.path("C:\\TALVERN\\SYSTEM"));
        reason = readonly->reason();
        if (reason.empty()) GTEST_SKIP() << "this file system cannot be made read-only here";
    }
    const bool said = f != fault::none && (f != fault::full || c.changedonfulldrive);
    if (*c.asks) dialogs.expect_message(c.asks, c.answer);
    if (f == fault::full && !c.changedonfulldrive && *c.fullsays)
        dialogs.expect_message(c.fullsays, vbOK);
    if (said)
        dialogs.expect_message("Setup Preferences line " + std::to_string(c.line), vbOK,
                               std::string("Preferences Not Saved"));
    c.change(*this);
    full.reset();
    readonly.reset();

    const std::string after = drive.read_file(parmspath);
    EXPECT_EQ(valuein(after, 7), "13") << "B's line is kept";
    if (f == fault::none) {
        EXPECT_EQ(valuein(after, c.line), c.value);
        EXPECT_EQ(trimvalue(parmslines.value(c.line)), c.value);
        EXPECT_EQ(after, withvalue(bsaved, c.line, parmslines.value(c.line)))
            << "no other line changed";
        return;
    }
    EXPECT_EQ(after, bsaved) << "nothing written";
    EXPECT_EQ(parmslines.line(c.line), linebefore) << "the line held is what is stored";
    EXPECT_EQ(c.shown(*this), shownbefore) << "the screen shows what is stored";
    if (said) {
        ASSERT_FALSE(dialogs.shown().empty());
        const std::string& text = dialogs.shown().back().text;
        EXPECT_NE(text.find("was not saved"), std::string::npos) << text;
        EXPECT_NE(text.find(reason), std::string::npos) << text;
    }
}

std::vector<setting_param> every_setting() {
    std::vector<setting_param> out;
    for (const fault f : {fault::none, fault::full, fault::readonly})
        for (const setting_case& c : cases)
            out.push_back({&c, f});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EverySetting, settinglines_test, ::testing::ValuesIn(every_setting()),
                         [](const ::testing::TestParamInfo<setting_param>& info) {
                             std::string name = info.param.c->name;
                             if (info.param.f == fault::full) name += "_full_drive";
                             if (info.param.f == fault::readonly) name += "_read_only_drive";
                             return name;
                         });

} // namespace
} // namespace tlv::test
