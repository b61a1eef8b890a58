#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/barlstlinks.h"
#include "core/state.h"
namespace tlv {
void frmBarlst::zacadexport(std::string& activatethisafter) {
    activatethisafter.clear();
    barlstnotavailable("The CAD callout export");
}
void frmBarlst::zgrid_RightClick(int column, int) {
    if (column == 23 && (app.detailingmode || app.estimatingmode)) Findtextinnoteorcommentmaybereplace();
}
}
