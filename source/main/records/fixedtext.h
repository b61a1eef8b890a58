// A text field of exactly N characters, as the fixed-layout records hold them: assigning a
// text left-aligns it, cuts it to N characters and pads it with blanks; a field that was
// never assigned holds N NULs. Reading gives the N bytes (trimvalue strips NULs and blanks).
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tlv {

template <std::size_t N>
class fixedtext {
    static_assert(N > 0, "a text field has at least one character");

public:
    // All NUL: the never-assigned field.
    constexpr fixedtext() = default;
    explicit fixedtext(std::string_view text) { assign(text); }

    // Left-aligned, cut to N, padded with blanks. The text may be a view of this field.
    fixedtext& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text) {
        std::size_t n = text.size() < N ? text.size() : N;
        if (n > 0) std::memmove(chars_.data(), text.data(), n);
        std::memset(chars_.data() + n, ' ', N - n);
    }

    // The N characters, NULs and blanks included.
    std::string str() const { return std::string(chars_.data(), N); }
    std::string_view view() const { return std::string_view(chars_.data(), N); }
    operator std::string_view() const { return view(); }

    static constexpr std::size_t size() { return N; }
    char* data() { return chars_.data(); }
    const char* data() const { return chars_.data(); }
    char& operator[](std::size_t i) { return chars_[i]; }
    char operator[](std::size_t i) const { return chars_[i]; }

    // Byte-for-byte equality; compare trimmed texts with sametext.
    bool operator==(const fixedtext&) const = default;

private:
    std::array<char, N> chars_{};
};

} // namespace tlv
