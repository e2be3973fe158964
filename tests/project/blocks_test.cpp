/*
 * Checks that inserting and cutting block structures renumbers what refers to them: layers,
 * brushes, animation frames and reference blocks. A shared map names blocks 4, 5 and 6 in these
 * places, and one helper compares them after an edit. The other tests cover the limits of block
 * numbers and cells that name nothing.
 */
#include "project/blocks.h"
#include "support/sample_maps.h"

#include <gtest/gtest.h>

namespace {

PROJECT map_naming_blocks_4_5_and_6() {
    PROJECT map = sample_map(16, 10, {4, 1, 16, 16});
    // A block's cell is 32 times its number, so these are blocks 4, 5 and 6, and -16 is animation
    // 0.
    map.map_layers[0] = map.map_layers[7] = map.brushes[7].cells = {128, 160, 192, -16};
    add_anim(map, ANIM_LOOPF, 0, 6, {4, 5, 6});
    return map;
}

void expect_references(const PROJECT &map, const std::vector<int> &blocks) {
    const LAYER cells{block_cell(blocks[0]), block_cell(blocks[1]), block_cell(blocks[2]), -16};
    for (const LAYER &layer : {map.map_layers[0], map.map_layers[7], map.brushes[7].cells}) EXPECT_EQ(layer, cells);
    EXPECT_EQ(frames_of(map, 0), blocks);
    EXPECT_EQ(anim_picture(map, 0), blocks[2]);
}

} // namespace

TEST(Blocks, CutAndPasteRenumberEveryReference) {
    PROJECT map = map_naming_blocks_4_5_and_6();
    map.block_structures[5].flags = 0x81;
    const std::vector before = map.block_structures;
    map.current_block = 5;
    EXPECT_TRUE(cut_block_structure(map));
    expect_references(map, {4, 0, 5});
    EXPECT_EQ(current_block_structure(map), before[6]);

    map.current_block = 4;
    EXPECT_EQ(paste_block_structure(map), REFUSAL::NONE);
    // The block goes in after the current one, so 5 becomes 6 again, but references that the cut
    // set to 0 stay there.
    expect_references(map, {4, 0, 6});
    EXPECT_EQ(map.current_block, 5);
    EXPECT_EQ(map.block_structures, before);
}

TEST(Blocks, ANewOneIsEmptyAndFollowsTheCurrentOne) {
    PROJECT map = map_naming_blocks_4_5_and_6();
    map.current_block = 4;
    copy_block_structure(map);
    EXPECT_EQ(new_block_structure(map), REFUSAL::NONE);
    expect_references(map, {4, 6, 7});
    EXPECT_EQ(map.current_block, 5);
    EXPECT_EQ(current_block_structure(map), BLOCK_STRUCTURE{});
}

TEST(Blocks, CuttingStopsAtTheEmptyBlock) {
    PROJECT map = sample_map(16, 2);
    map.current_block = 1;
    EXPECT_TRUE(cut_block_structure(map));
    EXPECT_FALSE(cut_block_structure(map));
    EXPECT_EQ(block_structure_count(map), 1);
    EXPECT_NE(map.block_clipboard, BLOCK_STRUCTURE{});
}

TEST(Blocks, InsertionsStopAtWhatACellAndTheFileCanHold) {
    PROJECT map = sample_map(8, MAX_BLOCK_STRUCTURES - 1);
    // Block 1023 is the last that a cell can name: 1023 * 32 = 32736, while 1024 * 32 = 32768
    // exceeds 16 bits. An insertion before it is therefore refused before any frame changes.
    // Frames are wider and may move from 1024 to 1025.
    map.brushes[3] = {1, 1, {block_cell(1023)}};
    add_anim(map, ANIM_LOOPF, 0, 0, {1023, 1024});
    set_reference_block(map.anim_data, 0, INT32_MAX);
    map.current_block = 1022;
    EXPECT_EQ(new_block_structure(map), REFUSAL::BLOCK_PUSHED_BEYOND_CELLS);
    EXPECT_EQ(frames_of(map, 0), (std::vector{1023, 1024}));

    map.current_block = 1023;
    EXPECT_EQ(new_block_structure(map), REFUSAL::NONE);
    EXPECT_EQ(paste_block_structure(map), REFUSAL::TOO_MANY_BLOCKS);
    EXPECT_EQ(frames_of(map, 0), (std::vector{1023, 1025}));
    EXPECT_EQ(reference_block(map.anim_data, 0), INT32_MAX);
    EXPECT_EQ(map.brushes[3].cells[0], block_cell(1023));
    EXPECT_EQ(cell_at(map, {0, 0}), 0);
}

TEST(Cells, ThatNameNothingShowTheEmptyBlock) {
    PROJECT map = sample_map(16, 3);
    add_anim(map, ANIM_NONE, 0, 2, {});
    add_anim(map, ANIM_NONE, 0, 3, {});
    EXPECT_EQ(cell_picture(map, 64), 2);
    EXPECT_EQ(cell_picture(map, -16), 2);
    // With blocks 0 to 2, 96 is one block too far. 33, -1 and -17 are no multiples of 32 or 16,
    // -32 is an animation whose reference block 3 does not exist, and -48 is a third animation
    // where there are two.
    for (const int cell : {96, 33, -1, -17, -32, -48, INT16_MIN, INT16_MAX})
        EXPECT_EQ(cell_picture(map, static_cast<CELL>(cell)), 0) << cell;
}
