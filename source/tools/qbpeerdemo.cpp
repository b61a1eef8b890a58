// Talvern with the loopback QuickBooks peer of the tests installed as QuickBooks: the whole
// program, whose start-up reads its customers and group items from the peer's small tables.
// For trying the accounting interface on a machine without QuickBooks. At the end it names on
// standard error every request the peer found wrong.
#include "app/defaultinstall.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "core/settings.h"
#include "app/startup.h"
#include "app/tlvmain.h"
#include "core/state.h"
#include "platform/drives.h"
#include "platform/memory.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/shipperfile.h"
#include "support/qb_peer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace qbpeerdemo {

// With TALVERN_QBDEMO_SEED set: the interface switched on (invoice mode 3, a sales order)
// and, when the drive has none, job J1 with release R1 of two bars and shipper 1001 of it,
// so the invoice can be printed and handed over from the shipment screen.
void seed() {
    if (!std::getenv("TALVERN_QBDEMO_SEED")) return;
    tlv::getparms();
    tlv::parmslines.setvalue(416, "Y");
    tlv::parmslines.setvalue(417, "N");
    tlv::parmslines.setvalue(418, "3");
    tlv::putparms();
    if (tlv::fileexists(tlv::cfg.datadrive + "\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1001")) return;
    std::vector<tlv::jobline> master(2);
    master[1].Jobnumber = "J1";
    master[1].Jobname = "TOWER & PLAZA";
    master[1].customer = "ACME CONCRETE";
    master[1].szish = "I";
    tlv::fputahjoblst(master);
    std::vector<tlv::barline> lines(3);
    lines[1].szgr = "#5";
    lines[1].qty = 12;
    lines[1].taglen = 1920;
    lines[2].szgr = "#4";
    lines[2].typ = "T1";
    lines[2].qty = 40;
    lines[2].taglen = 400;
    lines[2].dim[2] = 48;
    lines[2].dim[3] = 24;
    tlv::curjobline = master[1];
    tlv::currelline = tlv::relline{};
    tlv::currelline.Releasenumber = "R1";
    tlv::fputahbarlstwithheader(tlv::barlistfilepath("R1"), lines);
    tlv::shiprec rec{};
    rec.shipperno = "1001";
    rec.jobno = "J1";
    rec.jobname = "TOWER & PLAZA";
    rec.customer = "ACME CONCRETE";
    rec.shiprels(1, 1) = "R1";
    tlv::fputshiprec("1001", rec);
}

} // namespace qbpeerdemo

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
    qbpeerdemo::seed();
    int rc = 0;
    {
        tlv::TlvMain menu;
        menu.Form_Load();
        if (!tlv::app.programended) rc = qapp.exec();
    }
    for (const std::string& v : peer.violations) std::fprintf(stderr, "qbpeer: %s\n", v.c_str());
    return rc;
}
