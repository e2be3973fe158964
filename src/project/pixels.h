// The pixel formats of the graphics store, at all five depths.
// A pixel is stored most significant byte first; at 8 bits it is an index into the colour map.
#pragma once

#include <array>
#include <cstdint>

using PIXEL = std::uint32_t;

struct COLOUR {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const COLOUR &) const = default;
};

inline constexpr std::array COMPONENTS{&COLOUR::red, &COLOUR::green, &COLOUR::blue};

constexpr int COLOUR_COUNT = 256;
constexpr int COLOUR_MAP_SIZE = 768;
using COLOUR_MAP = std::array<COLOUR, COLOUR_COUNT>;
static_assert(sizeof(COLOUR_MAP) == COLOUR_MAP_SIZE);

constexpr COLOUR WHITE{255, 255, 255};
constexpr COLOUR MAGENTA{255, 0, 255};

constexpr int INDEXED_DEPTH = 8;
inline constexpr std::array COLOUR_DEPTHS{INDEXED_DEPTH, 15, 16, 24, 32};

constexpr int bytes_per_pixel(int depth) { return (depth + 1) / 8; }

constexpr PIXEL read_pixel(const std::uint8_t *stored, int size) {
    PIXEL pixel = 0;
    for (int i = 0; i < size; ++i) pixel = pixel << 8 | stored[i];
    return pixel;
}

constexpr void write_pixel(std::uint8_t *stored, int size, PIXEL pixel) {
    for (int i = size - 1; i >= 0; --i, pixel >>= 8) stored[i] = static_cast<std::uint8_t>(pixel);
}

// For the depths above 8 bits.
constexpr PIXEL colour_to_pixel(COLOUR colour, int depth) {
    switch (depth) {
    case 15: return colour.red >> 3 << 10 | colour.green >> 3 << 5 | colour.blue >> 3;
    case 16: return colour.red >> 3 << 11 | colour.green >> 2 << 5 | colour.blue >> 3;
    default: return colour.red << 16 | colour.green << 8 | colour.blue;
    }
}

// Components of five or six bits land in the top bits of their byte.
constexpr COLOUR pixel_to_colour(PIXEL pixel, int depth, const COLOUR_MAP &colour_map) {
    const auto component = [pixel](int shift, int bits) {
        return static_cast<std::uint8_t>(pixel >> shift << (8 - bits));
    };
    switch (depth) {
    case INDEXED_DEPTH: return colour_map[pixel % COLOUR_COUNT];
    case 15: return {component(10, 5), component(5, 5), component(0, 5)};
    case 16: return {component(11, 5), component(5, 6), component(0, 5)};
    default: return {component(16, 8), component(8, 8), component(0, 8)};
    }
}

constexpr PIXEL white_pixel(int depth) {
    return depth == INDEXED_DEPTH ? COLOUR_COUNT - 1 : colour_to_pixel(WHITE, depth);
}

constexpr PIXEL transparent_pixel(int depth) { return depth == INDEXED_DEPTH ? 0 : colour_to_pixel(MAGENTA, depth); }

// The fourth byte of a 32-bit pixel has no say.
constexpr bool is_transparent(PIXEL pixel, int depth) { return (pixel & 0xFFFFFF) == transparent_pixel(depth); }

constexpr COLOUR_MAP new_colour_map() {
    COLOUR_MAP colour_map{};
    colour_map.back() = WHITE;
    return colour_map;
}
