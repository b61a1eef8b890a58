// A data drive of flat files on a fresh temporary folder for the benchmarks, with a clock whose every round
// of events moves a second on, so the data store's fixed pauses end at once and the figures
// show the file work. The folder is removed when the drive goes.
#pragma once

#include "core/settings.h"
#include "core/state.h"
#include "platform/clock.h"
#include "platform/drives.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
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
        letter_ = letter;
        use();
    }
    char letter() const { return letter_; }
    // Maps the drive, makes it the data drive of flat files and installs its clock again (see
    // drive_in_use).
    void use() {
        tlv::set_drive(letter_, root);
        tlv::cfg.datadrive = std::string(1, letter_) + ":";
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

  private:
    char letter_ = 'C';
};

// A kept drive in use for one benchmark, whatever ran before it in any order: the settings and
// the program's state as a first start has them, the drive mapped and its clock installed; at
// the end the settings, the program's state and the letter's mapping are put back as they
// were, for the benchmarks that set theirs up once. (The clock stays: every kept drive's clock
// skips the same way.)
class drive_in_use {
  public:
    // `kept` gives the drive of `letter`, made at its first call (which is why the state is
    // taken before it is called).
    drive_in_use(char letter, temp_data_drive& (*kept)())
        : settings_(tlv::cfg), app_(tlv::app), letter_(letter), folder_(tlv::drive_folder(letter)) {
        temp_data_drive& d = kept();
        tlv::reset_settings();
        tlv::app = tlv::appstate{};
        d.use();
    }
    ~drive_in_use() {
        tlv::cfg = settings_;
        tlv::app = app_;
        if (folder_) tlv::set_drive(letter_, *folder_);
        else tlv::remove_drive(letter_);
    }
    drive_in_use(const drive_in_use&) = delete;
    drive_in_use& operator=(const drive_in_use&) = delete;

  private:
    tlv::settings settings_;
    tlv::appstate app_;
    char letter_;
    std::optional<std::filesystem::path> folder_;
};

} // namespace tlvbench
