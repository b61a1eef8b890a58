// Installing the block-operation dialog where the other screens call it.
#include "blockops/blockopsinstall.h"

#include "common/formshow.h"
#include "jobs/joblinks.h"

namespace tlv {

void install_blockops(std::function<void()> browse) {
    install_jobscreen_workers();
    blockopsworkers().browse = std::move(browse);
    joblinks().customdialog = [](std::int16_t function) { showcustomdialog1(function); };
    formshowtargets().showcustomdialog = [](std::int16_t function) { showcustomdialog1(function); };
}

} // namespace tlv
