// The CUPS scheduler's queues for tests: a fixed list of queue names and a record of every job
// handed over (queue, title, the PDF, the paper bin); a queue listed in `refusing` does not take
// its jobs and answers with `reason`, as a queue set not to accept jobs does. A job taken is
// completed at once, unless `states` scripts what the scheduler tells of the queue's jobs, one
// state a poll, the last kept (a backend that fails as it takes the job: processing, then
// held); a queue in `stopped` is stopped. Jobs cancelled are recorded. Installs itself while it
// lives; the real printer system (qt_printers) then prints through it.
#pragma once

#include "platform/printqueues.h"

#include <map>
#include <set>
#include <algorithm>
#include <string>
#include <vector>

namespace tlv {

class fake_queues : public print_queues {
  public:
    struct job {
        std::string queue;
        std::string title;
        std::string pdf;
        std::int16_t paperbin = 0;
    };

    fake_queues() { install_print_queues(this); }
    ~fake_queues() override { install_print_queues(nullptr); }
    fake_queues(const fake_queues&) = delete;
    fake_queues& operator=(const fake_queues&) = delete;

    std::vector<std::string> names() override { return queues; }
    std::string default_name() override { return queues.empty() ? std::string() : queues.front(); }
    queue_submission submit(std::string_view queue, std::string_view title, std::string_view pdf,
                            std::int16_t paperbin) override {
        queue_submission answer;
        if (refusing.count(std::string(queue))) {
            answer.reason = reason;
            ++refused;
            return answer;
        }
        jobs.push_back({std::string(queue), std::string(title), std::string(pdf), paperbin});
        answer.ok = true;
        answer.job = static_cast<int>(jobs.size());
        return answer;
    }

    queue_job_status status(std::string_view queue, int job) override {
        queue_job_status st;
        st.state = queue_job_state::completed;
        st.queue_stopped = stopped.count(std::string(queue)) > 0;
        st.reason = jobreason;
        std::size_t& at = polls[job];
        const auto script = states.find(std::string(queue));
        if (script != states.end() && !script->second.empty())
            st.state = script->second[std::min(at, script->second.size() - 1)];
        ++at;
        return st;
    }
    void cancel(std::string_view, int job) override { cancelled.push_back(job); }

    std::vector<std::string> queues = {"Office Laser", "Shop Tags"};
    std::map<std::string, std::vector<queue_job_state>> states;
    std::set<std::string> stopped;
    std::string jobreason;      // the scheduler's words on a job
    std::vector<int> cancelled; // the jobs taken out of their queue
    std::map<int, std::size_t> polls; // the scheduler asked of each job
    std::set<std::string> refusing;
    std::string reason = "Destination \"Shop Tags\" is not accepting jobs.";
    std::vector<job> jobs; // the jobs taken
    int refused = 0;       // the jobs refused
};

} // namespace tlv
