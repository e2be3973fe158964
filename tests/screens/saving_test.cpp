/*
 * Checks what reaches the disk when a map is saved or dumped as a picture. The tests drive a KORVO
 * with keys and clicks and then compare the names and contents in its directory. The bytes to
 * expect come from save_map, called on a PROJECT that the test has changed in the same way as the
 * user would, so a difference means that the editor's state or its saving went astray. For the
 * failures a limit on the file size plays the full disk, and the files already there must come
 * through unharmed.
 */
#include "project/map_writer.h"
#include "screens/checks.h"

namespace {

using NAMES = std::set<std::string>;

constexpr const char *MAP_NAME = KORVO::MAP_NAME;
constexpr const char *BACKUP_NAME = "MAP.BAK";
constexpr const char *DUMP_NAME = "scrndump.tga";
constexpr rlim_t ROOM_ON_A_FULL_DISK = 1000; // bytes, less than any map or dump

constexpr POINT IN_FIRST_CELL{8, 8};
constexpr POINT IN_SECOND_CELL{24, 8};

PROJECT map_to_paint(int depth = 16) {
    PROJECT map = sample_map(depth);
    // Not block 0, so that a painted cell differs from the empty ones and changes the file.
    map.current_block = 3;
    return map;
}

// Takes a copy, so the caller's map stays as it is whatever save_map does with its argument.
std::string file_of(PROJECT map) {
    const SCRATCH_DIRECTORY directory;
    EXPECT_EQ(save_map(map, directory / MAP_NAME), ERROR_NONE);
    return file_contents(directory / MAP_NAME);
}

bool holds(const KORVO &korvo, const std::string &name, const std::string &contents) {
    return file_contents(korvo.directory / name) == contents;
}

// Return accepts the name that the file selector proposes.
void save_under_same_name(KORVO &korvo) {
    korvo.click_on("SAVE");
    korvo.press("Return");
}

void save_as(KORVO &korvo, const std::string &name) {
    korvo.click_on("SAVE");
    korvo.select_file(name);
}

} // namespace

TEST(Saving, AnEditedMapOfEveryDepthIsExactToTheByte) {
    for (const int depth : COLOUR_DEPTHS) {
        SCOPED_TRACE(depth);
        PROJECT map = map_to_paint(depth);
        map.author_texts[AUTHOR_NAME] = "Ann";
        map.brushes[0] = {2, 1, {block_cell(1), anim_cell(0)}};
        map.map_layers[2].assign(layer_size(map), block_cell(2));
        add_anim(map, ANIM_PPREV, 4, 5, {1, 2, 3});
        KORVO korvo(map);
        // Scrolls by one column, so the second cell of the view is column 2 of the map.
        korvo.press("Right");
        korvo.click(IN_SECOND_CELL);
        korvo.move_to(IN_FIRST_CELL);
        // The fill is undone at once and must leave no trace in the file, while the cell painted
        // before it has to stay.
        korvo.press("f");
        korvo.press_shifted("z");
        save_under_same_name(korvo);

        map.map_scroll_x = 1;
        cell_at(map, {2, 0}) = block_cell(3);
        EXPECT_TRUE(holds(korvo, MAP_NAME, file_of(map)));
    }
}

TEST(Saving, KeepsTheFileItReplacesAsTheBackup) {
    KORVO korvo(map_to_paint());
    // The second round replaces an existing backup: it must then hold the file from the first
    // round and no longer the original.
    for (const POINT cell : {IN_FIRST_CELL, IN_SECOND_CELL}) {
        const std::string previous = file_contents(korvo.directory / MAP_NAME);
        korvo.click(cell);
        save_under_same_name(korvo);
        EXPECT_FALSE(holds(korvo, MAP_NAME, previous));
        EXPECT_TRUE(holds(korvo, BACKUP_NAME, previous));
        EXPECT_EQ(korvo.directory.names(), (NAMES{MAP_NAME, BACKUP_NAME}));
    }
}

