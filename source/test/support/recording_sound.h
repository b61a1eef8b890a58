// A sound player for tests: records the wave files played and counts the beeps, playing
// nothing. Installs itself while it lives.
#pragma once

#include "platform/sound.h"

#include <filesystem>
#include <vector>

namespace tlv {

class recording_sound : public sound_player {
public:
    recording_sound() : previous_(&sounds()) { install_sound_player(this); }
    ~recording_sound() override { install_sound_player(previous_); }
    recording_sound(const recording_sound&) = delete;
    recording_sound& operator=(const recording_sound&) = delete;

    void play_wave(const std::filesystem::path& file) override { played.push_back(file); }
    void beep() override { ++beeps; }

    std::vector<std::filesystem::path> played; // in order
    int beeps = 0;

private:
    sound_player* previous_;
};

} // namespace tlv
