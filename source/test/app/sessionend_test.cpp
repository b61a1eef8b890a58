// The program asked to end (a shutdown, a logout, SIGTERM) on each screen that saves, reached
// from the master menu at the installation a first start writes, with a cell still being typed:
// what is in the cell's editor is on file once the program has ended, and no lock of the ones
// the road took (the job a bar list or an estimate was opened for, the job master's modify
// permission) is left, with the files and with the SQL store without file copies: the bar list
// and the estimate, the releases, the jobs screen of barlisting and of estimating, every setup
// editor (the column arrangement among them), the shipment screen and an estimate's pricing.
#include "app/startup_fixture.h"

#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/frmjobmaster.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "releases/frmrelmaster.h"
#include "barlistscreen/frmpricing.h"
#include "shipping/shipperrules.h"
#include "shipping/zzzship.h"
#include "store/pricingfiles.h"
#include "store/shipperfile.h"
#include "sql/edbtwin.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace tlv {
namespace {

// The form of that name once it is shown (events processed meanwhile), or nullptr.
form* screenonceshown(std::string_view name) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000) {
        for (form* f : loaded_forms())
            if (f->name() == name && f->isVisible()) return f;
        QTest::qWait(5);
    }
    return nullptr;
}

// Keys into the widget that has the focus: "\t" a Tab, any other character itself.
void typekeys(std::string_view keys) {
    for (const char c : keys) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << "no widget has the focus";
        if (c == '\t') QTest::keyClick(w, Qt::Key_Tab);
        else QTest::keyClicks(w, QString(QChar::fromLatin1(c)));
    }
}

// Runs `act` on the screen of that name once it is shown and active, from the events of the
// modal wait it is shown in (as the end of the program comes); nothing after 5 s.
void whenactive(std::string_view name, std::function<void(form&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, rounds = 0, name = std::string(name), act]() mutable {
        form* shownnow = nullptr;
        for (form* f : loaded_forms())
            if (f->name() == name && f->isVisible()) shownnow = f;
        if (shownnow && QApplication::activeWindow() != shownnow) shownnow->activateWindow();
        if (++rounds > 500 || (shownnow && QApplication::activeWindow() == shownnow)) {
            poll->stop();
            poll->deleteLater();
            if (rounds > 500) ADD_FAILURE() << name << " never became the active window";
            else act(*shownnow);
        }
    });
    poll->start();
}

jobline shopjob(std::string_view number, std::string_view name, std::string_view customer) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

// Every lock file of the data drive, with its path ("" when there is none).
std::string lockfilesleft() {
    std::string left;
    for (const char* folder : {"C:\\TALVERN\\DATA\\REL\\", "C:\\TALVERN\\DATA\\ESTIMATE\\"}) {
        std::vector<std::string> names;
        listfiles(std::string(folder) + "*.LOC", names);
        for (std::size_t i = 1; i < names.size(); ++i)
            if (!isblank(names[i])) left += std::string(folder) + names[i] + " ";
    }
    for (const bool estimating : {false, true})
        if (fileexists(jobmaslockpath(estimating))) left += jobmaslockpath(estimating) + " ";
    return left;
}

enum class store_kind { files, sql };

class session_end_test : public menu_test {
  protected:
    edb_twin twin;

    session_end_test() {
        markallnoticesseen();
        setpreference(73, "Y"); // job locking, which the SQL store without file copies has always
        install_menu_links(nullptr);
    }
    ~session_end_test() override {
        for (form* f : loaded_forms())
            if (f != menu.get()) f->hide();
        install_sql_twin(&sqlback);
    }

