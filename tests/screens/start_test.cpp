/*
 * Drives a running Korvo from outside: the tests send keys and clicks, then judge it by
 * screenshots, console text, exit status and the map file it saves. A KORVO built from a map is
 * already running with it, while one built empty first gets its files and then start(). The
 * helpers chain the clicks that lead to a dialog, so each expects a certain screen to be open when
 * it is called. Expected pixels come from the sample maps, whose first cell can be marked with a
 * known colour.
 */
#include "project/map_writer.h"
#include "screens/checks.h"

namespace {

using namespace std::string_literals;

constexpr int FAILED = 255; // -1, as a parent process sees it
constexpr const char *BANNER = "32-bit Protected mode\nKorvo V1.01\n";
constexpr const char *NOT_A_MAP =
    "Korvo returned error 1\nCouldn't load map file (missing, corrupt or not a map file?)\n";
constexpr const char *CANT_OPEN = "Korvo returned error 5\nCan't open file, invalid filename?\n";
constexpr const char *QUESTION = "Do you want to start a new";
constexpr const char *NEW_MAP_TITLE = "Please define parameters for your map";

// The fields of the new-map dialog on a 320x200 screen.
constexpr POINT BLOCK_WIDTH_FIELD{300, 34};
// The rows are 12 pixels apart, and each point lies 2 pixels below the top of its label, which the
// dialog test finds at y 32, 44, 56 and 68.
constexpr POINT BLOCK_HEIGHT_FIELD{300, 46};
constexpr POINT MAP_WIDTH_FIELD{300, 58};
constexpr POINT MAP_HEIGHT_FIELD{300, 70};

// Both corners belong to the area, so 0 to 15 covers one block of 16x16, the block size of a
// sample map.
constexpr RECT FIRST_CELL{0, 0, 15, 15};

// Its first cell shows sample colour 3.
PROJECT marked_map(int depth, POINT screen = {320, 200}) {
    PROJECT map = sample_map(depth);
    set_screen_size(map, screen.x, screen.y);
    // Block 3 exists because a sample map has blocks 0 to 7 by default.
    cell_at(map, {0, 0}) = block_cell(3);
    return map;
}

// ASSERT_EQ returns from this helper alone, which has to be void for that; the calling test
// carries on after a failure.
void put_map(KORVO &korvo, const std::string &name, PROJECT map) {
    ASSERT_EQ(save_map(map, korvo.directory / name), ERROR_NONE);
}

void put_file_without_body(KORVO &korvo, const std::string &name) {
    // The length 4 counts just the type "FMAP", so nothing follows it. The s suffix keeps the zero
    // bytes, where a plain literal would end after "FORM".
    make_file(korvo.directory / name, "FORM\0\0\0\4FMAP"s);
}

POINT screen_size(KORVO &korvo) {
    const SCREENSHOT shot = korvo.look();
    return {shot.width, shot.height};
}

// From the new/load question, keeping the screen mode.
void open_new_map_dialog(KORVO &korvo) {
    // The key answers the question and brings up the mode selector; cancelling that leads on to
    // the dialog.
    korvo.press("n");
    korvo.click_on("Cancel");
}

void load_with_button(KORVO &korvo, const std::string &name) {
    korvo.click_on("LOAD");
    // Accepts the message that comes between the button and the file selector.
    korvo.press("o");
    korvo.select_file(name);
}

void dismiss(KORVO &korvo, const std::string &message) {
    // A missing message fails the test but the key is still sent, so the steps after it go on. The
    // text is added to tell which of several messages was absent.
    EXPECT_TRUE(korvo.shows(message)) << message;
    korvo.press("o");
}

// From the map editor.
void open_mode_selector(KORVO &korvo) {
    korvo.click_on("SCREEN");
    dismiss(korvo, "WARNING: Best to save your map");
}

void pick_mode(KORVO &korvo, const std::vector<std::string> &choices) {
    // The choices are texts on the selector, clicked in the order given. Nothing is applied before
    // OK, so a caller looks for a refused mode only after this returns.
    for (const std::string &choice : choices) korvo.click_on(choice);
    korvo.click_on("OK");
}

// The arrow is white within a black outline.
bool shows_pointer_at(KORVO &korvo, POINT at) {
    // The pointer has to be moved before the screenshot is taken. For {40, 20} the pixel at (42,
    // 25) must be white and the one at (39, 25) black, so the place needs at least one column to
    // its left.
    korvo.move_to(at);
    const SCREENSHOT shot = korvo.look();
    return shot.at(at + POINT{2, 5}) == WHITE && shot.at(at + POINT{-1, 5}) == BLACK;
}

} // namespace

