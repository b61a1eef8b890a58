// A launcher for tests: records the programs started and the documents opened, starting
// nothing, and answers what the test set (success by default). Installs itself while it lives.
#pragma once

#include "platform/launch.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

class recording_launcher : public launcher {
public:
    struct started {
        std::filesystem::path program;
        std::vector<std::string> args;
    };

    recording_launcher() : previous_(&launch()) { install_launcher(this); }
    ~recording_launcher() override { install_launcher(previous_); }
    recording_launcher(const recording_launcher&) = delete;
    recording_launcher& operator=(const recording_launcher&) = delete;

    bool start(const std::filesystem::path& program, const std::vector<std::string>& args) override {
        starts.push_back({program, args});
        return succeed;
    }
    bool open_document(const std::filesystem::path& document) override {
        opened.push_back(document);
        return succeed;
    }

    std::vector<started> starts;
    std::vector<std::filesystem::path> opened;
    bool succeed = true; // the answer of start and open_document

private:
    launcher* previous_;
};

} // namespace tlv
