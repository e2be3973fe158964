/*
 * Drives a running KORVO through its map editor with keys and mouse, and judges the result by the
 * pixels and text of a screenshot or by the map that save() returns. Tests that edit the map often
 * make the expected change to their own PROJECT as well, so that comparing whole arrays also
 * catches cells changed by mistake. Sample graphics have one colour each, which lets a block be
 * recognised by the colour of its cell. Positions are either view cells or map cells, and the two
 * differ by the scroll offset.
 */
#include "project/graphics.h"
#include "screens/checks.h"

namespace {

// The panel begins at y = 184, so 11 whole rows of 16 pixels end at 175 and a partial row is left
// at 176 to 183.
constexpr POINT SMALL_SCREEN{320, 200}; // shows 20 by 11 cells
constexpr POINT LARGE_SCREEN{640, 480};
constexpr int CELL_SIZE = 16;
// Parking the pointer here keeps it off the map cells that are compared by colour.
constexpr POINT OVER_THE_PANEL{266, 186};

struct LABEL {
    const char *text;
    POINT at;
};

PROJECT map_for(POINT screen) {
    PROJECT map = sample_map();
    set_screen_size(map, screen.x, screen.y);
    return map;
}

PROJECT map_with_block_selected(int block) {
    PROJECT map = sample_map();
    map.current_block = block;
    return map;
}

POINT corner_of(POINT view_cell) { return {view_cell.x * CELL_SIZE, view_cell.y * CELL_SIZE}; }
RECT pixels_of(POINT view_cell) { return rect_at(corner_of(view_cell), CELL_SIZE, CELL_SIZE); }

// The pointer covers little of a cell from its last pixel.
POINT over(POINT view_cell) { return corner_of(view_cell) + POINT{CELL_SIZE - 1, CELL_SIZE - 1}; }

// All 256 pixels must match, so a pointer, a mark or a cross lying over the cell makes this false.
bool shows_block(KORVO &korvo, POINT view_cell, int block) {
    return korvo.look().is_all(pixels_of(view_cell), sample_colour(block));
}

void expect_labels(const SCREENSHOT &shot, const std::vector<LABEL> &labels, POINT origin = {}) {
    for (const LABEL &label : labels) EXPECT_TRUE(shot.has_text(label.text, origin + label.at)) << label.text;
}

// The runs of white pixels in a row, each as its first and last column.
using RUNS = std::vector<std::pair<int, int>>;
// White pixels at 0, 1, 2 and 5 give {0, 2} and {5, 5}, and a row without white gives an empty
// list. A run grows only while the next white pixel touches its end.
RUNS white_runs(const SCREENSHOT &shot, int y) {
    RUNS runs;
    for (int x = 0; x < shot.width; ++x) {
        if (!shot.is_all({x, y, x, y}, WHITE)) continue;
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.emplace_back(x, x);
    }
    return runs;
}

bool large_readout_shows(KORVO &korvo, const char *x, const char *y) {
    const SCREENSHOT shot = korvo.look();
    return shot.has_text(x, {600, 454}) && shot.has_text(y, {600, 468});
}

// The values are added to a y coordinate, so their order matters: UPPER and LOWER give 191 and 192
// on the small screen, 463 and 464 on the large one.
enum ROW { UPPER, LOWER };

// The row of pixels next to the other half of the panel.
POINT in_panel(POINT screen, ROW row, int x) { return {x, screen.y - (screen == SMALL_SCREEN ? 9 : 17) + row}; }

// Both ends of a range belong to the button. The text in `opens` tells that the click was taken,
// and `way_back` is clicked to return to the map editor for the next check.
struct BUTTON_CASE {
    ROW row;
    RANGE small_clicks;
    RANGE large_clicks;
    const char *opens;
    const char *way_back;
};

// Neighbouring ranges leave columns that belong to no button: on the small screen the first ends
// at 33 and the next starts at 35, so 34 must open neither. This matters because those two upper
// buttons open the same warning and could not be told apart by its text.
constexpr BUTTON_CASE BUTTONS[]{
    {UPPER, {0, 33}, {0, 65}, "This will erase the current project!", "Cancel"},
    {LOWER, {0, 33}, {0, 65}, "This will exit Korvo", "Cancel"},
    {UPPER, {35, 67}, {67, 132}, "This will erase the current project!", "Cancel"},
    {LOWER, {35, 67}, {67, 132}, "Save a korvo file:", "Cancel"},
    {UPPER, {69, 103}, {134, 199}, "IMPORT", "MAP"},
    {LOWER, {69, 103}, {134, 199}, "PASTE", "MAP"},
    {UPPER, {107, 165}, {205, 291}, "Click number, then grab it", "Done"},
    {LOWER, {105, 165}, {205, 291}, "Map Centering", "Cancel"},
    {UPPER, {170, 218}, {297, 376}, "WARNING: Best to save your map", "Cancel"},
    {LOWER, {170, 218}, {297, 376}, "Pick items to export:", "Cancel"},
};

// Tests the two end columns of a button and the columns just outside them. Its ASSERT macros
// return from this function alone, so the caller has to wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void expect_button(KORVO &korvo, POINT screen, const BUTTON_CASE &button) {
    const RANGE clicks = screen == SMALL_SCREEN ? button.small_clicks : button.large_clicks;
    for (const int x : {clicks.first, clicks.last}) {
        korvo.click(in_panel(screen, button.row, x));
        ASSERT_TRUE(korvo.shows(button.opens)) << "at " << x;
        korvo.click_on(button.way_back);
    }
    for (const int x : {clicks.first - 1, clicks.last + 1}) {
        // Buttons at the left edge start at column 0 and have no column before them.
        if (x < 0) continue;
        korvo.click(in_panel(screen, button.row, x));
        ASSERT_FALSE(korvo.shows(button.opens)) << "at " << x;
    }
}

