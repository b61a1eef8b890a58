// Test entry point: a QApplication on the offscreen platform, fresh program state before
// every test, and stand-ins that fail the test instead of blocking on a dialog nobody expects.
#include "core/state.h"
#include "support/modal_driver.h"
#include "support/recording_launcher.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>

namespace {
// The offscreen platform warns of every window feature it lacks; that says nothing about a test.
QtMessageHandler standard_handler = nullptr;
void quiet_offscreen_noise(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (msg.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standard_handler) standard_handler(type, ctx, msg);
}

class reset_state_listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { tlv::reset_all_state(); }
};
} // namespace

int main(int argc, char** argv) {
    // The whole-page images of the symbol checks (tens of megabytes each) come from the heap and
    // stay there between pages, not mapped, faulted in and unmapped again for every page.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 256 << 20);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    standard_handler = qInstallMessageHandler(quiet_offscreen_noise);
    QApplication qapp(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new reset_state_listener);
    // A test that shows a prompt or a modal form without a script of its own fails here,
    // naming it; no test plays a sound or starts a program for real.
    tlv::scripted_dialogs no_prompts_expected;
    tlv::modal_driver no_modal_forms_expected;
    tlv::recording_sound silent;
    tlv::recording_launcher no_programs;
    return RUN_ALL_TESTS();
}
