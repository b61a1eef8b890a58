// Field tables of the fixed-layout records: the member types records are built from
// (fixed texts, numbers, currency, arrays indexed as the layouts index them), one descriptor
// per field (name, disk offset, width, kind, shape, where it lives in memory), and the one
// engine that turns a record into its packed little-endian disk image and back from its table.
// SQL columns, JSON and CSV are meant to walk the same tables.
#pragma once

#include "records/fixedtext.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tlv {

// A money value: a 64-bit count of ten-thousandths.
struct currency {
    std::int64_t tenthousandths = 0;
    bool operator==(const currency&) const = default;
};

// N bytes of another program's record that this program carries without reading.
template <std::size_t N>
struct raw_bytes {
    std::array<unsigned char, N> bytes{};
    bool operator==(const raw_bytes&) const = default;
};

// A one-dimensional array indexed Lo..Hi, as the layouts index it (dim 0..12, notes 1..10).
template <class T, int Lo, int Hi>
struct based_array {
    static_assert(Hi >= Lo);
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    std::array<T, Hi - Lo + 1> items{};

    T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return items[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return items[static_cast<std::size_t>(i - Lo)];
    }
    static constexpr int size() { return Hi - Lo + 1; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const based_array&) const = default;
};

// A two-dimensional array indexed (1..Rows, 1..Cols), kept column by column (the first
// index varies fastest) as on disk.
template <class T, int Rows, int Cols>
struct array2d {
    static_assert(Rows > 0 && Cols > 0);
    static constexpr int rows = Rows;
    static constexpr int cols = Cols;
    std::array<T, static_cast<std::size_t>(Rows) * Cols> items{};

    T& operator()(int r, int c) {
        assert(r >= 1 && r <= Rows && c >= 1 && c <= Cols);
        return items[static_cast<std::size_t>((c - 1) * Rows + (r - 1))];
    }
    const T& operator()(int r, int c) const {
        assert(r >= 1 && r <= Rows && c >= 1 && c <= Cols);
        return items[static_cast<std::size_t>((c - 1) * Rows + (r - 1))];
    }
    bool operator==(const array2d&) const = default;
};

enum class field_kind : std::uint8_t {
    text,     // fixedtext<width>, one 1252 byte a character
    int16,    // signed, little-endian
    int32,    // signed, little-endian
    float32,  // IEEE single
    float64,  // IEEE double
    currency, // 64-bit signed count of ten-thousandths
    bytes,    // raw_bytes<width>, carried as they are
};

// One field of a record layout. Elements of an array follow each other in disk order
// (first index fastest) in memory too, each `width` bytes, so element k of the field lies at
// disk offset `offset + k * width` and in memory at `at(record) + k * width`.
struct field_desc {
    std::string_view name;
    field_kind kind;
    int offset; // disk offset from 0
    int width;  // bytes of one element (the characters of a text)
    int count;  // elements: 1 for a scalar, rows * cols for a 2-D array
    int rank;   // 0 scalar, 1 one-dimensional, 2 two-dimensional
    int rows;   // extent of the first index (1-D: count)
    int cols;   // extent of the second index (1 unless 2-D)
    int lo;     // index of the first element (2-D: 1 for both indexes)
    void* (*at)(void* record); // the field's first element in a record
    int memoffset = -1;        // the field's place in the record's memory; -1 when not given
    constexpr int bytes() const { return width * count; }
};

// Each record header specialises this: `static constexpr int size` (disk bytes) and
// `static std::span<const field_desc> fields()` (its table, in disk order).
template <class R>
struct record_layout;

template <class R>
inline constexpr int record_size = record_layout<R>::size;

namespace detail {

template <class M>
struct member_traits;
template <class R, class T>
struct member_traits<T R::*> {
    using record = R;
    using type = T;
};

template <class E>
struct element_traits;
template <>
struct element_traits<std::int16_t> {
    static constexpr field_kind kind = field_kind::int16;
    static constexpr int width = 2;
};
template <>
struct element_traits<std::int32_t> {
    static constexpr field_kind kind = field_kind::int32;
    static constexpr int width = 4;
};
template <>
struct element_traits<float> {
    static constexpr field_kind kind = field_kind::float32;
    static constexpr int width = 4;
};
template <>
struct element_traits<double> {
    static constexpr field_kind kind = field_kind::float64;
    static constexpr int width = 8;
};
template <>
struct element_traits<currency> {
    static constexpr field_kind kind = field_kind::currency;
    static constexpr int width = 8;
};
template <std::size_t N>
struct element_traits<fixedtext<N>> {
    static constexpr field_kind kind = field_kind::text;
    static constexpr int width = static_cast<int>(N);
};
template <std::size_t N>
struct element_traits<raw_bytes<N>> {
    static constexpr field_kind kind = field_kind::bytes;
    static constexpr int width = static_cast<int>(N);
};

template <class T>
struct field_shape {
    using element = T;
    static constexpr int rank = 0, count = 1, rows = 1, cols = 1, lo = 0;
};
template <class T, int Lo, int Hi>
struct field_shape<based_array<T, Lo, Hi>> {
    using element = T;
    static constexpr int rank = 1, count = Hi - Lo + 1, rows = count, cols = 1, lo = Lo;
};
template <class T, int Rows, int Cols>
struct field_shape<array2d<T, Rows, Cols>> {
    using element = T;
    static constexpr int rank = 2, count = Rows * Cols, rows = Rows, cols = Cols, lo = 1;
};

} // namespace detail

