// The brush grab, the layer keys, the resize dialog and the animation preview.

#include "project/layers.h"
#include "screens/checks.h"

#include <numeric>
#include <unistd.h>

namespace {

using CELLS = std::vector<CELL>;

constexpr int SIDE = 16;
constexpr int NUMBERED_BLOCKS = 200;
// Where shows_layer looks for the number of the current layer in the panel.
constexpr POINT LAYER_DIGIT{262, 189};
constexpr POINT WIDTH_FIELD{255, 44};
constexpr POINT HEIGHT_FIELD{255, 76};
constexpr POINT RESIZE_BUTTON{48, 168};

// Cells are counted from the top left of the view, and a RECT includes its right and bottom pixel:
// cell (2, 3) covers x 32 to 47 and y 48 to 63.
RECT area_of(POINT cell) { return rect_at({cell.x * SIDE, cell.y * SIDE}, SIDE, SIDE); }
// The bottom right pixel of the cell, so (5, 5) gives (95, 95).
POINT in_cell(POINT cell) { return {area_of(cell).right, area_of(cell).bottom}; }

// -1 when the cell is not all in one sample colour.
int block_shown(const SCREENSHOT &shot, POINT cell) {
    // Works because the sample colours of the numbered blocks differ. One foreign pixel in the
    // cell, such as a piece of a frame, makes all the comparisons fail.
    for (int block = 0; block < NUMBERED_BLOCKS; ++block)
        if (shot.is_all(area_of(cell), sample_colour(block))) return block;
    return -1;
}

// Keeps the order of the numbers, which for a brush or an area of the map means row by row.
CELLS blocks(std::initializer_list<int> numbers) {
    CELLS cells(numbers.size());
    std::ranges::transform(numbers, cells.begin(), block_cell);
    return cells;
}

// In the first ten rows and columns, cell (x, y) holds block 1yx: (3, 2) holds 123. The rest is empty.
PROJECT numbered_map(MAP_SIZES sizes = {50, 40, SIDE, SIDE}) {
    // 200 blocks are just enough, as the highest number written below is 199, in cell (9, 9).
    PROJECT map = sample_map(16, NUMBERED_BLOCKS, sizes);
    // The overlap keeps the writes inside a smaller map: with 16 by 8 cells the rows 8 and 9 are
    // left out.
    for_each_point(overlap_of({0, 0, 9, 9}, map_bounds(map)),
                   [&map](POINT at) { cell_at(map, at) = block_cell(100 + 10 * at.y + at.x); });
    return map;
}

// Slots count from 1 and stand four to a row, 9 pixels apart: brush 6 has column 5 % 4 = 1 and is
// in the second row, so its digit starts at (235, 193). Valid for the small panel only.
POINT slot_digit(int brush) { return {226 + (brush - 1) % 4 * 9, brush <= 4 ? 185 : 193}; }

void click_slot(KORVO &korvo, int brush) { korvo.click(slot_digit(brush) + POINT{4, 3}); }

// The slot has to be clicked before the drag, because a drag without a chosen slot grabs nothing.
// Done gives the normal panel back, so that a test can paint or grab again.
void grab(KORVO &korvo, int brush, POINT from, POINT to) {
    korvo.click_on("BRUSHES");
    click_slot(korvo, brush);
    korvo.drag(from, to);
    korvo.click_on("Done");
}

// The frame is two nested outlines, the black one a pixel further right and down than the white
// one. For {32, 48, 95, 95} white runs along x 32 and 94 and y 48 and 94, black along x 33 and 95
// and y 49 and 95. The offsets of 2 start the inner white lines past the black ones, so that no
// pixel is expected in both colours.
bool shows_grab_frame(const SCREENSHOT &shot, RECT frame) {
    const auto [left, top, right, bottom] = frame;
    const auto all_in = [&shot](COLOUR colour, std::initializer_list<RECT> lines) {
        return std::ranges::all_of(lines, [&](RECT line) { return shot.is_all(line, colour); });
    };
    return all_in(WHITE, {{left, top, left, bottom},
                          {left, top, right, top},
                          {left + 2, bottom - 1, right - 1, bottom - 1},
                          {right - 1, top + 2, right - 1, bottom - 1}}) &&
           all_in(BLACK, {{left + 1, top + 1, left + 1, bottom},
                          {left + 1, top + 1, right, top + 1},
                          {left + 1, bottom, right, bottom},
                          {right, top + 1, right, bottom}});
}

// Layer n is all block n + 1.
PROJECT layered_map(int layers, MAP_SIZES sizes = {20, 12, SIDE, SIDE}) {
    // One block more than there are layers, since the top layer uses block MAX_LAYERS and block 0
    // stands for empty cells.
    PROJECT map = sample_map(16, MAX_LAYERS + 1, sizes);
    // A layer exists once its vector holds cells, so the layers from `layers` upwards are left
    // missing.
    for (int layer = 0; layer < layers; ++layer) map.map_layers[layer].assign(layer_size(map), block_cell(layer + 1));
    return map;
}

// Asks for the digit and the picture together, so that a changed number over an old map fails. The
// layer has to fill 320 by 176 pixels, which the default 20 by 12 cells of layered_map do.
bool shows_layer(KORVO &korvo, int layer, int block) {
    const SCREENSHOT shot = korvo.look();
    return shot.has_text(std::to_string(layer), LAYER_DIGIT) && shot.is_all({0, 0, 319, 175}, sample_colour(block));
}

// The first key steps to a layer that doesn't exist yet and brings up the question, the second
// accepts it. Call it while the layer above the current one is missing.
void make_layer_above(KORVO &korvo) {
    korvo.press("0");
    korvo.press("o");
}

// Anchors are numbered row by row in a grid of three by three, 32 pixels apart: anchor 5 is in
// column 2 and row 1, at (84, 62).
POINT anchor_corner(int anchor) { return {20 + anchor % 3 * 32, 30 + anchor / 3 * 32}; }
void click_anchor(KORVO &korvo, int anchor) { korvo.click(anchor_corner(anchor) + POINT{16, 16}); }

// A selected anchor is black inside. The test area is inset by 2 pixels to leave out the border.
// All matches are returned, so a comparison with a single anchor also proves that no other one is
// selected.
std::vector<int> selected_anchors(KORVO &korvo) {
    const SCREENSHOT shot = korvo.look();
    std::vector<int> selected;
    for (int anchor = 0; anchor < ANCHOR_COUNT; ++anchor)
        if (shot.is_all(rect_at(anchor_corner(anchor) + POINT{2, 2}, 26, 26), BLACK)) selected.push_back(anchor);
    return selected;
}

// Leaves the dialog open, so that a test can choose an anchor before accept_resize or cancel
// instead.
void open_resize(KORVO &korvo, const std::string &width, const std::string &height) {
    korvo.click_on("RESIZE");
    korvo.fill_in(WIDTH_FIELD, width);
    korvo.fill_in(HEIGHT_FIELD, height);
}

void accept_resize(KORVO &korvo) { korvo.click(RESIZE_BUTTON); }

// Leaves Korvo a few megabytes beyond what it has.
void run_short_of_memory(KORVO &korvo) {
    constexpr rlim_t SPARE = 4 << 20;
    // The first number in statm is the size of the address space in pages. std::stoul stops at the
    // space behind it, so the other numbers are ignored.
    const rlim_t pages = std::stoul(file_contents("/proc/" + std::to_string(korvo.process_id()) + "/statm"));
    // The limit is in bytes and counts what is already mapped, so it has to be worked out after
    // the map is loaded. Set earlier, it would leave no room for the loading itself.
    korvo.set_limit(RLIMIT_AS, pages * getpagesize() + SPARE);
}

// What an animation of the frames 1, 2, 3 shows after each step: `opening` once, then `cycle` for ever.
struct PLAYBACK {
    // Also the row of the map in which playing_map puts this type.
    ANIM_TYPE type;
    std::vector<int> opening;
    // Must not be empty, because block_after takes a remainder by its size. `opening` may be.
    std::vector<int> cycle;
};

// Differs from the frames 1, 2 and 3, so a cell that shows it is recognisably not playing.
constexpr int REFERENCE = 9;
constexpr int PLAYED_DELAYS = 20;
constexpr int CLOCK_FRAMES = 100;
// The clock is read as a number with two places to the base of 100. Its row lies below those of
// the animation types.
constexpr POINT CLOCK_HUNDREDS{0, 10};
constexpr POINT CLOCK_UNITS{1, 10};

// With ANIM_ONCE, step 2 is the last of the opening and gives 3, step 3 is the first of the cycle
// and gives the reference block. With ANIM_PPFWD, step 5 is 5 % 4 = 1 in the cycle and gives 2.
int block_after(const PLAYBACK &playback, std::size_t steps) {
    if (steps < playback.opening.size()) return playback.opening[steps];
    return playback.cycle[(steps - playback.opening.size()) % playback.cycle.size()];
}

void place_anim(PROJECT &map, POINT at, ANIM_TYPE type, int delay, int reference, const std::vector<int> &frames) {
    // The count before the adding is the number the new animation will get. After add_anim it
    // would be one too high and the cell would name an animation that isn't there.
    cell_at(map, at) = anim_cell(anim_count(map));
    add_anim(map, type, delay, reference, frames);
}

// A row for each type and a column for each delay, with two loops below them that count the ticks.
PROJECT playing_map(const std::vector<PLAYBACK> &playbacks) {
    // The clock shows the blocks 0 to 99 as its digits, so all of them have to exist.
    PROJECT map = sample_map(16, CLOCK_FRAMES);
    for (const PLAYBACK &playback : playbacks)
        for (int delay = 0; delay < PLAYED_DELAYS; ++delay)
            place_anim(map, {delay, playback.type}, playback.type, delay, REFERENCE, {1, 2, 3});
    std::vector<int> clock(CLOCK_FRAMES);
    std::iota(clock.begin(), clock.end(), 0);
    // An animation moves on every delay + 1 ticks. The upper digit therefore needs a delay of 99
    // to step once in 100 ticks, the lower one a delay of 0: after 250 ticks they show the blocks
    // 2 and 50. The reference block 0 makes the clock read zero before the first tick.
    place_anim(map, CLOCK_HUNDREDS, ANIM_LOOPF, CLOCK_FRAMES - 1, 0, clock);
    place_anim(map, CLOCK_UNITS, ANIM_LOOPF, 0, 0, clock);
    return map;
}

// The animations stand still while a speed key is held.
SCREENSHOT freeze_frame(KORVO &korvo) {
    // Looking while the key is down puts the clock and the animations of one picture at the same
    // tick. The key also changes the speed, which does no harm to a test that counts by the clock
    // and not by time.
    korvo.hold("Right");
    SCREENSHOT shot = korvo.look();
    korvo.release("Right");
    return shot;
}

} // namespace

