// The right-click chooser with its paged pickers, and the keys that change and show the selection.

#include "screens/driver/korvo.h"
#include "support/sample_maps.h"

#include <gtest/gtest.h>

namespace {

// The cells of a picker or of the map view, in reading order.
struct GRID {
    // The y of the first row in pixels, not in cells.
    int top = 0;
    int side = 16;
    int columns = 20;
};

constexpr GRID BLOCK_PAGE{};
// The page of animations begins 18 pixels down. A click above that picks nothing.
constexpr GRID ANIM_PAGE{.top = 18};
constexpr GRID VIEW{};
// 11 rows of 20 cells. The animation page has room for 10 rows, hence 199 below.
constexpr int LAST_BLOCK_CELL = 219;
constexpr int LAST_ANIM_CELL = 199;
constexpr POINT ON_THE_PANEL{310, 190};
constexpr POINT BRUSH_SLOT_1{230, 187};

// Cell 21 is in column 1 of row 1: its corner is (16, 16) on the block page and (16, 34) on the
// animation page.
RECT area_of(GRID grid, int cell) {
    return rect_at({cell % grid.columns * grid.side, grid.top + cell / grid.columns * grid.side}, grid.side, grid.side);
}

// The bottom right pixel, from where the pointer hides nothing of the cell's letter.
POINT in_cell(GRID grid, int cell) { return {area_of(grid, cell).right, area_of(grid, cell).bottom}; }

// The letter is 8 by 8 pixels in the middle of the cell. The white strip above it shows that the
// cell has been cleared and the letter isn't drawn over a block.
bool shows_letter(const SCREENSHOT &shot, GRID grid, int cell, const char *letter) {
    const RECT area = area_of(grid, cell);
    return shot.has_text(letter, {area.left + grid.side / 2 - 4, area.top + grid.side / 2 - 4}) &&
           shot.is_all(rect_at({area.left, area.top}, grid.side, 4), WHITE);
}

// The range includes its last cell, and its first cell holds first_block: {1, 83} with 217 ends at
// block 299.
bool shows_blocks(const SCREENSHOT &shot, GRID grid, RANGE cells, int first_block) {
    for (int cell = cells.first; cell <= cells.last; ++cell)
        if (!shot.is_all(area_of(grid, cell), sample_colour(first_block + cell - cells.first))) return false;
    return true;
}

// `label` is the marker, "A" or a space, and the four digits.
bool shows_box(const SCREENSHOT &shot, const std::string &label, int block) {
    // Without the marker its place must be black, so an "A" left from before is noticed.
    const bool marker =
        label[0] == 'A' ? shot.has_text("A", {8, 24}, WHITE, BLACK) : shot.is_all(rect_at({8, 24}, 8, 8), BLACK);
    // Block at (8, 8), marker and digits in the row below it. The size makes this fit for maps
    // with blocks of 16 pixels.
    return marker && shot.has_text(label.substr(1), {16, 24}) &&
           shot.is_all(rect_at({8, 8}, 16, 16), sample_colour(block));
}

// The box with the selection is up only while the key is down, so the picture has to be taken
// before the release.
SCREENSHOT look_while_held(KORVO &korvo, const std::string &key) {
    korvo.hold(key);
    SCREENSHOT shot = korvo.look();
    korvo.release(key);
    return shot;
}

bool has_selected(KORVO &korvo, const std::string &label, int block) {
    return shows_box(look_while_held(korvo, "slash"), label, block);
}

// From the map, the first right click opens the page of blocks, the second the page of animations,
// and the third goes back to the map. The point is on the panel, away from the cells.
void right_click(KORVO &korvo) { korvo.click(ON_THE_PANEL, RIGHT_BUTTON); }

// The reference block of animation n is block n + 1.
PROJECT map_with_anims(int count) {
    // A few blocks more than the highest reference, which is block `count`.
    PROJECT map = sample_map(16, count + 5);
    // The frame is block 0, so a picker that drew frames and not reference blocks would be caught.
    for (int anim = 0; anim < count; ++anim) add_anim(map, ANIM_LOOPF, 0, anim + 1, {0});
    return map;
}

PROJECT map_with_brush() {
    PROJECT map = map_with_anims(3);
    // Brush and selected block differ, so a painted cell tells which of them was in use.
    map.brushes[0] = {1, 1, {block_cell(7)}};
    map.current_block = 2;
    return map;
}

PROJECT scrolled_map(int block_count, int scroll, int block_side = 16) {
    PROJECT map = sample_map(16, block_count, {50, 40, block_side, block_side});
    map.block_picker_scroll = scroll;
    return map;
}

} // namespace