    // The program started on the store: jobs 6101 and 6102, release 6101-1 without a list, the
    // estimate E1; with the SQL store these are held in it alone, as an installation whose
    // store was made from the files has them.
    void start(store_kind store) {
        install_sql_twin(&sqlback);
        startmenu();
        ASSERT_TRUE(cfg.locksjobmas);
        if (store == store_kind::sql) {
            install_sql_twin(&twin);
            cfg.sqlstore = true;
            cfg.sqlonetimecreate = false;
            cfg.sqldualwrite = false;
            app.username = "ADMIN";
            app.logindone = false; // no user of the store is logged off at the end
            userrights.ALLOWDATAENTRY = userrights.ALLOWMODIFYJOBS = userrights.ALLOWSETUPPREF = true;
        }
        app.barlistingmode = true;
        std::vector<jobline> jobs{jobline{}, shopjob("6101", "Fjord Crete Facade Oel AS", "O'Brien & Sons"),
                                  shopjob("6102", "Harbour Pier B", "Lindqvist Anlegg & Betong")};
        ASSERT_TRUE(fputahjoblst(jobs));
        relline first{};
        first.Releasenumber = first.relno = "6101-1";
        first.Materialusage = "Facade Walls North Yard";
        std::vector<relline> releases{relline{}, first};
        ASSERT_TRUE(fputahrellst("6101", releases));
        app.barlistingmode = false;
        app.estimatingmode = true;
        std::vector<jobline> estimates{jobline{}, shopjob("E1", "Vesterhavn Quay A", "Nordic Frames")};
        ASSERT_TRUE(fputahjoblst(estimates));
        app.estimatingmode = false;
        menu->show();
        menu->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    }

    // A button of a window pressed as its Alt letter presses it; the screen it opens, once shown.
    form* press(form& f, const char* button, std::string_view screen) {
        QPushButton* b = f.button(button);
        EXPECT_NE(b, nullptr) << button;
        if (!b) return nullptr;
        b->click();
        form* next = screenonceshown(screen);
        EXPECT_NE(next, nullptr) << screen << " did not come";
        return next;
    }
    // The jobs screen of the mode, its cursor on job `index` in column `col`.
    frmJobmaster* jobs(const char* modebutton, int index, int col) {
        auto* f = static_cast<frmJobmaster*>(press(*menu, modebutton, "frmJobmaster"));
        if (!f) return nullptr;
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->zactivaterowcol(f->gridrowforjobline(index), col);
        f->grid().set_focus();
        return f;
    }
    // From the jobs screen of the mode, job 6101's releases, the cursor on release 6101-1.
    frmRelmaster* releases(const char* modebutton) {
        frmJobmaster* j = jobs(modebutton, 1, 1);
        if (!j) return nullptr;
        auto* r = static_cast<frmRelmaster*>(press(*j, "cmdMenubutton", "frmRelmaster"));
        if (!r) return nullptr;
        EXPECT_TRUE(fileexists("C:\\TALVERN\\DATA\\REL\\6101.LOC")) << "the jobs screen locks the job";
        r->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(r));
        r->zactivaterowcol(1, 1);
        r->grid().set_focus();
        return r;
    }
    // The list of release 6101-1 (the production or the detailing list), opened from its
    // releases screen; the cursor where a new list puts it.
    form* list(const char* modebutton) {
        frmRelmaster* r = releases(modebutton);
        if (!r) return nullptr;
        form* f = press(*r, "cmdGotolist", "frmBarlst");
        if (!f) return nullptr;
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }

    // Asks the end while the keys typed last are still in the cell's editor, then checks that
    // the program ended, asked nothing and left no lock.
    void endnow() {
        spreadgrid* g = nullptr;
        for (QWidget* w = QApplication::focusWidget(); w && !g; w = w->parentWidget())
            g = qobject_cast<spreadgrid*>(w);
        ASSERT_NE(g, nullptr) << "the focus is in no grid";
        ASSERT_TRUE(g->editing()) << "the last cell is being typed";
        systemend();
        QApplication::processEvents();
        EXPECT_TRUE(app.programended);
        EXPECT_EQ(lockfilesleft(), "");
        EXPECT_EQ(heldlocks(), std::vector<std::string>{});
        if (EDBinuse()) {
            std::string holder, since;
            EXPECT_FALSE(twin.EDBLocjobmasfileis(holder, since)) << holder << " since " << since;
        }
    }

    // A new run of the program after the end: the end left the event loops (as it leaves the
    // program's); one that runs again takes that back, so the next run's modal screens wait.
    void again() {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        restart();
    }

    static std::vector<barline> storedlist(std::string_view name, bool estimating = false, bool detailing = false) {
        app.estimatingmode = estimating;
        app.detailingmode = detailing;
        app.barlistingmode = !estimating;
        std::vector<barline> lines(1);
        EXPECT_TRUE(fgetahbarlst(barlistfilepath(name), lines, true));
        app.estimatingmode = app.detailingmode = false;
        return lines;
    }
};

const struct {
    const char* name;
    store_kind store;
} stores[] = {{"files", store_kind::files}, {"the SQL store", store_kind::sql}};

