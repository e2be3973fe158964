/*
 * Drives the editor with keys and clicks, then judges it by the pixels of screenshots and by the
 * project it saves. Small builders make maps whose animations have known reference blocks and
 * frames, and ANIM_EDITOR and FRAME_EDITOR open the screen to be tried on such a map. Blocks of a
 * sample map are plain colours, so block_at can turn a drawn cell back into a block number, and
 * listed and row_of_blocks collect whole rows with it. Saving is done from the map screen, which
 * is why leave_and_save first steps out of the open editors.
 */
#include "screens/checks.h"

#include <numeric>

namespace {

using BLOCKS = std::vector<int>;

// Blocks of 16x16 pixels on a screen of 320x200.
constexpr int SIDE = 16;
constexpr int COLUMNS = 20;
constexpr int GRID_TOP = 18;
constexpr int BAR_Y = 185;
constexpr int BAR_TEXT_Y = 189;
constexpr int HEADER_TEXT_Y = 5;
constexpr POINT REFERENCE_BLOCK{1, 1};
constexpr POINT HEADER_FRAMES{20, 1};
constexpr POINT TYPE_BOX{40, 8};
constexpr POINT PLUS_BOX{130, 8};
constexpr POINT MINUS_BOX{170, 8};

constexpr int NO_BLOCK = -1;
constexpr int BLOCK_COUNT = 40;
// Comes to 65500 / 4 = 16375 frames. With this many a new animation is refused; with one fewer,
// exactly one more frame fits.
constexpr int FRAMES_THAT_FILL_THE_BUFFER = (65536 - 2 * 16 - 4) / 4;
constexpr const char *NO_ROOM = "No room for more animation data";
constexpr const char *FRAME_EDITOR_HINT = "1st lclick = set, 2nd lclick = del";
constexpr const char *ADD_PROMPT = "lclick=Blocks added in order,rclick=done";
constexpr const char *REFERENCE_PROMPT = "Left click 'reference' block";

// The cells of the animation picker and the frame grid, and those of a block picker, which has no header.
POINT cell(int index) { return {index % COLUMNS * SIDE, GRID_TOP + index / COLUMNS * SIDE}; }
POINT block_picker_cell(int index) { return cell(index) + POINT{0, -GRID_TOP}; }

BLOCKS blocks_from(int first, int count) {
    BLOCKS blocks(count);
    std::iota(blocks.begin(), blocks.end(), first);
    return blocks;
}

PROJECT one_anim(const BLOCKS &frames, std::uint8_t type = ANIM_LOOPF, int delay = 7) {
    PROJECT map = sample_map(16, BLOCK_COUNT);
    add_anim(map, type, delay, 1, frames);
    return map;
}

// Their reference blocks are 1, 2 and 3.
PROJECT three_anims() {
    PROJECT map = one_anim({11, 12, 13});
    add_anim(map, ANIM_PPREV, 0, 2, {21, 22});
    add_anim(map, 200, 0, 3, {});
    return map;
}

PROJECT many_anims(int count) {
    PROJECT map = sample_map(16, BLOCK_COUNT);
    // Reference blocks run from 1 to 39 and then start again, leaving out block 0, which block_at
    // does not report.
    for (int anim = 0; anim < count; ++anim) add_anim(map, ANIM_NONE, 0, 1 + anim % (BLOCK_COUNT - 1), {});
    return map;
}

struct ANIM_EDITOR : KORVO {
    explicit ANIM_EDITOR(const PROJECT &map) : KORVO(map) { press("3"); }
};

struct FRAME_EDITOR : ANIM_EDITOR {
    explicit FRAME_EDITOR(const PROJECT &map) : ANIM_EDITOR(map) { press("e"); }
};

// The word Delay stands in the frame editor's header, so it tells whether one more Escape is
// needed before the one that leads to the map.
PROJECT leave_and_save(KORVO &korvo) {
    if (korvo.shows("Delay")) korvo.press("Escape");
    korvo.press("Escape");
    return korvo.save();
}

// Goes by the part of a cell that the insertion arrow leaves free.
int block_at(const SCREENSHOT &shot, POINT corner) {
    // Starts at 1, so the black block 0 comes back as NO_BLOCK, just like a cell with a letter or
    // an empty one.
    for (int block = 1; block < BLOCK_COUNT; ++block)
        if (shot.is_all(RECT{9, 0, SIDE - 1, SIDE - 1} + corner, sample_colour(block))) return block;
    return NO_BLOCK;
}

BLOCKS row_of_blocks(const SCREENSHOT &shot, POINT corner) {
    BLOCKS blocks;
    for (; corner.x + SIDE <= shot.width && block_at(shot, corner) != NO_BLOCK; corner.x += SIDE)
        blocks.push_back(block_at(shot, corner));
    return blocks;
}

bool has_letter(const SCREENSHOT &shot, const char *letter, POINT corner) {
    return shot.has_text(letter, corner + POINT{4, 4});
}

// The first row of the grid up to its "E" cell. A new animation shows the black block 0.
BLOCKS listed(KORVO &korvo) {
    const SCREENSHOT shot = clear_view(korvo);
    BLOCKS blocks;
    // The "E" cell is white at its top right pixel, which ends the row. The grid's bevel is white
    // there too, so the grid must be off. A cell that block_at can't name counts as block 0.
    for (int index = 0; index < COLUMNS && shot.at(cell(index) + POINT{SIDE - 1, 0}) != WHITE; ++index)
        blocks.push_back(std::max(block_at(shot, cell(index)), 0));
    return blocks;
}

bool shows_number(KORVO &korvo, const char *digits) { return korvo.look().has_text(digits, {284, HEADER_TEXT_Y}); }
bool shows_type(KORVO &korvo, const char *name) { return clear_view(korvo).has_text(name, {24, HEADER_TEXT_Y}); }

bool shows_delay(KORVO &korvo, const char *digits) {
    return clear_view(korvo).has_text(digits, {144, HEADER_TEXT_Y}, WHITE, BLACK);
}

bool has_arrow_in(KORVO &korvo, int index) {
    const SCREENSHOT shot = clear_view(korvo);
    return shot.is_all(RECT{0, 0, 0, SIDE - 1} + cell(index), BLACK) &&
           shot.is_all(RECT{1, 6, 3, 9} + cell(index), WHITE);
}

bool has_bevel(KORVO &korvo, int index) {
    const SCREENSHOT shot = clear_view(korvo);
    return shot.is_all(RECT{0, 0, SIDE - 1, 0} + cell(index), WHITE) &&
           shot.is_all(RECT{1, SIDE - 1, SIDE - 1, SIDE - 1} + cell(index), BLACK);
}

// Takes cells of the picker, not block numbers; the two differ on a second page. The first right
// click opens the picker, left clicks choose in turn, and the last right click closes it.
void add_frames(KORVO &korvo, const BLOCKS &blocks) {
    korvo.click(cell(0), RIGHT_BUTTON);
    for (const int block : blocks) korvo.click(block_picker_cell(block));
    korvo.click(cell(0), RIGHT_BUTTON);
}

bool plays_until(KORVO &korvo, POINT corner, int block) {
    // With a bound on the looks, an animation that never reaches the block fails the test instead
    // of hanging it.
    constexpr int MAX_LOOKS = 100;
    for (int looks = 0; looks < MAX_LOOKS; ++looks)
        if (block_at(korvo.look(), corner) == block) return true;
    return false;
}

} // namespace