TEST(Chooser, ABlockIsPickedFromTheSecondPageAndPainted) {
    KORVO korvo(sample_map(16, 300));
    right_click(korvo);
    SCREENSHOT shot = korvo.look();
    EXPECT_TRUE(shot.has_text("Still Blocks", {112, 188}, WHITE, BLACK));
    EXPECT_TRUE(shows_blocks(shot, BLOCK_PAGE, {0, 218}, 0));
    EXPECT_TRUE(shows_letter(shot, BLOCK_PAGE, LAST_BLOCK_CELL, ">"));

    // The next page starts at 220 - 3 = 217. Its cell 0 is taken by the arrow back, so cell 1
    // shows block 217 and the end cell comes at 300 - 217 + 1 = 84.
    korvo.click(in_cell(BLOCK_PAGE, LAST_BLOCK_CELL));
    shot = korvo.look();
    EXPECT_TRUE(shot.has_text("Still Blocks", {112, 188}, WHITE, BLACK));
    EXPECT_TRUE(shows_letter(shot, BLOCK_PAGE, 0, "<"));
    EXPECT_TRUE(shows_blocks(shot, BLOCK_PAGE, {1, 83}, 217));
    EXPECT_TRUE(shows_letter(shot, BLOCK_PAGE, 84, "E"));
    EXPECT_TRUE(shot.is_all({0, 80, 319, 183}, BLACK));

    korvo.click(in_cell(BLOCK_PAGE, 83));
    korvo.click(in_cell(VIEW, 1));
    const PROJECT saved = korvo.save();
    EXPECT_EQ(cells_in(saved, {0, 0, 1, 0}), (std::vector<CELL>{0, block_cell(299)}));
    // Cell 83 of the page lies over cell (3, 4) of the map.
    EXPECT_EQ(cell_at(saved, {3, 4}), 0) << "the click that picked must not paint";
    EXPECT_EQ(saved.block_picker_scroll, 217);
}

TEST(Chooser, AnAnimationIsPickedFromTheSecondPageAndPainted) {
    PROJECT map = map_with_anims(210);
    map.current_block = 4;
    KORVO korvo(map);
    right_click(korvo);
    right_click(korvo);
    // One pixel above the first row: the page must stay open.
    korvo.click({5, ANIM_PAGE.top - 1});
    SCREENSHOT shot = korvo.look();
    EXPECT_TRUE(shot.has_text("Animated Blocks", {100, 188}, WHITE, BLACK));
    EXPECT_TRUE(shows_blocks(shot, ANIM_PAGE, {0, 198}, 1));
    EXPECT_TRUE(shows_letter(shot, ANIM_PAGE, LAST_ANIM_CELL, ">"));

    korvo.click(in_cell(ANIM_PAGE, LAST_ANIM_CELL));
    shot = korvo.look();
    EXPECT_TRUE(shows_letter(shot, ANIM_PAGE, 0, "<"));
    // The animations page by 200 - 3 = 197, and the block shown is one higher than the animation.
    // Cell 1 is animation 197 with block 198.
    EXPECT_TRUE(shows_blocks(shot, ANIM_PAGE, {1, 13}, 198));
    EXPECT_TRUE(shows_letter(shot, ANIM_PAGE, 14, "E"));

    // The top left pixel of cell 9, which holds animation 197 + 9 - 1 = 205.
    korvo.click({16 * 9, ANIM_PAGE.top});
    korvo.click(in_cell(VIEW, 0));
    const PROJECT saved = korvo.save();
    EXPECT_EQ(cell_at(saved, {0, 0}), anim_cell(205));
    EXPECT_EQ(saved.current_block, 4);
}

