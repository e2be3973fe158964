// The import of pictures, which netpbm writes while the tests run.

#include "project/graphics.h"
#include "screens/driver/korvo.h"
#include "support/sample_maps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

using STORE = std::vector<std::uint8_t>;

constexpr int BLOCK = 16;
constexpr int BRIGHTEST_ENTRY = 240;
constexpr POINT IMPORTED_TEXT{80, 92};
constexpr POINT SKIPPED_TEXT{80, 100};
constexpr auto TIME_TO_GIVE_UP = 15s; // five, and the typing of the name on a busy machine

// The answers to the import's questions.
constexpr const char *AS_NEW_BLOCKS = "y";
// The question about replacing comes only after a no to new blocks, which is why the first answer
// is one key and these are two.
constexpr const char *REPLACING = "ny";
constexpr const char *APPENDING = "nn";

struct FORMAT {
    const char *file;
    const char *writer;
    // Says whether the colours reach the library through a palette. If so, deeper maps receive
    // them by way of six bits, which `append_tiles` must allow for.
    bool indexed;
};

// Handing the writer our palette keeps its order, so the indices in the file equal the entries of
// the sheet.
constexpr FORMAT INDEXED_BMP{"a.bmp", "ppmtobmp -bpp 8 -mapfile palette.ppm", true};
constexpr FORMAT INDEXED_PCX{"a.pcx", "ppmtopcx -8bit -palette palette.ppm", true};
constexpr FORMAT INDEXED_LBM{"a.lbm", "ppmtoilbm -maxplanes 8 -map palette.ppm", true};
constexpr FORMAT INDEXED_TGA{"a.tga", "pamtotga -cmap", true}; // in an order of the writer's own
constexpr FORMAT RGB_BMP{"b.bmp", "ppmtobmp -bpp 24", false};
constexpr FORMAT RGB_PCX{"b.pcx", "ppmtopcx -24bit", false};
constexpr FORMAT RGB_TGA{"b.tga", "pamtotga -rgb", false};

// A picture in entries of the palette below.
struct SHEET {
    int width;
    int height;
    // A plain function pointer, which lets the sheets be constants. Lambdas for it must not
    // capture anything.
    int (*entry_at)(POINT);
};

// Three tiles by two. The second is empty, and so is as much of the last as lies inside the picture.
constexpr SHEET RAGGED_SHEET{40, 20, [](POINT at) {
                                 const int tile = at.y / BLOCK * 3 + at.x / BLOCK;
                                 return tile == 1 || tile == 5 ? 0 : (at.x + 13 * at.y) % COLOUR_COUNT;
                             }};
// In the order in which they are stored, row by row. The tile at {32, 16} is kept although its
// pixels are all 0, because the part beyond the picture is not.
constexpr POINT KEPT_TILES[]{{0, 0}, {32, 0}, {0, 16}, {16, 16}, {32, 16}};

// All differ, and none is like that entry of a sample map but the black one.
COLOUR palette_colour(int entry) {
    if (entry == BRIGHTEST_ENTRY) return WHITE;
    // Splits the entry into three digits: 37 gives 1, 1 and 1, hence {33, 34, 70}. The steps are
    // wide enough to stay distinct even in four bits, and no component exceeds 238, so entry 240
    // remains the brightest.
    return {static_cast<std::uint8_t>(entry / 32 * 33), static_cast<std::uint8_t>(entry / 4 % 8 * 34),
            static_cast<std::uint8_t>(entry % 4 * 70)};
}

COLOUR top_bits(COLOUR colour, int bits) {
    // For six bits the mask is 0x3FC, whose part above the byte is lost in the assignment. 33
    // becomes 32.
    for (const auto component : COMPONENTS) colour.*component &= 0xFF << (8 - bits);
    return colour;
}

// The library keeps six bits of a palette's components, and spreads them out again for deeper maps.
COLOUR spread_from_six_bits(COLOUR colour) {
    // The two highest bits fill the two lowest: 70 becomes 68 | 1 = 69, and 255 stays 255.
    for (const auto component : COMPONENTS) colour.*component = (colour.*component & 0xFC) | colour.*component >> 6;
    return colour;
}

