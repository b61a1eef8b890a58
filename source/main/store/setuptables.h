// The 1-based tables of the setup files and their editor grids: texts by row and field
// (bundling, unit pricing, column arrangements) and whole numbers in three indexes (bundle
// limits, stock-and-lap sets). Two-index number tables use array2d of records/fieldtable.h.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <vector>

namespace tlv {

class text_table {
  public:
    text_table() = default;
    // rows x fields empty texts.
    text_table(int rows, int fields) { reset(rows, fields); }

    int rows() const { return rows_; }
    int fields() const { return fields_; }
    // Sizes the table to rows x fields, every cell the empty text.
    void reset(int rows, int fields) {
        rows_ = rows > 0 ? rows : 0;
        fields_ = fields > 0 ? fields : 0;
        cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(fields_),
                      std::string());
    }

    // Cell (row, field), both from 1.
    std::string& operator()(int row, int field) { return cells_[index(row, field)]; }
    const std::string& operator()(int row, int field) const { return cells_[index(row, field)]; }

    bool operator==(const text_table&) const = default;

  private:
    std::size_t index(int row, int field) const {
        assert(row >= 1 && row <= rows_ && field >= 1 && field <= fields_);
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(fields_) +
               static_cast<std::size_t>(field - 1);
    }

    int rows_ = 0;
    int fields_ = 0;
    std::vector<std::string> cells_;
};

// Values indexed (1..A, 1..B, 1..C), all zero when made.
template <class T, int A, int B, int C> struct array3d {
    static_assert(A > 0 && B > 0 && C > 0);
    std::array<T, static_cast<std::size_t>(A) * B * C> items{};

    T& operator()(int a, int b, int c) { return items[index(a, b, c)]; }
    const T& operator()(int a, int b, int c) const { return items[index(a, b, c)]; }
    bool operator==(const array3d&) const = default;

  private:
    static std::size_t index(int a, int b, int c) {
        assert(a >= 1 && a <= A && b >= 1 && b <= B && c >= 1 && c <= C);
        return (static_cast<std::size_t>(a - 1) * B + static_cast<std::size_t>(b - 1)) * C +
               static_cast<std::size_t>(c - 1);
    }
};

} // namespace tlv