// Qty, size and the length typed on a new list, the length still in TagLen's editor: the line
// is saved with its length, and the job's lock, taken by the jobs screen and kept for the list,
// is freed, in barlisting and in detailing mode.
TEST_F(session_end_test, the_length_being_typed_on_a_list_is_saved_and_the_jobs_lock_freed) {
    for (const auto& s : stores)
        for (const bool detailing : {false, true}) {
            SCOPED_TRACE(s.name);
            SCOPED_TRACE(detailing ? "detailing" : "barlisting");
            const std::size_t asked = dialogs.shown().size();
            start(s.store);
            // The production list the barlisting case saved is not made into the detailing list
            // (offered on every store, which holds it).
            const bool offered = detailing;
            if (offered) dialogs.expect_message("Create from Barlist?", vbNo);
            auto* f = static_cast<frmBarlst*>(list(detailing ? "cmdDetailing" : "cmdBarlisting"));
            ASSERT_NE(f, nullptr);
            f->zactivaterowcol(1, 15); // Qty of the first line (detailing starts in the code's column)
            typekeys("22\t6\t31-0");
            endnow();
            const std::vector<barline> stored = storedlist("6101-1", false, detailing);
            ASSERT_EQ(stored.size(), 2u);
            EXPECT_EQ(stored[1].qty, 22);
            EXPECT_EQ(trimvalue(stored[1].szgr), "6");
            EXPECT_EQ(stored[1].taglen, 1488) << "31-0 in quarter inches";
            EXPECT_EQ(dialogs.shown().size(), asked + (offered ? 1u : 0u)) << "nothing asked at the end";
            restart();
        }
}

// An estimate line typed from the estimating jobs screen, its length in the editor: saved, and
// the estimate's lock freed.
TEST_F(session_end_test, the_length_being_typed_on_an_estimate_is_saved_and_its_lock_freed) {
    for (const auto& s : stores) {
        SCOPED_TRACE(s.name);
        const std::size_t asked = dialogs.shown().size();
        start(s.store);
        frmJobmaster* j = jobs("cmdEstimating", 1, 1);
        ASSERT_NE(j, nullptr);
        form* f = press(*j, "cmdMenubutton", "frmBarlst");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(fileexists("C:\\TALVERN\\DATA\\ESTIMATE\\E1.LOC"));
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        typekeys("\t\t\t12\t5\t20-6");
        endnow();
        const std::vector<barline> stored = storedlist("E1", true);
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[1].qty, 12);
        EXPECT_EQ(stored[1].taglen, 984) << "20-6 in quarter inches";
        EXPECT_EQ(dialogs.shown().size(), asked) << "nothing asked at the end";
        restart();
    }
}

// The releases screen with a release's material usage being typed: the release holds it, the job's lock
// is freed.
TEST_F(session_end_test, the_material_usage_being_typed_is_saved_and_the_jobs_lock_freed) {
    for (const auto& s : stores) {
        SCOPED_TRACE(s.name);
        const std::size_t asked = dialogs.shown().size();
        start(s.store);
        frmRelmaster* r = releases("cmdBarlisting");
        ASSERT_NE(r, nullptr);
        int usage = 1;
        while (usage < r->grid().maxcols() && r->grid().text(0, usage) != "Material Usage") ++usage;
        r->zactivaterowcol(1, usage);
        typekeys(" Ph 2"); // the cell takes what is typed after its text
        endnow();
        app.barlistingmode = true;
        std::vector<relline> stored(2);
        EXPECT_TRUE(fgetahrellst("6101", stored));
        ASSERT_GE(stored.size(), 2u);
        EXPECT_EQ(trimvalue(stored[1].Materialusage), "Facade Walls North Yard Ph 2");
        EXPECT_EQ(dialogs.shown().size(), asked) << "nothing asked at the end";
        restart();
    }
}