TEST(CommandLine, FaultsAreReportedWithOrWithoutADisplay) {
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"A.FMP", "B.FMP"}, "Korvo returned error 2\nUsage: Korvo or Korvo [mapfile]\n"},
        {{"MISSING.FMP"}, "Can't open mapfile MISSING.FMP\n"s + CANT_OPEN},
        {{"TEXT.FMP"}, "Can't open mapfile TEXT.FMP\n"s + NOT_A_MAP},
    };
    KORVO korvo;
    make_file(korvo.directory / "TEXT.FMP", "This is no map.");
    // The reports are the same without a display, so arguments and map are checked before a screen
    // is needed. The exact comparison also shows that no banner comes first.
    for (const bool with_display : {false, true}) {
        for (const auto &[arguments, report] : cases) {
            korvo.start(arguments, {.with_display = with_display});
            EXPECT_EQ(korvo.exit_status(), FAILED) << report;
            EXPECT_EQ(korvo.console(), report);
        }
    }
}

TEST(CommandLine, ANameTooLongForTheFileSelectorIsRefused) {
    KORVO korvo;
    std::filesystem::create_directory(korvo.directory / "D");
    // "D/", 249 letters and ".FMP" make 2 + 249 + 4 = 255 characters, and the extra "2" makes 256.
    // The directory is needed because a single file name of 256 is more than usual file systems
    // allow; here the name itself stays at 253 or 254. Both files hold a good map, so only the
    // length can decide.
    const std::string longest = "D/" + std::string(249, 'M') + ".FMP";
    const std::string too_long = longest + "2";
    put_map(korvo, longest, sample_map());
    put_map(korvo, too_long, sample_map());

    korvo.start({too_long});
    EXPECT_EQ(korvo.exit_status(), FAILED);
    EXPECT_EQ(korvo.console(), "Can't open mapfile " + too_long + "\n" + CANT_OPEN);

    korvo.start({longest});
    EXPECT_TRUE(korvo.shows("SAVE"));
}

TEST(CommandLine, AMapOpensInItsOwnModeAfterTheBanner) {
    KORVO korvo(marked_map(24, {640, 480}));
    EXPECT_EQ(korvo.console(), BANNER);
    EXPECT_EQ(screen_size(korvo), (POINT{640, 480}));
    EXPECT_EQ(korvo.screen_depth(), 24);
    // Block 3 at the top left proves that the map itself is drawn, not merely that its mode was
    // set.
    EXPECT_TRUE(korvo.look().is_all(FIRST_CELL, sample_colour(3)));
}

TEST(Start, WithoutAMapAsksOnAWhiteScreen) {
    KORVO korvo;
    korvo.start();
    const SCREENSHOT shot = korvo.look();
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.height, 200);
    EXPECT_EQ(korvo.screen_depth(), 8);
    EXPECT_TRUE(shot.is_all({0, 0, 319, 50}, WHITE));
    EXPECT_TRUE(shot.has_text(QUESTION));
    EXPECT_TRUE(shot.has_text("project, or load an old one?"));
}

TEST(Start, WithoutADisplayItCannotSetTheScreen) {
    KORVO korvo;
    put_map(korvo, "GOOD.FMP", sample_map());
    // The loop takes its element type from the first entry, so that one is spelled out; the braces
    // after it have no type of their own.
    for (const std::vector<std::string> &arguments : {std::vector<std::string>{}, {"GOOD.FMP"}}) {
        korvo.start(arguments, {.with_display = false});
        EXPECT_EQ(korvo.exit_status(), FAILED);
        // The message has no line end after it, as ends_with would fail on one.
        EXPECT_TRUE(korvo.console().ends_with("Can't set screen")) << korvo.console();
    }
}

