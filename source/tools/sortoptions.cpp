// Shows the sort options dialog on its own, for trying it out before the bar-list screen that
// calls it exists: talvern_sortoptions. The options file is that of the system folder on drive
// C: as mapped for the user. The options are printed when the dialog closes.
#include "barlist/sortaccumulate.h"
#include "platform/drives.h"
#include "setup/frmsortoptions.h"
#include "store/smallsettings.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    using namespace tlv;
    load_drive_map();
    show_frmSortoptions();
    const sortoptions& o = sortopts;
    const bool flags[] = {o.sortbysize,   o.sortopt2,        o.dotsort,     o.sortopt4,     o.sortbysizestrfirst, o.sortopt6,
                          o.sortopt7,     o.sortmarkedfirst, o.sortepfirst, o.sortbycutlen, o.sortmeshaccfirst};
    for (bool f : flags) std::printf("%s", f ? "T" : "F");
    std::printf("\nsortnot=%d sortcancelled=%d\n", sortscreen.sortnot ? 1 : 0, sortscreen.sortcancelled ? 1 : 0);
    return 0;
}
