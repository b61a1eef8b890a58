// Test helpers for the bar-line rules: a bar line from a few fields, a custom shape, and a
// data drive whose error sound is recorded.
#pragma once

#include "core/settings.h"
#include "bending/dims_fixture.h"
#include "records/barline.h"
#include "store/shapetable.h"
#include "support/recording_sound.h"
#include "support/temp_drive.h"

#include <string_view>

namespace tlv::test {

// A line of `qty` bars of that size-grade and bend type, its dimensions as dims_of reads
// them ("A24 G26").
inline barline bar(std::string_view szgr, std::int32_t qty, std::string_view typ = "", std::string_view dims = "") {
    barline b{};
    b.szgr = szgr;
    b.qty = qty;
    b.typ = typ;
    b.dim = dims_of(dims);
    return b;
}

// Adds a custom shape with its flag and letters.
inline shaperec& add_shape(std::string_view type, std::string_view flag = "", std::string_view letters = "") {
    if (shapetable.empty()) shapetable.resize(1);
    shaperec s{};
    s.shapetype = type;
    s.shapeflag = flag;
    s.shapex12 = letters;
    shapetable.push_back(s);
    return shapetable.back();
}

// A data drive C: with an error sound file, and the sounds played.
struct sound_drive {
    temp_drive drive{"C"};
    recording_sound sound;
    sound_drive() {
        drive.write_file("C:\\err.wav", "RIFF");
        cfg.errorsoundfile = "C:\\ERR.WAV";
    }
    int errorsounds() const { return static_cast<int>(sound.played.size()); }
};

} // namespace tlv::test
