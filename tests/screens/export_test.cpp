// The export of side files, and the dialog for the author texts.

#include "project/graphics.h"
#include "screens/checks.h"

namespace {

using namespace std::string_literals;
using NAMES = std::set<std::string>;

// In the order of their tick boxes.
enum SIDE_FILE { CMA, ABD, GFX, MAR, TGA };
// This has the type of `open_export`'s parameter, so tests can pass the whole list there.
// `ticked_files` also walks it, which puts its result in this order.
constexpr std::initializer_list<SIDE_FILE> EVERY_FILE{CMA, ABD, GFX, MAR, TGA};

constexpr const char *WARNING = "WARNING: Not everything exported";
constexpr const char *SELECTOR_TITLE = "Type generic name for export:";
constexpr POINT PER_ROW_FIELD{42, 85};
constexpr POINT EXPORT_BUTTON{48, 168};
constexpr POINT CANCEL_BUTTON{272, 168};
constexpr POINT DONE_BUTTON{284, 144};
constexpr std::array AUTHOR_FIELDS{POINT{300, 58}, POINT{300, 88}, POINT{300, 102}, POINT{300, 116}};

// The enumerator is the row number, at ten pixels a row: TGA is 4, so its box begins at {16, 69}.
// Reordering the enumeration would make the tests click other boxes.
POINT tick_corner(SIDE_FILE file) { return {16, 29 + 10 * file}; }

// A click toggles a box, and Korvo remembers the ticks between openings. The list therefore names
// changes, not the wanted state: an empty one keeps the earlier ticks, and a file listed twice
// ends up as it was.
void open_export(KORVO &korvo, std::initializer_list<SIDE_FILE> toggled) {
    korvo.click_on("EXPORT");
    for (const SIDE_FILE file : toggled) korvo.click(tick_corner(file) + POINT{3, 3});
}

// The dialog must already be open. Pressing the button brings up the file selector, which
// `select_file` then answers.
void export_as(KORVO &korvo, const std::string &name) {
    korvo.click(EXPORT_BUTTON);
    korvo.select_file(name);
}

// Looks at the 3x3 pixels in the middle of each box, clear of its frame. The shot must show the
// open dialog.
std::vector<SIDE_FILE> ticked_files(const SCREENSHOT &shot) {
    std::vector<SIDE_FILE> ticked;
    for (const SIDE_FILE file : EVERY_FILE)
        if (shot.is_all(rect_at(tick_corner(file) + POINT{2, 2}, 3, 3), BLACK)) ticked.push_back(file);
    return ticked;
}

// Whatever lies beside the map file counts, directories included, but not what lies inside those
// directories.
NAMES exported_names(const KORVO &korvo) {
    NAMES names = korvo.directory.names();
    names.erase(KORVO::MAP_NAME);
    return names;
}

std::string repeated(const std::string &text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// Writes each value with its lowest byte first: 0x5A000000 becomes 00 00 00 5A, and -36 becomes DC
// FF FF FF. The cast keeps just the low eight bits of each shifted value.
std::string int32s(std::initializer_list<std::int32_t> values) {
    std::string bytes;
    for (const std::int32_t value : values)
        for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(value >> shift);
    return bytes;
}

// Resting the pointer on a field is enough to direct the keys there, without a click. `start_key`
// then puts the cursor before or behind the text that the field already holds.
void type_author_text(KORVO &korvo, AUTHOR_TEXT field, const char *start_key, const std::string &text) {
    korvo.move_to(AUTHOR_FIELDS[field]);
    korvo.press(start_key);
    korvo.type(text);
}

} // namespace

TEST(Export, TheDataFilesAreExactToTheByte) {
    // 16 by 8 cells of 8x8 pixels at 16 bits, so each graphic takes 128 bytes and the layer takes
    // 256.
    PROJECT map = sample_map(16, 2, {16, 8, 8, 8});
    map.colour_map = {COLOUR{1, 2, 3}};
    map.block_structures[1].flags = 0x5A;
    add_anim(map, ANIM_LOOPR, 7, 1, {0, 1});
    // Marking just the first and the last cell shows both ends of the exported layer. Between
    // these two cells of two bytes each lie 252 zero bytes.
    map.map_layers[1].resize(layer_size(map));
    map.map_layers[1].front() = block_cell(1);
    map.map_layers[1].back() = anim_cell(0);
    KORVO korvo(map);
    korvo.press("0");
    open_export(korvo, {CMA, ABD, GFX, MAR});
    export_as(korvo, "LEVEL1.MAP");

    EXPECT_FALSE(korvo.shows(WARNING));
    EXPECT_EQ(exported_names(korvo), (NAMES{"LEVEL1.ABD", "LEVEL1.CMA", "LEVEL1.GFX", "LEVEL1.MAR"}));
    EXPECT_EQ(file_contents(korvo.directory / "LEVEL1.CMA"), "\1\2\3" + std::string(765, '\0'));
    // The suffix `s` matters wherever a literal holds a zero byte. Without it the string would end
    // there, and the expected file would be too short.
    EXPECT_EQ(file_contents(korvo.directory / "LEVEL1.GFX"), std::string(128, '\0') + repeated("\xC8\0"s, 64));
    EXPECT_EQ(file_contents(korvo.directory / "LEVEL1.MAR"), "\x20\0"s + std::string(252, '\0') + "\xF0\xFF");
    // Block structures take 32 bytes each, so the animation's frames 0 and 1 appear here as the
    // offsets 0 and 32.
    const std::string frames = int32s({32, 0, 32});
    // The three negative numbers count back from the end of the records, 44 bytes in. -40 is byte
    // 4, where the two frames begin, -36 is the second frame, and -32 is just past it.
    const std::string records = int32s({0xFF, 0, 0, 0}) + "\2\7\7\0"s + int32s({-36, -40, -32});
    const std::string blocks = std::string(32, '\0') + int32s({128, 0, 0, 0, 0, 0, 0, 0x5A000000});
    // The leading 44 is the length of what lies between it and the blocks: 12 bytes of frames and
    // 32 of records.
    EXPECT_EQ(file_contents(korvo.directory / "LEVEL1.ABD"), int32s({44}) + frames + records + blocks);
}

TEST(Export, ThePreviewLeavesNoTraceInTheAnimationData) {
    PROJECT map = sample_map();
    add_anim(map, ANIM_ONCE, 0, 1, {2});
    KORVO korvo(map);
    open_export(korvo, {ABD});
    export_as(korvo, "A");
    korvo.press("a");
    korvo.press("Escape");
    // ABD is still ticked from the first export. Naming it again would clear the box, and B.ABD
    // would not be written.
    open_export(korvo, {});
    export_as(korvo, "B");
    EXPECT_EQ(exported_names(korvo), (NAMES{"A.ABD", "B.ABD"}));
    EXPECT_EQ(file_contents(korvo.directory / "B.ABD"), file_contents(korvo.directory / "A.ABD"));
}

TEST(Export, TheSheetOpensInAnotherProgramAtEveryDepth) {
    constexpr int GRAPHICS = 6;
    constexpr int MARK = 100;
    for (const int depth : {8, 15, 16, 24, 32}) {
        SCOPED_TRACE(depth);
        PROJECT map = sample_map(depth, GRAPHICS, {50, 40, 16, 8});
        // One odd pixel away from the middle gives a sheet that is mirrored or upside down away,
        // which plain graphics alone could not.
        set_gfx_pixel(map, 0, {5, 2}, sample_pixel(map, MARK));
        KORVO korvo(map);
        open_export(korvo, {TGA});
        korvo.fill_in(PER_ROW_FIELD, "3");
        export_as(korvo, "S");

        const SCREENSHOT sheet = read_tga(korvo.directory / "S.TGA");
        ASSERT_EQ((POINT{sheet.width, sheet.height}), (POINT{48, 24}));
        EXPECT_TRUE(sheet.is_all({5, 2, 5, 2}, sample_colour(MARK)));
        // Graphic 4, for example, belongs at {16, 8}: second column, second row. Graphic 0 is left
        // out because of its mark.
        for (int gfx = 1; gfx < GRAPHICS; ++gfx)
            EXPECT_TRUE(sheet.is_all(rect_at({gfx % 3 * 16, gfx / 3 * 8}, 16, 8), sample_colour(gfx))) << gfx;
        // Six graphics at three to a row fill two rows, and the sheet has one more, which stays
        // black.
        EXPECT_TRUE(sheet.is_all({0, 16, 47, 23}, BLACK));
    }
}

TEST(Export, TheDialogKeepsItsTicksButNotItsBlocksPerRow) {
    KORVO korvo(sample_map());
    // CMA is clicked twice and so ends without a tick, which proves that the boxes toggle.
    open_export(korvo, {CMA, ABD, TGA, CMA});
    korvo.fill_in(PER_ROW_FIELD, "7");
    korvo.click(CANCEL_BUTTON);
    open_export(korvo, {});
    const SCREENSHOT shot = korvo.look();
    EXPECT_EQ(ticked_files(shot), (std::vector{ABD, TGA}));
    EXPECT_TRUE(shot.has_text("20", {18, 80}));
    EXPECT_TRUE(shot.has_text("Pick items to export:", {12, 16}));
    EXPECT_TRUE(shot.has_text("Graphics Blocks (as TGA) (?.TGA)", {28, 70}));
}

TEST(Export, WritesNothingWithoutTicksOrAfterACancel) {
    KORVO korvo(sample_map());
    const auto is_back_in_the_editor = [&korvo] { return korvo.look().is_all({0, 0, 319, 183}, BLACK); };
    open_export(korvo, {});
    korvo.press("e");
    EXPECT_TRUE(korvo.shows(SELECTOR_TITLE));
    korvo.select_file("A");
    EXPECT_TRUE(is_back_in_the_editor());

    open_export(korvo, EVERY_FILE);
    korvo.press("c");
    EXPECT_TRUE(is_back_in_the_editor());

    // All five ticks have outlived the cancelled dialog, so here only the cancel in the file
    // selector keeps files from being written.
    open_export(korvo, {});
    korvo.press("e");
    korvo.click_on("Cancel");
    EXPECT_TRUE(is_back_in_the_editor());
    EXPECT_EQ(exported_names(korvo), NAMES{});
}

TEST(Export, OnlyTheFilesOwnNameIsCutAtItsFirstDot) {
    KORVO korvo(sample_map());
    std::filesystem::create_directory(korvo.directory / "maps.old");
    open_export(korvo, {CMA});
    export_as(korvo, "maps.old/one.v2.map");
    EXPECT_TRUE(std::filesystem::exists(korvo.directory / "maps.old/one.CMA"));
    // `names` lists the top level only, so this proves that nothing landed beside the
    // subdirectory.
    EXPECT_EQ(exported_names(korvo), NAMES{"maps.old"});
}

TEST(Export, EachFileThatCannotBeCreatedGivesTheWarningAndSparesTheOthers) {
    KORVO korvo(sample_map());
    const NAMES names{"A.ABD", "A.CMA", "A.GFX", "A.MAR", "A.TGA"};
    // Ticks everything once and cancels. The ticks stay, so each pass of the loop opens the dialog
    // without touching them.
    open_export(korvo, EVERY_FILE);
    korvo.press("c");
    for (const std::string &blocked : names) {
        SCOPED_TRACE(blocked);
        // A directory of the same name stands in the way of the file. It counts among the names
        // below, so the full set means that the other four were written.
        std::filesystem::create_directory(korvo.directory / blocked);
        open_export(korvo, {});
        export_as(korvo, "A");
        EXPECT_TRUE(korvo.shows(WARNING));
        korvo.press("o");
        EXPECT_EQ(exported_names(korvo), names);
        // `remove` deletes files and empty directories alike, so the next pass starts with none of
        // the five names taken.
        for (const std::string &name : names) std::filesystem::remove(korvo.directory / name);
    }
}

// These files are so small that nothing fails until they are closed.
TEST(Export, AFullDiskGivesTheWarningAndLeavesNoHalfFile) {
    for (const SIDE_FILE file : {CMA, TGA}) {
        SCOPED_TRACE(file);
        KORVO korvo(sample_map(16, 1, {16, 8, 8, 8}));
        // The limit comes after the start, when the map has already been written. The colour map
        // alone needs 768 bytes, well over 100.
        korvo.set_limit(RLIMIT_FSIZE, 100);
        open_export(korvo, {file});
        korvo.fill_in(PER_ROW_FIELD, "1");
        export_as(korvo, "A");
        EXPECT_TRUE(korvo.shows(WARNING));
        EXPECT_EQ(exported_names(korvo), NAMES{});
    }
}

TEST(Export, AnImpossibleSheetFailsAlone) {
    // 4096 blocks are one pixel wider than a TGA file can be.
    for (const char *per_row : {"0", "", "4096"}) {
        SCOPED_TRACE(per_row);
        KORVO korvo(sample_map());
        open_export(korvo, {MAR, TGA});
        // At 16 pixels a block, 4096 blocks make 65536 pixels, while the 16-bit width in a TGA
        // header ends at 65535.
        korvo.fill_in(PER_ROW_FIELD, per_row);
        export_as(korvo, "A");
        EXPECT_TRUE(korvo.shows(WARNING));
        EXPECT_EQ(exported_names(korvo), NAMES{"A.MAR"});
    }
}

TEST(Export, AMistypedBlocksPerRowIsRefusedOnlyWhenTheSheetIsTicked) {
    KORVO korvo(sample_map());
    open_export(korvo, {MAR});
    korvo.fill_in(PER_ROW_FIELD, "-1");
    export_as(korvo, "A");

    // MAR stays ticked from before and TGA joins it. The number must be typed again because the
    // field does not keep it.
    open_export(korvo, {TGA});
    korvo.fill_in(PER_ROW_FIELD, "-1");
    // `export_as` would not do here, since the refusal comes before any file selector opens.
    korvo.click_on("Export");
    EXPECT_TRUE(korvo.shows("only digits"));
    korvo.press("o");
    EXPECT_FALSE(korvo.shows("Type generic name"));
    EXPECT_EQ(exported_names(korvo), NAMES{"A.MAR"});
}

TEST(AuthorTexts, SurviveASaveAndALoad) {
    KORVO korvo(sample_map());
    korvo.press("i");
    type_author_text(korvo, AUTHOR_NAME, "End", "Ada");
    type_author_text(korvo, AUTHOR_INFO1, "End", "caves");
    type_author_text(korvo, AUTHOR_INFO3, "End", "v2");
    korvo.click(DONE_BUTTON);
    const PROJECT saved = korvo.save();
    EXPECT_EQ(saved.author_texts, (std::array{"Ada"s, "caves"s, ""s, "v2"s}));

    KORVO reopened(saved);
    // What the pointer covers counts as matching, so it must not rest on the texts that are
    // checked below.
    reopened.move_to({0, 0});
    reopened.press("i");
    const SCREENSHOT shot = reopened.look();
    EXPECT_TRUE(shot.has_text("Made by:", {12, 54}) && shot.has_text("Ada", {80, 54}));
    EXPECT_TRUE(shot.has_text("Project details:", {12, 68}) && shot.has_text("caves", {14, 84}));
    EXPECT_TRUE(shot.has_text("v2", {14, 112}));
}

TEST(AuthorTexts, EscapeKeepsWhatWasTypedButNotTheEditorsKeys) {
    KORVO korvo(sample_map());
    // The pointer already rests where the field will appear, so keys left over from the editor
    // would end up in the text.
    korvo.move_to(AUTHOR_FIELDS[AUTHOR_NAME]);
    korvo.type("pp");
    korvo.press("i");
    korvo.type("ok");
    korvo.press("Escape");
    EXPECT_EQ(korvo.save().author_texts[AUTHOR_NAME], "ok");
}

TEST(AuthorTexts, HoldAtMost64BytesAndAreCutBetweenCharacters) {
    const std::string not_utf8 = repeated("\xE9\x80\xFF ", 16);
    PROJECT map = sample_map();
    // The first three hold 64, 63 and 63 bytes, so the letters typed in front take each to 65. The
    // last is exactly 64 bytes that are not UTF-8, and as nobody edits it, it must come back
    // unchanged.
    map.author_texts = {repeated("é", 32), repeated("€", 21), repeated("a", 63), not_utf8};
    KORVO korvo(map);
    korvo.press("i");
    type_author_text(korvo, AUTHOR_NAME, "Home", "x");
    type_author_text(korvo, AUTHOR_INFO1, "Home", "xy");
    type_author_text(korvo, AUTHOR_INFO2, "Home", "xy");
    korvo.move_to(DONE_BUTTON);
    korvo.press("d");
    // The first two fields have room for the new letters by count of characters, and lose one
    // whole character at the end to get down to 63 and 62 bytes. The third is full at 64
    // characters after the x, so the y is not taken.
    EXPECT_EQ(korvo.save().author_texts,
              (std::array{"x"s + repeated("é", 31), "xy"s + repeated("€", 20), "x"s + repeated("a", 63), not_utf8}));
    EXPECT_EQ(exported_names(korvo), NAMES{}) << "the key of the Done button must not dump the screen";
}
