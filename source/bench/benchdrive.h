// A data drive on a fresh temporary folder for the benchmarks, with a clock whose every round
// of events moves a second on, so the data store's fixed pauses end at once and the figures
// show the file work. The folder is removed when the drive goes.
#pragma once

#include "core/settings.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "records/barline.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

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

// A list of n lines of #5 (element 0 unused), each with a mark of its own: every third a bent
// bar of type 2, the others straight bars of lengths from 10-0 to 18-3.
inline std::vector<tlv::barline> straightandbentlines(int n) {
    std::vector<tlv::barline> lines(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        tlv::barline& b = lines[static_cast<std::size_t>(i)];
        b.line = i;
        b.qty = 1 + i % 40;
        b.szgr = "5";
        b.mark = ("M" + std::to_string(i)).c_str();
        if (i % 3 == 0) {
            b.typ = "2";
            b.dim[1] = 48;
            b.dim[2] = 144;
            b.dim[7] = 48;
        } else {
            b.taglen = 480 + 4 * (i % 100);
        }
    }
    return lines;
}

} // namespace tlvbench
