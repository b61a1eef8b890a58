// The standard links to the neighbours: the screens and stores that exist, and a message for
// those not built yet.
#include "app/menulinks.h"

#include "app/frmsetup.h"
#include "core/printstate.h"
#include "core/state.h"
#include "jobs/frmjobmaster.h"
#include "jobtracker/jtmclient.h"
#include "jobtracker/jtmsync.h"
#include "pictures/frmzzprintbendtypes.h"
#include "platform/dialogs.h"
#include "printing/frmviewfile.h"
#include "printing/printscreen.h"
#include "printing/printtext.h"
#include "quickbooks/qbitems.h"
#include "quickbooks/qbsession.h"
#include "jobs/contractors.h"
#include "setup/frmbenddeduct.h"
#include "setup/frmbundling.h"
#include "setup/frmcompanypick.h"
#include "setup/frmgetmacros.h"
#include "setup/frmmaterial.h"
#include "setup/frmstocklap.h"
#include "setup/frmunitpric.h"
#include "store/pdfdocuments.h"
#include "store/sqltwin.h"
#include "shipping/zzzship.h"
#include "sql/edbcreate.h"
#include "sql/edbusers.h"
#include "sql/zedbfrmuseraccountsetup.h"
#include "tags/tagrun.h"

namespace tlv {

namespace {
menu_links standard;
menu_links* installed = nullptr;
} // namespace

void notavailable(std::string_view what) {
    msgbox(std::string(what) + " is not available in this version of Talvern yet.", vbInformation, "Talvern");
}

bool menu_links::showjobmaster() {
    show_frmJobmaster();
    return true;
}
bool menu_links::showshipment() {
    show_zzzship();
    return true;
}
bool menu_links::showsetupmenu() {
    show_frmSetup();
    return true;
}
bool menu_links::printtagrun() {
    tlv::printtagrun(true, "");
    return true;
}
bool menu_links::EDBcreatedatabase() {
    tlv::EDBcreatedatabase();
    return true;
}
bool menu_links::jtminitialize() {
    std::int32_t stopcode = 0;
    tlv::jtminitialize(stopcode, false);
    return stopcode == 0;
}
bool menu_links::showtextviewer(std::string_view caption, std::string_view text) {
    tlv::showtextviewer(caption, text);
    return true;
}
bool menu_links::printtextreport(bool ruleeveryline, bool drawrules, std::int16_t firstrulerow,
                                 std::string_view path, std::string_view title, std::int16_t pagelimit) {
    tlv::printtextreport(ruleeveryline, drawrules, firstrulerow, path, title, pagelimit);
    return !printcancelled;
}
bool menu_links::printclipboardpicture() {
    tlv::printclipboardpicture();
    return true;
}

bool menu_links::showmaterials() {
    show_frmMaterial();
    return true;
}
bool menu_links::showbundling() {
    show_frmBundling();
    return true;
}
bool menu_links::showbenddeducts() {
    show_frmBenddeduct();
    return true;
}
bool menu_links::showcompanypick() {
    show_frmCompanypick();
    return true;
}
bool menu_links::showstocklap() {
    show_frmStocklap();
    return true;
}
bool menu_links::showbendtypesprint() {
    show_frmZZprintbendtypes();
    return true;
}
bool menu_links::showunitpricing() {
    show_frmUnitPric();
    return true;
}
bool menu_links::showmacros() {
    show_frmGetmacros();
    return true;
}
bool menu_links::showuseraccountsetup() {
    // The accounts are the administrator's, and only in SQL mode.
    if (!EDBinuse() || !app.adminuser) return false;
    show_zEDBfrmuseraccountsetup();
    return true;
}

bool menu_links::EDBusernameisvalid(std::string_view user, std::string& storedhash) {
    return tlv::EDBusernameisvalid(user, storedhash);
}
void menu_links::EDBusernamelogin(bool login, std::string_view user, bool& done) {
    tlv::EDBusernamelogin(login, user, done);
}
void menu_links::EDBgetprivileges(std::string_view user) { tlv::EDBgetprivileges(user); }
bool menu_links::openpdffile(std::string_view path, std::string_view title, std::string_view whereelse) {
    return tlv::openpdffile(path, title, whereelse);
}

void menu_links::resetqbcustomers() { resetqbgroupitems(); }
void menu_links::contractorlistinit() { tlv::contractorlistinit(); }
void menu_links::qbiitemsquery() { tlv::qbiitemsquery(); }
void menu_links::EndSessionCloseConnection() { tlv::EndSessionCloseConnection(); }
void menu_links::QBISetQBSessionManagertoNothing() { tlv::QBISetQBSessionManagertoNothing(); }

void menu_links::jtmlogin() {
    tlv::jtmlogin();
    // The jobs left pending by an earlier session go once the service has let this one in.
    tlv::jtmsendpending();
}
void menu_links::jtmperiodicsync() { tlv::jtmperiodicsync(); }

menu_links& menulinks() { return installed ? *installed : standard; }

void install_menu_links(menu_links* links) { installed = links; }

} // namespace tlv
