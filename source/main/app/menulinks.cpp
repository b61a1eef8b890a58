// The standard links to the neighbours that are not built yet.
#include "app/menulinks.h"

#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/launch.h"

namespace tlv {

namespace {
menu_links standard;
menu_links* installed = nullptr;
} // namespace

void notavailable(std::string_view what) {
    msgbox(std::string(what) + " is not available in this version of Talvern yet.", vbInformation, "Talvern");
}

bool menu_links::showjobmaster() {
    notavailable("The Jobmaster screen");
    return false;
}
bool menu_links::showshipment() {
    notavailable("The Invoice and Shipping screen");
    return false;
}
bool menu_links::showsetupmenu() {
    notavailable("The Setup menu");
    return false;
}
bool menu_links::printtagrun() {
    notavailable("Tag printing");
    return false;
}
bool menu_links::EDBcreatedatabase() {
    notavailable("The SQL database creation");
    return false;
}
bool menu_links::jtminitialize() {
    notavailable("The Rez Izadeda initialization");
    return false;
}
bool menu_links::showtextviewer(std::string_view, std::string_view) {
    notavailable("The text viewer");
    return false;
}
bool menu_links::printtextreport(std::string_view, std::string_view) {
    notavailable("Printing");
    return false;
}

bool menu_links::EDBusernameisvalid(std::string_view, std::string& storedhash) {
    storedhash.clear();
    return false;
}
void menu_links::EDBusernamelogin(bool, std::string_view, bool& done) { done = false; }
void menu_links::EDBgetprivileges(std::string_view) {}
bool menu_links::openpdffile(std::string_view path, std::string_view) {
    const native_path p = resolve_path(path);
    return p.ok && launch().open_document(p.path);
}

void menu_links::resetqbcustomers() {}
void menu_links::contractorlistinit() {}
void menu_links::qbiitemsquery() {}
void menu_links::EndSessionCloseConnection() {}
void menu_links::QBISetQBSessionManagertoNothing() {}

void menu_links::jtmlogin() {}
void menu_links::jtmperiodicsync() {}

menu_links& menulinks() { return installed ? *installed : standard; }

void install_menu_links(menu_links* links) { installed = links; }

} // namespace tlv
