// The marks of a run of varying bars: each line of the run gets a mark interpolated between
// the run's first and last mark (5A1 to 5A10 over ten lines: 5A1, 5A02 ... 5A09, 5A10; a first
// mark A5-001 without a last mark over twelve lines: A5-001 ... A5-012).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tlv {

// The mark of line i (1..n) of a run of n lines whose bars the generator counted as `count`.
// The caller passes the same first and last mark variables for every line of the run: when
// the run's numbers do not fit n lines the far end is moved (601 to 610 over 7 lines becomes
// 601 to 607), and that rewrite holds for the later lines. Both marks are trimmed. A mark
// longer than 8 characters becomes "XX-" and i.
void varybarmark(std::string& first, std::string& last, std::int16_t i, std::int16_t n, std::string& mark,
                 std::int16_t count);

// The marks of the lines of one run of n lines, the run's work done once rather than for
// every line: mark(first, last, i) gives what varybarmark(first, last, i, n, mark, count)
// gives, and leaves first and last as it would, for the same variables passed line by line.
class varymarkrun {
public:
    varymarkrun(std::int16_t n, std::int16_t count);
    ~varymarkrun();
    varymarkrun(const varymarkrun&) = delete;
    varymarkrun& operator=(const varymarkrun&) = delete;
    std::string mark(std::string& first, std::string& last, std::int16_t i);

private:
    struct general;
    enum class mode { sizeparts, counted, general };
    void prepare(std::string& first, std::string& last);

    std::int16_t n_, count_;
    bool prepared_ = false, settled_ = false;
    std::string infirst_, inlast_, outfirst_, outlast_;
    mode mode_ = mode::general;
    std::int64_t start_ = 0;
    bool up_ = false, widen_ = false;
    int width_ = 0;
    std::string prefix_, tail_;
    std::unique_ptr<general> gen_;
};

// A mark's leading digits (lead), the characters from its first to its last non-digit
// (middle) and its trailing digits (trail): 5A10 gives 5, A, 10; A5-001 gives 0, A5-, 1; an
// all-digit mark is all lead.
void splitmarkparts(std::string_view mark, std::int32_t& lead, std::string& middle, std::int32_t& trail);
// The number of line i of n stepping from low toward high by whole steps, zero-padded to the
// digits of n once it has moved (1 to 10 over 10 lines: 1, 02, 03 ... 10).
void interpolatemarknumber(std::int32_t low, std::int32_t high, std::int16_t i, std::int16_t n, std::string& result);
// The letters of line i of n, each position stepping by itself from the first middle's
// character toward the last middle's (A to E over five lines: A, B, C, D, E). The last middle
// is padded with blanks to the first's length; blanks and NULs are left out of the result.
void interpolatemarkletters(std::string_view first, std::string& last, std::int16_t i, std::int16_t n,
                            std::string& result);

} // namespace tlv
