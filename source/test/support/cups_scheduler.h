// A private CUPS scheduler for a test: cupsd on a socket of its own in a temporary folder, raw
// queues whose printers are the test's (one that prints, one whose backend fails a while after
// it took the job, one that never finishes, one switched off: the IPP backend to a port where
// nothing listens), the CUPS library of the process and the client programs pointed at it
// (cupsSetServer, CUPS_SERVER) while it lives; stopped and removed when it goes away. As root
// the scheduler runs its backends as the lp account: its folder lies where lp can enter (the
// test's temporary folder, else /tmp). It is ok() only once a job printed on a queue of its
// own, so a machine where the scheduler cannot print (lp kept out, cupsd confined) skips the
// tests that need it, saying why.
#pragma once

#include "platform/clock.h"
#include "platform/printqueues.h"
#include "support/early_end.h"

#include <QElapsedTimer>
#include <QProcess>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

class cups_scheduler {
  public:
    cups_scheduler();
    ~cups_scheduler();
    cups_scheduler(const cups_scheduler&) = delete;
    cups_scheduler& operator=(const cups_scheduler&) = delete;

    // False (with why()) when cupsd is not installed, did not start, or did not print.
    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }
    // The scheduler's folder (its settings, spool and socket).
    const std::filesystem::path& folder() const { return root_; }

    // The printer behind a queue.
    enum class printer {
        prints,      // takes the job and prints it
        fails,       // takes the job, and half a second later fails, as a printer gone offline
        hangs,       // takes the job and never finishes
        switchedoff, // the IPP backend to a port where nothing listens: the job stays printing
    };
    // A raw queue printing on `kind`; false when lpadmin refused it.
    bool addqueue(const std::string& name, printer kind);
    // The three printers that never print a job they took: switched off, failing after it took
    // the job, never finishing. `asks`: the job is still printing after half a minute, so the
    // program asks whether to wait on.
    struct faultyqueue {
        const char* queue;
        printer kind;
        bool asks;
    };
    static constexpr faultyqueue faultyqueues[] = {
        {"Switched_Off", printer::switchedoff, true},
        {"Failing", printer::fails, false},
        {"Hanging", printer::hangs, true},
    };
    // Adds the three faulty queues and lists them; false when one was refused.
    bool addfaultyqueues();
    // The printer system lists this scheduler's queues (added so far, in order) while it lives,
    // whatever the desktop's printer list holds; jobs go through the CUPS library as always.
    void listqueues();
    // Stops the queue (cupsdisable), as a printer paused by the administrator.
    bool stopqueue(const std::string& name);
    // Runs one of the CUPS client programs against this scheduler; its standard output.
    std::string run(const std::string& program, const std::vector<std::string>& args,
                    bool* ok = nullptr) const;
    // The jobs not completed, one a line ("" when none), as lpstat -o lists them.
    std::string unfinished() const { return run("lpstat", {"-o"}); }

  private:
    // Why the lp account cannot run the backends or write the spool of a scheduler in `root`
    // ("" when it can).
    std::string lpcannotuse(const std::filesystem::path& root) const;
    bool makefolder(const std::filesystem::path& under);
    bool probe();

    struct queue_list : print_queues {
        std::vector<std::string> queues;
        std::vector<std::string> names() override { return queues; }
        std::string default_name() override {
            return queues.empty() ? std::string() : queues.front();
        }
    };
    queue_list list_;
    bool listed_ = false;
    std::filesystem::path root_;
    QProcess cupsd_;
    std::string oldserver_;
    bool hadserver_ = false;
    bool ok_ = false;
    std::string why_;
    // Stops the scheduler and removes its folder should the test end early.
    std::optional<early_end_step> early_;
};

// A clock that runs `factor` times faster than the real one while events go on as usual, so a
// job a real scheduler works on is followed for half a minute of the clock in a second or two.
// Installs itself while it lives.
class paced_clock : public clock_source {
  public:
    explicit paced_clock(double factor);
    ~paced_clock() override;
    paced_clock(const paced_clock&) = delete;
    paced_clock& operator=(const paced_clock&) = delete;
    double now() override;
    void process_events() override;
    void rest() override;

  private:
    double factor_;
    QElapsedTimer real_;
    clock_source* previous_;
};

} // namespace tlv