TEST(BrushGrab, FramesTheDraggedCellsAndKeepsTheAnchor) {
    KORVO korvo(numbered_map());
    korvo.click_on("BRUSHES");
    click_slot(korvo, 1);
    // Kept for the comparison after the release, when no pixel of the frame may be left.
    const SCREENSHOT unframed = korvo.look();
    EXPECT_TRUE(unframed.has_text("Click number, then grab it", {8, 189}, WHITE, BLACK));
    EXPECT_TRUE(unframed.has_text("Done", {280, 189}));

    korvo.move_to(in_cell({5, 5}));
    korvo.hold(LEFT_BUTTON);
    EXPECT_TRUE(shows_grab_frame(korvo.look(), area_of({5, 5})));
    // The drag goes past the starting cell to both sides. The frame must always span from (5, 5),
    // giving the cells (2, 3) to (5, 5) at the end, and the part drawn towards (8, 7) must be
    // gone: that cell shows its block 178 again.
    korvo.move_to(in_cell({8, 7}));
    korvo.move_to(in_cell({2, 3}));
    korvo.move_to({300, 190});
    const SCREENSHOT framed = korvo.look();
    EXPECT_TRUE(shows_grab_frame(framed, {32, 48, 95, 95})) << "the corner doesn't follow onto the panel";
    EXPECT_EQ(block_shown(framed, {8, 7}), 178);
    korvo.release(LEFT_BUTTON);
    EXPECT_TRUE(korvo.look().equals(unframed));

    korvo.click_on("Done");
    // Width, height and then the cells of the rows 3 to 5, columns 2 to 5.
    EXPECT_EQ(korvo.save().brushes[0],
              (BRUSH{4, 3, blocks({132, 133, 134, 135, 142, 143, 144, 145, 152, 153, 154, 155})}));
}

