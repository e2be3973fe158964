// The headers of the map file, shared by its reader and its writer.
// docs/file-formats.md describes the whole format.
#pragma once

#include "project/records.h"

#include <string_view>

using CHUNK_ID = std::array<char, 4>;

// `text` must have at least four characters; the rest are ignored.
constexpr CHUNK_ID chunk_id(std::string_view text) { return {text[0], text[1], text[2], text[3]}; }

// Layer 1 is LYR1. The number has a single digit, so this holds up to layer 9.
constexpr CHUNK_ID layer_chunk_id(int layer) {
    return layer == 0 ? chunk_id("BODY") : CHUNK_ID{'L', 'Y', 'R', static_cast<char>('0' + layer)};
}

// `length` counts only what follows these eight bytes.
struct CHUNK_HEADER {
    CHUNK_ID id;
    std::uint32_t length; // big-endian
};
// The reader copies file bytes straight into these structures, so padding or a changed field would
// shift everything behind it.
static_assert(sizeof(CHUNK_HEADER) == 8);

// Unlike the chunk length, the numbers in this header are used by the reader without swapping
// their bytes.
struct MAP_HEADER {
    std::int8_t version_major = 0;
    std::uint8_t version_minor = 5;
    std::uint8_t format_flag = 1;
    std::uint8_t reserved_byte = 0;
    std::int16_t map_width = 0;
    std::int16_t map_height = 0;
    std::int16_t reserved1 = 0;
    std::int16_t reserved2 = 0;
    std::int16_t block_width = 0;
    std::int16_t block_height = 0;
    std::int16_t block_depth = 0;
    std::int16_t block_structure_size = BLOCK_STRUCTURE_SIZE;
    std::int16_t block_structure_count = 0;
    std::int16_t block_gfx_count = 0;
};
static_assert(sizeof(MAP_HEADER) == 24);

struct EDITOR_HEADER {
    std::int16_t map_scroll_x = 0;
    std::int16_t map_scroll_y = 0;
    std::uint32_t ui_light_colour = 0;
    std::uint32_t ui_dark_colour = 0;
    std::int16_t screen_width = 0;
    std::int16_t screen_height = 0;
    std::int16_t block_picker_scroll = 0;
    std::int16_t gfx_picker_scroll = 0;
    std::int16_t current_block = 0;
    std::int16_t current_anim = 0;
    std::int16_t anim_preview_delay = 0;
    std::int16_t panel_height = 0;
    // The brushes follow this header in the same chunk, each as width, height and cells. The
    // reader takes no more than MAX_BRUSHES of them.
    std::int16_t brush_count = 0;
    std::int16_t pad = 0;
};
static_assert(sizeof(EDITOR_HEADER) == 32);