// Column 230 lies in slot 1 of the small panel. The slot must be filled before KORVO starts,
// because a click on an empty one selects nothing.
void select_first_brush(KORVO &korvo) { korvo.click(in_panel(SMALL_SCREEN, UPPER, 230)); }

// Leaves only the graphic's pixels within `kept`.
void cut_out(PROJECT &map, int gfx, RECT kept) {
    for_each_point(pixels_of({0, 0}), [&](POINT at) {
        if (!contains(kept, at)) set_gfx_pixel(map, gfx, at, transparent_pixel(map.colour_depth));
    });
}

// A light diagonal with a dark line on either side, looked at near the cell's two upper corners.
bool shows_cross(KORVO &korvo, POINT view_cell) {
    const SCREENSHOT shot = korvo.look();
    const auto is = [&](POINT at, COLOUR colour) {
        return shot.is_all(rect_at(corner_of(view_cell) + at, 1, 1), colour);
    };
    // The two diagonals run down from the upper corners, so {7, 7} lies on one and {8, 7} on the
    // other, since 8 + 7 = 15.
    return is({0, 0}, WHITE) && is({1, 0}, BLACK) && is({0, 1}, BLACK) && is({15, 0}, WHITE) && is({14, 0}, BLACK) &&
           is({15, 1}, BLACK) && is({7, 7}, WHITE) && is({8, 7}, WHITE);
}

} // namespace

TEST(Panel, TheSmallOneIsLaidOutForNarrowScreens) {
    KORVO korvo(map_for(SMALL_SCREEN));
    // The readout for this cell would be 0012 and 0003, of which the narrow screen shows 001 and
    // 000.
    korvo.move_to(over({12, 3}));
    const SCREENSHOT shot = korvo.look();
    expect_labels(shot, {{"NEW", {6, 185}}, {"LOAD", {37, 185}}, {"BLKS", {73, 185}}, {"BRUSHES", {109, 185}}});
    expect_labels(shot, {{"EXIT", {2, 193}}, {"SAVE", {37, 193}}, {"ANIM", {73, 193}}, {"RESIZE", {113, 193}}});
    expect_labels(shot, {{"SCREEN", {171, 185}}, {"EXPORT", {171, 193}}, {"X", {273, 185}}, {"Y", {273, 193}}});
    expect_labels(shot, {{"1", {226, 185}}, {"4", {253, 185}}, {"5", {226, 193}}, {"0", {262, 189}}});
    expect_labels(shot, {{"001", {289, 185}}, {"000", {289, 193}}}); // the screen's edge cuts the fourth digit
    EXPECT_TRUE(shot.is_all({0, 192, 261, 192}, BLACK));
    EXPECT_TRUE(shot.is_all({0, 184, 319, 184}, BLACK));
}