TEST(Saving, ATypedNameGetsTheExtensionAndIsProposedNextTime) {
    KORVO korvo(map_to_paint());
    save_as(korvo, "level2");
    // No backup yet, because the first save under this name replaced nothing. The second one makes
    // level2.BAK.
    EXPECT_EQ(korvo.directory.names(), (NAMES{MAP_NAME, "level2.FMP"}));
    save_under_same_name(korvo);
    EXPECT_EQ(korvo.directory.names(), (NAMES{MAP_NAME, "level2.FMP", "level2.BAK"}));
}

TEST(Saving, TheLastLetterOfTheNameIsNoHotKeyWhileItIsStillDown) {
    KORVO korvo(map_to_paint());
    korvo.click_on("SAVE");
    korvo.move_to(IN_FIRST_CELL);
    // Types an f behind the proposed name and stays down while Return closes the selector. Over
    // the map the same key fills, and the pointer is on a cell, so a key taken twice would change
    // the second save.
    korvo.hold("f");
    korvo.press("Return");
    korvo.release("f");
    save_under_same_name(korvo);
    EXPECT_TRUE(holds(korvo, "MAP.FMPf", file_of(map_to_paint())));
}

TEST(Saving, ANameBeyondAsciiSurvivesTheFileSelector) {
    KORVO korvo;
    // The file has to be there before the start that names it.
    make_file(korvo.directory / "höhle.FMP", file_of(map_to_paint()));
    korvo.start({"höhle.FMP"});
    save_under_same_name(korvo);
    EXPECT_EQ(korvo.directory.names(), (NAMES{"höhle.FMP", "höhle.BAK"}));
}

TEST(Saving, CancellingWritesNothing) {
    KORVO korvo(map_to_paint());
    korvo.click(IN_FIRST_CELL);
    korvo.click_on("SAVE");
    korvo.click_on("Cancel");
    EXPECT_TRUE(holds(korvo, MAP_NAME, file_of(map_to_paint())));
    EXPECT_EQ(korvo.directory.names(), NAMES{MAP_NAME});
}

TEST(Saving, AFullDiskLosesNeitherTheFilesNorTheWork) {
    PROJECT map = map_to_paint();
    KORVO korvo(map);
    make_file(korvo.directory / BACKUP_NAME, "an older map");
    korvo.click(IN_FIRST_CELL);
    korvo.set_limit(RLIMIT_FSIZE, ROOM_ON_A_FULL_DISK);
    // Fails after the map has been painted. Neither the map nor the backup may have changed by
    // then, and the list of names shows that no half-written file is left.
    save_under_same_name(korvo);
    EXPECT_TRUE(korvo.shows("Couldn't save map file (out of disk"));
    EXPECT_TRUE(korvo.shows("space, or empty map?)"));
    korvo.press("o");
    EXPECT_TRUE(holds(korvo, MAP_NAME, file_of(map)));
    EXPECT_TRUE(holds(korvo, BACKUP_NAME, "an older map"));
    EXPECT_EQ(korvo.directory.names(), (NAMES{MAP_NAME, BACKUP_NAME}));

    korvo.set_limit(RLIMIT_FSIZE, RLIM_INFINITY);
    // With room again the same save succeeds and includes the cell painted before the failure, so
    // the work was still in memory.
    save_under_same_name(korvo);
    cell_at(map, {0, 0}) = block_cell(3);
    EXPECT_TRUE(holds(korvo, MAP_NAME, file_of(map)));
}

TEST(Saving, ANameThatCannotBeOpenedIsReportedAndThenForgiven) {
    KORVO korvo(map_to_paint());
    save_as(korvo, "nowhere/MAP.FMP");
    EXPECT_TRUE(korvo.shows("Can't open file, invalid filename?"));
    korvo.press("o");
    // The failed save must not count against a normal exit: the status is 0 and nothing is
    // reported on the console.
    korvo.click_on("EXIT");
    korvo.press("o");
    EXPECT_EQ(korvo.exit_status(), 0);
    EXPECT_EQ(korvo.console().find("error"), std::string::npos);
}

