// Ending a test at once from inside the code it drives, where no exception may pass (Qt's
// event handlers lie between the test and a box the program shows). A box or a modal form
// nobody expected leaves the program waiting on an answer the test never planned: the test
// cannot go on to check anything, and the program may ask again and again (a notice answered
// No shows every notice again) until the test's time runs out. So the test double that met it
// fails the test, and the test ends there: what the test holds outside the process is undone
// and the test program exits with status 1.
#pragma once

#include <functional>
#include <string_view>

namespace tlv {

// While it lives, `undo` is run should the test end early: what its owner holds outside the
// process (a temporary folder, a server it started), which the owner's destructor undoes on
// the ordinary road.
class early_end_step {
  public:
    explicit early_end_step(std::function<void()> undo);
    ~early_end_step();
    early_end_step(const early_end_step&) = delete;
    early_end_step& operator=(const early_end_step&) = delete;

  private:
    int id_;
};

// The number of results (failures and notes) of the running test so far; -1 outside a test.
int test_result_parts();

// After a test double added a failure: when the failure counted against the running test
// (its result has more parts than `parts_before`; a check of the doubles themselves under
// EXPECT_NONFATAL_FAILURE takes it instead), says on standard error that the test ends at
// `what`, runs every early_end_step and exits with status 1.
void end_test_if_failed(int parts_before, std::string_view what);

} // namespace tlv