// The jobs screen of barlisting and of estimating under the permission to modify jobs (the
// lock file, or the SQL store's row) with a job's name being typed: the job list holds it and
// the permission is given up.
TEST_F(session_end_test, the_job_name_being_typed_is_saved_and_the_modify_permission_given_up) {
    for (const auto& s : stores)
        for (const bool estimating : {false, true}) {
            SCOPED_TRACE(s.name);
            SCOPED_TRACE(estimating ? "estimating" : "barlisting");
            start(s.store);
            const int index = estimating ? 1 : 2;
            frmJobmaster* j = jobs(estimating ? "cmdEstimating" : "cmdBarlisting", index, 2);
            ASSERT_NE(j, nullptr);
            dialogs.expect_message("Proceed with your request?", vbYes)
                .expect_message("You now have permission to modify the Job Master file", vbOK);
            j->button("cmdModify")->click();
            QApplication::processEvents();
            EXPECT_EQ(heldlocks().size(), 1u) << "the permission is held";
            j->zactivaterowcol(j->gridrowforjobline(index), 2);
            j->grid().set_focus();
            typekeys(" North");
            endnow();
            app.barlistingmode = !estimating;
            app.estimatingmode = estimating;
            std::vector<jobline> stored(2);
            EXPECT_TRUE(fgetahjoblst(stored));
            app.estimatingmode = false;
            ASSERT_GE(stored.size(), estimating ? 2u : 3u);
            if (estimating) {
                EXPECT_EQ(trimvalue(stored[1].Jobname), "Vesterhavn Quay A North");
            } else {
                EXPECT_EQ(trimvalue(stored[2].Jobname), "Harbour Pier B North");
                EXPECT_EQ(trimvalue(stored[1].Jobname), "Fjord Crete Facade Oel AS");
            }
            restart();
        }
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

// Each setup editor opened from the setup menu (modal, as from the master menu), a cell being
// typed when the end comes inside its wait: the editor opened again after a new start shows
// what was typed, as its file holds it.
TEST_F(session_end_test, the_cell_being_typed_in_each_setup_editor_is_saved) {
    const struct {
        const char* button;
        const char* screen;
        int row, col;
        const char* typed;
        const char* shown; // the cell's text when opened again
        const char* asked = nullptr; // a box of the editor's own, each time it is opened or closed
        bool askedwithsql = true;    // with the SQL store too (the materials table's rows say nothing)
    } editors[] = {
        {"cmdSetuppreferences", "frmGetparms", 4, 2, "189", "189"},
        {"cmdMaterials", "frmMaterial", 1, 4, "#3 CHAIRS", "#3 CHAIRS", "have been Saved", false},
        {"frmBundlings", "frmBundling", 1, 1, "47", "   47"},
        {"frmBenddeducts", "frmBenddeduct", 1, 3, "2", "2"},
        {"frmCompanies", "frmCompanypick", 1, 5, "(555) 010-0199", "(555) 010-0199"},
        {"cmdStocklap", "frmStocklap", 1, 1, "60", "60-00"},
        {"cmdUnitPric", "frmUnitPric", 1, 2, "A100", "A100", "Initialize it"},
        {"cmdMacros", "frmGetmacros", 2, 4, "Quay Wall O'Neil", "QUAY WALL O'NEIL"},
        {"cmdRemap", "frmRemap", 5, 5, "05", "5"},
    };
    install_modal_hook({});
    for (const auto& s : stores)
    for (const auto& e : editors) {
        SCOPED_TRACE(s.name);
        SCOPED_TRACE(e.screen);
        for (const bool typing : {true, false}) {
            start(s.store);
            cfg.remapallowed = true; // the column arrangement is offered
            if (e.asked && (s.store == store_kind::files || e.askedwithsql)) dialogs.expect_message(e.asked, std::string_view(e.asked) == "Initialize it" ? vbNo : vbOK);
            std::string shown;
            bool editing = false;
            whenactive("frmSetup", [&](form& setup) {
                whenactive(e.screen, [&](form& editor) {
                    spreadgrid* g = editor.findChild<spreadgrid*>();
                    if (g && typing) {
                        g->setactivecell(e.row, e.col);
                        g->set_focus();
                        typekeys(e.typed);
                        editing = g->editing();
                    }
                    if (g && !typing) shown = g->text(e.row, e.col);
                    systemend();
                });
                setup.button(e.button)->click();
            });
            menu->button("cmdSetup")->click();
            if (typing) EXPECT_TRUE(editing) << "the cell was being typed";
            else EXPECT_EQ(shown, e.shown);
            EXPECT_TRUE(app.programended);
            again();
        }
    }
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

// The shipment screen opened from the master menu, a new shipper for job 6101 with its release,
// the release's symbol still in its cell's editor when the end comes: the shipper on file holds
// it, the release knows its shipper, and no lock is left, with either store.
class shipment_end_test : public session_end_test {
  protected:
    void run(store_kind store);
};

TEST_F(shipment_end_test, the_symbol_being_typed_on_the_shipment_screen_is_saved_with_the_files) {
    run(store_kind::files);
}
TEST_F(shipment_end_test, the_symbol_being_typed_on_the_shipment_screen_is_saved_with_the_sql_store) {
    run(store_kind::sql);
}

void shipment_end_test::run(store_kind store) {
    install_modal_hook({});
    {
        start(store);
        // A list for the release, as a shipper's release has.
        app.barlistingmode = true;
        curjobline = shopjob("6101", "Fjord Crete Facade Oel AS", "O'Brien & Sons");
        currelline = relline{};
        currelline.Releasenumber = "6101-1";
        barline b{};
        b.szgr = "#5";
        b.qty = 10;
        b.taglen = 480;
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("6101-1"), std::vector<barline>{barline{}, b}));
        curjobline = jobline{};
        currelline = relline{};
        std::string number;
        bool editing = false;
        dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes);
        whenactive("zzzship", [&](form& f) {
            auto& ship = static_cast<zzzship&>(f);
            ship.setboxtext("txtShipperno", "N");
            ship.txtShipperno_LostFocus();
            number = ship.zshipperno;
            ship.setboxtext("txtJobno", "6101");
            ship.txtJobno_LostFocus();
            QListWidget* rels = ship.list("lstRels");
            for (int i = 0; i < rels->count(); ++i)
                if (releaselistnumber(rels->item(i)->text().toStdString()) == "6101-1") {
                    rels->setCurrentRow(i);
                    ship.lstRels_DblClick();
                }
            spreadgrid& g = ship.zgrid();
            g.setactivecell(1, 2);
            g.set_focus();
            typekeys("a7");
            editing = g.editing();
            systemend();
        });
        menu->button("cmdShipper")->click();
        QTRY_VERIFY_WITH_TIMEOUT(app.programended, 5000);
        EXPECT_TRUE(editing) << "the symbol was being typed";
        EXPECT_TRUE(app.programended);
        ASSERT_FALSE(number.empty());
        shiprec stored{};
        ASSERT_TRUE(fgetshiprec(number, stored));
        EXPECT_EQ(trimvalue(stored.shiprels(1, 1)), "6101-1");
        EXPECT_EQ(trimvalue(stored.shiprels(1, 2)), "A7");
        app.barlistingmode = true;
        std::vector<relline> rels(2);
        EXPECT_TRUE(fgetahrellst("6101", rels));
        EXPECT_EQ(trimvalue(rels[1].shipperno), number) << "the release knows its shipper";
        EXPECT_EQ(lockfilesleft(), "");
        EXPECT_EQ(heldlocks(), std::vector<std::string>{});
        EXPECT_EQ(dialogs.remaining(), 0u);
        again();
    }
}