TEST(Start, AFallBackDepthShowsTheMapAndLeavesItsDataAlone) {
    const struct {
        int map_depth;
        std::vector<int> refused;
        int screen_depth;
    } cases[]{{32, {32}, 16}, {24, {24, 16}, 15}, {8, {8}, 16}};
    // Each case needs its own process because the refused depths are fixed at the start. A 32-bit
    // map goes to 16 when 32 is refused, a 24-bit map to 15 when 16 is refused as well, and an
    // 8-bit map to 16.
    for (const auto &[map_depth, refused, screen_depth] : cases) {
        SCOPED_TRACE(map_depth);
        KORVO korvo(marked_map(map_depth), {.refused_depths = refused});
        // Read before saving, since save() writes to the same file. Equal bytes afterwards mean
        // that the conversion for the screen never reached the map.
        const std::string file = file_contents(korvo.directory / KORVO::MAP_NAME);
        EXPECT_EQ(korvo.screen_depth(), screen_depth);
        EXPECT_TRUE(korvo.look().is_all(FIRST_CELL, sample_colour(3)));
        EXPECT_TRUE(korvo.look().has_text("NEW", {6, 185}, BLACK, WHITE));
        korvo.save();
        // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
        EXPECT_TRUE(file_contents(korvo.directory / KORVO::MAP_NAME) == file);
    }
}

TEST(Start, EndsWhenNoDepthCanBeHad) {
    // Depth 24 is not refused and the start still fails, so 24 is no substitute for 32.
    KORVO korvo(sample_map(32), {.refused_depths = {32, 16, 15}});
    EXPECT_EQ(korvo.exit_status(), FAILED);
    EXPECT_NE(korvo.console().find("Can't set screen"), std::string::npos);
}

TEST(Start, UnderWaylandEveryModeIsAWindow) {
    // Without a Wayland display the same map runs full screen, which gives the checks below
    // something to differ from.
    EXPECT_FALSE(KORVO(sample_map()).is_windowed());

    KORVO korvo(sample_map(), {.wayland_display = "wayland-0"});
    EXPECT_TRUE(korvo.is_windowed());
    open_mode_selector(korvo);
    pick_mode(korvo, {"Auto fullscreen", "320x240"});
    EXPECT_EQ(screen_size(korvo), (POINT{320, 240}));
    EXPECT_TRUE(korvo.is_windowed());
}

// The display is 800x600.
TEST(Start, AStoredSizeThatDoesNotFitTheDisplayGivesWayToTheUsualOne) {
    // Full screen may fill the display exactly, so 800x600 stays and one pixel more on either side
    // gives 640x480. A window may not: under Wayland 800x600 gives way, but 800x599 is kept.
    const struct {
        POINT stored;
        const char *wayland_display;
        POINT screen;
    } cases[]{
        {{800, 600}, "", {800, 600}},          {{801, 600}, "", {640, 480}},          {{320, 601}, "", {640, 480}},
        {{800, 599}, "wayland-0", {800, 599}}, {{800, 600}, "wayland-0", {640, 480}},
    };
    for (const auto &[stored, wayland_display, screen] : cases) {
        KORVO korvo(marked_map(16, stored), {.wayland_display = wayland_display});
        EXPECT_EQ(screen_size(korvo), screen);
        // The buttons keep to the bottom edge, for instance at 480 - 11 = 469, so the editor is
        // laid out for the screen in use and not for the stored size.
        EXPECT_TRUE(korvo.look().has_text("SAVE", {84, screen.y - 11}));
    }
}

TEST(Quit, EscapeAndExitAskFirst) {
    KORVO korvo(sample_map());
    korvo.press("Escape");
    EXPECT_TRUE(korvo.shows("Sure you want to quit?"));
    EXPECT_TRUE(korvo.shows("Unsaved data will be lost!"));
    // Takes back the first request, so that the button is tried on a Korvo that is still running.
    korvo.press("c");
    korvo.click_on("EXIT");
    dismiss(korvo, "This will exit Korvo");
    EXPECT_EQ(korvo.exit_status(), 0);
    EXPECT_EQ(korvo.console(), BANNER);

    korvo.start({KORVO::MAP_NAME});
    korvo.press("Escape");
    korvo.press("o");
    EXPECT_EQ(korvo.exit_status(), 0);
}

