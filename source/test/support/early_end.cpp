// The early end of a test, and the steps that undo what it holds outside the process.
#include "support/early_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace tlv {

namespace {

std::map<int, std::function<void()>>& early_end_steps() {
    static std::map<int, std::function<void()>> steps;
    return steps;
}

} // namespace

early_end_step::early_end_step(std::function<void()> undo) {
    static int next = 0;
    id_ = ++next;
    early_end_steps().emplace(id_, std::move(undo));
}

early_end_step::~early_end_step() {
    early_end_steps().erase(id_);
}

int test_result_parts() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? test->result()->total_part_count() : -1;
}

void end_test_if_failed(int parts_before, std::string_view what) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test || parts_before < 0 || test_result_parts() <= parts_before) return;
    std::fflush(stdout);
    std::fprintf(
        stderr, "[  FAILED  ] %s.%s ends at the %.*s; the tests after it in this run did not run\n",
        test->test_suite_name(), test->name(), static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    // Newest first, as destructors would run; a step that ends its own entry is not met again.
    auto& steps = early_end_steps();
    while (!steps.empty()) {
        auto last = std::prev(steps.end());
        std::function<void()> undo = std::move(last->second);
        steps.erase(last);
        if (undo) undo();
    }
    std::_Exit(1);
}

} // namespace tlv
