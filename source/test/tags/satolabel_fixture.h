// A label-printer run for layout tests: the label port routed to a file of a temporary port
// table, the fraction texts of the label printer set, and helpers to read what the layouts
// wrote ('~' in an expected text stands for ESC).
#pragma once

#include "core/settings.h"
#include "core/state.h"
#include "support/temp_ports.h"
#include "tags/labeltags.h"
#include "tags/satocommands.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tlv {

inline std::string esc(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '~') c = '\x1B';
    return s;
}

// One field as the label printer gets it: "~Hhhhh" (unless hhhh is empty) "~Vvvvv", attributes
// and data.
inline std::string satofieldtext(std::string_view h, std::string_view v, std::string_view attrs, std::string_view data) {
    std::string s;
    if (!h.empty()) s += "~H" + std::string(h);
    s += "~V" + std::string(v) + std::string(attrs) + std::string(data);
    return esc(s);
}

inline constexpr std::string_view normal = "~PR~L0101~WB1", small = "~PS~L0102~XS", big = "~PS~L0203~XB1",
                                  narrow = "~PS~L0102~XB1", medium = "~PS~L0202~XB1", huge = "~PS~L0404~P06~XB1";

struct SatoLabelRun : ::testing::Test {
    temp_ports ports;
    std::filesystem::path out = ports.route_to_file("LPT1:");
    tagfieldarray f = newtagfields();
    tagbendset bend{};

    void SetUp() override {
        reset_all_state();
        std::string error;
        ASSERT_TRUE(openlabelport("LPT1:", error)) << error;
        cfg.labelstring1alt = "\xBD";
        cfg.labelstring2alt = "\xBC";
        cfg.labelstring3alt = "\xBE";
    }
    void TearDown() override {
        std::string error;
        closelabelport(error);
    }
    // Everything written, the port closed (ending an open label).
    std::string written() {
        std::string error;
        EXPECT_TRUE(closelabelport(error)) << error;
        return temp_ports::read(out);
    }
    static bool holds(const std::string& all, const std::string& part) { return all.find(part) != std::string::npos; }
};

} // namespace tlv
