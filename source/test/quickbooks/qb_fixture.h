// Shared set-up of the accounting interface tests: the loopback peer installed as QuickBooks
// and scripted dialogs. Every test fails when the interface sent the peer anything it may not.
#pragma once

#include "support/qb_peer.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {

class qb_test : public ::testing::Test {
protected:
    void TearDown() override {
        std::string all;
        for (const std::string& v : peer.violations) all += v + "\n";
        EXPECT_TRUE(peer.violations.empty()) << all;
        for (const auto& p : dialogs.shown()) {
            EXPECT_EQ(p.text.find("peer-ticket"), std::string::npos) << "a box shows the session ticket: " << p.text;
            EXPECT_EQ(p.text.find("<?xml"), std::string::npos) << "a box shows a request: " << p.text;
        }
    }
    // How many calls of the peer equal `what`.
    long count(const std::string& what) const {
        long n = 0;
        for (const std::string& c : peer.calls) n += c == what;
        return n;
    }

    qb_peer peer;
    scripted_dialogs dialogs;
};

} // namespace tlv
