// The printer queues of the workstation (the CUPS scheduler's destinations): their names, the
// default one, and the hand-over of a print job as a PDF. A queue that does not take the job
// (not accepting jobs, stopped, gone, the scheduler away) is a failed print with the
// scheduler's reason, never a silent success. Tests install their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// What the scheduler answered to a job handed over.
struct queue_submission {
    bool ok = false;
    int job = 0;        // the scheduler's job number when it took the job
    std::string reason; // why it did not, in the scheduler's words
};

class print_queues {
  public:
    virtual ~print_queues() = default;
    // The queue names in a stable order, and the default one ("" when none).
    virtual std::vector<std::string> names();
    virtual std::string default_name();
    // Hands the PDF to the queue as one job titled `title`, from paper bin `paperbin` (the
    // platform's numbers: 1 upper ... 11 large capacity; 0 the printer's own). The job counts
    // as printed only when the scheduler gave it a number and took the whole document.
    virtual queue_submission submit(std::string_view queue, std::string_view title, std::string_view pdf,
                                    std::int16_t paperbin);
};

// The queues in use: the CUPS scheduler's unless a test installed its own.
print_queues& printqueues();
// nullptr puts the scheduler's back. Not owned.
void install_print_queues(print_queues* queues);

} // namespace tlv