TEST(Panel, TheLargeOneIsLaidOutForWideScreens) {
    KORVO korvo(map_for(LARGE_SCREEN));
    const SCREENSHOT shot = korvo.look();
    expect_labels(shot, {{"NEW", {22, 453}}, {"LOAD", {84, 453}}, {"BLOCKS", {144, 453}}, {"BRUSHES", {220, 453}}});
    expect_labels(shot, {{"EXIT", {18, 469}}, {"SAVE", {84, 469}}, {"ANIMS", {148, 469}}, {"RESIZE", {224, 469}}});
    expect_labels(shot, {{"SCREEN", {312, 453}}, {"EXPORT", {312, 469}}, {"X", {550, 454}}, {"Y", {550, 468}}});
    expect_labels(shot, {{"1", {394, 453}}, {"4", {454, 453}}, {"5", {394, 469}}, {"0", {530, 469}}});
    // These are five buttons, four brush slots and the readout. At row 464, between the two halves
    // of the panel, the readout alone is still white, because its box spans both.
    const RUNS boxes{{0, 65},    {68, 133},  {136, 201}, {204, 293}, {296, 377},
                     {390, 405}, {410, 425}, {430, 445}, {450, 465}, {544, 639}};
    EXPECT_EQ(white_runs(shot, 448), RUNS{});
    EXPECT_EQ(white_runs(shot, 449), boxes);
    EXPECT_EQ(white_runs(shot, 464), (RUNS{{544, 639}}));
    EXPECT_EQ(white_runs(shot, 479), boxes);
}

TEST(Panel, IsDrawnInTheMapsOwnColours) {
    PROJECT map = sample_map();
    // Other tests find the panel in white and black, so two sample colours in their place show
    // that the map's settings are used.
    map.ui_light_colour = sample_pixel(map, 7);
    map.ui_dark_colour = sample_pixel(map, 2);
    KORVO korvo(map);
    EXPECT_TRUE(korvo.look().has_text("NEW", {6, 185}, sample_colour(2), sample_colour(7)));
}

TEST(Panel, EachButtonAnswersItsColumnsAndNoMore) {
    for (const POINT screen : {SMALL_SCREEN, LARGE_SCREEN}) {
        // One KORVO serves all the buttons of a screen size, so each case must end back in the map
        // editor.
        KORVO korvo(map_for(screen));
        for (const BUTTON_CASE &button : BUTTONS) {
            SCOPED_TRACE(button.opens);
            ASSERT_NO_FATAL_FAILURE(expect_button(korvo, screen, button));
        }
    }
}

// The clicks form one sequence, and a click that hits no filled slot keeps the earlier selection.
// The first two therefore expect NO_BRUSH, while the last expects 7 from the click before it. On
// the large screen, 390 and 405 are the outer columns of the first slot's box and do not count,
// but 391 does.
TEST(Panel, AClickSelectsABrushSlotOnlyIfItIsFilled) {
    const struct {
        ROW row;
        int small_x;
        int large_x;
        int selected;
    } clicks[]{
        {UPPER, 226, 390, NO_BRUSH}, {UPPER, 234, 405, NO_BRUSH}, {UPPER, 227, 391, 1}, {UPPER, 260, 464, 4},
        {LOWER, 233, 404, 5},        {LOWER, 245, 431, 7},        {LOWER, 257, 457, 7}, // slot 8 is empty
    };
    for (const POINT screen : {SMALL_SCREEN, LARGE_SCREEN}) {
        PROJECT map = map_for(screen);
        std::fill_n(map.brushes.begin(), 7, BRUSH{1, 1, {block_cell(1)}});
        KORVO korvo(map);
        for (const auto &[row, small_x, large_x, selected] : clicks) {
            const int x = screen == SMALL_SCREEN ? small_x : large_x;
            korvo.click(in_panel(screen, row, x));
            EXPECT_EQ(highlighted_slot(korvo), selected) << "at " << x;
        }
    }
}

TEST(Readout, NamesTheMapCellUnderThePointer) {
    PROJECT map = map_for(LARGE_SCREEN);
    map.map_scroll_x = 10;
    map.map_scroll_y = 5;
    KORVO korvo(map);
    // The readout adds the scroll offset to the view cell: 10 + 17 = 27 and 5 + 3 = 8.
    korvo.move_to(over({17, 3}));
    EXPECT_TRUE(large_readout_shows(korvo, "0027", "0008"));
    // This is the first pixel row below the large map view, so no cell is under the pointer and
    // the digits must be wiped.
    korvo.move_to({500, 448});
    EXPECT_TRUE(korvo.look().is_all({560, 449, 639, 479}, WHITE));
}