TEST(BrushGrab, TheBrushPaintsAndFillsInTilesAndAtRandom) {
    constexpr RECT LEFT_ROOM{0, 20, 9, 39};
    PROJECT map = numbered_map();
    // A wall over the full height of the map, so the two fills further down stay on their own
    // sides.
    for_each_point({10, 0, 10, 39}, [&map](POINT at) { cell_at(map, at) = block_cell(1); });
    map.map_scroll_x = 1;
    map.map_scroll_y = 2;
    KORVO korvo(map);
    // The scroll of (1, 2) makes the first cell of the view map cell (1, 2), which is why the
    // brush holds 121 and its neighbours.
    grab(korvo, 3, in_cell({0, 0}), in_cell({1, 1}));
    korvo.click(in_cell({4, 4}));
    korvo.move_to(in_cell({12, 1}));
    korvo.press("f");
    korvo.move_to(in_cell({0, 9}));
    korvo.press_shifted("f");

    const PROJECT saved = korvo.save();
    const CELLS brush = blocks({121, 122, 131, 132});
    EXPECT_EQ(cells_in(saved, {5, 6, 6, 7}), brush);
    // The tiling starts at the cell under the pointer, map cell (13, 3), which gets the brush's
    // top left block 121. The cell diagonally before it gets the bottom right one, 132.
    EXPECT_EQ(cells_in(saved, {12, 2, 14, 4}), blocks({132, 131, 132, 122, 121, 122, 132, 131, 132}));
    const CELLS scattered = cells_in(saved, LEFT_ROOM);
    EXPECT_EQ(std::set(scattered.begin(), scattered.end()), std::set(brush.begin(), brush.end()));
    // The brush is two rows high, so a tiled fill would look the same two rows further up. The
    // room starts at row 20 although the fill begins at row 10, which keeps the shifted area
    // inside the fill.
    EXPECT_NE(scattered, cells_in(saved, LEFT_ROOM + POINT{0, -2})) << "tiles would repeat";
}

