// One whole working day, from an empty directory to a map that opens again.

#include "project/graphics.h"
#include "screens/driver/korvo.h"
#include "support/sample_maps.h"

#include <gtest/gtest.h>

namespace {

// The whole path is built on this folder, and each test copies its input out of it into KORVO's
// own directory, so the examples are read but not written.
const std::filesystem::path examples = KORVO_EXAMPLES;

// The example sheet has 60 tiles, and the first four are plain sky.
constexpr int TILES = 60;
constexpr COLOUR HIGH_SKY{0x4F, 0x8F, 0xDC};
constexpr COLOUR LOW_SKY{0xA8, 0xD6, 0xF4};
// Block 0 comes before the 60 imported blocks, so the four sky tiles become blocks 1 to 4, and
// these two are the first and the last of them.
constexpr int HIGH_SKY_BLOCK = 1;
constexpr int LOW_SKY_BLOCK = 4;
constexpr int COIN_GFX = 23;

// Half a cell in from the corner keeps a click clear of the neighbours: cell {2, 1} gives {40,
// 24}.
POINT middle_of_cell(int column, int row = 0) { return {column * 16 + 8, row * 16 + 8}; }
RECT cell_area(int column, int row) { return rect_at({column * 16, row * 16}, 16, 16); }

void make_new_map(KORVO &korvo) {
    korvo.press("n");
    korvo.click_on("640x480");
    korvo.click_on("32 bpp");
    korvo.click_on("OK");
    korvo.click_on("OK");
}

void import_sheet(KORVO &korvo) {
    korvo.press("i");
    korvo.select_file("tiles.bmp");
    korvo.press("y");
    // The count is in hexadecimal: 3 * 16 + 12 = 60, which is TILES.
    EXPECT_TRUE(korvo.shows("Imported 003C blocks"));
    korvo.click({300, 300});
}

void make_coin_block(KORVO &korvo) {
    korvo.click(middle_of_cell(2, 1));
    korvo.press("e");
    korvo.click_on("FG1");
    korvo.click(middle_of_cell(COIN_GFX));
    // {160, 140} is the corner of a 320 by 200 area centred on 640 by 480, so these sums depend on
    // the size chosen in make_new_map.
    korvo.click({160 + 158, 140 + 28}); // collision, top left
    korvo.click_on("Done");
}

void blacken_a_corner_of_the_coin(KORVO &korvo) {
    korvo.click_on("GRAPHICS");
    korvo.click(middle_of_cell(COIN_GFX));
    korvo.click({5, 5});
    korvo.click_on("Accept");
    korvo.click_on("Done");
}

// It shows the high sky at rest, and ends on the low sky when it plays.
void build_animation(KORVO &korvo) {
    korvo.press("n");
    korvo.press("e");
    korvo.click(middle_of_cell(0));
    korvo.click(middle_of_cell(HIGH_SKY_BLOCK));
    korvo.click({300, 300}, RIGHT_BUTTON);
    korvo.click(middle_of_cell(3));
    korvo.click(middle_of_cell(LOW_SKY_BLOCK));
    korvo.click({300, 300}, RIGHT_BUTTON);
    // One click moves the type on by one step, so the number of clicks is the distance between the
    // two enumerators.
    for (int type = ANIM_NONE; type < ANIM_ONCEH; ++type) korvo.click({40, 8});
    korvo.click_on("Done");
}

void paint_two_layers(KORVO &korvo) {
    // The drag lays down the animation from build_animation, so that must run first. The fill
    // happens between 0 and 9 and so lands on the second layer, leaving these two cells alone.
    korvo.drag(middle_of_cell(1, 1), middle_of_cell(2, 1));
    korvo.press("0");
    korvo.press("o");
    korvo.click({300, 300}, RIGHT_BUTTON);
    korvo.click(middle_of_cell(2));
    korvo.press("f");
    korvo.press("9");
}

void preview(KORVO &korvo) {
    korvo.press("a");
    // Cell {1, 1} is one of the two that the drag painted, so it must show the animation's last
    // picture during play and the resting one after Escape.
    EXPECT_TRUE(korvo.look().is_all(cell_area(1, 1), LOW_SKY));
    korvo.press("Escape");
    EXPECT_TRUE(korvo.look().is_all(cell_area(1, 1), HIGH_SKY));
}

void export_map_array(KORVO &korvo) {
    korvo.click_on("EXPORT");
    korvo.click({160 + 19, 140 + 62});
    korvo.press("e");
    korvo.select_file("day");
}

void expect_the_days_work(const PROJECT &map) {
    EXPECT_EQ(block_structure_count(map), 1 + TILES);
    EXPECT_EQ(map.block_structures[2].fg1_gfx, gfx_to_offset(map, COIN_GFX));
    EXPECT_TRUE(has_flag(map.block_structures[2], COLLISION_TL));
    EXPECT_EQ(gfx_pixel(map, COIN_GFX, {0, 0}), 0);
    // The neighbour keeps its transparent value, which proves that the click blackened a single
    // pixel.
    EXPECT_EQ(gfx_pixel(map, COIN_GFX, {1, 0}), transparent_pixel(32));
    EXPECT_EQ(frames_of(map, 0), (std::vector{3, LOW_SKY_BLOCK}));
    EXPECT_EQ(cells_in(map, {0, 1, 3, 1}), (LAYER{0, anim_cell(0), anim_cell(0), 0}));
    EXPECT_EQ(map.map_layers[1], LAYER(layer_size(map), block_cell(2)));
}

} // namespace

TEST(Journey, FromNothingToASavedMapThatOpensAgain) {
    KORVO korvo;
    std::filesystem::copy_file(examples / "meadow.bmp", korvo.directory / "tiles.bmp");
    korvo.start();
    make_new_map(korvo);
    korvo.click_on("BLOCKS");
    import_sheet(korvo);
    make_coin_block(korvo);
    blacken_a_corner_of_the_coin(korvo);
    korvo.click_on("MAP");
    korvo.click_on("ANIMS");
    build_animation(korvo);
    korvo.click_on("MAP");
    paint_two_layers(korvo);
    preview(korvo);
    export_map_array(korvo);
    const PROJECT saved = korvo.save();
    korvo.click_on("EXIT");
    korvo.press("o");
    EXPECT_EQ(korvo.exit_status(), 0);

    expect_the_days_work(saved);
    // Nothing edits the map between the export and the save, so the exported bytes must match the
    // saved array.
    EXPECT_TRUE(std::ranges::equal(bytes_in(file_contents(korvo.directory / "day.MAR")), bytes_in(map_array(saved))));
    korvo.start({KORVO::MAP_NAME});
    preview(korvo);
}

TEST(Journey, TheExampleOpens) {
    KORVO korvo;
    std::filesystem::copy_file(examples / "meadow.FMP", korvo.directory / KORVO::MAP_NAME);
    korvo.start({KORVO::MAP_NAME});
    EXPECT_TRUE(korvo.look().is_all(cell_area(0, 0), HIGH_SKY));
    // Saving without an edit must reproduce the file byte for byte.
    korvo.save();
    EXPECT_TRUE(file_contents(korvo.directory / KORVO::MAP_NAME) == file_contents(examples / "meadow.FMP"));
}
