// Dimension letters, their tag fields and mirror dimensions.
#include "common/dimletters.h"

#include "common/number.h"
#include "common/text.h"

#include <initializer_list>

namespace tlv {

namespace {

enum dimpos : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

bool one_of(std::string_view type, std::initializer_list<std::string_view> types) {
    for (auto t : types)
        if (type == t) return true;
    return false;
}

} // namespace

std::string dimletter(std::int16_t n) {
    if (n < 1 || n > 12) return "";
    return std::string(1, dimletterorder_text[static_cast<std::size_t>(n - 1)]);
}

std::string templatedimletter(std::int16_t k) {
    if (k < 0 || k > 11) return "";
    return std::string(1, dimletterprintorder_text[static_cast<std::size_t>(k)]);
}

std::int16_t dimletterindex(std::string_view letter) {
    if (letter.size() != 1) return 0;
    const char c = letter[0];
    if (c >= 'A' && c <= 'G') return static_cast<std::int16_t>(15 + (c - 'A'));
    switch (c) {
    case 'H': return 22;
    case 'K': return 23;
    case 'O': return 24;
    case 'J': return 25;
    case 'R': return 26;
    default: return 0;
    }
}


bool bendtypedimpick(std::int16_t d, barline& line) {
    const std::string type = ucase(trimvalue(line.typ));
    auto& dim = line.dim;

    if (type == "25" && (d == H || d == K)) {
        if (d == H && dim[H] == 0) {
            const std::int64_t h = 2 * static_cast<std::int64_t>(dim[K]);
            if (h >= INT32_MIN && h <= INT32_MAX) dim[H] = static_cast<std::int32_t>(h);
        } else if (d == K && dim[K] == 0) {
            dim[K] = to_int32(dim[H] / 2.0);
        }
        return false;
    }

    // Each pair: the dimension asked for takes the value of its partner.
    auto copy = [&](int to, int from) {
        dim[to] = dim[from];
        return true;
    };
    if (one_of(type, {"S1", "S2", "S2A", "S3", "S3B", "S4", "S5", "S6", "S7", "S7A", "S7B", "S8", "S9", "S10"})) {
        if (d == B) return copy(B, D);
        if (d == D) return copy(D, B);
    } else if (one_of(type, {"17", "20"})) {
        if (d == D) return copy(D, B);
    } else if (one_of(type, {"3", "4", "4B"})) {
        if (d == C) return copy(C, E);
        if (d == E) return copy(E, C);
    } else if (one_of(type, {"T1", "T1A", "T1B", "T2", "T6"})) {
        if (d == B) return copy(B, D);
        if (d == C) return copy(C, E);
        if (d == D) return copy(D, B);
        if (d == E) return copy(E, C);
    } else if (type == "25" || type.rfind("26", 0) == 0) {
        if (d == B) return copy(B, F);
        if (d == C) return copy(C, E);
        if (d == E) return copy(E, C);
        if (d == F) return copy(F, B);
    }
    return false;
}

bool isdimletterset(std::string& text) {
    text = ucase(trimvalue(text));
    if (text.size() != 12) return false;
    for (char c : dimletterorder_text)
        if (text.find(c) == std::string::npos) return false;
    return true;
}

} // namespace tlv
