/*
 * Checks how pixels are stored, how graphics are copied, deleted and transformed, and how pictures
 * are cut into tiles. Small sample maps are changed and then compared with pixels and offsets
 * worked out by hand. The import tests also cover the interface colours that an 8-bit map derives
 * from its new palette, and refusals that must leave the map as it was.
 */
#include "project/gfx_operations.h"
#include "project/graphics.h"
#include "project/tiles.h"
#include "project/ui_colours.h"
#include "support/sample_maps.h"

#include <gtest/gtest.h>

namespace {

using STORED = std::vector<std::uint8_t>;

PICTURE plain_picture(int width, int height, PIXEL pixel) {
    return {width, height, PIXELS(static_cast<std::size_t>(width) * height, pixel), {}};
}

} // namespace

TEST(Pixels, AreStoredMostSignificantByteFirst) {
    struct CASE {
        int depth;
        STORED stored;
        COLOUR colour;
        bool transparent;
    };
    // 15 bits hold 5 per component: 0x03E1 is red 0, green 31, blue 1, widened to 0, 248, 8. With
    // 16 bits green has 6, so 63 becomes 252. At 24 bits a green of 1 is enough to make magenta
    // opaque. The first of 32 bits' four bytes affects neither colour nor transparency, yet must
    // survive being written back.
    const CASE cases[]{
        {8, {0}, {}, true},
        {8, {255}, WHITE, false},
        {15, {0x03, 0xE1}, {0, 248, 8}, false},
        {15, {0x7C, 0x1F}, {248, 0, 248}, true},
        {16, {0x0F, 0xE0}, {8, 252, 0}, false},
        {16, {0xF8, 0x1F}, {248, 0, 248}, true},
        {24, {0xFF, 0x01, 0xFF}, {255, 1, 255}, false},
        {32, {0x12, 0x40, 0x80, 0xC0}, {0x40, 0x80, 0xC0}, false},
        {32, {0x12, 0xFF, 0x00, 0xFF}, MAGENTA, true},
    };
    for (const CASE &test : cases) {
        const PIXEL pixel = read_pixel(test.stored.data(), bytes_per_pixel(test.depth));
        EXPECT_EQ(pixel_to_colour(pixel, test.depth, new_colour_map()), test.colour) << &test - cases;
        EXPECT_EQ(is_transparent(pixel, test.depth), test.transparent) << &test - cases;
        STORED written(test.stored.size());
        write_pixel(written.data(), bytes_per_pixel(test.depth), pixel);
        EXPECT_EQ(written, test.stored) << &test - cases;
    }
}

TEST(Graphics, DeletingOneKeepsEveryOtherPictureTheClipboardsToo) {
    PROJECT map = sample_map(8, 6);
    // A graphic takes 16 * 16 = 256 bytes here, so the block uses graphics 3, 2, 3 and 4. The
    // clipboard's 1280 is graphic 5, which still counts as unused. Deleting 3 turns 768 into 0 and
    // lowers the offsets above it by 256.
    map.block_structures = {{}, {768, 512, 768, 1024}};
    map.block_clipboard = {1280, 768, 0, 256};
    EXPECT_TRUE(gfx_in_use(map, 4));
    EXPECT_FALSE(gfx_in_use(map, 5));
    delete_gfx(map, 3);
    EXPECT_EQ(map.block_structures[1], (BLOCK_STRUCTURE{0, 512, 0, 768}));
    EXPECT_EQ(map.block_clipboard, (BLOCK_STRUCTURE{1024, 0, 0, 256}));
    EXPECT_EQ(block_gfx_count(map), 5);
    EXPECT_EQ(gfx_pixels(map, 3), PIXELS(256, 4));
    // With five graphics left, 1280 is just past the end, and 257 lies inside a graphic.
    for (const int nowhere : {1280, 257, -256, INT32_MIN}) EXPECT_EQ(offset_to_gfx(map, nowhere), 0) << nowhere;
}

