// The block editor's screen, its properties dialog and the graphics picker.

#include "project/graphics.h"
#include "project/map_writer.h"
#include "screens/checks.h"

namespace {

// Places are those of 16x16 blocks on a 320x200 screen, where a dialog stands as it was designed.
constexpr int BLOCK = 16;
constexpr int COLUMNS = 20;
// Two bytes per pixel make 512 bytes for a 16x16 graphic. Block records name a graphic by its byte
// offset, so 3 * GFX_BYTES is graphic 3.
constexpr int GFX_BYTES = BLOCK * BLOCK * 2;
constexpr int PICKER_TOP = 18;
constexpr int BAR_ROW = 192;
constexpr int BAR_TEXT_ROW = 189;
constexpr RECT HEADER_PICTURE{1, 1, 16, 16};
constexpr POINT GRAPHICS_BUTTON{310, BAR_ROW};

constexpr RECT PREVIEW{68, 76, 83, 91};
constexpr POINT PREVIOUS_BUTTON{227, 168};
constexpr POINT NEXT_BUTTON{243, 168};
// The index is the number of the flag's bit. Flags 0 to 3 stand in the left half of the dialog,
// flags 4 to 7 in the right half.
constexpr POINT FLAG_TICKS[]{{150, 20}, {166, 20}, {150, 36}, {166, 36}, {278, 20}, {294, 20}, {278, 36}, {294, 36}};
constexpr POINT USER_FIELDS[]{{152, 70}, {232, 70}, {152, 86}, {200, 86}, {152, 102}, {184, 102}, {216, 102}};

PROJECT map_at_block(int current, int block_count = 8) {
    PROJECT map = sample_map(16, block_count);
    map.current_block = current;
    return map;
}

RECT gfx_cell(int cell) { return rect_at({cell % COLUMNS * BLOCK, cell / COLUMNS * BLOCK}, BLOCK, BLOCK); }
// A picker cell lies 18 rows below the gfx_cell of the same index, under the header: cell 21
// starts at y 34 instead of 16.
RECT picker_cell(int cell) { return gfx_cell(cell) + POINT{0, PICKER_TOP}; }
POINT middle_of(RECT area) { return {(area.left + area.right) / 2, (area.top + area.bottom) / 2}; }
RECT tick_of(int flag) { return rect_at(FLAG_TICKS[flag] + POINT{3, 3}, 10, 10); }

bool shows_sample(KORVO &korvo, RECT area, int number) { return korvo.look().is_all(area, sample_colour(number)); }

bool shows_letter(KORVO &korvo, RECT cell, const char *letter) {
    return korvo.look().has_text(letter, {cell.left + 4, cell.top + 4});
}

bool header_names(KORVO &korvo, const char *number) { return korvo.look().has_text(number, {18, 5}); }

bool dialog_names(KORVO &korvo, const std::string &number) {
    return korvo.look().has_text("Please edit your block structure " + number, {12, 6});
}

// Checks just the four edges; what the frame encloses is left to the caller.
bool shows_frame(const SCREENSHOT &shot, RECT area) {
    const auto [left, top, right, bottom] = area;
    return shot.is_all({left, top, right, top}, BLACK) && shot.is_all({left, bottom, right, bottom}, BLACK) &&
           shot.is_all({left, top, left, bottom}, BLACK) && shot.is_all({right, top, right, bottom}, BLACK);
}

// One call per click, so that two clicks which undo each other, such as one on < and one on >,
// can't pass together.
void expect_clicks_do_nothing(KORVO &korvo, const std::vector<int> &columns, int row) {
    for (const int x : columns) expect_no_effect(korvo, {{x, row}});
}

void fill_in_user(KORVO &korvo, int user, const std::string &text) {
    korvo.fill_in(USER_FIELDS[user - 1] + POINT{2, 4}, text);
}

void open_dialog(KORVO &korvo) { korvo.type("2e"); }

void open_gfx_picker(KORVO &korvo) {
    korvo.press("2");
    korvo.click(GRAPHICS_BUTTON);
}

PROJECT leave_and_save(KORVO &korvo) {
    korvo.press("1");
    return korvo.save();
}

} // namespace

