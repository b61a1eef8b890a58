// Installing the block-operation dialog where the other screens call it.
#include "blockops/blockopsinstall.h"

#include "blockops/convertlist.h"
#include "blockops/insertfile.h"
#include "blockops/insertlist.h"
#include "blockops/takeoff.h"
#include "common/formshow.h"
#include "jobs/joblinks.h"

namespace tlv {

// Fills the slots of blockopsworkers() with lambdas that hand the dialog's choices on to the
// insert, takeoff and convert commands, once the jobs-screen workers are installed. The jobs
// screen and the general dialog call then both lead to showcustomdialog1 with the caller's
// function number. It has to run before a screen relies on these slots.
void install_blockops(std::function<void()> browse) {
    install_jobscreen_workers();
    blockops_workers& w = blockopsworkers();
    w.browse = std::move(browse);
    w.insertfileatlinex = [](frmBarlst& f, const std::string& zfile, std::int16_t at, std::int16_t from,
                             std::int16_t thru, bool erase, bool clearf) {
        insertfileatlinex(f, zfile, at, from, thru, erase, clearf);
    };
    // The slot has no parameter for the last argument of insertfileatlinexold, so a call through
    // it passes false.
    w.insertfileatlinexold = [](frmBarlst& f, const std::string& zfile, std::int16_t at) {
        insertfileatlinexold(f, zfile, at, false);
    };
    w.detailingselectivetakeoff = [](frmBarlst& f, const std::string& bar, const std::string& det,
                                     const std::string& index, bool replace) {
        detailingselectivetakeoff(f, bar, det, index, replace);
    };
    w.insertconverteddetailingfiletoorfromestimate = [](frmBarlst& f, const std::string& zfile, std::int16_t at,
                                                        std::int16_t from, std::int16_t thru, bool bendinnote,
                                                        bool toest) {
        insertconverteddetailingfiletoorfromestimate(f, zfile, at, from, thru, bendinnote, toest);
    };
    // Two slots, one target: a change to how the dialog opens must be made in both.
    joblinks().customdialog = [](std::int16_t function) { showcustomdialog1(function); };
    formshowtargets().showcustomdialog = [](std::int16_t function) { showcustomdialog1(function); };
}

} // namespace tlv