TEST(Quit, ControlAltEndDoesNothing) {
    KORVO korvo(sample_map());
    for (const char *key : {"Control_L", "Alt_L", "End"}) korvo.hold(key);
    EXPECT_TRUE(korvo.shows("SAVE"));
}

TEST(Quit, KeysPressedEarlierDoNotAnswerADialog) {
    KORVO korvo(sample_map());
    // No dialog is open yet. Were the key kept, it would confirm the quit question that Escape
    // opens next.
    korvo.press("o");
    korvo.press("Escape");
    ASSERT_TRUE(korvo.is_running());
    korvo.press("c");

    // The same with the key for Cancel, which would close the resize dialog at once.
    korvo.press("c");
    korvo.click_on("RESIZE");
    EXPECT_TRUE(korvo.shows("Map Centering"));
}

TEST(Quit, TheEscapeThatClosesADialogGoesNoFurther) {
    KORVO korvo(sample_map());
    const auto expect_escape_to_close = [&](const char *title) {
        EXPECT_TRUE(korvo.shows(title)) << title;
        korvo.press("Escape");
        // The quit question must be absent too, because an Escape passed on to the editor would
        // open it.
        EXPECT_FALSE(korvo.shows(title) || korvo.shows("Sure you want to quit?")) << title;
    };
    korvo.press("Pause"); // which the library takes for held from now on
    korvo.press("Escape");
    expect_escape_to_close("Sure you want to quit?");
    korvo.click_on("SAVE");
    expect_escape_to_close("Save a korvo file:");
    korvo.click_on("EXPORT");
    expect_escape_to_close("Pick items to export:");
    open_mode_selector(korvo);
    expect_escape_to_close("Graphics Mode");
    korvo.type("2i");
    expect_escape_to_close("Import block graphics");
    EXPECT_TRUE(korvo.shows("IMPORT"));
}

TEST(NewMap, TheDialogProposesSizesThatEscapeAccepts) {
    KORVO korvo;
    korvo.start();
    open_new_map_dialog(korvo);
    const std::pair<const char *, POINT> texts[]{
        {NEW_MAP_TITLE, {12, 12}},
        {"Block Width (in pixels)", {16, 32}},
        {"Block Height (in pixels)", {16, 44}},
        {"Map Width (in blocks)", {16, 56}},
        {"Map Height (in blocks)", {16, 68}},
        {"Colour depth = screen depth", {16, 80}},
        {"V1.01 Please read the 'readme.txt'", {16, 96}},
    };
    const SCREENSHOT shot = korvo.look();
    for (const auto &[text, at] : texts) EXPECT_TRUE(shot.has_text(text, at)) << text;

    korvo.press("Escape");
    const PROJECT map = korvo.save();
    // The depth was never asked for; it follows from the 8-bit screen.
    EXPECT_EQ(map.colour_depth, 8);
    EXPECT_EQ((POINT{map.block_width, map.block_height}), (POINT{16, 16}));
    EXPECT_EQ((POINT{map.map_width, map.map_height}), (POINT{100, 100}));
}

TEST(NewMap, TakesTheTypedSizes) {
    KORVO korvo;
    korvo.start();
    open_new_map_dialog(korvo);
    korvo.fill_in(BLOCK_WIDTH_FIELD, "9");
    korvo.fill_in(BLOCK_HEIGHT_FIELD, "128");
    korvo.fill_in(MAP_WIDTH_FIELD, "80001"); // a field holds four characters
    korvo.fill_in(MAP_HEIGHT_FIELD, "8");
    korvo.click_on("OK");
    const PROJECT map = korvo.save();
    EXPECT_EQ((POINT{map.block_width, map.block_height}), (POINT{9, 128}));
    // "80001" loses its last character and becomes 8000, which is also the greatest width allowed.
    EXPECT_EQ((POINT{map.map_width, map.map_height}), (POINT{8000, 8}));
}