TEST(Graphics, AreCopiedUntilTheStoreOrTheCountIsFull) {
    // A graphic takes 128 * 128 * 4 = 65536 bytes, so the 64th fills 4 MiB exactly and the next is
    // refused.
    PROJECT large = sample_map(32, 63, {16, 8, 128, 128});
    EXPECT_EQ(new_gfx(large, 2), REFUSAL::NONE);
    EXPECT_EQ(gfx_pixels(large, 63), gfx_pixels(large, 2));
    EXPECT_EQ(new_gfx(large, 2), REFUSAL::GFX_STORE_FULL);

    PROJECT small = sample_map(8, 1, {16, 8, 8, 8});
    // At 64 bytes each, 32766 graphics take about 2 MiB, so the count runs out before the store
    // does.
    small.block_gfx.resize(gfx_to_offset(small, 32766));
    EXPECT_EQ(new_gfx(small, 0), REFUSAL::NONE);
    EXPECT_EQ(new_gfx(small, 0), REFUSAL::TOO_MANY_GRAPHICS);
    EXPECT_EQ(block_gfx_count(small), 32767);
}

TEST(Graphics, OperationsMoveWholePixelsAtEveryDepth) {
    const std::pair<void (*)(PROJECT &, int), PIXELS> cases[]{
        {flip_gfx_horizontal, {3, 2, 1, 6, 5, 4}},
        {flip_gfx_vertical, {4, 5, 6, 1, 2, 3}},
        {shift_gfx_left, {2, 3, 1, 5, 6, 4}},
        {shift_gfx_right, {3, 1, 2, 6, 4, 5}},
    };
    for (const int depth : COLOUR_DEPTHS) {
        PROJECT map = sample_map(depth, 3, {16, 8, 3, 2});
        for (const auto &[operation, expected] : cases) {
            // Set afresh for each operation, as the previous one has moved the pixels.
            set_gfx_pixels(map, 1, {1, 2, 3, 4, 5, 6});
            operation(map, 1);
            EXPECT_EQ(gfx_pixels(map, 1), expected) << depth;
        }
        EXPECT_EQ(rotate_gfx(map, 1), REFUSAL::NOT_SQUARE);
        EXPECT_EQ(gfx_pixels(map, 2), PIXELS(6, sample_pixel(map, 2)));
    }
}