TEST(AnimEditor, AnAnimationIsMadePaintedPreviewedSavedAndLoadedAgain) {
    constexpr POINT PAINTED{2 * SIDE, SIDE};
    ANIM_EDITOR korvo(sample_map());
    korvo.type("ne");
    korvo.click(REFERENCE_BLOCK);
    korvo.click(block_picker_cell(7));
    add_frames(korvo, {3, 1, 5});
    // One click per step from NONE ends on ONCEH only because a new animation starts as NONE.
    // Likewise, one click on minus that ends at 02 shows that the delay starts at 3.
    for (int type = ANIM_NONE; type < ANIM_ONCEH; ++type) korvo.click(TYPE_BOX);
    korvo.click(MINUS_BOX);
    korvo.press("Escape", 2);

    korvo.click(PAINTED);
    // Until a starts the playback, the map shows reference block 7 and not a frame. Block 5 is the
    // third frame, so seeing it proves that the playback moves on.
    EXPECT_EQ(block_at(clear_view(korvo), PAINTED), 7);
    korvo.press("a");
    EXPECT_TRUE(plays_until(korvo, PAINTED, 5));
    korvo.press("Escape");

    ANIM_EDITOR again(korvo.save());
    EXPECT_EQ(row_of_blocks(again.look(), HEADER_FRAMES), (BLOCKS{3, 1, 5}));
    again.press("e");
    EXPECT_TRUE(shows_type(again, "ONCEH"));
    EXPECT_TRUE(shows_delay(again, "02"));
    again.press("Escape", 2);
    EXPECT_EQ(block_at(again.look(), PAINTED), 7);
}