TEST(BlockEditor, HeaderShowsTheCurrentBlockWithItsCollisionQuarters) {
    PROJECT map = map_at_block(5);
    map.block_structures[5].flags = 0b1111'0011;
    map.block_structures[6].flags = 0b0000'0101;
    KORVO korvo(map);
    korvo.press("2");

    const SCREENSHOT shot = korvo.look();
    EXPECT_TRUE(shot.is_all(HEADER_PICTURE, sample_colour(5)));
    EXPECT_TRUE(header_names(korvo, "0005"));
    EXPECT_TRUE(shot.has_text("EDIT THIS", {72, 5}) && shows_frame(shot, {68, 1, 148, 16}));
    EXPECT_TRUE(shot.has_text("<", {286, 5}) && shows_frame(shot, {280, 1, 298, 16}));
    EXPECT_TRUE(shot.has_text(">", {306, 5}) && shows_frame(shot, {300, 1, 318, 16}));

    // The quarters run from left to right and top to bottom, in the order of flags 0 to 3. Block 5
    // has flags 0 and 1, so its upper half is black, and its set bits 4 to 7 must not show here.
    // Block 6 has flags 0 and 2, so its left half is black.
    constexpr RECT QUARTERS[]{{51, 1, 58, 8}, {59, 1, 66, 8}, {51, 9, 58, 16}, {59, 9, 66, 16}};
    for (const int block : {5, 6}) {
        const SCREENSHOT header = korvo.look();
        for (int flag = 0; const RECT quarter : QUARTERS) {
            EXPECT_TRUE(shows_frame(header, quarter));
            const COLOUR inside = has_flag(map.block_structures[block], flag++) ? BLACK : WHITE;
            EXPECT_TRUE(header.is_all(inside_of(quarter), inside)) << "block " << block << ", quarter " << flag;
        }
        korvo.press("Right");
    }
}

TEST(BlockEditor, BarSpellsOutGraphicsOnlyOnAWideScreen) {
    KORVO narrow(sample_map());
    narrow.press("2");
    const SCREENSHOT shot = narrow.look();
    for (const auto &[label, x] :
         {std::pair{"IMPORT", 8}, {"CUT", 74}, {"COPY", 116}, {"PASTE", 166}, {"MAP", 224}, {"NEW", 266}, {"G", 306}})
        EXPECT_TRUE(shot.has_text(label, {x, BAR_TEXT_ROW})) << label;
    EXPECT_TRUE(shot.is_all({314, 185, 319, 199}, WHITE));

    PROJECT map = sample_map();
    set_screen_size(map, 640, 480);
    KORVO wide(map);
    wide.press("2");
    EXPECT_TRUE(wide.look().has_text("GRAPHICS", {306, 469}));
    // Column 379 and row 464 are the button's last column and first row; one pixel further right
    // or further up nothing answers.
    expect_clicks_do_nothing(wide, {380}, 464);
    expect_clicks_do_nothing(wide, {379}, 463);
    wide.click({379, 464});
    EXPECT_TRUE(wide.shows("Gfx to EDIT?"));
}

TEST(BlockEditor, ArrowKeysAndHeaderButtonsStepAndStopAtTheEnds) {
    KORVO korvo(map_at_block(1, 3));
    korvo.press("2");
    korvo.press("Right", 2);
    EXPECT_TRUE(header_names(korvo, "0002"));
    EXPECT_TRUE(shows_sample(korvo, HEADER_PICTURE, 2));
    korvo.press("Left", 3);
    EXPECT_TRUE(header_names(korvo, "0000"));

    // Starting from block 0, the clicks try both ends of the buttons: > answers from 301 to 319
    // and < from 281 to 299.
    for (const auto &[x, number] :
         {std::pair{301, "0001"}, {319, "0002"}, {281, "0001"}, {299, "0000"}, {310, "0001"}}) {
        korvo.click({x, 15});
        EXPECT_TRUE(header_names(korvo, number)) << "at " << x;
    }
    expect_clicks_do_nothing(korvo, {260, 280, 300}, 15);
    // The header opens the dialog as far as column 259, although the frame around EDIT THIS ends
    // at 148.
    korvo.click({259, 15});
    EXPECT_TRUE(dialog_names(korvo, "0001"));
}

