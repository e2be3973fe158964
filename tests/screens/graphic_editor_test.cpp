/*
 * Drives the graphic editor and its palette editor by mouse and keyboard, and judges them by the
 * pixels on the screen and by the project that is saved afterwards. Most tests start from
 * `patterned_map`, where a pixel's place determines its colour, so `shows_picture` can describe a
 * flip, turn or shift as a mapping of coordinates. The fixtures open the editor on graphic 1 in
 * their constructors, and `leave_and_save` has to bring Korvo back out before the project can be
 * compared. The fixture `AT_EVERY_DEPTH` repeats its tests for pairs of map and screen depth,
 * including screens that had to fall back to another depth. Its `map` member doubles as the
 * expected result: tests change it by hand as the editor should have.
 */
#include "project/graphics.h"
#include "screens/checks.h"

#include <functional>

namespace {

// Graphics of 16x16 pixels on a screen of 320x200.
constexpr int SIDE = 16;
// Rectangles and ranges here include both ends, so this is the last coordinate and not the size.
constexpr int LAST = SIDE - 1;
constexpr int ZOOM = 10;
constexpr RECT GRAPHIC{0, 0, LAST, LAST};
// The graphic in its own size touches the right edge, as 304 + 16 is 320, and ends just above the
// row where the buttons begin to answer.
constexpr POINT REAL_SIZE{304, 168};
constexpr RECT SWATCH{164, 168, 176, 184};
constexpr int BAR_Y = 186;
constexpr int EDITED_GFX = 1;

// The columns that answer.
constexpr RANGE REVERT{0, 63};
constexpr RANGE PLT{81, 109};
// Lies within the columns of `PLT`. At 8 bits that place opens the palette editor, and above 8
// bits this narrower button takes it over.
constexpr RANGE TRANSPARENCY{97, 109};
constexpr RANGE CLR{113, 141};
constexpr RANGE FLH{145, 173};
constexpr RANGE FLV{177, 205};
constexpr RANGE ROT{209, 237};
constexpr RANGE PICK{241, 253};
constexpr RANGE ACCEPT{257, 319};

// The colour panel above 8 bits.
constexpr RANGE RED_BAR{176, 208};
constexpr RANGE GREEN_BAR{224, 256};
constexpr RANGE BLUE_BAR{272, 304};

// The palette editor.
constexpr int RED_ROW = 68;
constexpr int GREEN_ROW = 92;
constexpr int BLUE_ROW = 116;
constexpr RECT ENTRY_SWATCH{15, 128, 43, 141};
constexpr RECT OK{273, 129, 303, 140};
constexpr RECT CANCEL{215, 129, 269, 140};
constexpr int ENTRY = 37;
constexpr const char *CAUTION = "Caution: This colour is being used";

// The sample colour that each pixel of a graphic has.
using PICTURE = std::function<int(POINT)>;

// Counts through the pixels row by row, so neighbours differ: {3, 2} is pixel 35 and gets 36. The
// results run from 1 to 211 and start over in the last rows, so no pixel has the black of entry 0.
int pattern(POINT at) { return 1 + (at.y * SIDE + at.x) % 211; }

// Only the middle one of three graphics gets the pattern. Comparing the whole store later also
// reveals writes into its neighbours.
PROJECT patterned_map(int depth) {
    PROJECT map = sample_map(depth, 3);
    for_each_point(GRAPHIC, [&](POINT at) { set_gfx_pixel(map, EDITED_GFX, at, sample_pixel(map, pattern(at))); });
    return map;
}

struct GRAPHIC_EDITOR : KORVO {
    // Starts in the map editor, goes on to the block editor and ends in the graphic editor. The
    // button's height depends on the map's screen, so larger screens work too.
    explicit GRAPHIC_EDITOR(const PROJECT &map, const START_OPTIONS &options = {}) : KORVO(map, options) {
        const POINT graphics_button{310, map.screen_height - 8};
        press("2");
        click(graphics_button);
        // Answers the question which graphic to edit. They lie side by side from the left edge, so
        // graphic 1 begins one block width in.
        click({EDITED_GFX * map.block_width, 0});
    }
};

// The first Escape leaves the graphic editor with the edits kept, the other two lead back to the
// map editor. After ACCEPT two are enough.
PROJECT leave_and_save(KORVO &korvo) {
    korvo.press("Escape", 3);
    return korvo.save();
}

RECT square_of(POINT pixel) { return rect_at({pixel.x * ZOOM, pixel.y * ZOOM}, ZOOM, ZOOM); }
// The top right corner of the enlarged pixel, {39, 20} for {3, 2}. One step further right or up is
// already another pixel, so an error of one in the editor's division shows.
POINT zoomed(POINT pixel) { return {pixel.x * ZOOM + ZOOM - 1, pixel.y * ZOOM}; }
// Sixteen entries to a row, nine pixels apart: entry 37 is in column 5 of row 2, at {221, 29}.
POINT palette_cell(int entry) { return {176 + entry % 16 * 9, 11 + entry / 16 * 9}; }
// Two levels share a row on this screen: 77 and 76 both give row 93, and a click there sets 77.
// Tests that click should therefore ask for odd levels. The column is the bar's second, because
// its outermost ones do not answer.
POINT bar_level(RANGE bar, int level) { return {bar.first + 1, 4 + (255 - level) / 2}; }
// One column per value, from 31 for 0 to 284 for 253. The values -1 and 254 give the columns just
// beside the track.
POINT slider(int row, int value) { return {31 + value, row}; }

void press_button(KORVO &korvo, RANGE button) { korvo.click({button.first, BAR_Y}); }

void pick_colour(KORVO &korvo, POINT pixel) {
    press_button(korvo, PICK);
    korvo.click(zoomed(pixel));
}

// Both enlarged and at its real size.
bool shows_picture(KORVO &korvo, const PICTURE &picture) {
    // A single shot serves all 256 pixels, so the enlarged view and the one at real size are
    // judged at the same moment.
    const SCREENSHOT shot = korvo.look();
    bool all = true;
    for_each_point(GRAPHIC, [&](POINT at) {
        const COLOUR colour = sample_colour(picture(at));
        all &= shot.is_all(square_of(at), colour) && shot.is_all(rect_at(REAL_SIZE + at, 1, 1), colour);
    });
    return all;
}

bool shows_colour(KORVO &korvo, COLOUR colour) { return korvo.look().is_all(SWATCH, colour); }

// The digits are padded to three, as in "077". The default height suits a screen of 200 rows, and
// larger ones need their own.
bool shows_level(KORVO &korvo, RANGE bar, const char *digits, int y = 132) {
    return korvo.look().has_text(digits, {bar.first, y}, WHITE, BLACK);
}

// `mixed` is how the map stores what `mix_colour` chooses.
struct DEPTHS {
    int map;
    int screen;
    std::vector<std::uint8_t> mixed;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// `DEPTHS`.
void PrintTo(const DEPTHS &depths, std::ostream *out) { *out << depths.map << "_bits_on_" << depths.screen; }

START_OPTIONS options_for(const DEPTHS &depths) {
    if (depths.map == depths.screen) return {};
    // Refusing the map's own depth forces Korvo to fall back. Which depth it then takes is not
    // decided here, so the tests check `screen_depth`.
    return {.refused_depths = {depths.map}};
}

// Takes the depth of the map, not of the screen, since the map decides between palette and bars.
// Returns what the swatch should then show.
COLOUR mix_colour(KORVO &korvo, int depth) {
    if (depth == 8) {
        korvo.click(palette_cell(ENTRY));
        return sample_colour(ENTRY);
    }
    const COLOUR colour{201, 101, 49};
    korvo.click(bar_level(RED_BAR, colour.red));
    korvo.click(bar_level(GREEN_BAR, colour.green));
    korvo.click(bar_level(BLUE_BAR, colour.blue));
    return colour;
}

// The order of the members matters, as `korvo` is built from `map`.
struct AT_EVERY_DEPTH : testing::TestWithParam<DEPTHS> {
    PROJECT map = patterned_map(GetParam().map);
    GRAPHIC_EDITOR korvo{map, options_for(GetParam())};
};

struct PALETTE_EDITOR : GRAPHIC_EDITOR {
    explicit PALETTE_EDITOR(const PROJECT &map, const START_OPTIONS &options = {}) : GRAPHIC_EDITOR(map, options) {
        click(palette_cell(ENTRY));
        press_button(*this, PLT);
    }
};

bool shows_marker(KORVO &korvo, int row, int value) {
    const SCREENSHOT shot = korvo.look();
    const POINT at = slider(row, value);
    return shot.is_all(RECT{0, -7, 0, 7} + at, WHITE) && shot.is_all({31, row - 7, at.x - 1, row + 7}, BLACK) &&
           shot.is_all({at.x + 1, row - 7, 284, row + 7}, BLACK);
}

} // namespace

// Multi-byte pixels are stored with the high byte first. At 16 bits, 201, 101 and 49 shrink to 25,
// 25 and 6, which pack into 0xCB26. At 15 bits they are 25, 12 and 6, or 0x6586. The last three
// pairs fall back on the screen, yet their bytes follow the map.
INSTANTIATE_TEST_SUITE_P(GraphicEditor, AT_EVERY_DEPTH,
                         testing::Values(DEPTHS{8, 8, {ENTRY}}, DEPTHS{15, 15, {0x65, 0x86}},
                                         DEPTHS{16, 16, {0xCB, 0x26}}, DEPTHS{24, 24, {201, 101, 49}},
                                         DEPTHS{32, 32, {0, 201, 101, 49}}, DEPTHS{8, 16, {ENTRY}},
                                         DEPTHS{16, 15, {0xCB, 0x26}}, DEPTHS{32, 16, {0, 201, 101, 49}}));

TEST_P(AT_EVERY_DEPTH, AColourFromThePanelIsPlottedAndStoredInTheLayoutOfTheMap) {
    ASSERT_EQ(korvo.screen_depth(), GetParam().screen);
    EXPECT_TRUE(shows_colour(korvo, BLACK));
    const COLOUR colour = mix_colour(korvo, map.colour_depth);
    EXPECT_TRUE(shows_colour(korvo, colour));

    korvo.click(zoomed({3, 2}));
    EXPECT_TRUE(korvo.look().is_all(square_of({3, 2}), colour));
    const std::vector<std::uint8_t> &bytes = GetParam().mixed;
    // Pixel {3, 2} of graphic 1 is number 256 + 32 + 3 = 291 in the store, and at two bytes a
    // pixel it begins at byte 582.
    std::ranges::copy(bytes, &map.block_gfx[(EDITED_GFX * SIDE * SIDE + 2 * SIDE + 3) * bytes.size()]);
    EXPECT_EQ(leave_and_save(korvo).block_gfx, map.block_gfx);
}

TEST_P(AT_EVERY_DEPTH, APickedColourIsPlottedForAsLongAsThePickingPressLasts) {
    constexpr POINT SOURCE{9, 4};
    const std::vector<POINT> stroke{{0, 0}, {LAST, LAST}};
    press_button(korvo, PICK);
    korvo.move_to(zoomed(SOURCE));
    EXPECT_TRUE(korvo.look().has_text("?", {244, 189}, WHITE, BLACK));
    korvo.hold(LEFT_BUTTON);
    // The two points in the middle lie just right of and just below the graphic. Passing over them
    // with the button held must plot nothing and must not end the stroke.
    for (const POINT at : {zoomed(stroke[0]), zoomed({SIDE, 3}), zoomed({3, SIDE}), zoomed(stroke[1])})
        korvo.move_to(at);
    korvo.release(LEFT_BUTTON);
    // Takes the pointer off the graphic, where the pixels beneath it would count as matching
    // whatever they are.
    korvo.move_to({240, 160});

    EXPECT_TRUE(korvo.look().has_text("?", {244, 189}));
    EXPECT_TRUE(shows_colour(korvo, sample_colour(pattern(SOURCE))));
    EXPECT_TRUE(shows_picture(korvo, [&](POINT at) { return pattern(std::ranges::count(stroke, at) ? SOURCE : at); }));
    for (const POINT at : stroke) set_gfx_pixel(map, EDITED_GFX, at, gfx_pixel(map, EDITED_GFX, SOURCE));
    EXPECT_EQ(leave_and_save(korvo).block_gfx, map.block_gfx);
}

TEST_P(AT_EVERY_DEPTH, EachButtonChangesTheGraphicAndRevertBringsItBack) {
    constexpr POINT SOURCE{5, 5};
    const std::pair<RANGE, PICTURE> operations[]{
        {FLH,
         [](POINT at) {
             return pattern({LAST - at.x, at.y});
         }},
        {FLV,
         [](POINT at) {
             return pattern({at.x, LAST - at.y});
         }},
        {ROT,
         [](POINT at) {
             // The top left corner receives what was at the top right, which is a quarter turn
             // counterclockwise.
             return pattern({LAST - at.y, at.x});
         }},
        {CLR, [&](POINT) { return pattern(SOURCE); }},
    };
    // CLR fills with the current colour, so one has to be picked before the loop reaches it.
    pick_colour(korvo, SOURCE);
    for (const auto &[button, result] : operations) {
        // The member pointers click the first and the last column of each button, and of REVERT as
        // well, so both ends of the ranges above are proved.
        for (const auto end : {&RANGE::first, &RANGE::last}) {
            korvo.click({button.*end, BAR_Y});
            EXPECT_TRUE(shows_picture(korvo, result)) << button.*end;
            korvo.click({REVERT.*end, BAR_Y});
            EXPECT_TRUE(shows_picture(korvo, pattern)) << button.*end;
        }
    }
    EXPECT_EQ(leave_and_save(korvo).block_gfx, map.block_gfx);
}

TEST_P(AT_EVERY_DEPTH, EachArrowKeyShiftsTheGraphicRoundByOnePixel) {
    // The offsets are totals, not steps: the shifts build up from key to key, and after Down the
    // graphic is back where it began.
    const std::pair<const char *, POINT> steps[]{{"Left", {1, 0}}, {"Up", {1, 1}}, {"Right", {0, 1}}, {"Down", {0, 0}}};
    for (const auto &step : steps) {
        korvo.press(step.first);
        const auto shifted = [by = step.second](POINT at) {
            // Where the sum reaches 16 the remainder is 0, so the column pushed out on one side
            // comes in on the other.
            return pattern({(at.x + by.x) % SIDE, (at.y + by.y) % SIDE});
        };
        EXPECT_TRUE(shows_picture(korvo, shifted)) << step.first;
    }
}

TEST(GraphicEditor, TransparencyIsOfferedAbove8Bits) {
    // Full red and blue without green, packed for each depth: at 15 bits 31 << 10 | 31 is 0x7C1F.
    for (const auto &[depth, magenta] : {std::pair{15, 0x7C1F}, {16, 0xF81F}, {24, 0xFF00FF}, {32, 0xFF00FF}}) {
        GRAPHIC_EDITOR korvo(patterned_map(depth));
        EXPECT_TRUE(korvo.look().has_text("T", {100, 189}));
        press_button(korvo, TRANSPARENCY);
        EXPECT_TRUE(shows_colour(korvo, MAGENTA));
        EXPECT_TRUE(shows_level(korvo, RED_BAR, "255") && shows_level(korvo, GREEN_BAR, "000"));
        press_button(korvo, CLR);
        EXPECT_EQ(gfx_pixels(leave_and_save(korvo), EDITED_GFX), PIXELS(SIDE * SIDE, magenta));
    }
}

TEST(GraphicEditor, ClicksBesideTheButtonsAndTheBarsDoNothing) {
    GRAPHIC_EDITOR korvo(patterned_map(16));
    // Moves the graphic away from its stored state first. Otherwise a stray click that reached
    // REVERT would change nothing and go unnoticed.
    korvo.press("Left");
    expect_no_effect(korvo, {{REVERT.last + 1, BAR_Y}, {REVERT.first, BAR_Y - 1}, {ACCEPT.first - 1, BAR_Y}});
    for (const RANGE button : {TRANSPARENCY, CLR, FLH, FLV, ROT, PICK})
        expect_no_effect(korvo, {{button.first - 1, BAR_Y}, {button.last + 1, BAR_Y}});
    for (const RANGE bar : {RED_BAR, GREEN_BAR, BLUE_BAR})
        expect_no_effect(korvo, {{bar.first, 50}, {bar.last, 50}, {bar.first + 1, 3}});
}

TEST(GraphicEditor, AcceptKeepsTheEditsAndTheNextVisitRevertsToThem) {
    GRAPHIC_EDITOR korvo(patterned_map(16));
    press_button(korvo, FLH);
    press_button(korvo, ACCEPT);
    EXPECT_TRUE(korvo.shows("Gfx to EDIT?"));
    // Back in the selection, the same graphic is opened again. That starts a new visit, so REVERT
    // brings back the flipped picture and not the original.
    korvo.click({EDITED_GFX * SIDE, 0});
    press_button(korvo, CLR);
    press_button(korvo, REVERT);
    EXPECT_TRUE(shows_picture(korvo, [](POINT at) { return pattern({LAST - at.x, at.y}); }));
}

TEST(GraphicEditor, APickOutsideTheGraphicKeepsTheColour) {
    GRAPHIC_EDITOR korvo(patterned_map(16));
    pick_colour(korvo, {2, 0});
    const SCREENSHOT before = korvo.look();
    // Column 16 is the first one beside the graphic. The press must end the picking and leave
    // everything else on the screen as it was.
    pick_colour(korvo, {SIDE, 0});
    EXPECT_TRUE(shows_colour(korvo, sample_colour(pattern({2, 0}))));
    EXPECT_TRUE(korvo.look().equals(before));
}

TEST(GraphicEditor, OnlySquareGraphicsTurn) {
    PROJECT map = sample_map(16, 3, {50, 40, 16, 32});
    // Breaks the uniform colour of the graphic, on which a wrongly performed turn would be
    // invisible.
    set_gfx_pixel(map, EDITED_GFX, {1, 0}, sample_pixel(map, 5));
    GRAPHIC_EDITOR korvo(map);
    press_button(korvo, ROT);
    EXPECT_TRUE(korvo.shows("Only on square blocks!"));
    korvo.press("o");
    EXPECT_EQ(leave_and_save(korvo).block_gfx, map.block_gfx);
}

TEST(GraphicEditor, TheColourFollowsADragAlongTheBars) {
    GRAPHIC_EDITOR korvo(patterned_map(24));
    korvo.drag(bar_level(RED_BAR, 255), bar_level(RED_BAR, 77));
    // Begins on the green bar and ends on the blue one. Each bar takes the level at which the
    // pointer was on it, so both change within one drag.
    korvo.drag(bar_level(GREEN_BAR, 255), bar_level(BLUE_BAR, 1));
    korvo.move_to({0, 0});
    EXPECT_TRUE(shows_level(korvo, RED_BAR, "077"));
    EXPECT_TRUE(shows_level(korvo, GREEN_BAR, "255"));
    EXPECT_TRUE(shows_level(korvo, BLUE_BAR, "001"));
    const int row = bar_level(RED_BAR, 77).y;
    // Level 77 is row 93. That row shows red at this level, and the one above it is white.
    EXPECT_TRUE(korvo.look().is_all({RED_BAR.first, row - 1, RED_BAR.last, row - 1}, WHITE));
    EXPECT_TRUE(korvo.look().is_all({RED_BAR.first, row, RED_BAR.last, row}, {77, 0, 0}));
}

TEST(GraphicEditor, ALargerScreenHasEveryLevelAndALargerZoom) {
    constexpr RANGE LARGE_RED_BAR{352, 416};
    PROJECT map = patterned_map(24);
    set_screen_size(map, 640, 480);
    GRAPHIC_EDITOR korvo(map);
    // Here each level has its own row, so the second row from the top gives 254, which the small
    // screen cannot reach.
    korvo.click({LARGE_RED_BAR.last - 1, 5});
    EXPECT_TRUE(shows_level(korvo, LARGE_RED_BAR, "254", 264));
    // The zoom is 20, so this is the bottom right corner of the last pixel. The buttons keep their
    // size and move with the right and bottom edges.
    korvo.click({319, 319});
    korvo.click({ACCEPT.first + 320, 466});
    korvo.press("Escape", 2);
    EXPECT_EQ(gfx_pixel(korvo.save(), EDITED_GFX, {LAST, LAST}), 0xFE0000);
}

TEST(GraphicEditor, ThePaletteGridTakesTheEntryWhereAPressBegins) {
    GRAPHIC_EDITOR korvo(patterned_map(8));
    EXPECT_TRUE(korvo.look().has_text("Colour Palette", {193, 0}, WHITE, BLACK));
    korvo.drag(palette_cell(ENTRY), palette_cell(100));
    EXPECT_TRUE(shows_colour(korvo, sample_colour(ENTRY)));
    // The line above the chosen entry belongs to the frame that marks it.
    EXPECT_TRUE(korvo.look().is_all(RECT{-1, -1, 8, -1} + palette_cell(ENTRY), WHITE));
    expect_no_effect(korvo, {{175, 50}, {200, 10}, {200, 154}});

    // The screen's last column counts on into the next row, and never past the last entry.
    korvo.click({319, palette_cell(0).y});
    EXPECT_TRUE(shows_colour(korvo, sample_colour(16)));
    korvo.click({319, palette_cell(255).y});
    EXPECT_TRUE(shows_colour(korvo, WHITE));
}

TEST(GraphicEditor, TheGridBevelsEverySquare) {
    GRAPHIC_EDITOR korvo(patterned_map(16));
    korvo.press("g");
    const SCREENSHOT shot = korvo.look();
    // The square of pixel {5, 5} spans 50 to 59 both ways. White takes the left and top edges,
    // black the right and bottom ones. At the two corners where they meet, the vertical edges win
    // or lose as these spans tell.
    EXPECT_TRUE(shot.is_all({50, 50, 50, 59}, WHITE) && shot.is_all({50, 50, 58, 50}, WHITE));
    EXPECT_TRUE(shot.is_all({59, 50, 59, 59}, BLACK) && shot.is_all({51, 59, 59, 59}, BLACK));
    EXPECT_TRUE(shot.is_all(inside_of(square_of({5, 5})), sample_colour(pattern({5, 5}))));
    korvo.press("g");
    EXPECT_TRUE(shows_picture(korvo, pattern));
}

TEST(GraphicEditor, LargeGraphicsHaveNoGrid) {
    GRAPHIC_EDITOR korvo(sample_map(16, 3, {50, 40, 48, 48}));
    korvo.press("g");
    // Pixels are enlarged three times here. The graphic has one colour, so any bevel would break
    // the area.
    EXPECT_TRUE(korvo.look().is_all(rect_at({}, 3 * 48, 3 * 48), sample_colour(EDITED_GFX)));
}

TEST(GraphicEditor, HelpShowsWhileF1IsHeldAndTellsWhichWayTheTurnGoes) {
    GRAPHIC_EDITOR korvo(patterned_map(16));
    const SCREENSHOT before = korvo.look();
    korvo.hold("F1");
    EXPECT_TRUE(korvo.look().has_text("Help for Graphic Editor screen", {40, 20}));
    EXPECT_TRUE(korvo.look().has_text("Rot = Rotate 90 degrees ccw", {26, 60}));
    korvo.release("F1");
    EXPECT_TRUE(korvo.look().equals(before));
}

TEST(PaletteEditor, AChangeShowsAtOnceAndOkKeepsIt) {
    for (const DEPTHS &depths : {DEPTHS{8, 8, {}}, DEPTHS{8, 16, {}}}) {
        PROJECT map = patterned_map(8);
        // A green of 255 is more than the slider can set, and it must survive as long as nobody
        // touches that slider.
        map.colour_map[ENTRY] = {10, 255, 30};
        PALETTE_EDITOR korvo(map, options_for(depths));
        EXPECT_TRUE(shows_marker(korvo, RED_ROW, 10) && shows_marker(korvo, BLUE_ROW, 30));

        const COLOUR changed{253, 255, 96};
        korvo.drag(slider(RED_ROW, 100), slider(RED_ROW, changed.red));
        korvo.click(slider(BLUE_ROW, changed.blue));
        EXPECT_TRUE(shows_marker(korvo, RED_ROW, changed.red) && shows_marker(korvo, BLUE_ROW, changed.blue));
        EXPECT_TRUE(korvo.look().is_all(ENTRY_SWATCH, changed));

        korvo.click({OK.left, OK.top});
        EXPECT_TRUE(shows_colour(korvo, changed));
        // Reverting concerns the pixels of the graphic only. The palette entry confirmed with OK
        // must outlast it.
        press_button(korvo, REVERT);
        map.colour_map[ENTRY] = changed;
        EXPECT_EQ(leave_and_save(korvo).colour_map, map.colour_map);
    }
}

TEST(PaletteEditor, CancelPutsTheOldColourBack) {
    const PROJECT map = patterned_map(8);
    PALETTE_EDITOR korvo(map);
    for (const int row : {RED_ROW, GREEN_ROW, BLUE_ROW}) korvo.click(slider(row, 0));
    EXPECT_TRUE(korvo.look().is_all(ENTRY_SWATCH, BLACK));
    korvo.click({CANCEL.left, CANCEL.bottom});
    EXPECT_TRUE(shows_colour(korvo, sample_colour(ENTRY)));
    EXPECT_TRUE(shows_picture(korvo, pattern));
    EXPECT_EQ(leave_and_save(korvo).colour_map, map.colour_map);
}

TEST(PaletteEditor, WhereAPressBeginsDecides) {
    PALETTE_EDITOR korvo(patterned_map(8));
    // The press begins on the slider, so letting go over Cancel does not cancel.
    korvo.drag(slider(GREEN_ROW, 40), {CANCEL.left, CANCEL.top});
    // The press begins on OK and closes the editor even though it ends on a slider, and the red it
    // reaches on the way is kept. `leave_and_save` relies on the closing, because Escape does
    // nothing in here.
    korvo.drag({OK.right, OK.bottom}, slider(RED_ROW, 17));
    EXPECT_EQ(leave_and_save(korvo).colour_map[ENTRY], (COLOUR{17, 40, sample_colour(ENTRY).blue}));
}

TEST(PaletteEditor, KeysAndClicksOnTheFramesDoNothing) {
    PALETTE_EDITOR korvo(patterned_map(8));
    korvo.press("Escape");
    EXPECT_TRUE(korvo.look().has_text("Cancel", {214, 131}, WHITE, BLACK));
    // One column beyond either end of the track, then one row above the red track and one below
    // the blue, each of which reaches seven rows from its middle.
    expect_no_effect(korvo,
                     {slider(RED_ROW, -1), slider(RED_ROW, 254), slider(RED_ROW - 8, 9), slider(BLUE_ROW + 8, 9)});
    for (const RECT button : {OK, CANCEL})
        expect_no_effect(korvo, {{button.left - 1, button.top},
                                 {button.left, button.top - 1},
                                 {button.right + 1, button.bottom},
                                 {button.right, button.bottom + 1}});
}

TEST(PaletteEditor, WarnsOfTheTwoColoursOfTheInterface) {
    GRAPHIC_EDITOR korvo(patterned_map(8));
    for (const int entry : {0, ENTRY, 255}) {
        korvo.click(palette_cell(entry));
        korvo.click({PLT.last, BAR_Y});
        // Compares with the expectation instead of asserting the text, so entry 37 also proves
        // that the warning stays away from other colours.
        EXPECT_EQ(korvo.look().has_text(CAUTION, {0, 0}, WHITE, BLACK), entry != ENTRY) << entry;
        EXPECT_EQ(korvo.look().has_text("by Korvo for display!", {0, 10}, WHITE, BLACK), entry != ENTRY) << entry;
        korvo.click_on("OK");
    }
}