TEST(NewMap, EachBadSizeIsNamedAndTheQuestionReturns) {
    KORVO korvo(sample_map(8));
    korvo.click_on("NEW");
    dismiss(korvo, "This will erase the current project!");
    open_new_map_dialog(korvo);
    korvo.fill_in(BLOCK_WIDTH_FIELD, "7");
    // The dialog stays open after this complaint, so the 7 typed above is still there when OK is
    // clicked again. The limits are checked only once the fields hold nothing but digits.
    korvo.fill_in(MAP_WIDTH_FIELD, "1.5");
    korvo.click_on("OK");
    dismiss(korvo, "only digits");
    korvo.fill_in(MAP_WIDTH_FIELD, "8001");
    korvo.click_on("OK");
    dismiss(korvo, "Block width too small (min 8)");
    dismiss(korvo, "Map width too big (max 8000)");
    EXPECT_TRUE(korvo.shows(QUESTION));

    // The rejected 7 and 8001 must not come back as proposals; 16 and 100 do.
    open_new_map_dialog(korvo);
    korvo.press("o");
    const PROJECT map = korvo.save();
    EXPECT_EQ(map.block_width, 16);
    EXPECT_EQ(map.map_width, 100);
    // The sample map had 8 blocks, so a count of 1 shows that the old project is gone.
    EXPECT_EQ(block_structure_count(map), 1);
}

TEST(NewMap, CancellingTheDialogEndsKorvo) {
    KORVO korvo;
    korvo.start();
    open_new_map_dialog(korvo);
    korvo.press("c");
    EXPECT_EQ(korvo.exit_status(), 0);
}

TEST(NewMap, RunningOutOfMemoryIsAFailure) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer can't run under a memory limit";
#endif
    // 8000 x 8000 is 64,000,000 cells, which at two bytes each take 128,000,000 bytes.
    constexpr rlim_t LESS_THAN_THE_LAYER = 120'000'000;
    KORVO korvo;
    korvo.start();
    open_new_map_dialog(korvo);
    korvo.fill_in(MAP_WIDTH_FIELD, "8000");
    korvo.fill_in(MAP_HEIGHT_FIELD, "8000");
    // Set only now, so that starting and drawing the dialog are not limited and the allocation
    // after OK is what fails.
    korvo.set_limit(RLIMIT_DATA, LESS_THAN_THE_LAYER);
    korvo.click_on("OK");
    EXPECT_EQ(korvo.exit_status(), FAILED);
    EXPECT_TRUE(korvo.console().ends_with("Korvo returned error 4\nOut of memory!\n")) << korvo.console();
}

TEST(NewMap, ThePointerAndMessagesShowInItsAlmostBlackPalette) {
    KORVO korvo;
    korvo.start();
    korvo.press("n");
    korvo.click_on("OK");
    korvo.press("o");
    ASSERT_EQ(korvo.screen_depth(), 8);
    // Checked over the editor and again with a dialog open, as both must find a true black and
    // white in this palette.
    EXPECT_TRUE(shows_pointer_at(korvo, {40, 20}));
    korvo.press("Escape");
    EXPECT_TRUE(korvo.look().has_text("Sure you want to quit?", {72, 76}, BLACK, WHITE));
    EXPECT_TRUE(shows_pointer_at(korvo, {60, 20}));
}

TEST(ModeSelector, GivesANewMapItsScreenAndDepth) {
    KORVO korvo;
    korvo.start();
    korvo.click_on("NEW");
    pick_mode(korvo, {"640x480", "24 bpp"});
    EXPECT_EQ(korvo.screen_depth(), 24);
    // The dialog keeps its 320x200 layout in the middle of the screen: (640 - 320) / 2 = 160 and
    // (480 - 200) / 2 = 140.
    EXPECT_TRUE(korvo.look().has_text(NEW_MAP_TITLE, {160 + 12, 140 + 12}));
    korvo.press("o");
    const PROJECT map = korvo.save();
    EXPECT_EQ(map.colour_depth, 24);
    EXPECT_EQ(map.ui_light_colour, 0xFFFFFF);
    EXPECT_EQ((POINT{map.screen_width, map.screen_height}), (POINT{640, 480}));
    EXPECT_EQ(map.panel_height, 32);
}

