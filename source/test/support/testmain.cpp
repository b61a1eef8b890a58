// Test entry point: a QApplication on the offscreen platform, and fresh program state
// before every test.
#include "app/state.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class reset_state_listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { tlv::reset_all_state(); }
};
} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qapp(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new reset_state_listener);
    return RUN_ALL_TESTS();
}
