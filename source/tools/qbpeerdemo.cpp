// Talvern with the loopback QuickBooks peer of the tests installed as QuickBooks: the whole
// program, whose start-up reads its customers and group items from the peer's small tables.
// For trying the accounting interface on a machine without QuickBooks. At the end it names on
// standard error every request the peer found wrong.
#include "app/defaultinstall.h"
#include "app/startup.h"
#include "app/tlvmain.h"
#include "core/state.h"
#include "platform/drives.h"
#include "platform/memory.h"
#include "support/qb_peer.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    tlv::keep_freed_memory();
    QApplication qapp(argc, argv);
    qapp.setQuitOnLastWindowClosed(false);
    tlv::qb_peer peer;
    peer.customers = {"ACME CONCRETE", "ACME CONCRETE:Tower 2", "ACME CONCRETE:Tower 3", "BAYSIDE BUILDERS",
                      "BRIDGEWORKS INC", "CASCADE FORMING", "DELTA CIVIL"};
    peer.items = {{"ItemInventoryRet", "#4 Rebar"}, {"ItemGroupRet", "Footing Kit"}};
    tlv::load_drive_map();
    tlv::install_program_links();
    tlv::firststartinstall();
    int rc = 0;
    {
        tlv::TlvMain menu;
        menu.Form_Load();
        if (!tlv::app.programended) rc = qapp.exec();
    }
    for (const std::string& v : peer.violations) std::fprintf(stderr, "qbpeer: %s\n", v.c_str());
    return rc;
}