TEST(BrushGrab, OnlyASlotThatWasGrabbedIntoStaysSelected) {
    KORVO korvo(numbered_map());
    korvo.click_on("BRUSHES");
    // No slot has been chosen yet, so this click must not grab.
    korvo.click(in_cell({1, 1}));
    click_slot(korvo, 6);
    EXPECT_EQ(highlighted_slot(korvo), 6);
    korvo.click_on("Done");
    EXPECT_EQ(highlighted_slot(korvo), NO_BRUSH);

    korvo.click_on("BRUSHES");
    click_slot(korvo, 7);
    korvo.click(in_cell({2, 1}));
    click_slot(korvo, 2);
    korvo.click_on("Done");
    EXPECT_EQ(highlighted_slot(korvo), 7);
    // The brush was grabbed into slot 7 but is expected first in the saved map, with nothing
    // behind it: saving closes the gaps between the slots.
    EXPECT_EQ(korvo.save().brushes, (std::array<BRUSH, MAX_BRUSHES>{BRUSH{1, 1, blocks({112})}}));
}

TEST(BrushGrab, ThePanelAnswersWithinItsRangesOnly) {
    KORVO korvo(sample_map());
    korvo.click_on("BRUSHES");
    // Points one pixel or so off a target: left and right of the slots, between slots, above them,
    // between their rows, and left of and above Done. The hits below mark the other side of these
    // borders, such as x 227 against 226.
    for (const POINT miss : {POINT{226, 188}, {234, 188}, {261, 196}, {230, 184}, {230, 192}, {272, 190}, {300, 184}})
        korvo.click(miss);
    EXPECT_EQ(highlighted_slot(korvo), NO_BRUSH);
    for (const auto &[at, brush] : {std::pair{POINT{227, 185}, 1}, {{260, 191}, 4}, {{236, 193}, 6}}) {
        korvo.click(at);
        EXPECT_EQ(highlighted_slot(korvo), brush);
    }
    korvo.click({273, 185});
    EXPECT_TRUE(korvo.shows("BRUSHES"));
}

