// The printer queues of the workstation (the CUPS scheduler's destinations): their names, the
// default one, and the hand-over of a print job as a PDF. A queue that does not take the job
// (not accepting jobs, stopped, gone, the scheduler away) is a failed print with the
// scheduler's reason, never a silent success; so is a job it took and then holds, stops or
// aborts (a backend that fails as it takes the job). Tests install their own.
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
    std::string reason; // why it did not (take or print it), in the scheduler's words
};

// A job's state as the scheduler tells it (IPP job-state).
enum class queue_job_state { unknown, pending, held, processing, stopped, canceled, aborted, completed };

struct queue_job_status {
    queue_job_state state = queue_job_state::unknown; // unknown: the scheduler cannot tell
    bool queue_stopped = false; // the queue itself is stopped: a waiting job waits for nothing
    std::string reason;         // the scheduler's words on the job or its printer ("" none)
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
    // What the scheduler says now of the queue's job `job`.
    virtual queue_job_status status(std::string_view queue, int job);
    // Takes the job out of the queue, so a job counted as not printed never prints later.
    virtual void cancel(std::string_view queue, int job);
};

// How long a job is followed before the user is asked (seconds): a job still waiting behind
// other jobs, or still printing (a printer switched off or unplugged keeps its job printing),
// this long after it was handed over asks "Wait on?", and again as long after each Yes.
inline constexpr double queue_waiting_patience = 30.0;

// Follows a job the scheduler took (a PDF handed over, or the labels `lp` put in a queue)
// until it tells whether the job printed: ok only once it is completed. A job held, stopped,
// canceled or aborted, a queue stopped while the job waits, or a job the scheduler no longer
// tells of, is a failed print with the scheduler's reason, and the job is cancelled so it never
// prints later. A job waiting or printing longer than `queue_waiting_patience` asks "Wait on?"
// (No cancels it, a failed print). The events go on while it waits (the clock's event rounds).
queue_submission followjob(print_queues& queues, std::string_view queue, int job);

// A print on a queue: the hand-over (submit) and, once the scheduler took it, followjob.
queue_submission printonqueue(std::string_view queue, std::string_view title, std::string_view pdf,
                              std::int16_t paperbin);

// The queues in use: the CUPS scheduler's unless a test installed its own.
print_queues& printqueues();
// nullptr puts the scheduler's back. Not owned.
void install_print_queues(print_queues* queues);

} // namespace tlv
