// Talvern: the program's entry point. Maps the drives, puts the program's links in place, lays
// down the default installation on a first start, runs the master menu's load (the whole
// start-up) and then the event loop until the menu (or the system's end) ends the program.
#include "app/defaultinstall.h"
#include "app/startup.h"
#include "app/tlvmain.h"
#include "core/state.h"
#include "platform/crashlog.h"
#include "platform/drives.h"
#include "platform/memory.h"
#include "platform/sessionend.h"

#include <QApplication>

int main(int argc, char** argv) {
    // A fault that ends the program leaves its cause and call stack in the crash log.
    tlv::install_crash_log(tlv::crash_log_file());
    tlv::keep_freed_memory();
    QApplication qapp(argc, argv);
    // The program ends through the master menu's exit, never because a window closed.
    qapp.setQuitOnLastWindowClosed(false);
    // The desktop's end of session and the signals that ask the program to end save what the
    // screens hold and end it as the system asks (no question).
    tlv::install_session_end(tlv::systemend);
    tlv::load_drive_map();
    tlv::install_program_links();
    tlv::firststartinstall();
    tlv::TlvMain menu;
    menu.Form_Load();
    if (tlv::app.programended) return 0;
    return qapp.exec();
}
