// Sounds: a wave file played without waiting, and the system beep. Tests install a recorder.
#pragma once

#include <filesystem>

namespace tlv {

class sound_player {
public:
    virtual ~sound_player() = default;
    // Starts playing a wave file and returns at once.
    virtual void play_wave(const std::filesystem::path& file) = 0;
    virtual void beep() = 0;
};

sound_player& sounds();
// nullptr puts the real player back. Not owned.
void install_sound_player(sound_player* p);

} // namespace tlv
