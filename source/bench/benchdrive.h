// A data drive of flat files on a fresh temporary folder for the benchmarks, with a clock whose every round
// of events moves a second on, so the data store's fixed pauses end at once and the figures
// show the file work. The folder is removed when the drive goes.
#pragma once

#include "core/settings.h"
#include "platform/clock.h"
#include "platform/drives.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tlvbench {

class skipping_clock : public tlv::clock_source {
  public:
    double now() override { return seconds_; }
    void process_events() override { seconds_ += 1.0; }

  private:
    double seconds_ = 0;
};

struct temp_data_drive {
    std::filesystem::path root;
    skipping_clock clock;

    // Drive `letter` with the given folders (relative, '/'-separated) made under its root.
    temp_data_drive(char letter, std::string_view prefix, std::initializer_list<const char*> folders) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        for (const char* f : folders) fs::create_directories(root / f);
        tlv::set_drive(letter, root);
        tlv::cfg.datadrive = std::string(1, letter) + ":";
        tlv::cfg.sqlstore = false; // flat files, whatever a benchmark before set

        tlv::install_clock(&clock);
    }
    ~temp_data_drive() {
        tlv::install_clock(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    temp_data_drive(const temp_data_drive&) = delete;
    temp_data_drive& operator=(const temp_data_drive&) = delete;
};

} // namespace tlvbench
