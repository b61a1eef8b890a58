// Talvern: the program's entry point. Maps the drives, shows the master menu and runs the
// event loop until the last window closes.
#include "app/tlvmain.h"
#include "platform/drives.h"
#include "printing/frmzzdisplaybox.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    tlv::load_drive_map();
    tlv::install_frmZZDisplaybox();
    tlv::TlvMain menu;
    menu.show();
    return qapp.exec();
}