TEST(Readout, ShowsZerosAfterAFullRedrawUntilAnotherCellIsReached) {
    KORVO korvo(map_for(LARGE_SCREEN));
    korvo.move_to(over({3, 2}));
    EXPECT_TRUE(large_readout_shows(korvo, "0003", "0002"));
    korvo.press("f");
    // The pointer really moves, from the last pixel of the cell to its first, but the cell stays
    // the same and the zeros remain.
    korvo.move_to(corner_of({3, 2}));
    EXPECT_TRUE(large_readout_shows(korvo, "0000", "0000"));
    korvo.move_to(corner_of({4, 2}));
    EXPECT_TRUE(large_readout_shows(korvo, "0004", "0002"));
}

TEST(MapEditorHelp, ShowsWhileF1IsHeld) {
    PROJECT map = map_for(LARGE_SCREEN);
    // A filled map makes it visible if releasing the key fails to restore what the page covered.
    std::ranges::fill(map_array(map), block_cell(2));
    KORVO korvo(map);
    korvo.move_to({0, 0});
    const SCREENSHOT before = korvo.look();
    korvo.hold("F1");
    const SCREENSHOT page = korvo.look();
    expect_labels(page,
                  {{"Hotkeys for Map Editor screen", {34, 10}},
                   {"i = Edit author information", {16, 20}},
                   {"f = Fill         : Shift+Z = Undo", {16, 80}},
                   {"SHIFT + Arrow keys = Move 1 screen", {16, 160}}},
                  {170, 150});
    // The page is 300 by 180 pixels and centred on 640 by 480: (640 - 300) / 2 = 170 and (480 -
    // 180) / 2 = 150.
    EXPECT_EQ(white_runs(page, 150), (RUNS{{170, 469}}));
    EXPECT_EQ(white_runs(page, 329), (RUNS{{170, 469}}));
    korvo.release("F1");
    EXPECT_TRUE(korvo.look().equals(before));
}

TEST(MapView, StacksTheGraphicsOfABlockAtEveryDepth) {
    for (const int depth : COLOUR_DEPTHS) {
        SCOPED_TRACE(depth);
        PROJECT map = sample_map(depth, 60);
        // Each foreground is cut narrower than the one beneath it, to 12, 8 and 4 pixels, so all
        // four graphics stay visible side by side. Graphic 59 covers columns 0 to 3, 43 covers 4
        // to 7, 8 covers 8 to 11, and the background shows from 12 on.
        cut_out(map, 8, {0, 0, 11, 3});
        cut_out(map, 43, {0, 0, 7, 3});
        cut_out(map, 59, {0, 0, 3, 3});
        map.block_structures[1].fg1_gfx = gfx_to_offset(map, 8);
        map.block_structures[1].fg2_gfx = gfx_to_offset(map, 43);
        map.block_structures[1].fg3_gfx = gfx_to_offset(map, 59);
        cell_at(map, {0, 0}) = block_cell(1);
        // Graphic 8 now consists mostly of transparent pixels, and block 8 uses it as a
        // background, where they must be drawn as they are.
        cell_at(map, {1, 0}) = block_cell(8);

        KORVO korvo(map);
        const SCREENSHOT shot = korvo.look();
        EXPECT_EQ(korvo.screen_depth(), depth);
        for (int left = 0; const int gfx : {59, 43, 8, 1}) {
            EXPECT_TRUE(shot.is_all(rect_at({left, 0}, 4, 4), sample_colour(gfx))) << gfx;
            left += 4;
        }
        EXPECT_TRUE(shot.is_all({0, 4, 15, 15}, sample_colour(1)));
        EXPECT_TRUE(shot.is_all({16, 4, 31, 15}, depth == 8 ? BLACK : MAGENTA)); // a background is never masked
    }
}