TEST(AnimEditor, WithoutAnimationsThereIsNothingToEditAndTheBlockStaysSelected) {
    PROJECT map = sample_map();
    map.current_block = 4;
    ANIM_EDITOR korvo(map);
    const SCREENSHOT empty = korvo.look();
    EXPECT_TRUE(shows_number(korvo, "0000"));
    EXPECT_TRUE(empty.is_all({1, 1, 15, 16}, BLACK) && empty.is_all({20, 1, 279, 16}, BLACK));
    EXPECT_TRUE(empty.is_all({16, 0, 19, 17}, WHITE));
    EXPECT_TRUE(empty.is_all({263, BAR_Y, 319, 199}, BLACK));
    EXPECT_TRUE(has_letter(empty, "E", cell(0)));

    for (const char *key : {"e", "x", "c", "v", "Right", "Left"}) korvo.press(key);
    EXPECT_TRUE(korvo.look().equals(empty));
    expect_no_effect(korvo, {REFERENCE_BLOCK, cell(0) + POINT{1, 1}});
    korvo.press("1");
    korvo.click({0, 0});
    EXPECT_EQ(cell_at(korvo.save(), {0, 0}), block_cell(4));
}

TEST(AnimEditor, TheArrowKeysStepThroughTheAnimationsAndStopAtTheEnds) {
    struct STEP {
        const char *key, *number, *type;
        int reference;
        BLOCKS frames;
    };
    const STEP steps[]{
        {"Left", "0000", "LOOPF", 1, {11, 12, 13}}, {"Right", "0001", "PPREV", 2, {21, 22}},
        {"Right", "0002", "????", 3, {}},           {"Right", "0002", "????", 3, {}},
        {"Left", "0001", "PPREV", 2, {21, 22}},
    };
    ANIM_EDITOR korvo(three_anims());
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.number);
        korvo.press(step.key);
        const SCREENSHOT shot = korvo.look();
        EXPECT_TRUE(shows_number(korvo, step.number));
        EXPECT_TRUE(shot.has_text(step.type, {272, BAR_TEXT_Y}, WHITE, BLACK));
        EXPECT_EQ(block_at(shot, REFERENCE_BLOCK), step.reference);
        EXPECT_EQ(row_of_blocks(shot, HEADER_FRAMES), step.frames);
    }
}

TEST(AnimEditor, TheHeaderShowsEveryFrameThatBeginsInItsStrip) {
    ANIM_EDITOR korvo(one_anim(blocks_from(2, 30)));
    // The strip runs from x 20 to 279. The 17th frame begins at 20 + 16 * 16 = 276 and still
    // counts; an 18th would begin at 292.
    EXPECT_EQ(row_of_blocks(korvo.look(), HEADER_FRAMES), blocks_from(2, 17));
}