TEST(BrushGrab, WorksOnTheLargePanel) {
    PROJECT map = numbered_map();
    set_screen_size(map, 640, 480);
    KORVO korvo(map);
    korvo.click_on("BRUSHES");
    EXPECT_TRUE(korvo.look().is_all({0, 448, 380, 468}, BLACK));
    // The coordinates are written out because slot_digit and click_slot know the small panel only.
    // This is slot 8, and the click at (593, 449) is Done.
    korvo.click({464, 465});
    korvo.click(in_cell({2, 1}));
    korvo.click({593, 449});
    EXPECT_TRUE(korvo.look().has_text("8", {454, 469}, WHITE, BLACK));
    EXPECT_EQ(korvo.save().brushes[0], (BRUSH{1, 1, blocks({112})}));
}

TEST(BrushGrab, IsClippedToTheMapAndLeavesTheSlotAloneOutsideIt) {
    PROJECT map = numbered_map({16, 8, SIDE, SIDE});
    cell_at(map, {15, 7}) = block_cell(5);
    KORVO korvo(map);
    // The view is wider and higher than this map, so the drag starts outside it. Of the columns 14
    // to 18 and the rows 7 to 9 just the cells (14, 7) and (15, 7) exist, an empty one and block
    // 5.
    grab(korvo, 1, in_cell({18, 9}), in_cell({14, 7}));
    // Entirely beside the map: slot 1 has to keep the brush from the first grab. The next one,
    // below the map, must neither fill slot 2 nor select it.
    grab(korvo, 1, in_cell({16, 0}), in_cell({18, 3}));
    grab(korvo, 2, in_cell({0, 8}), in_cell({3, 9}));
    EXPECT_EQ(highlighted_slot(korvo), 1);
    EXPECT_EQ(korvo.save().brushes[0], (BRUSH{2, 1, blocks({0, 5})}));
}

TEST(BrushGrab, TheRowThatTouchesThePanelIsPaintedButNotGrabbed) {
    constexpr POINT IN_ROW_21{4, 175};
    constexpr POINT IN_ROW_22{4, 176};
    PROJECT map = sample_map(16, 8, {50, 40, 8, 8});
    cell_at(map, {0, 21}) = block_cell(5);
    KORVO korvo(map);
    // With blocks of 8 pixels, row 21 ends at y 175 and row 22 begins at 176. Dragging across that
    // border in either direction gives a brush one cell high, while the click afterwards does
    // paint row 22.
    grab(korvo, 1, IN_ROW_21, IN_ROW_22);
    grab(korvo, 1, IN_ROW_22, IN_ROW_21);
    korvo.click(IN_ROW_22);
    const PROJECT saved = korvo.save();
    EXPECT_EQ(saved.brushes[0], (BRUSH{1, 1, blocks({5})}));
    EXPECT_EQ(cell_at(saved, {0, 22}), block_cell(5));
}

TEST(LayerKeys, StepThroughTheLayersAndStopAtTheEnds) {
    KORVO korvo(layered_map(MAX_LAYERS));
    korvo.press("9");
    EXPECT_TRUE(shows_layer(korvo, 0, 1));
    korvo.press("0");
    EXPECT_TRUE(shows_layer(korvo, 1, 2));
    // Six presses lead from layer 1 to layer 7, the seventh must have no effect.
    korvo.press("0", 7);
    EXPECT_TRUE(shows_layer(korvo, 7, 8));
    korvo.press("9");
    EXPECT_TRUE(shows_layer(korvo, 6, 7));
}