TEST(MapView, DrawsOnlyWholeCellsThatLieInTheMap) {
    // With cells of 24 pixels, 13 columns and 7 rows fit into 320 by 184, so drawing ends at 13 *
    // 24 - 1 = 311 and 7 * 24 - 1 = 167. The second map is smaller than the view, and its own size
    // sets the limit: 16 * 8 - 1 = 127 and 8 * 12 - 1 = 95.
    const std::pair<MAP_SIZES, RECT> cases[]{{{50, 40, 24, 24}, {0, 0, 311, 167}}, {{16, 8, 8, 12}, {0, 0, 127, 95}}};
    for (const auto &[sizes, drawn] : cases) {
        PROJECT map = sample_map(16, 8, sizes);
        std::ranges::fill(map_array(map), block_cell(2));
        KORVO korvo(map);
        const SCREENSHOT shot = korvo.look();
        EXPECT_TRUE(shot.is_all(drawn, sample_colour(2)));
        EXPECT_TRUE(shot.is_all({drawn.right + 1, 0, 319, 183}, BLACK));
        EXPECT_TRUE(shot.is_all({0, drawn.bottom + 1, 319, 183}, BLACK));
    }
}

TEST(MapView, WhatNamesNothingShowsAsEmptyAndIsKept) {
    PROJECT map = sample_map();
    map.block_structures[1].bg_gfx = INT32_MAX;
    // Block 1 exists but has a graphic offset out of range, and the other values lead to no block
    // or animation. They must draw as black and still be saved unchanged, so that opening a
    // damaged map loses nothing.
    const std::vector<CELL> strays{block_cell(1), block_cell(900), anim_cell(5), 33, -1};
    std::ranges::copy(strays, map_array(map).begin());
    KORVO korvo(map);
    EXPECT_TRUE(korvo.look().is_all({0, 0, 319, 15}, BLACK));
    EXPECT_EQ(cells_in(korvo.save(), {0, 0, 4, 0}), strays);
}

TEST(MapView, RMarksTheAnimatedCellsWhileItIsHeld) {
    PROJECT map = sample_map();
    add_anim(map, ANIM_LOOPF, 0, 5, {1, 2});
    cell_at(map, {2, 1}) = anim_cell(0);
    // This plain cell looks just like the resting animation beside it, so the mark must come from
    // the kind of cell and not from its picture.
    cell_at(map, {3, 1}) = block_cell(5);
    KORVO korvo(map);
    korvo.hold("r");
    EXPECT_TRUE(korvo.look().has_text("A", corner_of({2, 1}) + POINT{4, 4}));
    EXPECT_TRUE(shows_block(korvo, {3, 1}, 5));
    korvo.release("r");
    EXPECT_TRUE(shows_block(korvo, {2, 1}, 5));
}

TEST(MapView, GTogglesACrossThatFollowsThePointer) {
    PROJECT map = sample_map();
    std::ranges::fill(map_array(map), block_cell(2));
    KORVO korvo(map);
    korvo.move_to(over({2, 1}));
    korvo.press("g");
    EXPECT_TRUE(shows_cross(korvo, {2, 1}));

    // Row 10 is the last whole row, so the cross must still appear here, and the cell it left must
    // be drawn clean again.
    korvo.move_to(over({5, 10}));
    EXPECT_TRUE(shows_block(korvo, {2, 1}, 2));
    EXPECT_TRUE(shows_cross(korvo, {5, 10}));

    korvo.move_to({100, 180}); // the partial row
    EXPECT_TRUE(shows_block(korvo, {5, 10}, 2));
    EXPECT_TRUE(korvo.look().is_all({0, 176, 319, 184}, BLACK));

    korvo.move_to(over({2, 1}));
    korvo.press("g");
    EXPECT_TRUE(shows_block(korvo, {2, 1}, 2));
}

// The steps build on each other, so their order matters. A shifted arrow moves by the 20 by 11
// cells in view, stopping at the map's edge: from x = 21 it would reach 41, but a map 50 cells
// wide stops it at 50 - 20 = 30.
TEST(Scrolling, ArrowsMoveACellAndShiftedArrowsAScreenWithinTheMap) {
    const struct {
        const char *key;
        bool shifted;
        POINT origin;
    } steps[]{
        {"Left", false, {0, 0}},  {"Right", false, {1, 0}},  {"Down", false, {1, 1}},    {"Right", true, {21, 1}},
        {"Down", true, {21, 12}}, {"Right", true, {30, 12}}, {"Right", false, {30, 12}}, {"Left", false, {29, 12}},
        {"Up", false, {29, 11}},  {"Left", true, {9, 11}},   {"Up", true, {9, 0}},       {"Left", true, {0, 0}},
    };
    // Numbers the cells row by row and wraps at the 211 blocks available, so that a view off by
    // one cell shows other colours. Cell {30, 12} is number 630 and gets block 630 - 422 = 208,
    // while the cell to its right gets 209.
    const auto block_at = [](POINT cell) { return (cell.x + cell.y * 50) % 211; };
    PROJECT map = sample_map(16, 211);
    for_each_point(map_bounds(map), [&](POINT cell) { cell_at(map, cell) = block_cell(block_at(cell)); });
    KORVO korvo(map);
    korvo.move_to(OVER_THE_PANEL);
    for (const auto &[key, shifted, origin] : steps) {
        if (shifted) korvo.press_shifted(key);
        else korvo.press(key);
        // Checking opposite corners of the view shows that the whole picture moved, not just one
        // edge.
        for (const POINT view_cell : {POINT{0, 0}, {19, 10}})
            ASSERT_TRUE(shows_block(korvo, view_cell, block_at(origin + view_cell))) << key << " to " << origin.x;
    }
}