TEST(BlockEditor, PickerSelectsAndTurnsPages) {
    KORVO korvo(map_at_block(0, 210));
    korvo.press("2");
    korvo.click({3 * BLOCK, BLOCK}); // the header's last two rows belong to the picker
    EXPECT_TRUE(header_names(korvo, "0003"));

    // The page has 200 cells, and the last one leads on. The first page ends with block 198 and
    // the second has 197 in cell 1, so two blocks appear on both. Block 209 is then in cell 209 -
    // 196 = 13 and the "E" in cell 14, where a click selects nothing.
    EXPECT_TRUE(shows_letter(korvo, picker_cell(199), ">"));
    korvo.click(middle_of(picker_cell(199)));
    EXPECT_TRUE(shows_letter(korvo, picker_cell(0), "<"));
    EXPECT_TRUE(shows_sample(korvo, picker_cell(1), 197));
    EXPECT_TRUE(shows_letter(korvo, picker_cell(14), "E"));

    korvo.click(middle_of(picker_cell(13)));
    korvo.click(middle_of(picker_cell(14)));
    EXPECT_TRUE(header_names(korvo, "0209"));
    korvo.click(middle_of(picker_cell(0)));
    EXPECT_TRUE(shows_sample(korvo, picker_cell(1), 1));
    EXPECT_EQ(leave_and_save(korvo).current_block, 209);
}

TEST(BlockEditor, GridKeyBevelsThePickerAndHelpShowsWhileHeld) {
    KORVO korvo(sample_map());
    korvo.press("2");
    const SCREENSHOT plain = korvo.look();
    korvo.press("g");
    EXPECT_TRUE(korvo.look().is_all({16, 18, 31, 18}, WHITE));
    EXPECT_TRUE(korvo.look().is_all({17, 33, 31, 33}, BLACK));
    korvo.press("g");

    korvo.hold("F1");
    EXPECT_TRUE(korvo.look().has_text("Hotkeys for Block Editor screen", {36, 20}));
    EXPECT_TRUE(korvo.look().has_text("v = Paste AFTER current block", {26, 90}));
    korvo.release("F1");
    EXPECT_TRUE(korvo.look().equals(plain));
}

TEST(BlockEditor, BarButtonsAnswerFromTheirFirstToTheirLastColumn) {
    struct COLUMNS_TRIED {
        int import, cut, copy, paste, map, add, graphics;
    };
    for (const COLUMNS_TRIED at :
         {COLUMNS_TRIED{0, 65, 107, 157, 215, 257, 301}, COLUMNS_TRIED{63, 105, 155, 213, 255, 297, 319}}) {
        KORVO korvo(map_at_block(2, 5));
        korvo.press("2");
        // Cutting block 2 leaves 0 1 3 4 with block 3 current. Copying and pasting that one gives
        // 0 1 3 3 4 with the copy current, and New puts an empty block behind it, at index 4, and
        // opens the dialog on it.
        for (const int x : {at.cut, at.copy, at.paste, at.add}) korvo.click({x, BAR_ROW});
        EXPECT_TRUE(dialog_names(korvo, "0004"));
        korvo.press("d");
        korvo.click({at.import, BAR_ROW});
        korvo.click_on("Cancel");
        korvo.click({at.graphics, BAR_ROW});
        korvo.click_on("Done");
        korvo.click({at.map, BAR_ROW});

        std::vector<int> graphics;
        for (const BLOCK_STRUCTURE &block : korvo.save().block_structures) graphics.push_back(block.bg_gfx / GFX_BYTES);
        EXPECT_EQ(graphics, (std::vector{0, 1, 3, 3, 0, 4}));
    }
}

TEST(BlockEditor, GapsInTheBarAndACutOfBlockZeroLeaveEvenTheClipboardAlone) {
    KORVO korvo(map_at_block(2));
    korvo.type("2c");
    korvo.press("Left");
    expect_clicks_do_nothing(korvo, {64, 106, 156, 214, 256, 298, 300}, BAR_ROW);
    // This Left reaches block 0, which can't be cut. The refused cut must leave block 2 in the
    // clipboard, so v puts that behind block 0, and the nine blocks push the "E" to cell 9.
    korvo.press("Left");
    korvo.type("xv");
    EXPECT_TRUE(header_names(korvo, "0001"));
    EXPECT_TRUE(shows_sample(korvo, HEADER_PICTURE, 2));
    EXPECT_TRUE(shows_letter(korvo, picker_cell(9), "E"));
}

