// The real clock: Qt's monotonic timer and event pump.
#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tlv {

namespace {

class real_clock : public clock_source {
public:
    real_clock() { timer_.start(); }
    // Counts from the construction of this object, so only differences between two readings mean
    // anything.
    double now() override { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }
    void process_events() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
    void rest() override { QThread::usleep(200); }

private:
    QElapsedTimer timer_;
};

// Not owned: an installed clock must outlive its use or be taken out with nullptr first.
clock_source* installed = nullptr;

} // namespace

clock_source& clock() {
    // Built on the first call, even while another clock is installed.
    static real_clock real;
    return installed ? *installed : real;
}

void install_clock(clock_source* c) { installed = c; }

} // namespace tlv
