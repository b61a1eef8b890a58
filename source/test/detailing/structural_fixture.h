// Test helpers of the structural shortcuts: a data drive C: whose error sound is recorded,
// and a bar line of a size-grade.
#pragma once

#include "core/settings.h"
#include "records/barline.h"
#include "support/recording_sound.h"
#include "support/temp_drive.h"

#include <cstdint>
#include <string_view>

namespace tlv::test {

struct structural_sounds {
    temp_drive drive{"C"};
    recording_sound sound;
    structural_sounds() {
        drive.write_file("C:\\err.wav", "RIFF");
        cfg.errorsoundfile = "C:\\ERR.WAV";
    }
    int errorsounds() const { return static_cast<int>(sound.played.size()); }
};

inline barline sizedbarline(std::string_view szgr, std::int32_t qty) {
    barline b{};
    b.szgr = szgr;
    b.qty = qty;
    return b;
}

} // namespace tlv::test