TEST(LayerKeys, AMissingLayerIsMadeOnRequest) {
    KORVO korvo(layered_map(2));
    // The fill at the end starts from the cell under the pointer, so the pointer has to be over
    // the map.
    korvo.move_to({0, 0});
    korvo.press("0", 2);
    EXPECT_TRUE(korvo.shows("This layer doesn't exist,"));
    EXPECT_TRUE(korvo.shows("Make layer #2?"));
    korvo.press("c");
    EXPECT_TRUE(shows_layer(korvo, 1, 2));

    make_layer_above(korvo);
    EXPECT_TRUE(shows_layer(korvo, 2, 0));
    // Steps the selection from block 0 to block 1. Filling with it shows that the new layer has
    // cells of its own and that layer 1 stays as it was.
    korvo.press("period");
    korvo.press("f");
    const PROJECT saved = korvo.save();
    EXPECT_EQ(saved.map_layers[1], LAYER(layer_size(saved), block_cell(2)));
    EXPECT_EQ(saved.map_layers[2], LAYER(layer_size(saved), block_cell(1)));
}

TEST(LayerKeys, AnyLayerButTheFirstIsDeletedOnRequest) {
    PROJECT map = layered_map(3);
    KORVO korvo(map);
    korvo.move_to({0, 0});
    korvo.press("8");
    EXPECT_TRUE(korvo.shows("Can't delete Layer 0!"));
    korvo.press("o");
    korvo.press("0");
    korvo.press("8");
    EXPECT_TRUE(korvo.shows("Sure you want to delete"));
    EXPECT_TRUE(korvo.shows("this layer?"));
    korvo.press("c");
    EXPECT_TRUE(shows_layer(korvo, 1, 2));

    korvo.press("8");
    korvo.press("o");
    EXPECT_TRUE(shows_layer(korvo, 0, 1));
    // The deleted layer leaves a gap: layer 2 is expected to keep its number and its cells and not
    // to move down.
    map.map_layers[1].clear();
    EXPECT_EQ(korvo.save().map_layers, map.map_layers);
}

TEST(Resize, PlacesEveryLayerAroundEachAnchor) {
    // Growing from 16 by 8 to 21 by 11 adds 5 columns and 3 rows. Both are odd, so the middle
    // anchors show the rounding: 5 / 2 puts 2 columns on the left and 3 / 2 puts 1 row on top.
    constexpr std::array LEFT_EDGES{0, 2, 5};
    constexpr std::array TOP_EDGES{0, 1, 3};
    for (int anchor = 0; anchor < ANCHOR_COUNT; ++anchor) {
        SCOPED_TRACE(anchor);
        KORVO korvo(layered_map(2, {16, 8, SIDE, SIDE}));
        open_resize(korvo, "21", "11");
        click_anchor(korvo, anchor);
        accept_resize(korvo);

        PROJECT expected = layered_map(2, {21, 11, SIDE, SIDE});
        const RECT old_cells = rect_at({LEFT_EDGES[anchor % 3], TOP_EDGES[anchor / 3]}, 16, 8);
        for_each_point(map_bounds(expected), [&](POINT at) {
            // Each layer is of one block, so inside the old rectangle `expected` is right already.
            // The cells around it must be empty in both layers.
            if (contains(old_cells, at)) return;
            for (const int layer : {0, 1}) expected.map_layers[layer][cell_index(expected, at)] = 0;
        });
        EXPECT_EQ(korvo.save().map_layers, expected.map_layers);
    }
}

TEST(Resize, TheDialogOpensOnTheCurrentSizeAndTheCentreAndOutlastsEscape) {
    KORVO korvo(sample_map());
    open_resize(korvo, "77", "66");
    click_anchor(korvo, TOP_RIGHT);
    korvo.press("Escape");
    EXPECT_EQ(selected_anchors(korvo), std::vector<int>{TOP_RIGHT});
    EXPECT_TRUE(korvo.look().has_text("77", {202, 41}));
    // A click on the selected anchor takes the selection back to the centre.
    click_anchor(korvo, TOP_RIGHT);
    EXPECT_EQ(selected_anchors(korvo), std::vector<int>{CENTRE});
    click_anchor(korvo, BOTTOM_LEFT);
    // Cancelling drops the typed size and the anchor, so the next opening must show 50 by 40 and
    // the centre again.
    korvo.press("c");

    korvo.click_on("RESIZE");
    const SCREENSHOT shot = korvo.look();
    EXPECT_TRUE(shot.has_text("Map Centering", {18, 20}));
    EXPECT_TRUE(shot.has_text("Width:", {134, 41}) && shot.has_text("0050", {202, 41}));
    EXPECT_TRUE(shot.has_text("Height:", {134, 73}) && shot.has_text("0040", {202, 73}));
    EXPECT_EQ(selected_anchors(korvo), std::vector<int>{CENTRE});
}

