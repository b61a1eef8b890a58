// The steel area calculator: the area of a column's reinforcing bars (each bar position with
// its lapping bar) as a percentage of the column's concrete area, for square, rectangular and
// circular columns. It changes no data; all it finds is shown to the user.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// The figures of one answer "qty,size,lapsize,d1[,d2]" in the job's units (d2 empty or 0:
// a circular column of diameter d1).
struct steelarea_result {
    double columnarea = 0; // square inches in an imperial job, square millimetres in a metric one
    double rebararea = 0;
    bool circular = false;
};
steelarea_result steelareacompute(std::string_view answer);
// The message shown for that answer.
std::string steelareamessage(std::string_view answer);

// The choice loop: 1 runs the calculation, 0 or 2 (or a blank answer) ends it, other
// choices beep and ask again; it gives up after steelarearounds boxes.
void steelareapctcalc();
inline constexpr int steelarearounds = 100;

} // namespace tlv
