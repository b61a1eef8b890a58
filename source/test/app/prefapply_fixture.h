// Shared set-up of the preference applier tests: temporary drives C: and S:, links whose
// answers a test sets, and short helpers to fill lines and apply them.
#pragma once

#include "app/prefapply.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/number.h"
#include "store/parmslines.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// Links with settable answers; the browse answers folders from a queue ("" when empty)
// and records what it was asked.
struct test_links : prefapply_links {
    struct browse_call {
        std::string caption, pattern, drive, folder;
    };
    bool sqlinuse = false;
    bool sqlavailable = true; // as if the SQL back end were there
    bool readonlyright = false;
    std::string user;
    bool trackeroff = false;
    bool switch25 = false;
    std::deque<std::string> folders;
    std::vector<browse_call> browses;

    std::string browse_for_folder(std::string_view caption, std::string_view pattern,
                                  std::string_view drive, std::string_view folder) override {
        browses.push_back(
            {std::string(caption), std::string(pattern), std::string(drive), std::string(folder)});
        if (folders.empty()) return "";
        std::string f = folders.front();
        folders.pop_front();
        return f;
    }
    bool edbinuse() override { return sqlinuse; }
    bool sqlstoreavailable() override { return sqlavailable; }
    bool userhasprivilege(std::string_view right) override {
        return readonlyright && right == "ALLOWREADONLY";
    }
    std::string username() override { return user; }
    bool jobtrackeroff() override { return trackeroff; }
    bool custswitch25() override { return switch25; }
};

class prefapply_test : public ::testing::Test {
  protected:
    prefapply_test() { install_prefapply_links(&links); }
    ~prefapply_test() override { install_prefapply_links(nullptr); }

    static void line(int n, std::string_view value) { parmslines.setvalue(n, value); }
    // Applies the lines; true when a line was rewritten.
    static bool apply() {
        bool changed = false;
        applyparmslines(changed);
        return changed;
    }
    // The value of a line with its trailing blanks dropped.
    static std::string valueof(int n) {
        std::string v = parmslines.value(n);
        v.erase(v.find_last_not_of(' ') + 1);
        return v;
    }

    temp_drive drives{"CS"};
    test_links links;
};

// The text form of a setting, for tables of cases.
inline std::string shown(bool b) {
    return b ? "true" : "false";
}
inline std::string shown(int16_t n) {
    return std::to_string(n);
}
inline std::string shown(int32_t n) {
    return std::to_string(n);
}
inline std::string shown(double x) {
    return numtext(x);
}
inline std::string shown(float x) {
    return numtext(x);
}
inline std::string shown(const std::string& s) {
    return s;
}

template <class T> std::function<std::string()> of(T settings::*m) {
    return [m] { return shown(cfg.*m); };
}

} // namespace tlv
