// The field-table engine unrolled at compile time for a table that is a constexpr array:
// every field's offsets, width and accessor are constants, so each copy is a fixed-size move
// and a whole record costs little more than copying its bytes. Each record's table registers
// its unrolled pair; encode_fields / decode_fields use it for that table.
#pragma once

#include "records/fieldtable.h"

#include <bit>
#include <cstring>
#include <utility>

namespace tlv {

// Host order <-> little-endian for the elements of a number field's image.
void swap_field_elements(char* p, const field_desc& f);

template <const auto& Fields>
void encode_fixed(const void* record, char* image) {
    void* rec = const_cast<void*>(record);
    // The pointers are captured by value: a copy through char* could alias a captured
    // reference, which would reload both pointers before every field.
    [rec, image]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [rec, image] {
                constexpr field_desc f = Fields[I];
                char* dst = image + f.offset;
                std::memcpy(dst, f.at(rec), static_cast<std::size_t>(f.bytes()));
                if constexpr (std::endian::native == std::endian::big &&
                              f.kind != field_kind::text && f.kind != field_kind::bytes)
                    swap_field_elements(dst, f);
            }(),
            ...);
    }(std::make_index_sequence<Fields.size()>{});
}

template <const auto& Fields>
void decode_fixed(void* record, const char* image) {
    [record, image]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [record, image] {
                constexpr field_desc f = Fields[I];
                char* dst = static_cast<char*>(f.at(record));
                std::memcpy(dst, image + f.offset, static_cast<std::size_t>(f.bytes()));
                if constexpr (std::endian::native == std::endian::big &&
                              f.kind != field_kind::text && f.kind != field_kind::bytes)
                    swap_field_elements(dst, f);
            }(),
            ...);
    }(std::make_index_sequence<Fields.size()>{});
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