TEST(Dump, DWritesTheMapAreaAndShiftDTheWholeLayerAtEveryDepth) {
    for (const int depth : COLOUR_DEPTHS) {
        SCOPED_TRACE(depth);
        PROJECT map = sample_map(depth, 60);
        // The frames 1 and 2 differ from the reference block 43, which is the one expected in the
        // dump.
        add_anim(map, ANIM_LOOPF, 0, 43, {1, 2});
        cell_at(map, {1, 0}) = block_cell(59);
        cell_at(map, {49, 39}) = anim_cell(0);
        map.map_scroll_x = 1;
        KORVO korvo(map);

        korvo.press("d");
        const SCREENSHOT view = read_tga(korvo.directory / DUMP_NAME);
        ASSERT_EQ((POINT{view.width, view.height}), (POINT{320, 184}));
        // The view starts at column 1, so block 59 from map cell (1, 0) is at the left edge.
        EXPECT_TRUE(view.is_all({0, 0, 15, 15}, sample_colour(59)));
        EXPECT_TRUE(view.is_all({16, 0, 319, 183}, BLACK)); // the pointer is not in it

        korvo.press_shifted("d");
        const SCREENSHOT layer = read_tga(korvo.directory / DUMP_NAME);
        // 50 by 40 cells of 16 pixels. The scroll doesn't count here, so block 59 is back at x 16.
        ASSERT_EQ((POINT{layer.width, layer.height}), (POINT{800, 640}));
        EXPECT_TRUE(layer.is_all({16, 0, 31, 15}, sample_colour(59)));
        EXPECT_TRUE(layer.is_all({784, 624, 799, 639}, sample_colour(43)));
        EXPECT_FALSE(korvo.shows("This may take a long time..."));
    }
}

TEST(Dump, AFullDiskIsReportedAndTheLastDumpKept) {
    KORVO korvo(sample_map());
    make_file(korvo.directory / DUMP_NAME, "an older dump");
    korvo.set_limit(RLIMIT_FSIZE, ROOM_ON_A_FULL_DISK);
    // Runs the plain key for the map area and then the shifted one for the whole layer through the
    // same failure.
    for (const auto press : {&KORVO::type, &KORVO::press_shifted}) {
        (korvo.*press)("d");
        EXPECT_TRUE(korvo.shows("Couldn't write scrndump.tga"));
        korvo.press("o");
    }
    EXPECT_TRUE(holds(korvo, DUMP_NAME, "an older dump"));
    EXPECT_EQ(korvo.directory.names(), (NAMES{MAP_NAME, DUMP_NAME}));
}

TEST(Dump, ALayerThatNoPictureCanHoldIsTooHuge) {
    // 512 cells of 128 pixels are 65536, one more than the 16 bit width in a TGA header can hold.
    constexpr MAP_SIZES WIDER_THAN_A_TGA_FILE{512, 8, 128, 8};
    // 32768 by 32768 pixels of 4 bytes are 2 to the power of 32 bytes, although each side would
    // fit into the header.
    constexpr MAP_SIZES FOUR_GIGABYTES{256, 256, 128, 128};
    for (const MAP_SIZES sizes : {WIDER_THAN_A_TGA_FILE, FOUR_GIGABYTES}) {
        KORVO korvo(sample_map(32, 2, sizes));
        korvo.press_shifted("d");
        EXPECT_TRUE(korvo.look().has_text("This may take a long time...", {8, 8}));
        EXPECT_TRUE(korvo.shows("Map too huge"));
        korvo.press("o");
        EXPECT_EQ(korvo.directory.names(), NAMES{MAP_NAME});
    }
}