std::string as_ppm(const SHEET &sheet) {
    std::ostringstream ppm;
    ppm << "P6 " << sheet.width << ' ' << sheet.height << " 255\n";
    for_each_point(rect_at({}, sheet.width, sheet.height), [&](POINT at) {
        const COLOUR colour = palette_colour(sheet.entry_at(at));
        // The components are bytes, which a stream writes as raw characters. That is what P6 asks
        // for, so widening them to int here would write decimal digits instead.
        ppm << colour.red << colour.green << colour.blue;
    });
    return ppm.str();
}

void write_picture(const KORVO &korvo, const FORMAT &format, const SHEET &sheet = RAGGED_SHEET) {
    // One row of 256 pixels, the colours in the order of their entries. It must exist before the
    // writer runs, as most of the indexed formats name it in their commands.
    make_file(korvo.directory / "palette.ppm", as_ppm({COLOUR_COUNT, 1, [](POINT at) { return at.x; }}));
    make_file(korvo.directory / "sheet.ppm", as_ppm(sheet));
    const std::string command =
        "cd '" + korvo.directory.path.string() + "' && " + format.writer + " -quiet sheet.ppm >" + format.file;
    // Throws instead of recording a failure, so a missing or failing writer ends the test before
    // Korvo is given a broken picture.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// From the map editor, as far as the first question.
void choose_picture(KORVO &korvo, const char *file) {
    korvo.type("2i");
    korvo.select_file(file);
}

// From the map editor and back to it.
void import_picture(KORVO &korvo, const FORMAT &format, const char *answers, const SHEET &sheet = RAGGED_SHEET) {
    write_picture(korvo, format, sheet);
    choose_picture(korvo, format.file);
    korvo.type(answers);
    // The report must be up before the click that dismisses it. The key after that leaves the
    // block editor.
    EXPECT_TRUE(korvo.shows("Press mouse button")) << format.writer;
    korvo.click({0, 100});
    korvo.press("1");
}

// What the store gains from the ragged sheet. Beyond the picture every bit is set.
void append_tiles(STORE &store, int depth, const FORMAT &format) {
    const auto pixel_at = [&](POINT at) -> PIXEL {
        if (at.x >= RAGGED_SHEET.width || at.y >= RAGGED_SHEET.height) return 0xFFFFFFFF;
        const int entry = RAGGED_SHEET.entry_at(at);
        // At 8 bits the store holds the index itself, so the colour does not matter.
        if (depth == INDEXED_DEPTH) return entry;
        const COLOUR colour = palette_colour(entry);
        return colour_to_pixel(format.indexed ? spread_from_six_bits(colour) : colour, depth);
    };
    for (const POINT tile : KEPT_TILES)
        for_each_point(rect_at(tile, BLOCK, BLOCK), [&](POINT at) {
            // Goes from the highest byte down, as the map stores its pixels: 0xCB26 is pushed as
            // CB and then 26.
            for (int byte = bytes_per_pixel(depth) - 1; byte >= 0; --byte) store.push_back(pixel_at(at) >> 8 * byte);
        });
}

void expect_to_store_exactly(int depth, const std::vector<FORMAT> &formats, const START_OPTIONS &options = {}) {
    const PROJECT map = sample_map(depth);
    KORVO korvo(map, options);
    // Ensures that refusing a depth really made Korvo fall back, and that it uses the map's own
    // depth otherwise.
    EXPECT_EQ(korvo.screen_depth() == depth, options.refused_depths.empty());
    STORE expected = map.block_gfx;
    for (const FORMAT &format : formats) {
        import_picture(korvo, format, APPENDING);
        append_tiles(expected, depth, format);
        // The formats are imported one after another into the same map, so `expected` keeps
        // growing. After one mismatch the later comparisons would fail as well, hence the
        // assertion that stops.
        ASSERT_EQ(korvo.save().block_gfx, expected) << format.writer << " at " << depth << " bits";
    }
}

// From a message box over the block editor. `before` is the map file as Korvo saved it.
void expect_map_to_save_unchanged(KORVO &korvo, const std::string &before) {
    // The first key closes the message, the second returns to the map editor, from where the map
    // can be saved.
    korvo.type("o1");
    korvo.save();
    // Compares inside `EXPECT_TRUE`, so a failure does not print two whole binary files.
    EXPECT_TRUE(file_contents(korvo.directory / KORVO::MAP_NAME) == before);
}

std::string saved_file(KORVO &korvo) {
    korvo.save();
    return file_contents(korvo.directory / KORVO::MAP_NAME);
}

struct PATCH {
    int offset;
    std::string bytes;
};

void expect_to_give_up(KORVO &korvo, const char *file) {
    // Must be a file that Korvo itself saved, and the map editor must be showing. The same file is
    // written again at the end and compared byte by byte.
    const std::string before = saved_file(korvo);
    const auto start = std::chrono::steady_clock::now();
    choose_picture(korvo, file);
    EXPECT_LT(std::chrono::steady_clock::now() - start, TIME_TO_GIVE_UP);
    EXPECT_TRUE(korvo.shows("Can't import that file!") && korvo.shows("Sorry about that"));
    expect_map_to_save_unchanged(korvo, before);
}

void expect_to_survive(const FORMAT &format, const std::vector<PATCH> &damage) {
    KORVO korvo(sample_map(8));
    write_picture(korvo, format);
    std::string picture = file_contents(korvo.directory / format.file);
    // Overwrites as many bytes as the patch has, so the file keeps its length. An offset beyond
    // its end throws.
    for (const auto &[offset, bytes] : damage) picture.replace(offset, bytes.size(), bytes);
    make_file(korvo.directory / format.file, picture);
    expect_to_give_up(korvo, format.file);
}

} // namespace

