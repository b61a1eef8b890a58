// A port table of a test's own: a fresh folder holding ports.txt (set as the table while the
// object lives) and whatever the test routes its ports to. The previous table is put back and
// the folder removed at the end.
#pragma once

#include "platform/printerport.h"
#include "support/early_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace tlv {

class temp_ports {
public:
    temp_ports() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("talvern-ports-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        early_.emplace([dir = dir_] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        set_port_table_file(dir_ / "ports.txt");
        set_table("");
    }
    ~temp_ports() {
        set_port_table_file({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    temp_ports(const temp_ports&) = delete;
    temp_ports& operator=(const temp_ports&) = delete;

    const std::filesystem::path& folder() const { return dir_; }
    void set_table(std::string_view text) const { std::ofstream(dir_ / "ports.txt", std::ios::binary) << text; }
    // The table routes `port` to a file of this folder; its path.
    std::filesystem::path route_to_file(std::string_view port, std::string_view name = "labels.out") const {
        const std::filesystem::path p = dir_ / std::string(name);
        set_table(std::string(port) + " file " + p.string() + "\n");
        return p;
    }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path dir_;
    // Removes the folder should the test end early.
    std::optional<early_end_step> early_;
};

} // namespace tlv