TEST(AnimEditor, EachButtonAnswersFromItsFirstColumnToItsLast) {
    struct STEP {
        int x;
        const char *number;
        BLOCKS references;
    };
    // The steps build on each other. Paste inserts before the current animation and stays on that
    // animation, so pasting at 2 moves the number to 3. New inserts behind the current one and
    // selects the newcomer. Cutting the last animation, as at x 39, steps back to the one that is
    // last now.
    const STEP steps[]{
        {247, "0001", {1, 2, 3}},       // >
        {41, "0001", {1, 2, 3}},        // COPY
        {260, "0002", {1, 2, 3}},       // >
        {91, "0003", {1, 2, 2, 3}},     // PASTE
        {87, "0003", {1, 2, 2, 3}},     // COPY
        {230, "0002", {1, 2, 2, 3}},    // <
        {144, "0003", {1, 2, 3, 2, 3}}, // PASTE
        {0, "0003", {1, 2, 3, 3}},      // CUT
        {39, "0002", {1, 2, 3}},        // CUT
        {243, "0001", {1, 2, 3}},       // <
        {189, "0002", {1, 2, 0, 3}},    // NEW
        {226, "0003", {1, 2, 0, 0, 3}}, // NEW
    };
    ANIM_EDITOR korvo(three_anims());
    for (const STEP &step : steps) {
        korvo.click({step.x, BAR_Y});
        EXPECT_EQ(listed(korvo), step.references) << step.x;
        EXPECT_TRUE(shows_number(korvo, step.number)) << step.x;
    }
    for (const int map_button : {148, 185}) {
        korvo.click({map_button, BAR_Y});
        korvo.click_on("ANIM");
        EXPECT_TRUE(korvo.look().has_text("MAP", {155, BAR_TEXT_Y}));
    }
}

TEST(AnimEditor, ClicksBetweenTheButtonsAndBetweenTheAreasDoNothing) {
    ANIM_EDITOR korvo(three_anims());
    korvo.press("c");
    // One row below the cell's corner, because the picker does not answer on its topmost row, as
    // the click on cell(0) below shows.
    korvo.click(cell(1) + POINT{0, 1});
    EXPECT_TRUE(shows_number(korvo, "0001"));
    // Columns just beside the button ranges: CUT ends at 39 and COPY begins at 41, so 40 belongs
    // to neither.
    for (const int x : {40, 88, 90, 145, 147, 186, 188, 227, 229, 244, 246, 261}) expect_no_effect(korvo, {{x, BAR_Y}});
    expect_no_effect(korvo, {cell(0), cell(3) + POINT{0, 1}, {20, BAR_Y - 1}});
    korvo.press("v");
    EXPECT_EQ(listed(korvo), (BLOCKS{1, 1, 2, 3}));
}

TEST(AnimEditor, ThePickerPagesForwardAndBack) {
    constexpr int LAST_CELL = 199;
    constexpr POINT INSIDE{1, 1};
    ANIM_EDITOR korvo(many_anims(205));
    const SCREENSHOT first_page = clear_view(korvo);
    EXPECT_TRUE(has_letter(first_page, ">", cell(LAST_CELL)));

    korvo.click(cell(LAST_CELL));
    const SCREENSHOT second_page = clear_view(korvo);
    EXPECT_TRUE(has_letter(second_page, "<", cell(0)));
    // Cell 1 of the second page holds animation 197, so 204, the last of the 205, is in cell 8 and
    // the "E" follows it.
    EXPECT_TRUE(has_letter(second_page, "E", cell(9)));
    EXPECT_TRUE(second_page.is_all({0, cell(COLUMNS).y, 319, BAR_Y - 1}, BLACK));
    korvo.click(cell(1) + INSIDE);
    EXPECT_TRUE(shows_number(korvo, "0197"));

    // The first click turns the page back and the second selects animation 0, so that the header
    // matches the first screenshot too.
    korvo.click(cell(0) + INSIDE);
    korvo.click(cell(0) + INSIDE);
    EXPECT_TRUE(clear_view(korvo).equals(first_page));
}