using DEEP_IMPORT = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(Bits, DEEP_IMPORT, testing::Values(15, 16, 24, 32));

TEST_P(DEEP_IMPORT, StoresTheExactBytesOfEveryFormat) {
    expect_to_store_exactly(GetParam(), {RGB_BMP, RGB_PCX, RGB_TGA, INDEXED_LBM});
}

TEST(Import, AnEightBitMapStoresThePicturesOwnIndices) {
    // The TGA is missing because its writer chooses the order of the palette, which makes the
    // indices unpredictable.
    expect_to_store_exactly(8, {INDEXED_BMP, INDEXED_PCX, INDEXED_LBM});
}

TEST(Import, AFallBackDepthStillStoresTheMapsOwnLayout) {
    expect_to_store_exactly(32, {RGB_TGA, INDEXED_PCX}, {.refused_depths = {32}});
    expect_to_store_exactly(16, {RGB_BMP}, {.refused_depths = {16}});
    expect_to_store_exactly(8, {INDEXED_BMP}, {.refused_depths = {8}});
}

TEST(Import, AnEightBitMapTakesThePaletteAndItsBrightestEntryAtOnce) {
    KORVO korvo(sample_map(8));
    // Takes the steps of `import_picture` singly, since the screen has to be examined before the
    // block editor is left.
    write_picture(korvo, INDEXED_PCX);
    choose_picture(korvo, INDEXED_PCX.file);
    korvo.type(APPENDING);
    korvo.click({0, 100});
    EXPECT_TRUE(korvo.look().has_text("IMPORT", {8, 189}));
    // The fourth graphic of the old map, filled with entry 3. It was there before the import and
    // already shows the new colour of that entry.
    EXPECT_TRUE(korvo.look().is_all({48, 18, 63, 33}, palette_colour(3)));

    korvo.press("1");
    const PROJECT saved = korvo.save();
    EXPECT_EQ(saved.ui_light_colour, BRIGHTEST_ENTRY);
    for (int entry = 0; entry < COLOUR_COUNT; ++entry)
        EXPECT_EQ(saved.colour_map[entry], top_bits(palette_colour(entry), 6)) << entry;
}

TEST(Import, AnEightBitMapShowsTheColoursOfAPictureWhateverItsPalette) {
    constexpr SHEET STRIPES{BLOCK, BLOCK, [](POINT at) { return at.x * 16; }};
    // The palette that the library makes for a picture without one has four bits to a component.
    for (const auto &[format, bits] : {std::pair{INDEXED_TGA, 6}, {RGB_TGA, 4}}) {
        KORVO korvo(sample_map(8, 1));
        import_picture(korvo, format, APPENDING, STRIPES);
        const PROJECT saved = korvo.save();
        // Stops here if the import added nothing, because the loop reads the second graphic.
        ASSERT_EQ(block_gfx_count(saved), 2);
        for (POINT at; at.x < BLOCK; ++at.x)
            EXPECT_EQ(saved.colour_map[gfx_pixel(saved, 1, at)], top_bits(palette_colour(STRIPES.entry_at(at)), bits))
                << format.writer;
    }
}