TEST(ModeSelector, ComplainsOfEachSideThatIsTooSmallAndReopens) {
    KORVO korvo;
    korvo.start();
    korvo.press("n");
    korvo.click_on("320x240");
    korvo.press("Down", 8); // to 80x80
    korvo.click_on("OK");
    dismiss(korvo, "Minimum resolution 320*200");
    // 80 is below both 320 and 200, so the same message comes once for the width and once for the
    // height.
    dismiss(korvo, "Minimum resolution 320*200");
    EXPECT_TRUE(korvo.shows("Graphics Mode"));
    korvo.click_on("Cancel");
    EXPECT_TRUE(korvo.shows(NEW_MAP_TITLE));
    EXPECT_EQ(screen_size(korvo), (POINT{320, 200}));
}

TEST(ModeSelector, TheScreenButtonChangesTheSizeAndResetsTheColoursButKeepsTheDepth) {
    PROJECT map = marked_map(24);
    // A light colour other than white, so that the white button text below can only come from the
    // reset.
    map.ui_light_colour = sample_pixel(map, 5);
    KORVO korvo(map);
    open_mode_selector(korvo);
    // The depth is chosen on purpose although the map has 24 bits: for an existing map that choice
    // has no effect.
    pick_mode(korvo, {"640x480", "16 bpp"});
    EXPECT_EQ(screen_size(korvo), (POINT{640, 480}));
    EXPECT_EQ(korvo.screen_depth(), 24);
    EXPECT_TRUE(korvo.look().is_all(FIRST_CELL, sample_colour(3)));
    EXPECT_TRUE(korvo.look().has_text("BLOCKS", {144, 453}, BLACK, WHITE));
    EXPECT_EQ(korvo.save().colour_depth, 24);
}

TEST(ModeSelector, TheScreenButtonKeepsTextsReadableOnAShortPalette) {
    // With white as entry 0, the two default colours are readable as they are, though the other way round.
    for (const auto &[white_entry, light] : {std::pair{7, 7}, {0, 255}}) {
        PROJECT map = sample_map(8);
        map.colour_map = {};
        map.colour_map[white_entry] = WHITE;
        map.ui_light_colour = white_entry;
        // Neither case expects 1 to be saved, so a dark colour left as it was would be noticed.
        map.ui_dark_colour = 1;
        KORVO korvo(map);
        open_mode_selector(korvo);
        pick_mode(korvo, {"320x240"});
        korvo.press("Escape");
        EXPECT_TRUE(korvo.shows("Sure you want to quit?"));
        korvo.press("c");
        const PROJECT saved = korvo.save();
        EXPECT_EQ(saved.ui_light_colour, light);
        EXPECT_EQ(saved.ui_dark_colour, 0);
    }
}

TEST(ModeSelector, AModeThatCannotBeSetLeavesTheScreenAndTheMapAsTheyWere) {
    PROJECT map = marked_map(8);
    // Not the usual light colour, so a reset before the mode is known to work would change the
    // saved file.
    map.ui_light_colour = sample_pixel(map, 215);
    KORVO korvo(map);
    const std::string file = file_contents(korvo.directory / KORVO::MAP_NAME);
    const SCREENSHOT before = clear_view(korvo);
    // The first mode is larger than the 800x600 display. The second would be a window as large as
    // the display, and full screen must remain after its refusal.
    for (const std::vector<std::string> &choices : {std::vector{"1024x768"s}, {"Auto windowed", "800x600"}}) {
        open_mode_selector(korvo);
        pick_mode(korvo, choices);
        dismiss(korvo, "Can't set screen");
        EXPECT_TRUE(clear_view(korvo).equals(before));
        EXPECT_FALSE(korvo.is_windowed());
    }
    korvo.save();
    EXPECT_TRUE(file_contents(korvo.directory / KORVO::MAP_NAME) == file);
}