TEST(AnimEditor, CutPasteAndNewKeepLayersAndBrushesNamingTheSameAnimations) {
    const std::vector<CELL> cells{anim_cell(0), anim_cell(1), anim_cell(2), block_cell(5)};
    PROJECT map = three_anims();
    std::ranges::copy(cells, map.map_layers[0].begin());
    map.map_layers[1] = map.map_layers[0];
    map.brushes[0] = {4, 1, cells};
    ANIM_EDITOR korvo(map);
    // Cut removes animation 0, paste puts it back in front, and n inserts an empty one behind the
    // second. The old 1 thus goes to 0 and back to 1, the old 2 to 1, 2 and then 3. Cells that
    // named the cut animation become 0, and paste does not restore them.
    korvo.type("xvn");
    EXPECT_EQ(listed(korvo), (BLOCKS{1, 2, 0, 3}));

    const PROJECT saved = leave_and_save(korvo);
    const std::vector<CELL> renumbered{0, anim_cell(1), anim_cell(3), block_cell(5)};
    EXPECT_EQ(cells_in(saved, {0, 0, 3, 0}), renumbered);
    EXPECT_EQ(saved.map_layers[1], saved.map_layers[0]);
    EXPECT_EQ(saved.brushes[0].cells, renumbered);
    EXPECT_EQ(frames_of(saved, 0), (BLOCKS{11, 12, 13}));
}

TEST(AnimEditor, UndoAfterACutBringsBackTheSameAnimations) {
    PROJECT map = three_anims();
    cell_at(map, {0, 0}) = anim_cell(1);
    map.current_block = 9;
    KORVO korvo(map);
    korvo.click({0, 0});
    // Cutting animation 0 turns animation 1 into 0, and the cell that undo brings back has to
    // follow. With its old index 1 it would show reference block 3.
    korvo.type("3x1");
    EXPECT_EQ(block_at(clear_view(korvo), {0, 0}), 9);
    korvo.press_shifted("z");
    EXPECT_EQ(block_at(korvo.look(), {0, 0}), 2);
}

TEST(AnimEditor, TheClipboardHoldsAnAnimationOfAnyLengthUntilTheBlockEditorOpens) {
    const BLOCKS frames(3000, 6);
    ANIM_EDITOR korvo(one_anim(frames));
    // Cuts, goes to the map and back, and pastes; then it visits the block editor, which empties
    // the clipboard. The second paste therefore adds nothing and the count stays 1.
    korvo.type("x13v12");
    korvo.press("Escape");
    korvo.type("3v");
    const PROJECT saved = leave_and_save(korvo);
    ASSERT_EQ(anim_count(saved), 1);
    EXPECT_EQ(frames_of(saved, 0), frames);
}

TEST(AnimEditor, AnAnimationThatDoesNotFitIsRefused) {
    // The first map is full by the size of its data, the second by its number of animations. Even
    // an empty new animation is refused.
    const std::pair<PROJECT, const char *> cases[]{
        {one_anim(BLOCKS(FRAMES_THAT_FILL_THE_BUFFER, 6)), NO_ROOM},
        {many_anims(2048), "Too many animations"},
    };
    for (const auto &[map, message] : cases) {
        ANIM_EDITOR korvo(map);
        const SCREENSHOT before = korvo.look();
        for (const char *keys : {"n", "cv"}) {
            korvo.type(keys);
            EXPECT_TRUE(korvo.shows(message)) << message;
            korvo.press("o");
            EXPECT_TRUE(korvo.look().equals(before)) << message;
        }
        EXPECT_EQ(anim_count(leave_and_save(korvo)), anim_count(map));
    }
}

TEST(AnimEditor, HelpShowsWhileF1IsHeld) {
    ANIM_EDITOR korvo(three_anims());
    const SCREENSHOT before = korvo.look();
    korvo.hold("F1");
    EXPECT_TRUE(korvo.look().has_text("Hotkeys for Anim Editor screen", {40, 20}));
    EXPECT_TRUE(korvo.look().has_text("F1 = Show this help page", {26, 140}));
    korvo.release("F1");
    EXPECT_TRUE(korvo.look().equals(before));
}

TEST(AnimEditor, TheGridIsSharedWithTheFrameEditor) {
    ANIM_EDITOR korvo(three_anims());
    korvo.press("g");
    EXPECT_TRUE(has_bevel(korvo, 1));
    korvo.press("e");
    EXPECT_TRUE(has_bevel(korvo, 1));
    korvo.press("g");
    EXPECT_FALSE(has_bevel(korvo, 1));
    korvo.press("Escape");
    EXPECT_FALSE(has_bevel(korvo, 1));
}