// The descriptor of member M at disk offset `offset`; kind, width and shape come from the
// member's type. `memoffset`, when given, is the member's offsetof (see TLV_FIELD).
template <auto M>
constexpr field_desc field(std::string_view name, int offset, int memoffset = -1) {
    using R = typename detail::member_traits<decltype(M)>::record;
    using T = typename detail::member_traits<decltype(M)>::type;
    using shape = detail::field_shape<T>;
    using E = typename shape::element;
    using traits = detail::element_traits<E>;
    static_assert(sizeof(E) == traits::width, "an element is as wide in memory as on disk");
    static_assert(sizeof(T) == sizeof(E) * shape::count, "an array field is contiguous");
    return field_desc{name,        traits::kind, offset,      traits::width,
                      shape::count, shape::rank, shape::rows, shape::cols,
                      shape::lo,   [](void* r) -> void* { return &(static_cast<R*>(r)->*M); },
                      memoffset};
}

// The descriptor of R::member at disk offset `offset`, with its place in memory: the unrolled
// codec (records/fixedcodec.h) copies fields that lie back to back both in memory and on disk
// as one move.
#define TLV_FIELD(R, member, offset)                                                              \
    ::tlv::field<&R::member>(#member, offset, static_cast<int>(offsetof(R, member)))

// True when the fields follow each other from offset 0 without gap or overlap and end at
// `size`. Each record's table is checked with it at compile time.
constexpr bool fields_are_packed(std::span<const field_desc> fields, int size) {
    int next = 0;
    for (const auto& f : fields) {
        if (f.offset != next || f.count < 1 || f.width < 1) return false;
        next = f.offset + f.bytes();
    }
    return next == size;
}

// Element k (0-based, disk order) of field f in a record, in host byte order.
inline void* element_ptr(void* record, const field_desc& f, int k) {
    return static_cast<char*>(f.at(record)) + static_cast<std::ptrdiff_t>(k) * f.width;
}

// The engine. `image` holds the record's disk size. Decode accepts any bytes.
void encode_fields(std::span<const field_desc> fields, const void* record, char* image);
void decode_fields(std::span<const field_desc> fields, void* record, const char* image);

// The same for n records `stride` bytes apart in memory and back to back on disk, each image
// `size` bytes; the table's unrolled pair is looked up once for all of them.
void encode_fields_n(std::span<const field_desc> fields, const void* first, std::size_t stride,
                     char* image, std::size_t size, std::size_t n);
void decode_fields_n(std::span<const field_desc> fields, void* first, std::size_t stride,
                     const char* image, std::size_t size, std::size_t n);

// A record to its disk image, written at `image` (record_size<R> bytes) or returned.
template <class R>
void encode_record(const R& rec, char* image) {
    encode_fields(record_layout<R>::fields(), &rec, image);
}
template <class R>
std::string encode_record(const R& rec) {
    std::string image(static_cast<std::size_t>(record_size<R>), '\0');
    encode_record(rec, image.data());
    return image;
}

// A disk image to a record. Every field is overwritten; an image shorter than the record
// reads as if padded with zero bytes, bytes beyond the record are ignored.
template <class R>
void decode_record(std::string_view image, R& rec) {
    constexpr auto size = static_cast<std::size_t>(record_size<R>);
    if (image.size() >= size) {
        decode_fields(record_layout<R>::fields(), &rec, image.data());
    } else {
        std::string padded(image);
        padded.resize(size, '\0');
        decode_fields(record_layout<R>::fields(), &rec, padded.data());
    }
}
template <class R>
R decode_record(std::string_view image) {
    R rec;
    decode_record(image, rec);
    return rec;
}

// Records back to back, the first record first.
template <class R>
std::string encode_records(std::span<const R> recs) {
    constexpr auto size = static_cast<std::size_t>(record_size<R>);
    std::string out(size * recs.size(), '\0');
    encode_fields_n(record_layout<R>::fields(), recs.data(), sizeof(R), out.data(), size,
                    recs.size());
    return out;
}

// Decodes the whole images of `bytes` into recs, from the first, as far as both reach; a
// partial image at the end is ignored and the records beyond are left as they were.
// Returns the number of records decoded.
template <class R>
std::size_t decode_records(std::string_view bytes, std::span<R> recs) {
    constexpr auto size = static_cast<std::size_t>(record_size<R>);
    std::size_t n = bytes.size() / size;
    if (n > recs.size()) n = recs.size();
    decode_fields_n(record_layout<R>::fields(), recs.data(), sizeof(R), bytes.data(), size, n);
    return n;
}

} // namespace tlv