TEST(Resize, ShowsTheTopLeftCornerAndLeavesNothingToUndo) {
    PROJECT map = numbered_map();
    map.map_scroll_x = 3;
    map.map_scroll_y = 2;
    map.current_block = 7;
    KORVO korvo(map);
    korvo.click(in_cell({0, 0}));
    korvo.click_on("RESIZE");
    // Accepts the dialog with the size unchanged. The painted cell was (3, 2), under the first
    // cell of the scrolled view, and it must survive the undo key: an undo would bring back block
    // 123. Block 100 in the corner shows that the scroll went back to zero.
    korvo.press("r");
    korvo.press_shifted("z");
    const SCREENSHOT shot = korvo.look();
    EXPECT_EQ(block_shown(shot, {0, 0}), 100);
    EXPECT_EQ(block_shown(shot, {3, 2}), 7);
}

TEST(Resize, ASizeOutOfRangeOrMistypedLeavesTheMapAsItWas) {
    const PROJECT map = numbered_map();
    KORVO korvo(map);
    // The first case is too small both ways and expects the message about the width, which is thus
    // checked first. A letter or a space behind valid digits has to be refused too and not cut
    // off.
    for (const auto &[width, height, message] : {std::array{"15", "7", "Map width too small (min 16)"},
                                                 {"16", "7", "Map height too small (min 8)"},
                                                 {"50r", "8", "only digits"},
                                                 {"16", "10 ", "only digits"}}) {
        open_resize(korvo, width, height);
        accept_resize(korvo);
        EXPECT_TRUE(korvo.shows(message)) << message;
        korvo.press("o");
    }
    EXPECT_EQ(korvo.save().map_layers, map.map_layers);
}

TEST(Resize, AWideMapIsPresetWholeButTheReadoutShowsItsLastFourDigits) {
    PROJECT map = sample_map(16, 8, {16, 8, SIDE, SIDE});
    ASSERT_EQ(resize_map(map, 13000, 8, TOP_LEFT), REFUSAL::NONE);
    map.map_scroll_x = 12340;
    KORVO korvo(map);
    korvo.click_on("RESIZE");
    EXPECT_TRUE(korvo.look().has_text("13000", {202, 41}));
    korvo.press("c");
    // View cell 5 is column 12345 of the map, so the readout holds 2345.
    korvo.move_to(in_cell({5, 0}));
    // The fourth digit reaches past the screen's edge, where no text can be matched.
    EXPECT_TRUE(korvo.look().has_text("234", {289, 185}));
}

TEST(OutOfMemory, ANewLayerAndAResizeAreRefusedAndTheMapIsKept) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer can't run under a limit on the address space";
#endif
    // A layer is larger than anything the allocator has in reserve.
    KORVO korvo(layered_map(1, {6000, 6000, SIDE, SIDE}));
    // Comes after the start, as the limit is measured from the memory in use. One layer has 36
    // million cells, far more than the 4 MiB that are left.
    run_short_of_memory(korvo);
    make_layer_above(korvo);
    EXPECT_TRUE(korvo.shows("Not enough memory!"));
    korvo.press("o");
    EXPECT_TRUE(shows_layer(korvo, 0, 1));

    open_resize(korvo, "9000", "9000");
    accept_resize(korvo);
    EXPECT_TRUE(korvo.shows("Not enough memory to do this"));
    korvo.press("o");
    EXPECT_TRUE(shows_layer(korvo, 0, 1));
}

