// ASA varying-bar expansion: a varying series, given by its two end bars in two consecutive
// work records, becomes its n member lines with tag length, half cut length and the twelve
// dimensions stepped evenly between the ends, each line with a mark of its own (the dash
// style 405-01, the numbered style 405 406, or with customer switch 1 the letter-number style
// 5A01 5A02).
#pragma once

#include "records/oldrecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::asa {

struct expansion_state {
    std::int32_t highwater = 0; // the highest record index in use, kept from series to series
    int overflowed = 0;         // values that did not fit their 16-bit field (stored as 0)
    bool cut = false;           // members past the end of the record array were not stored
};

// Expands the series whose first bar is record counter - 2 and last bar counter - 1 into
// records f .. f + n - 1 (1-based array; f = counter - 2). `dashmarks`: the user chose the
// dash style; a first mark holding "-" after its first character takes it in any case.
// `letternumber`: customer switch 1. On return the counter holds the high-water index. With
// n below 2 only the first bar's mark is rewritten; members past the array are not stored
// (`cut`).
void expandvaryingbars(std::int32_t& counter, std::int32_t n, std::vector<olddetline>& records,
                       expansion_state& state, bool dashmarks, bool letternumber);

// The mark text of position k (1..n) of a series of n from mark m: the numbered style gives
// the whole mark (the mark's running number, when it stands after the size digits, counted
// up: 405 and k 3 give 407); otherwise the dash suffix "-k", two digits from n = 10 on.
std::string varyingmarktext(std::string_view mark, std::int32_t n, std::int32_t k, bool dashmarks,
                            std::string_view sizetext);

// x cut down to a whole inch in quarter inches: 4 x floor(x / 4), plus 4 when the rest is
// above 3 (7 gives 4, 8 gives 8, 7.5 gives 8).
double roundtoinchdown(double x);

} // namespace tlv::asa