TEST(Painting, AStrokePaintsTheCellsThatThePointerVisits) {
    PROJECT map = map_with_block_selected(3);
    map.map_scroll_x = 10;
    map.map_scroll_y = 20;
    KORVO korvo(map);
    korvo.drag(over({1, 2}), over({3, 2}));
    EXPECT_TRUE(shows_block(korvo, {1, 2}, 3));
    EXPECT_TRUE(shows_block(korvo, {3, 2}, 3));

    // View cells {1, 2} and {3, 2} are these map cells once the scroll is added. The drag jumps
    // from one to the other, so {12, 22} between them stays as it was.
    cell_at(map, {11, 22}) = cell_at(map, {13, 22}) = block_cell(3);
    EXPECT_EQ(map_array(korvo.save()), map_array(map));
}

TEST(Painting, ReachesThePartialColumnButNeitherThePartialRowNorBeyondTheMap) {
    PROJECT map = sample_map(16, 8, {16, 8, 24, 24}); // 13 by 7 whole cells show
    map.current_block = 3;
    KORVO korvo(map);
    // Column 13 starts at 13 * 24 = 312, so x = 319 falls into the part that is cut off by the
    // screen's edge.
    korvo.click({319, 23});
    EXPECT_TRUE(korvo.look().is_all({312, 0, 319, 23}, sample_colour(3)));
    // The seventh whole row ends at 167, so this click lands in the partial row and must paint
    // nothing.
    korvo.click({50, 170});
    // A map of 16 columns with 13 in view scrolls no further than 3. The next click then points at
    // column 3 + 13 = 16, just past the last one, 15.
    korvo.press_shifted("Right");
    korvo.click({319, 50});

    cell_at(map, {13, 0}) = block_cell(3);
    EXPECT_EQ(map_array(korvo.save()), map_array(map));
}

TEST(Painting, ABrushPaintsOnlyWhereItFitsTheView) {
    PROJECT map = sample_map();
    std::ranges::fill(map_array(map), block_cell(7));
    // The cells are listed row by row, and the 0 at the upper right leaves the map cell under it
    // untouched.
    map.brushes[0] = {2, 2, {block_cell(1), 0, block_cell(2), block_cell(3)}};
    KORVO korvo(map);
    select_first_brush(korvo);
    // The brush reaches one cell right and one down from the pointer. Here it would need column
    // 20, and the next click would need row 11, so both are refused whole.
    korvo.click(over({19, 2}));
    korvo.click(over({2, 10}));
    // The pointer stands on the cell's first pixel because from its last one it would hang over
    // {19, 10}, which is checked below.
    korvo.click(corner_of({18, 9}));
    EXPECT_TRUE(shows_block(korvo, {19, 9}, 7));
    EXPECT_TRUE(shows_block(korvo, {19, 10}, 3));

    cell_at(map, {18, 9}) = block_cell(1);
    cell_at(map, {18, 10}) = block_cell(2);
    cell_at(map, {19, 10}) = block_cell(3);
    EXPECT_EQ(map_array(korvo.save()), map_array(map));
}

TEST(Painting, ABlockThatNoCellCanNameIsRefused) {
    constexpr const char *REFUSED = "Only blocks 0 to 1023";
    PROJECT map = sample_map(16, 1025);
    // 1024 is the first number past the limit, and the map has 1025 blocks so that it really
    // exists.
    map.current_block = 1024;
    KORVO korvo(map);
    korvo.click(over({1, 1}));
    EXPECT_TRUE(korvo.shows(REFUSED));
    // The message has to be closed before the fill is tried, or the second check could be met by
    // the first message.
    korvo.press("o");
    korvo.press("f");
    EXPECT_TRUE(korvo.shows(REFUSED));
    korvo.press("o");
    EXPECT_EQ(map_array(korvo.save()), map_array(map));
}

