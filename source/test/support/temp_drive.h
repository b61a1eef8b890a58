// A temporary data drive for a test: maps drive letters to fresh folders, optionally filled
// with the default installation (share/install/), and puts the previous drive map back and
// removes the folders when it goes out of scope.
#pragma once

#include "support/early_end.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

class temp_drive {
public:
    enum class fill { empty, install };

    // Maps each letter of `letters` to its own new empty folder; with fill::install drive C:
    // receives a copy of share/install/ (when that folder exists) and the folders of the tree
    // that a first start makes.
    explicit temp_drive(std::string_view letters = "C", fill how = fill::empty);
    ~temp_drive();
    temp_drive(const temp_drive&) = delete;
    temp_drive& operator=(const temp_drive&) = delete;

    // The native folder behind a letter of this drive set.
    std::filesystem::path folder(char letter = 'C') const;
    // The native path of a Windows path (resolve_path); fails the test when it does not resolve.
    std::filesystem::path path(std::string_view winpath) const;
    // Writes bytes to a file at a Windows path, creating its folders. Fails the test on error.
    void write_file(std::string_view winpath, std::string_view bytes) const;
    // The bytes of a file at a Windows path; "" when it cannot be read.
    std::string read_file(std::string_view winpath) const;
    bool exists(std::string_view winpath) const;

private:
    std::filesystem::path root_;
    std::filesystem::path saved_[26];
    // Removes the folders should the test end early.
    std::optional<early_end_step> early_;
};

} // namespace tlv