TEST(Graphics, TurnAnticlockwiseAndShiftUpAndDown) {
    PROJECT map = sample_map(24, 2, {16, 8, 3, 3});
    set_gfx_pixels(map, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    shift_gfx_up(map, 1);
    EXPECT_EQ(gfx_pixels(map, 1), (PIXELS{4, 5, 6, 7, 8, 9, 1, 2, 3}));
    shift_gfx_down(map, 1);
    EXPECT_EQ(rotate_gfx(map, 1), REFUSAL::NONE);
    // The right column 3, 6, 9 becomes the top row.
    EXPECT_EQ(gfx_pixels(map, 1), (PIXELS{3, 6, 9, 2, 5, 8, 1, 4, 7}));
}

TEST(Import, SkipsEmptyTilesAndPadsPartialOnes) {
    PROJECT map = sample_map(16, 3, {16, 8, 2, 2});
    // Tiles of 2x2 divide the 5x3 picture into three columns and two rows. The second tile is all
    // zeros and is skipped. The third has only zeros from the picture too, but its padding keeps
    // it from being empty.
    const PICTURE picture{5, 3, {1, 2, 0, 0, 0, 3, 4, 0, 0, 0, 0, 0, 5, 6, 7}, {}};
    const IMPORT_RESULT result = import_tiles(map, picture, IMPORT_MODE::NEW_STRUCTURES);
    EXPECT_EQ(result.imported, 5);
    EXPECT_EQ(result.skipped, 1);
    constexpr PIXEL PAD = 0xFFFF;
    const PIXELS tiles[]{{1, 2, 3, 4}, {0, PAD, 0, PAD}, {0, 0, PAD, PAD}, {5, 6, PAD, PAD}, {7, PAD, PAD, PAD}};
    ASSERT_EQ(block_structure_count(map), 8);
    for (int gfx = 3; const PIXELS &tile : tiles) {
        EXPECT_EQ(gfx_pixels(map, gfx), tile);
        EXPECT_EQ(map.block_structures[gfx], BLOCK_STRUCTURE{.bg_gfx = gfx * 8});
        ++gfx;
    }
    EXPECT_EQ(map.colour_map, sample_map().colour_map);
}

TEST(Import, AppendsOrReplacesWithoutTouchingBlockStructures) {
    // The two tiles join the sample map's eight graphics, or replace all but the empty graphic 0,
    // which leaves three.
    for (const auto &[mode, count] : {std::pair{IMPORT_MODE::APPEND, 10}, {IMPORT_MODE::REPLACE, 3}}) {
        PROJECT map = sample_map();
        EXPECT_EQ(import_tiles(map, plain_picture(32, 16, 77), mode).refusal, REFUSAL::NONE);
        ASSERT_EQ(block_gfx_count(map), count);
        EXPECT_EQ(gfx_pixels(map, count - 2), PIXELS(256, 77));
        EXPECT_EQ(gfx_pixels(map, 0), PIXELS(256, 0));
        EXPECT_EQ(map.block_structures, sample_map().block_structures);
    }
}

TEST(Import, An8BitMapTakesTheColoursAndItsLightFromThePicture) {
    PROJECT map = sample_map(8);
    PICTURE picture = plain_picture(16, 16, 1);
    EXPECT_EQ(import_tiles(map, picture, IMPORT_MODE::APPEND).imported, 1);
    EXPECT_EQ(map.ui_light_colour, 255) << "an all-black palette has no light colour to offer";
    picture.colour_map[3] = {252, 0, 0};
    // The largest single component does not decide: grey 100 outshines a red of 252. Of the equal
    // entries 7 and 9 the first is taken.
    picture.colour_map[7] = picture.colour_map[9] = {100, 100, 100};
    EXPECT_EQ(import_tiles(map, picture, IMPORT_MODE::APPEND).imported, 1);
    EXPECT_EQ(map.colour_map, picture.colour_map);
    EXPECT_EQ(map.ui_light_colour, 7);
}

TEST(Import, TheDarkColourChangesOnlyWhenItIsTooLikeTheLightOne) {
    const std::pair<COLOUR, PIXEL> cases[]{
        {{248, 248, 248}, 2}, {{252, 252, 0}, 2}, {MAGENTA, 0}, {{128, 128, 128}, 0}};
    for (const auto &[first_entry, dark] : cases) {
        PROJECT map = sample_map(8);
        PICTURE picture = plain_picture(16, 16, 1);
        // White at 1 becomes the light colour and the entries from 2 on are black. Entry 0 stays
        // the dark colour unless it is nearly as bright as white, and then 2 takes over.
        picture.colour_map = {first_entry, WHITE};
        EXPECT_EQ(import_tiles(map, picture, IMPORT_MODE::APPEND).imported, 1);
        EXPECT_EQ(map.ui_light_colour, 1);
        EXPECT_EQ(map.ui_dark_colour, dark) << brightness(first_entry);
    }
}

TEST(Import, ThatDoesNotFitChangesNothing) {
    const PROJECT before = sample_map(8, 2047, {16, 8, 32, 32});
    PROJECT map = before;
    // The picture holds two tiles, and 2047 + 2 is too many blocks. Nothing is imported, not even
    // the first tile.
    EXPECT_EQ(import_tiles(map, plain_picture(64, 32, 1), IMPORT_MODE::NEW_STRUCTURES).refusal,
              REFUSAL::TOO_MANY_BLOCKS);
    PICTURE store_full = plain_picture(2048, 2048, 1);
    EXPECT_EQ(import_tiles(map, store_full, IMPORT_MODE::REPLACE).refusal, REFUSAL::GFX_STORE_FULL);
    EXPECT_TRUE(map.block_gfx == before.block_gfx && map.colour_map == before.colour_map);
    EXPECT_EQ(block_structure_count(map), 2047);

    // The picture has 64 * 64 = 4096 tiles of 1024 bytes, which fill 4 MiB and leave no room for
    // the empty graphic 0. Blanking the first tile makes that room.
    for_each_point({0, 0, 31, 31}, [&](POINT at) { store_full.pixels[at.y * 2048 + at.x] = 0; });
    EXPECT_EQ(import_tiles(map, store_full, IMPORT_MODE::REPLACE).imported, 4095) << "an empty tile needs no room";
}