// The pricing screen of estimate E1, opened from its list as its menu opens it, the miles
// being typed when the end comes: the list's pricing file holds them, and the estimate's lock
// is freed, with either store.
TEST_F(session_end_test, the_miles_being_typed_on_the_pricing_screen_are_saved) {
    install_modal_hook({});
    for (const auto& s : stores) {
        SCOPED_TRACE(s.name);
        start(s.store);
        frmJobmaster* j = jobs("cmdEstimating", 1, 1);
        ASSERT_NE(j, nullptr);
        form* list = press(*j, "cmdMenubutton", "frmBarlst");
        ASSERT_NE(list, nullptr);
        std::string path;
        bool editing = false;
        whenactive("frmPricing", [&](form& f) {
            auto& pricing = static_cast<frmPricing&>(f);
            path = pricing.pricingfilepath();
            spreadgrid& g = pricing.grid();
            g.setactivecell(15, 2);
            g.set_focus();
            typekeys("10");
            editing = g.editing();
            systemend();
        });
        show_frmPricing();
        EXPECT_TRUE(editing) << "the miles were being typed";
        EXPECT_TRUE(app.programended);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(read(path).substr(140, 10), "  10      ");
        EXPECT_EQ(lockfilesleft(), "");
        EXPECT_EQ(heldlocks(), std::vector<std::string>{});
        again();
    }
}

} // namespace
} // namespace tlv
