// The File Scan and the recompute on the bar-list screen.
#include "barlistscreen/linefilescan.h"

#include "barlist/filescan.h"
#include "barlistscreen/frmbarlst.h"

#include <QVariant>

namespace tlv {

namespace {

// The answer that silences "Bent Line with No Mark!!" lives with the window.
constexpr const char* nomarkproperty = "ignorebentnomark";

} // namespace

void filescanonscreen(frmBarlst& f, bool suspendoffer, bool& cancelled) {
    bool ignore = f.property(nomarkproperty).toBool();
    cancelled = false;
    errorandadjustmentscan(f.barlines, cancelled, suspendoffer, ignore);
    f.setProperty(nomarkproperty, ignore);
    f.showbarlinepage(f.top());
}

std::string recomputebentlinesonscreen(frmBarlst& f, std::int32_t& bent, std::int32_t& entered) {
    std::string stopped = massageallbentlines(f.barlines, bent, entered);
    f.showbarlinepage(f.top());
    return stopped;
}

} // namespace tlv
