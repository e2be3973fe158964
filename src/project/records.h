// The records that a map is made of, and their limits.
// Those with a static_assert reach the map file and the side files exactly as they lie in memory.
#pragma once

#include "project/geometry.h"

#include <array>
#include <cstdint>
#include <vector>

// 0 or more: the byte offset of a block structure. Below 0: the offset of an animation's record.
using CELL = std::int16_t;

// Row by row. A layer that does not exist is empty.
using LAYER = std::vector<CELL>;

constexpr int MAX_LAYERS = 8;
constexpr int MAX_BRUSHES = 8;
constexpr int MAX_BLOCK_STRUCTURES = 2048;
constexpr int MAX_GRAPHICS = INT16_MAX;
constexpr int MAX_ANIMS = 2048;
constexpr int BLOCK_GFX_SIZE = 4 << 20;
constexpr int ANIM_DATA_SIZE = 64 << 10;
constexpr int MAX_AUTHOR_TEXT = 64;
constexpr RANGE BLOCK_SIDES{8, 128};
constexpr int MIN_MAP_WIDTH = 16;
constexpr int MIN_MAP_HEIGHT = 8;
constexpr int MAX_MAP_SIDE = INT16_MAX;

struct BLOCK_STRUCTURE {
    // Byte offsets into the graphics store; a foreground of 0 is none.
    std::int32_t bg_gfx = 0;
    std::int32_t fg1_gfx = 0;
    std::int32_t fg2_gfx = 0;
    std::int32_t fg3_gfx = 0;
    std::uint32_t user1 = 0;
    std::uint32_t user2 = 0;
    std::uint16_t user3 = 0;
    std::uint16_t user4 = 0;
    std::uint8_t user5 = 0;
    std::uint8_t user6 = 0;
    std::uint8_t user7 = 0;
    std::uint8_t flags = 0;

    bool operator==(const BLOCK_STRUCTURE &) const = default;
};
constexpr int BLOCK_STRUCTURE_SIZE = 32;
static_assert(sizeof(BLOCK_STRUCTURE) == BLOCK_STRUCTURE_SIZE);

inline constexpr std::array GFX_FIELDS{&BLOCK_STRUCTURE::bg_gfx, &BLOCK_STRUCTURE::fg1_gfx, &BLOCK_STRUCTURE::fg2_gfx,
                                       &BLOCK_STRUCTURE::fg3_gfx};

// The bit numbers of BLOCK_STRUCTURE::flags.
enum BLOCK_FLAG { COLLISION_TL, COLLISION_TR, COLLISION_BL, COLLISION_BR, OTHER1, OTHER2, OTHER3, OTHER4, FLAG_COUNT };

constexpr bool has_flag(const BLOCK_STRUCTURE &block, int flag) { return (block.flags >> flag & 1) != 0; }

enum ANIM_TYPE : std::uint8_t {
    ANIM_NONE,
    ANIM_LOOPF,
    ANIM_LOOPR,
    ANIM_ONCE,
    ANIM_ONCEH,
    ANIM_PPFWD,
    ANIM_PPREV,
    // Phases that exist only while the animations play.
    ANIM_PPREV_FWD,
    ANIM_PPFWD_REV,
    ANIM_ONCE_DONE,
    // Closes the table of records.
    ANIM_END = 0xFF,
};

struct ANIM_HEAD {
    std::uint8_t type = ANIM_NONE;
    std::int8_t delay = 0;
    std::int8_t counter = 0;
    std::uint8_t reserved = 0;

    bool operator==(const ANIM_HEAD &) const = default;
};

struct ANIM_STRUCTURE {
    ANIM_HEAD head;
    // Offsets from the end of the animation buffer: the frame shown, the first frame, just past the last.
    std::int32_t cur = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;
};
constexpr int ANIM_STRUCTURE_SIZE = 16;
static_assert(sizeof(ANIM_STRUCTURE) == ANIM_STRUCTURE_SIZE);

// An animation outside the buffer. `data` is its reference block, then its frames.
struct ANIM_CLIPBOARD {
    ANIM_HEAD head;
    std::vector<std::int32_t> data;
};

struct BRUSH {
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::vector<CELL> cells;

    bool operator==(const BRUSH &) const = default;
};

// An empty brush slot has no cells.
inline bool is_filled(const BRUSH &brush) { return !brush.cells.empty(); }