TEST(FrameEditor, OpensFromTheHeaderAndLeavesByDone) {
    ANIM_EDITOR korvo(three_anims());
    korvo.press("Right");
    const SCREENSHOT anim_editor = korvo.look();
    korvo.click({TYPE_BOX.x, GRID_TOP - 1});
    EXPECT_TRUE(shows_number(korvo, "0001"));
    EXPECT_TRUE(shows_type(korvo, "PPREV"));
    EXPECT_EQ(listed(korvo), (BLOCKS{21, 22}));
    const SCREENSHOT shot = korvo.look();
    EXPECT_EQ(block_at(shot, REFERENCE_BLOCK), 2);
    EXPECT_TRUE(shot.has_text("Delay", {76, HEADER_TEXT_Y}));
    EXPECT_TRUE(shot.has_text(FRAME_EDITOR_HINT, {0, 185}, WHITE, BLACK));
    EXPECT_TRUE(shot.has_text("rclick = select blocks to insert", {0, 193}, WHITE, BLACK));
    EXPECT_TRUE(shot.has_text("Done", {281, BAR_TEXT_Y}));

    expect_no_effect(korvo, {{272, BAR_Y}, {273, BAR_Y - 1}});
    korvo.click({273, BAR_Y});
    EXPECT_TRUE(korvo.look().equals(anim_editor));
}

TEST(FrameEditor, TheHeaderBoxesAnswerInsideTheirOutlinesOnly) {
    FRAME_EDITOR korvo(one_anim({}));
    // Outline columns such as 20 and 67 do not answer, while 21 and 66, just inside, do. Two
    // clicks on the type lead from LOOPF over LOOPR to ONCE, and two on plus from 7 to 9.
    for (const int x : {18, 20, 67, 124, 139, 150, 164, 179}) expect_no_effect(korvo, {{x, 8}});
    for (const int x : {21, 66, 125, 138}) korvo.click({x, GRID_TOP - 1});
    EXPECT_TRUE(shows_type(korvo, "ONCE"));
    EXPECT_TRUE(shows_delay(korvo, "09"));
    for (const int x : {165, 178}) korvo.click({x, 0});
    EXPECT_TRUE(shows_delay(korvo, "07"));
    korvo.click({17, 0});
    EXPECT_TRUE(korvo.shows(REFERENCE_PROMPT));
}

TEST(FrameEditor, TheDelayStopsAt99) {
    FRAME_EDITOR korvo(one_anim({}, ANIM_NONE, 98));
    korvo.click(PLUS_BOX);
    korvo.click(PLUS_BOX);
    EXPECT_TRUE(shows_delay(korvo, "99"));
}

TEST(FrameEditor, TheTypeBoxCyclesThroughTheNamesAndNeverLosesTheAnimation) {
    FRAME_EDITOR korvo(one_anim({11}, 253));
    // From 253 the first click still gives a type without a name and the second enters the named
    // ones. Behind PPREV the cycle returns to NONE, here with a blank to make it as long as PPREV.
    for (const char *name : {"????", "NONE", "LOOPF", "LOOPR", "ONCE", "ONCEH", "PPFWD", "PPREV", "NONE "}) {
        korvo.click(TYPE_BOX);
        EXPECT_TRUE(shows_type(korvo, name)) << name;
    }
    EXPECT_EQ(anim_count(leave_and_save(korvo)), 1);
}

TEST(FrameEditor, AClickMovesTheArrowAndASecondDeletesTheFrame) {
    FRAME_EDITOR korvo(three_anims());
    EXPECT_TRUE(has_arrow_in(korvo, 0));
    korvo.click(cell(1));
    EXPECT_EQ(listed(korvo), (BLOCKS{11, 12, 13}));
    EXPECT_TRUE(has_arrow_in(korvo, 1));
    EXPECT_FALSE(has_arrow_in(korvo, 0));

    // The arrow keeps its index when a frame is deleted, so it now points at 13, which has moved
    // up.
    korvo.click(cell(1));
    EXPECT_EQ(listed(korvo), (BLOCKS{11, 13}));
    EXPECT_TRUE(has_arrow_in(korvo, 1));

    korvo.click(cell(2));
    EXPECT_TRUE(has_arrow_in(korvo, 2));
    // Cell 2 is the end of the list: the arrow may stand there, but there is no frame to delete.
    expect_no_effect(korvo, {cell(2), cell(3)});
    korvo.press("Escape");
    korvo.press("e");
    EXPECT_TRUE(has_arrow_in(korvo, 0));
}