TEST(Filling, FFillsTheRegionUnderThePointerEvenFromOverThePanel) {
    PROJECT map = map_with_block_selected(3);
    // The wall crosses all 50 columns, so nothing can leak around it. The pointer's y of 186
    // counts as row 186 / 16 = 11, below the wall, so the fill covers the lower region and leaves
    // the upper one black.
    for_each_point({0, 5, 49, 5}, [&](POINT wall) { cell_at(map, wall) = block_cell(1); });
    KORVO korvo(map);
    korvo.move_to(OVER_THE_PANEL);
    korvo.press("f");
    const SCREENSHOT shot = korvo.look();
    EXPECT_TRUE(shot.is_all({0, 0, 319, 79}, BLACK));
    EXPECT_TRUE(shot.is_all({0, 80, 319, 95}, sample_colour(1)));
    EXPECT_TRUE(shot.is_all({0, 96, 319, 175}, sample_colour(3)));
}

TEST(Filling, ABrushIsTiledByFAndScatteredByShiftF) {
    constexpr RECT FIRST_ROW{0, 0, 49, 0};
    PROJECT map = sample_map();
    map.brushes[0] = {2, 1, {block_cell(1), block_cell(2)}};
    KORVO korvo(map);
    select_first_brush(korvo);
    korvo.move_to(over({1, 3}));
    korvo.press("f");
    const std::vector<CELL> tiled = cells_in(korvo.save(), FIRST_ROW);
    // The pattern is anchored at the pointer, not at the map's edge: column 1 gets block 1, so odd
    // columns hold 1 and even ones 2.
    for (int x = 0; const CELL cell : tiled) EXPECT_EQ(cell, block_cell(2 - x++ % 2));

    // The undo empties the region again, so the second fill starts from the same map as the first.
    korvo.press_shifted("z");
    korvo.move_to(over({1, 3}));
    korvo.press_shifted("f");
    const std::vector<CELL> scattered = cells_in(korvo.save(), FIRST_ROW);
    // The scattered order is not predicted. It has to differ from the tiling and use both blocks
    // of the brush, with no cell left empty.
    EXPECT_NE(scattered, tiled);
    EXPECT_EQ(std::set(scattered.begin(), scattered.end()), (std::set{block_cell(1), block_cell(2)}));
}

TEST(Undo, ShiftZTakesBackTheLastWholeStrokeAndThenRedoesIt) {
    KORVO korvo(map_with_block_selected(3));
    korvo.click(over({1, 1}));
    korvo.drag(over({3, 1}), over({5, 1}));
    // Without Shift the key must do nothing.
    korvo.press("z");
    EXPECT_TRUE(shows_block(korvo, {3, 1}, 3));

    korvo.press_shifted("z");
    EXPECT_TRUE(shows_block(korvo, {1, 1}, 3));
    EXPECT_TRUE(shows_block(korvo, {3, 1}, 0));
    EXPECT_TRUE(shows_block(korvo, {5, 1}, 0));

    // A second undo restores the drag instead of removing the earlier click, so there is one step
    // of history that swaps back and forth.
    korvo.press_shifted("z");
    EXPECT_TRUE(shows_block(korvo, {3, 1}, 3));
    EXPECT_TRUE(shows_block(korvo, {5, 1}, 3));
}

TEST(Undo, OutlastsTheAnimationEditorButNotTheBlockEditorOrALayerKey) {
    // The flag tells whether the undo still works after the keys, so the painted cell goes back to
    // 0 or stays 3. Each case gets a fresh KORVO, because a used undo would affect the next one.
    const std::pair<std::vector<std::string>, bool> cases[]{{{"3", "1"}, true}, {{"2", "1"}, false}, {{"9"}, false}};
    for (const auto &[keys, undone] : cases) {
        KORVO korvo(map_with_block_selected(3));
        korvo.click(over({1, 1}));
        for (const std::string &key : keys) korvo.press(key);
        korvo.press_shifted("z");
        EXPECT_TRUE(shows_block(korvo, {1, 1}, undone ? 0 : 3)) << keys.front();
    }
}
