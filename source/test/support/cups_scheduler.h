// A private CUPS scheduler for a test: cupsd on a socket of its own in a temporary folder, raw
// queues whose backends are scripts of the test (one that takes the job and prints, one that
// takes it and fails), the CUPS library of the process and the client programs pointed at it
// (cupsSetServer, CUPS_SERVER) while it lives; stopped and
// removed when it goes away. As root the scheduler runs its backends as the lp account.
#pragma once

#include <QProcess>

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

class cups_scheduler {
  public:
    cups_scheduler();
    ~cups_scheduler();
    cups_scheduler(const cups_scheduler&) = delete;
    cups_scheduler& operator=(const cups_scheduler&) = delete;

    // False (with why()) when cupsd is not installed or did not start.
    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

    // A raw queue printing through a backend that prints (`fails` false) or fails after it
    // took the job, as a printer gone offline does; false when lpadmin refused it.
    bool addqueue(const std::string& name, bool fails);
    // Stops the queue (cupsdisable), as a printer paused by the administrator.
    bool stopqueue(const std::string& name);
    // Runs one of the CUPS client programs against this scheduler; its standard output.
    std::string run(const std::string& program, const std::vector<std::string>& args, bool* ok = nullptr) const;

  private:
    std::filesystem::path root_;
    QProcess cupsd_;
    std::string oldserver_;
    bool hadserver_ = false;
    bool ok_ = false;
    std::string why_;
};

} // namespace tlv
