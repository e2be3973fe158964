// Raw bytes: views of records as files hold them, the big-endian lengths of the map file, and the
// moves that open and close gaps in a buffer that grows downwards.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "records reach files as they lie in memory");

using BYTES = std::span<const std::byte>;

template <typename RECORD> BYTES bytes_of(const RECORD &record) {
    static_assert(std::has_unique_object_representations_v<RECORD>);
    return std::as_bytes(std::span(&record, 1));
}

template <typename RECORDS> BYTES bytes_in(const RECORDS &records) { return std::as_bytes(std::span(records)); }

constexpr std::uint32_t swap32(std::uint32_t value) {
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

// Opens a gap of `count` zero bytes at the end; as many bytes fall off the start.
inline void shift_bytes_down_zeroed(std::span<std::byte> bytes, int count) {
    std::fill(std::shift_left(bytes.begin(), bytes.end(), count), bytes.end(), std::byte{});
}

// Closes a gap of `count` bytes at the end.
inline void shift_bytes_up(std::span<std::byte> bytes, int count) {
    std::shift_right(bytes.begin(), bytes.end(), count);
}