TEST(Import, TextsStayReadableWhenThePaletteBeginsWithItsBrightestEntry) {
    // The sheet serves as its own palette. Its two pixels are white and black, so entry 0 is the
    // light colour and entry 1 the dark one.
    constexpr FORMAT WHITE_FIRST{"a.bmp", "ppmtobmp -bpp 8 -mapfile sheet.ppm", true};
    KORVO korvo(sample_map(8));
    import_picture(korvo, WHITE_FIRST, APPENDING, {2, 1, [](POINT at) { return at.x == 0 ? BRIGHTEST_ENTRY : 0; }});
    const PROJECT saved = korvo.save(); // which reads the panel and the file selector
    EXPECT_EQ(saved.ui_light_colour, 0);
    EXPECT_EQ(saved.ui_dark_colour, 1);
}

TEST(Import, TheAnswersChooseBetweenNewBlocksAppendingAndReplacing) {
    const PROJECT map = sample_map(16, 3);
    KORVO korvo(map);
    STORE store = map.block_gfx;
    std::vector<BLOCK_STRUCTURE> blocks = map.block_structures;
    // The expectations carry over from call to call, like the map in Korvo. The caller adjusts
    // `store` and `blocks` beforehand for whatever the answers change beyond appending.
    const auto expect_after = [&](const char *answers) {
        import_picture(korvo, RGB_BMP, answers);
        append_tiles(store, 16, RGB_BMP);
        const PROJECT saved = korvo.save();
        EXPECT_EQ(saved.block_gfx, store) << answers;
        EXPECT_EQ(saved.block_structures, blocks) << answers;
        EXPECT_EQ(saved.colour_map, map.colour_map) << answers;
    };

    expect_after(APPENDING);
    // Three graphics and the five appended before make eight, so the next import brings numbers 8
    // to 12. A block refers to its graphic by byte offset, 512 apart here.
    for (int gfx = 8; gfx <= 12; ++gfx) blocks.push_back({.bg_gfx = gfx * gfx_size(map)});
    expect_after(AS_NEW_BLOCKS);
    // Replacing spares the first graphic and drops the rest before the new ones follow. The block
    // structures stay as they are.
    store.resize(gfx_size(map));
    expect_after(REPLACING);
}

TEST(Import, BlocksWhoseGraphicsWereReplacedAwayShowBlank) {
    PROJECT map = sample_map();
    // Of the eight graphics only the first survives, and five join it. The highest is then number
    // 5, and block 7 refers to one that no longer exists.
    map.map_layers[0][0] = block_cell(7);
    KORVO korvo(map);
    import_picture(korvo, RGB_BMP, REPLACING);
    EXPECT_TRUE(korvo.look().is_all({0, 0, 15, 15}, BLACK));
}

TEST(Import, AsksThenReportsItsCountsInHexadecimalUntilAButtonIsPressed) {
    KORVO korvo(sample_map());
    // Ten tiles with a colour and sixteen empty ones, so the counts differ between decimal and
    // hexadecimal: 000A and 0010.
    write_picture(korvo, RGB_TGA, {26 * BLOCK, BLOCK, [](POINT at) { return at.x < 10 * BLOCK ? 1 : 0; }});
    choose_picture(korvo, RGB_TGA.file);
    EXPECT_TRUE(korvo.shows("Make all imported graphics") && korvo.shows("into NEW block structures?"));
    // Escape counts as a no, so both questions together lead to appending.
    korvo.press("Escape");
    EXPECT_TRUE(korvo.shows("Replace existing graphics?") && korvo.shows("(Make sure you've backed up)"));
    korvo.press("Escape");
    EXPECT_TRUE(korvo.look().has_text("Imported 000A blocks", IMPORTED_TEXT));
    EXPECT_TRUE(korvo.look().has_text("Skipped  0010 blocks", SKIPPED_TEXT));

    korvo.click({0, 100}, RIGHT_BUTTON);
    EXPECT_FALSE(korvo.shows("Imported"));
    korvo.press("i");
    // The selector opens again with the name of the last picture.
    EXPECT_TRUE(korvo.shows("Import block graphics") && korvo.shows("/"s + RGB_TGA.file));
    korvo.click_on("Cancel");
    korvo.press("1");
    // The eight graphics of the sample map and the ten imported. The cancelled second import adds
    // none.
    EXPECT_EQ(block_gfx_count(korvo.save()), 18);
}