TEST(FrameEditor, PickedBlocksAreInsertedInOrderAtTheArrow) {
    FRAME_EDITOR korvo(three_anims());
    korvo.click(cell(1));
    // Cell 40 lies behind the last block, 39, and adds nothing. The arrow moves on with the
    // inserted frames, from 1 to 3, and so stays at 12.
    add_frames(korvo, {5, BLOCK_COUNT, 7});
    EXPECT_EQ(listed(korvo), (BLOCKS{11, 5, 7, 12, 13}));
    EXPECT_TRUE(has_arrow_in(korvo, 3));
    korvo.press("Escape");
    EXPECT_EQ(row_of_blocks(korvo.look(), HEADER_FRAMES), (BLOCKS{11, 5, 7, 12, 13}));
}

TEST(FrameEditor, FramesArePickedAcrossPages) {
    constexpr int LAST_CELL = 219;
    PROJECT map = sample_map(16, 300);
    add_anim(map, ANIM_LOOPF, 0, 1, {});
    FRAME_EDITOR korvo(map);
    // Cell 219 turns to the second page, where cell 1 is block 217 and cell 83 is 217 + 82 = 299,
    // the last one. Cell 0 turns back, so cell 4 is block 4.
    add_frames(korvo, {LAST_CELL, 1, 83, 0, 4});
    EXPECT_EQ(frames_of(leave_and_save(korvo), 0), (BLOCKS{217, 299, 4}));
}

TEST(FrameEditor, AFrameThatDoesNotFitIsRefused) {
    // One frame short of full, so block 2 still fits and block 3 does not. The picker stays open
    // after the refusal and takes a right click to close.
    BLOCKS frames(FRAMES_THAT_FILL_THE_BUFFER - 1, 6);
    FRAME_EDITOR korvo(one_anim(frames));
    korvo.click(cell(0), RIGHT_BUTTON);
    korvo.click(block_picker_cell(2));
    korvo.click(block_picker_cell(3));
    EXPECT_TRUE(korvo.shows(NO_ROOM));
    korvo.press("o");
    EXPECT_TRUE(korvo.look().has_text(ADD_PROMPT, {0, 188}, WHITE, BLACK));
    korvo.click(cell(0), RIGHT_BUTTON);
    frames.insert(frames.begin(), 2);
    EXPECT_EQ(frames_of(leave_and_save(korvo), 0), frames);
}

TEST(FrameEditor, ARightClickKeepsTheReferenceBlock) {
    FRAME_EDITOR korvo(three_anims());
    const SCREENSHOT before = korvo.look();
    korvo.click(REFERENCE_BLOCK);
    korvo.click(block_picker_cell(BLOCK_COUNT));
    EXPECT_TRUE(korvo.look().has_text(REFERENCE_PROMPT, {48, 188}, WHITE, BLACK));
    korvo.click(block_picker_cell(5), RIGHT_BUTTON);
    EXPECT_TRUE(korvo.look().equals(before));
}

TEST(FrameEditor, FramesThatOutnumberTheCellsStartOverAtTheFirst) {
    constexpr int CELLS = 220;
    BLOCKS frames(CELLS, 6);
    frames.insert(frames.end(), {7, 8});
    FRAME_EDITOR korvo(one_anim(frames));
    // Frames 220 and 221 are drawn over cells 0 and 1 and the "E" over cell 2, while cell 3 keeps
    // frame 3. So listed sees just 7 and 8.
    EXPECT_EQ(listed(korvo), (BLOCKS{7, 8}));
    EXPECT_TRUE(has_letter(korvo.look(), "E", cell(2)));
    EXPECT_EQ(block_at(korvo.look(), cell(3)), 6);
    EXPECT_EQ(block_at(korvo.look(), cell(CELLS - 1)), 6);
}