TEST(Chooser, APickReplacesTheBrushAndABlockReplacesTheAnimation) {
    KORVO korvo(map_with_brush());
    korvo.click(BRUSH_SLOT_1);
    right_click(korvo);
    right_click(korvo);
    korvo.click(in_cell(ANIM_PAGE, 1));
    EXPECT_TRUE(has_selected(korvo, "A0001", 2));

    // The brush is selected while an animation is the choice behind it. Picking a block has to put
    // both aside, so the marker is gone.
    korvo.click(BRUSH_SLOT_1);
    right_click(korvo);
    korvo.click(in_cell(BLOCK_PAGE, 5));
    EXPECT_TRUE(has_selected(korvo, " 0005", 5));
}

TEST(Chooser, RightClicksAndEmptyCellsChangeNothing) {
    KORVO korvo(map_with_brush());
    korvo.click(BRUSH_SLOT_1);
    right_click(korvo);
    // The map has 8 blocks, so cell 8 is the end cell and cell 9 is empty. Neither closes the
    // page, and two more right clicks are needed to get back, with the brush still selected.
    korvo.click(in_cell(BLOCK_PAGE, 8));
    korvo.click(in_cell(BLOCK_PAGE, 9));
    EXPECT_TRUE(shows_letter(korvo.look(), BLOCK_PAGE, 8, "E"));
    right_click(korvo);
    right_click(korvo);
    korvo.click(in_cell(VIEW, 0));
    const PROJECT saved = korvo.save();
    EXPECT_EQ(cell_at(saved, {0, 0}), block_cell(7));
    EXPECT_EQ(saved.current_block, 2);
}

TEST(Chooser, FollowsTheLargePanelAndBevelsItsItemsWhileTheGridIsOn) {
    PROJECT map = sample_map();
    set_screen_size(map, 640, 480);
    KORVO korvo(map);
    // Turns the grid on, which gives the items a white edge at the left and top and a black one at
    // the right and bottom. Block 1 keeps the 14 by 14 pixels inside.
    korvo.press("g");
    right_click(korvo);
    const SCREENSHOT shot = korvo.look();
    EXPECT_TRUE(shot.has_text("Still Blocks", {272, 460}, WHITE, BLACK));
    EXPECT_TRUE(shot.is_all({16, 0, 31, 0}, WHITE) && shot.is_all({16, 0, 16, 15}, WHITE));
    EXPECT_TRUE(shot.is_all({17, 15, 31, 15}, BLACK) && shot.is_all({31, 1, 31, 15}, BLACK));
    EXPECT_TRUE(shot.is_all({17, 1, 30, 14}, sample_colour(1)));
    EXPECT_TRUE(shot.is_all({128, 15, 143, 15}, WHITE)) << "the end cell has no bevel";
}

TEST(Picker, PagesByThreeCellsLessThanItHolds) {
    struct PAGING {
        const char *what;
        int block_count;
        int scroll;
        int clicked_cell;
        // Null if the clicked cell shows an item. In that case no arrow onwards may be anywhere on
        // the screen.
        const char *letter;
        int new_scroll;
    };
    for (const auto [what, block_count, scroll, clicked_cell, letter, new_scroll] : {
             // A page moves by 217: back from 250 is 33, back from 100 stops at 0, and on from 79
             // is 296. The last cell pages on even if it shows the end or an item, as long as 217
             // is still an item. With 217 blocks the last one is 216, so the scroll stays at 0.
             PAGING{"back", 300, 250, 0, "<", 33},
             PAGING{"back to the start", 300, 100, 0, "<", 0},
             PAGING{"on from a scrolled page", 300, 79, LAST_BLOCK_CELL, ">", 296},
             PAGING{"on from an end cell", 219, 0, LAST_BLOCK_CELL, "E", 217},
             PAGING{"on from the last item", 220, 0, LAST_BLOCK_CELL, nullptr, 217},
             PAGING{"not past the end", 217, 0, LAST_BLOCK_CELL, nullptr, 0},
         }) {
        SCOPED_TRACE(what);
        KORVO korvo(scrolled_map(block_count, scroll));
        right_click(korvo);
        const SCREENSHOT shot = korvo.look();
        EXPECT_TRUE(letter ? shows_letter(shot, BLOCK_PAGE, clicked_cell, letter) : !shot.has_text(">"));
        korvo.click(in_cell(BLOCK_PAGE, clicked_cell));
        right_click(korvo);
        EXPECT_EQ(korvo.save().block_picker_scroll, new_scroll);
    }
}

