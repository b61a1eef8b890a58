// Sounds: a wave file played without waiting, and the system beep. Tests install a recorder.
#pragma once

#include <filesystem>

namespace tlv {

class sound_player {
public:
    virtual ~sound_player() = default;
    // Starts playing a wave file (a native path) and returns at once. The real player hands the
    // file to `aplay` when that program is installed and is silent otherwise; nothing is
    // reported either way.
    virtual void play_wave(const std::filesystem::path& file) = 0;
    // The desktop's simple beep (nothing without a Qt application).
    virtual void beep() = 0;
};

sound_player& sounds();
// nullptr puts the real player back. Not owned.
void install_sound_player(sound_player* p);

} // namespace tlv