TEST(Import, TilesThatDoNotAllFitAreRefusedBeforeAnythingIsTouched) {
    PROJECT nearly_full = sample_map(8);
    // Leaves room for four more graphics, one fewer than the ragged sheet brings.
    nearly_full.block_gfx.resize(BLOCK_GFX_SIZE - 4 * gfx_size(nearly_full));
    const auto one_colour = [](POINT) { return 1; };
    // One case for each limit. The sheet of the last one alone makes 256 by 128 tiles, which is
    // 32768 graphics.
    const struct {
        PROJECT map;
        SHEET sheet;
        const char *answers;
        const char *message;
    } cases[]{
        {nearly_full, RAGGED_SHEET, APPENDING, "No room for more graphics"},
        {sample_map(8, 2044), RAGGED_SHEET, AS_NEW_BLOCKS, "Too many block structures"},
        {sample_map(8, 8, {50, 40, 8, 8}), {2048, 1024, one_colour}, REPLACING, "Too many graphics"},
    };
    for (const auto &[map, sheet, answers, message] : cases) {
        KORVO korvo(map);
        const std::string before = saved_file(korvo);
        write_picture(korvo, INDEXED_PCX, sheet);
        choose_picture(korvo, INDEXED_PCX.file);
        korvo.type(answers);
        EXPECT_TRUE(korvo.shows(message)) << message;
        expect_map_to_save_unchanged(korvo, before);
    }
}

TEST(DamagedPicture, AFileThatIsCutShortInAnyFormat) {
    // One Korvo takes all the files in turn, so it must remain usable after each failure.
    KORVO korvo(sample_map(8));
    for (const FORMAT &format : {INDEXED_BMP, INDEXED_PCX, INDEXED_LBM, INDEXED_TGA, RGB_PCX}) {
        SCOPED_TRACE(format.writer);
        write_picture(korvo, format);
        const auto file = korvo.directory / format.file;
        std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2); // the last byte may be padding
        expect_to_give_up(korvo, format.file);
    }
}

TEST(DamagedPicture, AnLbmThatEndsWithinTheHeaderOfItsPixels) {
    KORVO korvo(sample_map(8));
    write_picture(korvo, INDEXED_LBM);
    const auto file = korvo.directory / INDEXED_LBM.file;
    // Keeps the four letters of the chunk's name and two of the four bytes of its length.
    std::filesystem::resize_file(file, file_contents(file).find("BODY") + 6);
    expect_to_give_up(korvo, INDEXED_LBM.file);
}

// The first is merely refused by the library. The next four crash its loaders, and the last two hang them.

TEST(DamagedPicture, ABmpWithoutItsSignature) { expect_to_survive(RGB_BMP, {{0, "??"}}); }

// Sets width and height, which begin at byte 18, to 65536 each. Their product is 2 to the power of
// 32, just too large for 32 bits.
TEST(DamagedPicture, ABmpWhoseSizeOverflows) { expect_to_survive(RGB_BMP, {{18, "\0\0\1\0\0\0\1\0"s}}); }

// The last column and the last row both become 65535.
TEST(DamagedPicture, APcxWhoseSizeOverflows) { expect_to_survive(RGB_PCX, {{8, "\xFF\xFF\xFF\xFF"}}); }

// Claims a palette of 65535 entries.
TEST(DamagedPicture, ATgaWithTooManyColours) { expect_to_survive(INDEXED_TGA, {{5, "\xFF\xFF"}}); }

// Raises the top byte of the palette's length, which is stored high byte first, so 768 bytes
// become 16777984.
TEST(DamagedPicture, AnLbmWithTooManyColours) { expect_to_survive(INDEXED_LBM, {{44, "\1"}}); }

// The last column becomes 1279 and the last row 65534, and a row of one colour plane claims 65535
// bytes.
TEST(DamagedPicture, APcxWithEndlessRows) { expect_to_survive(RGB_PCX, {{8, "\xFF\x04\xFE\xFF"}, {66, "\xFF\xFF"}}); }

TEST(DamagedPicture, AFileThatNeverDeliversAByte) {
    KORVO korvo(sample_map(8));
    // Opening a pipe to read waits for a writer, and none ever comes. The file is neither damaged
    // nor at its end, so only a time limit can finish this import.
    ASSERT_EQ(mkfifo((korvo.directory / "a.bmp").c_str(), S_IRUSR | S_IWUSR), 0);
    expect_to_give_up(korvo, "a.bmp");
}