TEST(Picker, DrawsNoEndCellOutsideThePage) {
    KORVO korvo(scrolled_map(229, 10));
    right_click(korvo);
    const SCREENSHOT shot = korvo.look();
    // Cell 219 shows block 228, the last one. The end cell would be number 220, in a row that
    // starts at y 176 and doesn't fit on the page, so that strip has to be black.
    EXPECT_TRUE(shows_blocks(shot, BLOCK_PAGE, {1, LAST_BLOCK_CELL}, 10));
    EXPECT_TRUE(shot.is_all({0, 176, 319, 187}, BLACK));
}

TEST(Picker, AScrollBeyondTheItemsIsBroughtBack) {
    KORVO korvo(scrolled_map(8, 500));
    right_click(korvo);
    // The scroll of 500 comes back to the last item, which is block 7 in the cell beside the
    // arrow.
    korvo.click(in_cell(BLOCK_PAGE, 1));
    EXPECT_TRUE(has_selected(korvo, " 0007", 7));
}

TEST(Picker, AClickBesideTheLastColumnPicksFromTheNextRow) {
    KORVO korvo(scrolled_map(30, 0, 24));
    right_click(korvo);
    // 13 columns of 24 pixels end at x 311. The click is in a fourteenth column, number 13, which
    // as a cell number is the first of the second row.
    korvo.click({315, 5});
    EXPECT_EQ(korvo.save().current_block, 13);
}

TEST(Picker, APageOfThreeCellsMovesByOneItem) {
    // One row of three cells. Three less than that would be no step at all, so the page must move
    // by one item to get anywhere.
    constexpr GRID TINY_PAGE{.side = 100, .columns = 3};
    KORVO korvo(scrolled_map(6, 0, TINY_PAGE.side));
    right_click(korvo);
    for (int block = 1; block <= 5; ++block) {
        korvo.click(in_cell(TINY_PAGE, 2));
        EXPECT_TRUE(shows_blocks(korvo.look(), TINY_PAGE, {1, 1}, block)) << block;
    }
    // Block 5 is the last, so one more click leaves the page where it is. The arrow back then
    // leads to scroll 4, where cell 1 holds block 4.
    korvo.click(in_cell(TINY_PAGE, 2));
    EXPECT_TRUE(shows_letter(korvo.look(), TINY_PAGE, 2, "E"));

    korvo.click(in_cell(TINY_PAGE, 0));
    korvo.click(in_cell(TINY_PAGE, 1));
    EXPECT_EQ(korvo.save().current_block, 4);
}

TEST(Picker, APageWithoutCellsShowsAndPicksNothing) {
    PROJECT map = scrolled_map(3, 0, 128);
    add_anim(map, ANIM_LOOPF, 0, 1, {2});
    KORVO korvo(map);
    right_click(korvo);
    right_click(korvo);
    // Inside the place where a first cell of 128 pixels would be. Nothing is drawn there, and the
    // click must not select the animation, whose reference block 1 would show in the box at the
    // end.
    korvo.click({5, 135});
    const SCREENSHOT shot = korvo.look();
    EXPECT_TRUE(shot.has_text("Animated Blocks"));
    EXPECT_TRUE(shot.is_all({0, 0, 319, 183}, BLACK));
    right_click(korvo);
    EXPECT_TRUE(look_while_held(korvo, "slash").is_all(rect_at({8, 8}, 128, 128), BLACK));
}

TEST(SelectionKeys, SlashShowsTheSelectionOverTheMapWhileItIsHeld) {
    PROJECT map = sample_map();
    // A map full of one block shows through beside the selected block, where the box must not
    // paint.
    std::ranges::fill(map_array(map), block_cell(3));
    map.current_block = 7;
    KORVO korvo(map);
    const SCREENSHOT before = korvo.look();
    const SCREENSHOT held = look_while_held(korvo, "slash");
    EXPECT_TRUE(shows_box(held, " 0007", 7));
    EXPECT_TRUE(held.is_all({24, 8, 47, 23}, sample_colour(3))) << "the box has no background";
    EXPECT_TRUE(korvo.look().equals(before));
}