TEST(BlockEditor, NewCutAndPasteLeaveLayersBrushesAndAnimationsShowingTheSamePictures) {
    PROJECT map = map_at_block(2);
    add_anim(map, ANIM_LOOPF, 3, 6, {1, 3, 7});
    map.map_layers[0][0] = block_cell(7);
    map.map_layers[0][1] = anim_cell(0);
    map.map_layers[1] = LAYER(layer_size(map), block_cell(5));
    map.map_layers[1][0] = block_cell(3);
    map.brushes[0] = {3, 1, {block_cell(2), block_cell(3), block_cell(4)}};
    KORVO korvo(map);

    // The new block moves the old 3 to 7 up by one. Cutting the old 3 sets whatever named it to
    // block 0, and pasting it at 5 moves the old 5, 6 and 7 up again, to 6, 7 and 8, while the old
    // 4 is back at 4. So the frames 1, 3, 7 become 1, 0, 8.
    korvo.type("2nd"); // an empty block 3
    korvo.press("Right");
    korvo.type("xv"); // the former block 3 goes behind the former block 4
    korvo.press("Escape");
    EXPECT_TRUE(shows_sample(korvo, gfx_cell(0), 7));
    EXPECT_TRUE(shows_sample(korvo, gfx_cell(1), 6));

    const PROJECT saved = korvo.save();
    EXPECT_EQ(saved.block_structures[3], BLOCK_STRUCTURE{});
    EXPECT_EQ(saved.block_structures[5], map.block_structures[3]);
    EXPECT_EQ(saved.map_layers[1][0], block_cell(0));
    EXPECT_EQ(saved.map_layers[1][1], block_cell(6));
    EXPECT_EQ(saved.brushes[0].cells, (std::vector{block_cell(2), block_cell(0), block_cell(4)}));
    EXPECT_EQ(frames_of(saved, 0), (std::vector{1, 0, 8}));
}

TEST(BlockEditor, NewAndPasteAreRefusedAtTheLimits) {
    PROJECT last_in_use = map_at_block(1, 1024);
    // An insertion behind block 1 would turn this cell's 1023 into 1024. That is refused although
    // the map has just half the 2048 blocks of the other case.
    last_in_use.map_layers[0][0] = block_cell(1023);
    for (const auto &[map, message] :
         {std::pair{map_at_block(1, 2048), "Too many block structures"}, {last_in_use, "Block 1023 is in use"}}) {
        KORVO korvo(map);
        korvo.press("2");
        for (const char *key : {"n", "v"}) {
            korvo.press(key);
            EXPECT_TRUE(korvo.shows(message)) << key;
            korvo.press("o");
            EXPECT_TRUE(header_names(korvo, "0001")) << key;
        }
        const PROJECT saved = leave_and_save(korvo);
        EXPECT_EQ(saved.block_structures, map.block_structures);
        EXPECT_EQ(saved.map_layers, map.map_layers);
    }
}

TEST(BlockEditor, AVisitSelectsTheBlockForPaintingAndEmptiesTheAnimationClipboard) {
    PROJECT map = map_at_block(4);
    add_anim(map, ANIM_LOOPF, 3, 1, {2});
    map.map_layers[0][0] = anim_cell(0);
    KORVO korvo(map);
    korvo.move_to(middle_of(gfx_cell(0)));
    korvo.type("p3c1"); // picks the animation and copies it
    // The visit to the block editor makes block 4, not the picked animation, what a click paints.
    // It also empties the clipboard, so the later v adds no second animation.
    korvo.type("21");
    korvo.click(middle_of(gfx_cell(1)));
    korvo.type("3v");

    const PROJECT saved = leave_and_save(korvo);
    EXPECT_EQ(saved.map_layers[0][1], block_cell(4));
    EXPECT_EQ(anim_count(saved), 1);
}

TEST(BlockEditor, ABlockPastedFromAnotherMapKeepsOffsetsThatNameNoGraphicAndShowsBlank) {
    PROJECT large = map_at_block(7);
    large.block_structures[7].fg1_gfx = 6 * GFX_BYTES;
    PROJECT small = sample_map(16, 2);
    KORVO korvo(large);
    ASSERT_EQ(save_map(small, korvo.directory / "B.FMP"), ERROR_NONE);
    korvo.type("2c1");
    korvo.click_on("LOAD");
    korvo.press("o");
    korvo.select_file("B.FMP");

    // The clipboard outlives the loading of the other map. Its background offset, 7 * 512, lies
    // beyond the two graphics there, so the block is drawn black, yet the record is pasted and
    // stored unchanged.
    korvo.type("2v");
    EXPECT_TRUE(korvo.look().is_all(HEADER_PICTURE, BLACK));
    EXPECT_TRUE(korvo.look().is_all(picker_cell(1), BLACK));
    korvo.press("e");
    EXPECT_TRUE(korvo.look().is_all(PREVIEW, BLACK));
    korvo.press("d");
    EXPECT_EQ(leave_and_save(korvo).block_structures[1], large.block_structures[7]);
}

