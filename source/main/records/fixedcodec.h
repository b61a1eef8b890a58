// The field-table engine unrolled at compile time for a table that is a constexpr array:
// every field's offsets, width and accessor are constants, so each copy is a fixed-size move
// and a whole record costs little more than copying its bytes. When the table gives each
// field's place in memory (TLV_FIELD), fields that lie back to back in memory and on disk are
// copied as one run. Each record's table registers its unrolled pair; encode_fields /
// decode_fields use it for that table.
#pragma once

#include "records/fieldtable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace tlv {

// Host order <-> little-endian for the elements of a number field's image.
void swap_field_elements(char* p, const field_desc& f);

namespace detail {

// One field copied each way. The pointers are parameters, not captures of a closure: a copy
// through char* may alias a closure's members, which would reload both pointers before every
// field.
template <const auto& Fields, std::size_t I>
inline void encode_field(void* record, char* image) {
    constexpr field_desc f = Fields[I];
    char* dst = image + f.offset;
    std::memcpy(dst, f.at(record), static_cast<std::size_t>(f.bytes()));
    if constexpr (std::endian::native == std::endian::big && f.kind != field_kind::text &&
                  f.kind != field_kind::bytes)
        swap_field_elements(dst, f);
}

template <const auto& Fields, std::size_t I>
inline void decode_field(void* record, const char* image) {
    constexpr field_desc f = Fields[I];
    char* dst = static_cast<char*>(f.at(record));
    std::memcpy(dst, image + f.offset, static_cast<std::size_t>(f.bytes()));
    if constexpr (std::endian::native == std::endian::big && f.kind != field_kind::text &&
                  f.kind != field_kind::bytes)
        swap_field_elements(dst, f);
}

// A run of fields that lie back to back both in memory and on disk: one move each way.
struct copy_run {
    int memory;
    int disk;
    int bytes;
};

template <const auto& Fields>
constexpr bool knows_memory_offsets() {
    for (const field_desc& f : Fields)
        if (f.memoffset < 0) return false;
    return true;
}

constexpr bool continues_run(const field_desc& before, const field_desc& f) {
    return before.memoffset + before.bytes() == f.memoffset &&
           before.offset + before.bytes() == f.offset;
}

template <const auto& Fields>
constexpr std::size_t merged_run_count() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < Fields.size(); ++i)
        if (i == 0 || !continues_run(Fields[i - 1], Fields[i])) ++n;
    return n;
}

template <const auto& Fields>
constexpr std::array<copy_run, merged_run_count<Fields>()> merge_runs() {
    std::array<copy_run, merged_run_count<Fields>()> runs{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        const field_desc& f = Fields[i];
        if (i > 0 && continues_run(Fields[i - 1], f)) runs[n - 1].bytes += f.bytes();
        else runs[n++] = copy_run{f.memoffset, f.offset, f.bytes()};
    }
    return runs;
}

// The longest single move: the compilers lay down a copy of known size up to 256 bytes as
// vector moves, but a longer one as a string instruction, slow to start at these sizes (a
// release record's runs of 300 bytes and more cost more than the rest of its decode). A
// longer run is copied as moves of at most this many bytes.
inline constexpr int longest_move = 256;

template <const auto& Fields>
constexpr std::size_t run_count() {
    std::size_t n = 0;
    for (const copy_run& r : merge_runs<Fields>()) n += static_cast<std::size_t>((r.bytes + longest_move - 1) / longest_move);
    return n;
}

template <const auto& Fields>
constexpr std::array<copy_run, run_count<Fields>()> make_runs() {
    std::array<copy_run, run_count<Fields>()> runs{};
    std::size_t n = 0;
    for (const copy_run& r : merge_runs<Fields>())
        for (int done = 0; done < r.bytes; done += longest_move)
            runs[n++] = copy_run{r.memory + done, r.disk + done, std::min(longest_move, r.bytes - done)};
    return runs;
}

template <const auto& Fields>
inline constexpr auto fixed_runs = make_runs<Fields>();

template <const auto& Runs, std::size_t... I>
void encode_runs(const char* record, char* image, std::index_sequence<I...>) {
    (std::memcpy(image + Runs[I].disk, record + Runs[I].memory, Runs[I].bytes), ...);
}

template <const auto& Runs, std::size_t... I>
void decode_runs(char* record, const char* image, std::index_sequence<I...>) {
    (std::memcpy(record + Runs[I].memory, image + Runs[I].disk, Runs[I].bytes), ...);
}

// Numbers need no swapping on a little-endian host, so whole runs can be copied.
template <const auto& Fields>
constexpr bool copies_runs() {
    return std::endian::native == std::endian::little && knows_memory_offsets<Fields>();
}

template <const auto& Fields, std::size_t... I>
void encode_all(void* record, char* image, std::index_sequence<I...>) {
    (encode_field<Fields, I>(record, image), ...);
}

template <const auto& Fields, std::size_t... I>
void decode_all(void* record, const char* image, std::index_sequence<I...>) {
    (decode_field<Fields, I>(record, image), ...);
}

} // namespace detail

template <const auto& Fields>
void encode_fixed(const void* record, char* image) {
    if constexpr (detail::copies_runs<Fields>()) {
        constexpr const auto& runs = detail::fixed_runs<Fields>;
        detail::encode_runs<runs>(static_cast<const char*>(record), image,
                                  std::make_index_sequence<runs.size()>{});
    } else {
        detail::encode_all<Fields>(const_cast<void*>(record), image,
                                   std::make_index_sequence<Fields.size()>{});
    }
}

template <const auto& Fields>
void decode_fixed(void* record, const char* image) {
    if constexpr (detail::copies_runs<Fields>()) {
        constexpr const auto& runs = detail::fixed_runs<Fields>;
        detail::decode_runs<runs>(static_cast<char*>(record), image,
                                  std::make_index_sequence<runs.size()>{});
    } else {
        detail::decode_all<Fields>(record, image, std::make_index_sequence<Fields.size()>{});
    }
}

struct fixed_codec {
    void (*encode)(const void* record, char* image) = nullptr;
    void (*decode)(void* record, const char* image) = nullptr;
};

// Registers the unrolled pair of a table (at static initialisation); returns true.
bool register_fixed_codec(std::span<const field_desc> fields, fixed_codec codec);

template <const auto& Fields>
bool register_fixed_codec() {
    return register_fixed_codec(Fields, fixed_codec{&encode_fixed<Fields>, &decode_fixed<Fields>});
}

// The registered pair of a table; both null when it has none.
fixed_codec fixed_codec_of(std::span<const field_desc> fields);

// The engine walking the table field by field, registered pair or not.
void encode_fields_by_table(std::span<const field_desc> fields, const void* record, char* image);
void decode_fields_by_table(std::span<const field_desc> fields, void* record, const char* image);

} // namespace tlv
