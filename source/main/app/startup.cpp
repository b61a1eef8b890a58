// The start-up road: the master menu's load event and its steps.
#include "app/startup.h"

#include "store/custswitches.h"
#include "app/menulinks.h"
#include "app/prefapply.h"
#include "barlistscreen/barlstlinks.h"
#include "blockops/blockopsinstall.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/barlstopen.h"
#include "barlistscreen/frmqtycalc.h"
#include "barlistscreen/linefilescan.h"
#include "app/frmsetup.h"
#include "app/jobreportlinks.h"
#include "barlistscreen/lineprocessor.h"
#include "core/settings.h"
#include "app/startuptables.h"
#include "core/state.h"
#include "app/tlvmain.h"
#include "app/upgradenotices.h"
#include "app/winseek.h"
#include "barlist/sortaccumulate.h"
#include "releases/frmrelmaster.h"
#include "releases/rellinks.h"
#include "bender/bendercode.h"
#include "bvbs/bcgeometry.h"
#include "bending/bendcount.h"
#include "common/files.h"
#include "common/formshow.h"
#include "jobs/contractors.h"
#include "quickbooks/qbcustomers.h"
#include "quickbooks/qbdocument.h"
#include "jobs/joblinks.h"
#include "releases/frmrelmaster.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "convert/asareader.h"
#include "convert/importinstall.h"
#include "detailing/fcngenerator.h"
#include "detailing/spanspacing.h"
#include "detailing/steelarea.h"
#include "detailing/varybars.h"
#include "platform/printdoc.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/instancelock.h"
#include "pictures/dimtemplatedata.h"
#include "pictures/frmzzprintbendtypes.h"
#include "printing/frmviewfile.h"
#include "printouts/estlistrun.h"
#include "printing/frmzzdisplaybox.h"
#include "setup/frmlogo.h"
#include "setup/frmsortoptions.h"
#include "setup/frmunitpric.h"
#include "shipping/zzzship.h"
#include "store/printright.h"
#include "tags/tagrun.h"
#include "common/prompts.h"
#include "store/dispatch.h"
#include "store/filelocks.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "app/defaultinstall.h"
#include "store/retry.h"
#include "store/smallsettings.h"
#include "jobtracker/jtmclient.h"
#include "sql/edbtwin.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"
#include "core/tagformatflags.h"
#include "weights/totalsengine.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <array>
#include <cstdio>