TEST(BlockDialog, OpensOnTheStoredRecordThoughTheKeyOfFg2LedToTheBlockEditor) {
    PROJECT map = map_at_block(7);
    map.block_structures[7] = {3 * GFX_BYTES, 0,      0,   0,    0x12AB00, 0xFEDCBA98,
                               0x1F,          0xC0DE, 0xA, 0xB1, 0xFF,     0b0110'1001};
    KORVO korvo(map);
    open_dialog(korvo);

    const SCREENSHOT shot = korvo.look();
    EXPECT_TRUE(dialog_names(korvo, "0007"));
    EXPECT_TRUE(shot.is_all(PREVIEW, sample_colour(3)));
    // The fields show leading zeros up to their width: eight digits for the first two, four for
    // the next two and two for the rest.
    for (int user = 0; const char *text : {"0012AB00", "FEDCBA98", "001F", "C0DE", "0A", "B1", "FF"})
        EXPECT_TRUE(shot.has_text(text, USER_FIELDS[user++])) << text;
    for (int flag = 0; flag < FLAG_COUNT; ++flag)
        EXPECT_TRUE(shot.is_all(tick_of(flag), has_flag(map.block_structures[7], flag) ? BLACK : WHITE)) << flag;

    korvo.press("d");
    EXPECT_EQ(leave_and_save(korvo).block_structures, map.block_structures);
}

TEST(BlockDialog, IsCentredAndLaysTheForegroundsOverTheBackground) {
    PROJECT map = map_at_block(1);
    set_screen_size(map, 640, 480);
    map.block_structures[1] = {1 * GFX_BYTES, 2 * GFX_BYTES, 3 * GFX_BYTES, 4 * GFX_BYTES};
    // Graphic 2 gets a hole at x 0, graphic 3 at 0 and 1, and graphic 4 at 0 to 2. Through these
    // holes, pixel x of the first row shows graphic x + 1, which holds only if the layers are
    // stacked in this order.
    for (int gfx = 2; gfx <= 4; ++gfx)
        for (int x = 0; x < gfx - 1; ++x) set_gfx_pixel(map, gfx, {x, 0}, transparent_pixel(16));
    KORVO korvo(map);
    open_dialog(korvo);

    const SCREENSHOT shot = korvo.look();
    // Half of the extra room moves the dialog: (640 - 320) / 2 = 160 and (480 - 200) / 2 = 140.
    const POINT corner = POINT{PREVIEW.left, PREVIEW.top} + POINT{160, 140};
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(shot.is_all(rect_at(corner + POINT{x, 0}, 1, 1), sample_colour(x + 1))) << x;
}

TEST(BlockDialog, DoneStoresTheFlagsAndTheNumbersAsTyped) {
    PROJECT map = map_at_block(1);
    map.block_structures[1].user4 = 0x7777;
    map.block_structures[1].flags = 0b0000'0011;
    KORVO korvo(map);
    open_dialog(korvo);
    // Flag 0 was set and goes off, flag 1 stays, and 2 and 7 come on, so 0b0000'0011 becomes
    // 0b1000'0110. Among the texts, abcd9 loses the fifth digit in its four-digit field, and the
    // emptied field is stored as 0 in place of 0x7777.
    for (const int flag : {0, 2, 7}) korvo.click(middle_of(tick_of(flag)));
    for (int user = 1; const char *text : {"80ff00FF", "1F", "abcd9", "", "F", "b2", "3d"})
        fill_in_user(korvo, user++, text);
    korvo.click_on("one"); // the D is underlined

    EXPECT_EQ(leave_and_save(korvo).block_structures[1],
              (BLOCK_STRUCTURE{GFX_BYTES, 0, 0, 0, 0x80FF00FF, 0x1F, 0xABCD, 0, 0xF, 0xB2, 0x3D, 0b1000'0110}));
}

TEST(BlockDialog, ABadDigitOrEscapeStoresNothing) {
    const PROJECT map = map_at_block(1);
    KORVO korvo(map);
    open_dialog(korvo);
    korvo.click(middle_of(tick_of(0)));
    fill_in_user(korvo, 1, "5");
    // One bad field blocks them all: neither the valid 5 nor the tick is stored. The dialog stays
    // open, and this field shows the stored 0000 again.
    fill_in_user(korvo, 3, "12G4");
    korvo.click_on("one");
    EXPECT_TRUE(korvo.shows("Non-hex in text fields") && korvo.shows("Please correct then try again"));
    korvo.press("o");
    EXPECT_TRUE(korvo.look().has_text("0000", USER_FIELDS[2]));

    korvo.click(middle_of(tick_of(1)));
    korvo.press("Escape");
    EXPECT_TRUE(header_names(korvo, "0001"));
    EXPECT_EQ(leave_and_save(korvo).block_structures, map.block_structures);
}

TEST(BlockDialog, ArrowsStoreAndStepButDoNeitherAtTheEnds) {
    KORVO korvo(map_at_block(0, 2));
    open_dialog(korvo);
    const auto tick_and_click = [&](int flag, POINT button) {
        korvo.click(middle_of(tick_of(flag)));
        korvo.click(button);
    };
    // An arrow with nowhere to go drops the edit as well. If tick 3 were still there, the next
    // arrow would store 8 + 16 = 24 instead of 1 << 4 = 16. Tick 5 is dropped in the same way at
    // the last block.
    tick_and_click(3, PREVIOUS_BUTTON);
    tick_and_click(4, NEXT_BUTTON);
    EXPECT_TRUE(dialog_names(korvo, "0001"));
    EXPECT_TRUE(shows_sample(korvo, PREVIEW, 1));
    tick_and_click(5, NEXT_BUTTON);
    tick_and_click(6, PREVIOUS_BUTTON);
    EXPECT_TRUE(dialog_names(korvo, "0000"));
    korvo.press("Escape");

    const PROJECT saved = leave_and_save(korvo);
    EXPECT_EQ(saved.block_structures[0].flags, 1 << 4);
    EXPECT_EQ(saved.block_structures[1].flags, 1 << 6);
}

TEST(BlockDialog, GraphicButtonsStoreTheChoiceAtOnceAndDropOtherEdits) {
    PROJECT map = map_at_block(1);
    map.block_structures[1].fg2_gfx = 7 * GFX_BYTES;
    KORVO korvo(map);
    open_dialog(korvo);
    korvo.click(middle_of(tick_of(0)));
    // Going to the chooser throws the unsaved tick away, while a chosen graphic is stored at once,
    // so that Escape can't take it back. Choosing graphic 0 replaces the 7 in fg2_gfx.
    for (const auto &[key, gfx] : {std::pair{"b", 4}, {"1", 5}, {"2", 0}, {"3", 6}}) {
        korvo.press(key);
        korvo.click(middle_of(gfx_cell(gfx)));
    }
    EXPECT_TRUE(shows_sample(korvo, PREVIEW, 6));

    korvo.click({40, 168});
    // The eight graphics fill cells 0 to 7. Cell 8 holds the "E" and a click there keeps the
    // chooser open; the right click leaves it without a choice.
    korvo.click(middle_of(gfx_cell(8)));
    EXPECT_TRUE(shows_letter(korvo, gfx_cell(8), "E"));
    korvo.click(middle_of(gfx_cell(2)), RIGHT_BUTTON);
    EXPECT_TRUE(dialog_names(korvo, "0001"));
    korvo.press("Escape");
    EXPECT_EQ(leave_and_save(korvo).block_structures[1],
              (BLOCK_STRUCTURE{4 * GFX_BYTES, 5 * GFX_BYTES, 0, 6 * GFX_BYTES}));
}

TEST(BlockDialog, ChooserSharesItsPageWithTheGraphicsPicker) {
    KORVO korvo(map_at_block(1, 230));
    open_dialog(korvo);
    korvo.press("b");
    // Cell 219, the last of 220, turns the page. On the second page cell 1 is graphic 217 and cell
    // 2 is 218, and the graphics picker later opens on that same page.
    korvo.click(middle_of(gfx_cell(219)));
    korvo.click(middle_of(gfx_cell(2)));
    EXPECT_TRUE(shows_sample(korvo, PREVIEW, 218));
    korvo.press("d");

    korvo.click(GRAPHICS_BUTTON);
    EXPECT_TRUE(shows_letter(korvo, gfx_cell(0), "<"));
    EXPECT_TRUE(shows_sample(korvo, gfx_cell(2), 218));
    korvo.click(middle_of(gfx_cell(0)));
    EXPECT_TRUE(shows_letter(korvo, gfx_cell(219), ">"));
}

TEST(GraphicsPicker, BarSwitchesTheModeAndEveryVisitStartsInEdit) {
    KORVO korvo(sample_map());
    const auto is_in_mode = [&](const char *question, RECT frame) {
        const SCREENSHOT shot = korvo.look();
        return shot.has_text(question, {118, BAR_TEXT_ROW}, WHITE, BLACK) && shows_frame(shot, frame);
    };
    const auto is_editing = [&] { return is_in_mode("Gfx to EDIT?", {1, 186, 47, 198}); };
    const auto is_deleting = [&] { return is_in_mode("Gfx to DELETE?", {51, 186, 113, 198}); };
    open_gfx_picker(korvo);
    expect_clicks_do_nothing(korvo, {48, 114, 232, 272}, BAR_ROW);
    expect_clicks_do_nothing(korvo, {80, 250, 300}, 184);
    korvo.click({49, BAR_ROW});
    EXPECT_TRUE(is_deleting());
    // Tried again in delete mode, because a gap that switched to edit would go unnoticed while
    // edit was on.
    expect_clicks_do_nothing(korvo, {48, 80}, BAR_ROW);
    korvo.click({47, BAR_ROW});
    EXPECT_TRUE(is_editing());
    korvo.click({113, 185});
    EXPECT_TRUE(is_deleting());

    korvo.click({273, BAR_ROW});
    EXPECT_TRUE(header_names(korvo, "0000"));
    korvo.click(GRAPHICS_BUTTON);
    EXPECT_TRUE(is_editing());
}

TEST(GraphicsPicker, EditOpensAnyGraphicButTheBlankOne) {
    KORVO korvo(sample_map());
    open_gfx_picker(korvo);
    const SCREENSHOT picker = korvo.look();
    expect_clicks_do_nothing(korvo, {0, 8 * BLOCK, 9 * BLOCK}, 0);

    korvo.click(middle_of(gfx_cell(3)));
    EXPECT_TRUE(shows_sample(korvo, {40, 40, 60, 60}, 3));
    korvo.press("Escape");
    EXPECT_TRUE(korvo.look().equals(picker));
}

TEST(GraphicsPicker, DeleteAsksOnlyAboutAGraphicInUse) {
    PROJECT map = sample_map(16, 5);
    // With block 1 gone nothing uses graphic 1, so its deletion asks no question. The graphics
    // behind it move down by one, and cell 2 then holds the former graphic 3, which a block still
    // uses.
    map.block_structures.erase(map.block_structures.begin() + 1);
    KORVO korvo(map);
    open_gfx_picker(korvo);
    korvo.click_on("Delete");
    expect_clicks_do_nothing(korvo, {0}, 0);
    korvo.click(middle_of(gfx_cell(1)));
    EXPECT_TRUE(shows_letter(korvo, gfx_cell(4), "E"));

    korvo.click(middle_of(gfx_cell(2)));
    EXPECT_TRUE(korvo.shows("This graphic is in use,") && korvo.shows("REALLY delete it?"));
    korvo.press("c");
    EXPECT_TRUE(shows_sample(korvo, gfx_cell(2), 3));
    korvo.click(middle_of(gfx_cell(2)));
    korvo.press("d");
    EXPECT_TRUE(shows_letter(korvo, gfx_cell(3), "E"));

    korvo.press("Escape");
    // The block that used the deleted graphic falls back to the blank one. The last block keeps
    // its picture, although its graphic has moved from 4 to 2.
    for (int block = 0; const int sample : {0, 2, 0, 4}) EXPECT_TRUE(shows_sample(korvo, picker_cell(block++), sample));
}

TEST(GraphicsPicker, AClickOnBlankScreenNeitherDeletesNorTurnsThePage) {
    // A page has 26 columns that end at x 623, and 17 rows that end at y 441, above the large panel's room.
    constexpr int CELLS = 26 * 17;
    // With 440 graphics the "E" is in cell 440. The click hits cell 441, the last of the page,
    // which is empty here and must not act as >.
    const std::pair<int, std::vector<POINT>> cases[]{{500, {{624, 10}, {70, 442}}}, {CELLS - 2, {{623, 441}}}};
    for (const auto &[gfx_count, clicks] : cases) {
        PROJECT map = sample_map(16, gfx_count, {50, 40, 24, 26});
        // With a single block the other graphics are unused, so a stray click that hit one would
        // delete it without asking and change the count.
        map.block_structures.resize(1);
        set_screen_size(map, 640, 480);
        KORVO korvo(map);
        korvo.press("2");
        korvo.click_on("GRAPHICS");
        korvo.click_on("Delete");
        expect_no_effect(korvo, clicks);
        korvo.press("Escape");
        EXPECT_EQ(block_gfx_count(leave_and_save(korvo)), gfx_count);
    }
}

TEST(GraphicsPicker, ARowThatTouchesTheBarTakesClicks) {
    PROJECT map = sample_map(16, 300);
    set_screen_size(map, 320, 240);
    KORVO korvo(map);
    korvo.press("2");
    korvo.click({GRAPHICS_BUTTON.x, 232});
    // Fourteen rows of 16 end at y 223, right above the bar. The point is the last pixel of cell
    // 279, which turns the page.
    korvo.click({319, 223});
    EXPECT_TRUE(shows_letter(korvo, gfx_cell(0), "<"));
}

TEST(GraphicsPicker, ABlockCutBeforeADeletionIsPastedWithItsOwnPicture) {
    KORVO korvo(map_at_block(5));
    korvo.type("2x");
    korvo.click(GRAPHICS_BUTTON);
    korvo.click_on("Delete");
    // Deleting graphic 2 moves the former 5 to 4, and the offset in the clipboard has to move with
    // it. Left as it was, it would show the former 6.
    korvo.click(middle_of(gfx_cell(2)));
    korvo.press("d");
    korvo.click_on("Done");
    korvo.press("v");
    EXPECT_TRUE(shows_sample(korvo, HEADER_PICTURE, 5));
}

TEST(GraphicsPicker, NewWaitsForAModelAndAppendsItsCopy) {
    PROJECT map = sample_map(16, 5);
    set_gfx_pixel(map, 2, {3, 4}, 0x1234);
    KORVO korvo(map);
    open_gfx_picker(korvo);
    // The columns are the first and the last of the New button. Clicks on an empty cell or with
    // the right button do not end the wait for a model, and the blank graphic, though closed to
    // editing, can be copied.
    for (const auto &[x, model] : {std::pair{233, 2}, {271, 0}}) {
        korvo.click({x, BAR_ROW});
        EXPECT_TRUE(korvo.shows("the new graphic to look like."));
        korvo.press("o");
        korvo.click(middle_of(gfx_cell(30)));
        korvo.click(middle_of(gfx_cell(1)), RIGHT_BUTTON);
        korvo.click(middle_of(gfx_cell(model)));
    }
    EXPECT_TRUE(shows_letter(korvo, gfx_cell(7), "E"));
    korvo.press("Escape");

    const PROJECT saved = leave_and_save(korvo);
    ASSERT_EQ(block_gfx_count(saved), 7);
    EXPECT_EQ(gfx_pixels(saved, 5), gfx_pixels(map, 2));
    EXPECT_EQ(gfx_pixels(saved, 6), gfx_pixels(map, 0));
    EXPECT_EQ(saved.block_structures, map.block_structures);
}

TEST(GraphicsPicker, NewIsRefusedWhenTheStoreIsFull) {
    PROJECT map = sample_map();
    // Grown to the full size of the store, the graphics leave no room, and the refusal comes
    // before a model is asked for.
    map.block_gfx.resize(BLOCK_GFX_SIZE);
    KORVO korvo(map);
    open_gfx_picker(korvo);
    korvo.click_on("New");
    EXPECT_TRUE(korvo.shows("No room for more graphics"));
    korvo.press("o");
    korvo.press("Escape");
    EXPECT_TRUE(leave_and_save(korvo).block_gfx == map.block_gfx);
}