TEST(Preview, EveryTypePlaysItsSequenceAtEveryDelay) {
    constexpr int TICKS_WATCHED = 12;
    // Has to be in the order of the ANIM_TYPE values, because the check finds the playback by the
    // row of the cell.
    const std::vector<PLAYBACK> playbacks{
        {ANIM_NONE, {}, {REFERENCE}},        {ANIM_LOOPF, {}, {1, 2, 3}}, {ANIM_LOOPR, {}, {3, 2, 1}},
        {ANIM_ONCE, {1, 2, 3}, {REFERENCE}}, {ANIM_ONCEH, {1, 2}, {3}},   {ANIM_PPFWD, {}, {1, 2, 3, 2}},
        {ANIM_PPREV, {}, {3, 2, 1, 2}},
    };
    KORVO korvo(playing_map(playbacks));
    korvo.press("a");
    // Looks may catch the same tick twice or miss some. What is expected is worked out from the
    // tick in the picture, so the speed of the machine doesn't matter, and the limit on looks ends
    // the test if the clock stands still.
    for (int looks = 0, tick = 0; tick < TICKS_WATCHED; ++looks) {
        ASSERT_LT(looks, 200) << "nothing moves";
        const SCREENSHOT shot = freeze_frame(korvo);
        tick = block_shown(shot, CLOCK_HUNDREDS) * CLOCK_FRAMES + block_shown(shot, CLOCK_UNITS);
        for_each_point({0, ANIM_NONE, PLAYED_DELAYS - 1, ANIM_PPREV}, [&](POINT cell) {
            // The first tick already replaces the reference block by the start of the sequence,
            // even if the delay isn't over. With a delay of 2, tick 2 is step 0 and tick 7 is step
            // 2, which for ANIM_LOOPF is frame 3.
            const int expected = tick == 0 ? REFERENCE : block_after(playbacks[cell.y], tick / (cell.x + 1));
            EXPECT_EQ(block_shown(shot, cell), expected)
                << "type " << cell.y << ", delay " << cell.x << ", tick " << tick;
        });
    }
}

TEST(Preview, ReplacesThePanelWithAHintUntilEscape) {
    PROJECT map = numbered_map();
    place_anim(map, {1, 1}, ANIM_LOOPF, 0, REFERENCE, {4});
    KORVO korvo(map);
    korvo.move_to({0, 0});
    const SCREENSHOT editor = korvo.look();
    korvo.press("a");
    const SCREENSHOT preview = korvo.look();
    EXPECT_TRUE(preview.has_text("Left/Right Arrow = Alter Speed, ESC ends", {0, 185}, WHITE, BLACK));
    EXPECT_TRUE(preview.is_all({0, 193, 319, 199}, BLACK));
    // Block 4 is the frame and not the reference block 9, so the animation is running, while its
    // neighbour keeps its still block.
    EXPECT_EQ(block_shown(preview, {1, 1}), 4);
    EXPECT_EQ(block_shown(preview, {2, 1}), 112);
    korvo.press("Escape");
    EXPECT_TRUE(korvo.look().equals(editor));
}

TEST(Preview, DoesNotOpenWithoutAnimations) {
    KORVO korvo(sample_map());
    korvo.press("a");
    EXPECT_TRUE(korvo.shows("BRUSHES"));
}

TEST(Preview, TheArrowsSetTheSpeedAndASlowOneIsNotKept) {
    PROJECT map = sample_map();
    // Needed because the preview doesn't open for a map without animations.
    add_anim(map, ANIM_LOOPF, 0, 1, {2, 3});
    map.anim_preview_delay = 3;
    KORVO korvo(map);
    // Each call starts from the delay the one before left behind: 3 becomes 4, then 5. Two more
    // steps up are expected to save 2 and not 7, and three steps down from there stop at 0.
    const auto delay_after = [&korvo](const std::string &key, int times) {
        korvo.press("a");
        korvo.press(key, times);
        korvo.press("Escape");
        return korvo.save().anim_preview_delay;
    };
    EXPECT_EQ(delay_after("Right", 1), 4);
    EXPECT_EQ(delay_after("Right", 1), 5);
    EXPECT_EQ(delay_after("Right", 2), 2);
    EXPECT_EQ(delay_after("Left", 3), 0);
    EXPECT_EQ(delay_after("Right", 13), 12);
}