TEST(SelectionKeys, CommaAndFullStopStepThroughTheBlocksAndStopAtTheEnds) {
    KORVO korvo(sample_map(16, 3));
    // The keys carry on from one another: block 0 can't go lower, two steps reach block 2, the
    // last of three, and another one stays there.
    EXPECT_TRUE(shows_box(look_while_held(korvo, "comma"), " 0000", 0));
    EXPECT_TRUE(shows_box(look_while_held(korvo, "period"), " 0001", 1));
    EXPECT_TRUE(shows_box(look_while_held(korvo, "period"), " 0002", 2));
    EXPECT_TRUE(shows_box(look_while_held(korvo, "period"), " 0002", 2));
    EXPECT_TRUE(shows_box(look_while_held(korvo, "comma"), " 0001", 1));
}

TEST(SelectionKeys, CommaAndFullStopStayAmongTheAnimations) {
    KORVO korvo(map_with_anims(2));
    right_click(korvo);
    right_click(korvo);
    korvo.click(in_cell(ANIM_PAGE, 1));
    EXPECT_TRUE(shows_box(look_while_held(korvo, "period"), "A0001", 2));
    EXPECT_TRUE(shows_box(look_while_held(korvo, "comma"), "A0000", 1));
    EXPECT_TRUE(shows_box(look_while_held(korvo, "comma"), "A0000", 1));
}

TEST(SelectionKeys, DoNothingWhileABrushIsSelected) {
    KORVO korvo(map_with_brush());
    korvo.click(BRUSH_SLOT_1);
    const SCREENSHOT before = korvo.look();
    // Any step taken in secret would show in the saved block at the end: the keys together would
    // move it on from 2.
    for (const char *key : {"comma", "slash", "period", "period"})
        EXPECT_TRUE(look_while_held(korvo, key).equals(before)) << key;
    EXPECT_EQ(korvo.save().current_block, 2);
}

TEST(SelectionKeys, PTakesWhatTheCellUnderThePointerNames) {
    PROJECT map = map_with_anims(3);
    map.map_scroll_x = 10;
    map.map_scroll_y = 5;
    cell_at(map, {15, 5}) = anim_cell(2);
    // The map has 8 blocks, so this cell names one that doesn't exist and the selection before it
    // must stay.
    cell_at(map, {16, 5}) = block_cell(999);
    cell_at(map, {17, 5}) = block_cell(6);
    KORVO korvo(map);
    const auto pick = [&korvo](int cell) {
        korvo.move_to(in_cell(VIEW, cell));
        korvo.press("p");
    };
    // The view starts at map cell (10, 5), so view cell 5 is the map cell (15, 5).
    pick(5);
    EXPECT_TRUE(has_selected(korvo, "A0002", 3));
    pick(6);
    EXPECT_TRUE(has_selected(korvo, "A0002", 3)) << "that cell names nothing";
    pick(7);
    EXPECT_TRUE(has_selected(korvo, " 0006", 6));
}

TEST(SelectionKeys, POffTheMapOnlyDeselectsTheBrush) {
    // 16 columns of 16 pixels end at x 255.
    constexpr POINT BESIDE_THE_MAP{260, 5};
    // Row 11 starts at y 176 and is cut off by the panel. The key must not pick from it, although
    // the map goes on there.
    constexpr POINT IN_THE_PARTIAL_ROW{100, 180};
    PROJECT map = sample_map(16, 8, {16, 40, 16, 16});
    map.brushes[0] = {1, 1, {block_cell(7)}};
    map.current_block = 2;
    KORVO korvo(map);
    for (const POINT at : {BESIDE_THE_MAP, IN_THE_PARTIAL_ROW, BRUSH_SLOT_1}) {
        // Selects the brush anew for each place, since the key has just deselected it. The box
        // with block 2 proves that it did, as no box comes up while a brush is selected.
        korvo.click(BRUSH_SLOT_1);
        korvo.move_to(at);
        korvo.press("p");
        EXPECT_TRUE(has_selected(korvo, " 0002", 2)) << testing::PrintToString(at);
    }
}