namespace tlv {

namespace {

// The applier's questions answered from the program's state.
class startup_links : public prefapply_links {
public:
    bool edbinuse() override { return EDBinuse(); }
    bool userhasprivilege(std::string_view right) override {
        if (sametext(right, "ALLOWREADONLY")) return userrights.ALLOWREADONLY;
        if (sametext(right, "ALLOWDATAENTRY")) return userrights.ALLOWDATAENTRY;
        if (sametext(right, "ALLOWREPORTPRINT")) return userrights.ALLOWREPORTPRINT;
        if (sametext(right, "ALLOWPRINTINGTAGS")) return userrights.ALLOWPRINTINGTAGS;
        if (sametext(right, "ALLOWMODIFYJOBS")) return userrights.ALLOWMODIFYJOBS;
        if (sametext(right, "ALLOWSETUPPREF")) return userrights.ALLOWSETUPPREF;
        return false;
    }
    std::string username() override { return app.username; }
    bool jobtrackeroff() override { return app.jobtrackeroff; }
    bool custswitch25() override { return app.custswitch25; }
};

// Runs one step of the road; a failure inside it is passed over.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// A data drive that cannot be written is said once, and the run is read-only (the preference
// applier keeps it so): no screen asks about each file it could not write.
void saydatadrivereadonly() {
    const std::string why = probedatadrive();
    if (why.empty()) return;
    cfg.readonlymode = true;
    playerrorsound();
    msgbox("The data drive " + trimvalue(cfg.datadrive) + " cannot be written: " + why +
               ".\r\n\r\nTalvern runs read-only: bar lists, releases and jobs can be viewed "
               "from BARLISTING, but nothing is saved. TAGGING, DETAILING, ESTIMATING, OPTIMIZE, "
               "INVOICE, KURVATA, SETUP, PLENDRIX and DATABASE write to the drive and are off.",
           vbOKOnly + vbExclamation, "Talvern Startup");
}

// The leftovers of saves interrupted in an earlier run: the data tree, the system and work
// folders.
void removeleftovertemporaries() {
    remove_stale_temporaries(cfg.datadrive + "\\TALVERN\\DATA", 3);
    if (!isblank(cfg.systemfolder)) remove_stale_temporaries(cfg.systemfolder, 1);
    if (!isblank(cfg.miscfolder)) remove_stale_temporaries(cfg.miscfolder, 0);
    if (!isblank(cfg.workfolder)) remove_stale_temporaries(trimvalue(cfg.workfolder) + "\\", 0);
}

QRect screenrect() {
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry();
    return QRect(0, 0, 1024, 768);
}

// The releases screen's neighbours that the start-up layer has: the jobs screen it returns to
// and the browse form winseek.
struct release_screen_links : release_links {
    bool showjobmaster() override { return ::tlv::showjobmaster(); }
    bool showwinseek() override {
        show_winseek();
        return true;
    }
};

// The bar-list screen's links that this layer fills: the setup editors, the preference
// applier and the tag run.
class barlist_screen_links : public barlst_links {
public:
    bool printtagrun(bool tagsnotloadlist, std::string_view barlistpath) override {
        ::tlv::printtagrun(tagsnotloadlist, barlistpath);
        return true;
    }
    bool materialseditor() override { return menulinks().showmaterials(); }
    bool shipmentscreen() override {
        show_zzzship_modal();
        return true;
    }
    bool setupmenu() override {
        show_frmSetup();
        return true;
    }
    void applyparms() override { ::tlv::applyparms(); }
    bool massageallbentlines(frmBarlst& screen, std::int32_t& bent, std::int32_t& entered,
                             std::string& stopped) override {
        stopped = recomputebentlinesonscreen(screen, bent, entered);
        return true;
    }
    bool errorandadjustmentscan(frmBarlst& screen, bool suspendoffer, bool& cancelled) override {
        filescanonscreen(screen, suspendoffer, cancelled);
        return true;
    }
    bool customdialog(frmBarlst&, int operation) override {
        showcustomdialog1(static_cast<std::int16_t>(operation));
        return true;
    }
    bool recuttingonoroff(frmBarlst& screen) override {
        recuttingonoroffsub(screen);
        return true;
    }
    bool marksupdateotherrels(frmBarlst& screen) override {
        marksupdateotherrelsinthisjob(screen);
        return true;
    }
    bool importallbentlines(frmBarlst& screen, bool allbarlines, bool& succeeded) override {
        Importallbentlines(screen.barlistpath, succeeded, allbarlines);
        return true;
    }
};

} // namespace

void install_program_links() {
    static startup_links links;
    static release_screen_links releaselinks;
    install_release_links(&releaselinks);
    static barlist_screen_links barlistlinks;
    install_barlst_links(&barlistlinks);
    install_prefapply_links(&links);
    install_edb_twin();
    install_jobtracker_client();
    install_winseek_browse();
    install_parms_applier([](bool& changed) { applyparmslines(changed); });
    install_parms_defaults(makedefaultparmslines);
    install_program_end(unloadallandend);
    install_preferences_reapply(applyparms);
    install_frmZZDisplaybox();
    install_frmViewfilebig();
    install_chart_engine();
    install_estimatinglist(show_winseek);
    install_fcngenerator();
    install_asa_reader();
    install_convert_readers();
    install_structural_length_links();
    install_bendercode_builder(bendercodestring);
    install_bcgeometry_fallback(bcgeometryforbender);
    install_print_gate(reportprintallowed);
    install_barlst_screen();
    install_lineprocessor();
    install_sort_links({show_frmSortoptions, applyparms});
    install_shipped_dimtemplates();
    lineprocneighbours().bendtypechooser = pickbendtypepicture;
    lineprocneighbours().steelareapctcalc = steelareapctcalc;
    lineprocneighbours().qtycalculator = show_frmQtycalc;
    install_varybars_generator(varybargroupgenerate);
    lineprocneighbours().spanspacingcompute = [](std::string& szgr, std::int32_t& count, std::string& note) {
        bool computed = false;
        spanspacingcompute(count, computed, note, szgr);
        return computed;
    };
    install_tagrun_app_links({applyparms, [] { menulinks().jtmperiodicsync(); }});
    formshowtargets().showjobmaster = [] { menulinks().showjobmaster(); };
    formshowtargets().showrelmaster = [] { show_frmRelmaster(curjobline); };
    formshowtargets().showmainmenu = [] { showmainmenu(); };
    // No screen of the program left shown (a road that ends without showing another): the
    // master menu comes back, once the start-up has shown it.
    install_no_window_left([] {
        if (app.programended) return;
        if (TlvMain* menu = mainmenuform(); menu && menu->shownonce) showmainmenu();
    });
    formshowtargets().contractorlistinit = [] { contractorlistinit(); };
    install_contractorlist_quickbooks(ZcontractorlistinitQBI);
    install_qbinvoicehandover();
    joblinks().browse = show_winseek;
    install_blockops(show_winseek);
    joblinks().unitpricing = show_frmUnitPric;
    install_jobreportlinks();
}

void TlvMain::checkpreviousinstance() {
    if (!previousinstancerunning()) {
        const std::string problem = instance_lock_problem();
        if (!problem.empty()) std::fprintf(stderr, "talvern: %s; a second copy is not kept out\n", problem.c_str());
        return;
    }
    msgbox("Talvern Is Already Running\r\n\r\nAnother copy of Talvern is open for this user on this computer (" +
               utf8_to_ansi(instance_lock_holder()) + "). Go on in that copy, or end it first.\r\n\r\nPress Enter to end this one.",
           vbCritical, "Talvern Startup");
    unloadallandend();
}

void TlvMain::setcustomerswitches() {
    int lastline = 0;
    step([&] { fgetparmsos(lastline); });
    step([] { app.custswitch03 = iscustomermoltaro(); });
    if (cfg.sitecode101 || cfg.sitecode102) {
        app.parmsossizemode = true;
        cfg.parmline309 = true;
    }
    step(runcustomerchecks);
    if (app.custswitch25) step(applyparms);
    if (!app.parmsossizemode) barcodestdformat = true;
}

void TlvMain::loadmaterialsandtables() {
    step(fgetahmaterials);
    step(loadsizetable);
    step(loadsharedtables);
}

void TlvMain::getparmsafterlogin() {
    step(getparms);
    setcustomerswitches();
    loadmaterialsandtables();
    if (!app.programended) accountingforsession();
}

void TlvMain::accountingforsession() {
    if (cfg.qbenabled && cfg.qbaskatstart)
        app.qbactive = msgbox("Quickbooks Interface:\r\n\r\nUtilize the Quickbooks interface for this Talvern session",
                              vbYesNo, "Quickbooks Interface") == vbYes;
    else if (cfg.qbenabled)
        app.qbactive = true;
    step([] { menulinks().resetqbcustomers(); });
    if (app.qbactive || !isblank(cfg.qbcompanyfile)) step([] { menulinks().contractorlistinit(); });
    if (!cfg.parmline434 && app.qbactive) step([] { menulinks().qbiitemsquery(); });
}

void TlvMain::sizeandlogo() {
    setGeometry(screenrect());
    step(showlogo);
}

void TlvMain::focuslastbutton(std::int16_t index) {
    static constexpr std::array<const char*, 11> byindex = {
        "cmdBarlisting", "cmdTaggingdirect", "cmdPlendrix", "cmdDetailing", "cmdEstimating", "cmdOptimumshearing",
        "cmdShipper",    "cmdSetup",         "cmdManual",   nullptr,        "cmdTALVERNEDB"};
    if (index < 0 || index >= static_cast<int>(byindex.size()) || !byindex[index]) return;
    if (QPushButton* b = button(byindex[index])) b->setFocus();
}

void TlvMain::restrictbuttons() {
    auto disable = [this](const char* name) {
        if (QPushButton* b = button(name)) b->setEnabled(false);
    };
    if (cfg.readonlymode)
        for (const char* name : {"cmdTaggingdirect", "cmdDetailing", "cmdEstimating", "cmdOptimumshearing",
                                 "cmdShipper", "cmdKurvata", "cmdSetup", "cmdPlendrix"})
            disable(name);
    if (EDBinuse() && !userrights.ALLOWSETUPPREF) {
        disable("cmdTaggingdirect");
        disable("cmdSetup");
    }
    if (EDBinuse() && !userrights.ALLOWPRINTINGTAGS) disable("cmdTaggingdirect");
}

void TlvMain::Form_Load() {
    if (QLineEdit* pw = textbox("txtPassword")) pw->hide();

    // The SQL store's marker: the preferences are read after the SQL login. Without the SQL
    // back end the marker is not taken: the program says so once and runs on its files.
    const bool sqlmarker = fileexists("c:\\talvern\\system\\EDBusing");
    if (sqlmarker && !sqlstoreavailable()) saysqlstorenotavailable();
    if (sqlmarker && sqlstoreavailable()) {
        cfg.sqlstore = true;
        cfg.sqlonetimecreate = false;
        cfg.systemdrive = "C:";
        cfg.systemfolder = cfg.systemdrive + "\\TALVERN\\SYSTEM\\";
    } else {
        step(getparms);
    }
    if (app.programended) return;
    saydatadrivereadonly();

    if (!cfg.multiplesessions) checkpreviousinstance();
    if (app.programended) return;

    setcustomerswitches();
    step(removeleftovertemporaries);
    step(fgetahmaterials);
    step(loadsizetable);
    if (app.programended) return;

    // With the SQL store the preferences that switch the accounting interface on are read
    // after the login: it is asked about then.
    if (!EDBinuse()) accountingforsession();

    sizeandlogo();
    step(loadsharedtables);
    if (app.programended) return;

    // The menu sized to its controls: as wide as the BARLISTING button with its left margin
    // on both sides, 1.09 times as high as the date label's top; centred by its frame.
    const QPushButton* first = button("cmdBarlisting");
    const QLabel* date = label("Label1");
    setFixedSize(2 * first->x() + first->width(), static_cast<int>(1.09 * date->y()));
    place_frame_centred();

    std::int16_t lastindex = 0;
    lastcommandget(lastindex);
    // Esc presses nothing here: one Esc too many on the way back from a screen would end the
    // program. EXIT, its Alt letter and the close box end it.
    set_escape_ignored();
    show();
    raise();
    activateWindow();
    shownonce = true;

    startuplogin();
    if (app.programended) return;

    focuslastbutton(lastindex);
    setmenubuttons(false);
    restrictbuttons();
    step(showupgradenotices);
}

} // namespace tlv