TEST(ModeSelector, AsksAgainWhenTheModeForANewMapCannotBeSet) {
    KORVO korvo;
    // 24 is refused along with 16 and 15, which would otherwise stand in for it. The 8-bit screen
    // still works, so cancelling the selector can go on with it.
    korvo.start({}, {.refused_depths = {24, 16, 15}});
    korvo.press("n");
    pick_mode(korvo, {"640x480", "24 bpp"});
    dismiss(korvo, "Can't set screen");
    EXPECT_TRUE(korvo.shows("Graphics Mode"));
    korvo.click_on("Cancel");
    korvo.press("o");
    const PROJECT map = korvo.save();
    EXPECT_EQ(map.colour_depth, 8);
    EXPECT_EQ((POINT{map.screen_width, map.screen_height}), (POINT{320, 200}));
}

TEST(Load, TheQuestionAndTheButtonBothOpenAMapInItsMode) {
    KORVO korvo;
    put_map(korvo, "LARGE.FMP", marked_map(32, {640, 480}));
    put_map(korvo, "SMALL.FMP", marked_map(8));
    korvo.start();
    korvo.press("l");
    EXPECT_TRUE(korvo.shows("Load a korvo file:"));
    korvo.select_file("LARGE.FMP");
    EXPECT_EQ(screen_size(korvo), (POINT{640, 480}));
    EXPECT_EQ(korvo.screen_depth(), 32);
    EXPECT_TRUE(korvo.look().is_all(FIRST_CELL, sample_colour(3)));

    // From the larger mode back to the smaller, which also takes the depth from 32 down to 8.
    load_with_button(korvo, "SMALL.FMP");
    EXPECT_EQ(screen_size(korvo), (POINT{320, 200}));
    EXPECT_EQ(korvo.screen_depth(), 8);
    EXPECT_TRUE(korvo.look().is_all(FIRST_CELL, sample_colour(3)));
}

TEST(Load, EscapeChoosesItAndCancellingThenEndsKorvo) {
    KORVO korvo;
    korvo.start();
    korvo.press("Escape");
    EXPECT_TRUE(korvo.shows("Load a korvo file:"));
    korvo.click_on("Cancel");
    // No map is open behind the selector, so there is nothing to return to; leaving this way
    // counts as success.
    EXPECT_EQ(korvo.exit_status(), 0);
}

TEST(Load, CancellingAfterTheButtonKeepsTheMap) {
    KORVO korvo(marked_map(16));
    korvo.click_on("LOAD");
    korvo.press("o");
    korvo.click_on("Cancel");
    // Cancelling after the button returns to the open map, and its marked cell is still there when
    // saved.
    EXPECT_EQ(cell_at(korvo.save(), {0, 0}), block_cell(3));
}

TEST(Load, ABadFileEndsKorvoWithAFailure) {
    KORVO korvo(sample_map());
    make_file(korvo.directory / "TEXT.FMP", "This is no map.");
    load_with_button(korvo, "TEXT.FMP");
    EXPECT_EQ(korvo.exit_status(), FAILED);
    // Unlike a bad file on the command line, this one is reported after the banner and without a
    // line naming the file.
    EXPECT_EQ(korvo.console(), std::string(BANNER) + NOT_A_MAP);
}

TEST(Load, AFileWithoutAMapAlwaysLeadsToTheQuestion) {
    KORVO korvo;
    put_file_without_body(korvo, "EMPTY.FMP");
    korvo.start({"EMPTY.FMP"});
    // The question appears at 320x240 here, not at the 320x200 of a start without arguments.
    EXPECT_EQ(screen_size(korvo), (POINT{320, 240}));
    ASSERT_TRUE(korvo.shows(QUESTION));

    korvo.press("l");
    korvo.select_file("EMPTY.FMP");
    ASSERT_TRUE(korvo.shows(QUESTION));

    // The button exists only in the editor, so a new map is made first to try the third way of
    // loading.
    open_new_map_dialog(korvo);
    korvo.press("o");
    load_with_button(korvo, "EMPTY.FMP");
    EXPECT_TRUE(korvo.shows(QUESTION));
}
