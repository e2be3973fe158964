/*
 * Checks loading, saving, backing up and exporting of map files by comparing the results with
 * files put together byte by byte. Small string builders make numbers, records and chunks,
 * whole_map joins them into a complete map, and with, patched and without hand back altered
 * copies. The fixture writes such a file to a scratch directory, loads it into its map and reads
 * back what a save produces. That map outlives a load, so a test can also see what the next load
 * clears or keeps. Later tests look at the directory after saves that fail or meet protected
 * files.
 */
#include "project/anim_playback.h"
#include "project/files.h"
#include "project/map_reader.h"
#include "project/map_writer.h"
#include "project/side_files.h"
#include "support/sample_maps.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The expected files are put together here, byte by byte, without any help from the code under test.
std::string little_endian(std::initializer_list<int> values, int size) {
    std::string bytes;
    // The lowest byte goes first and the shift keeps the sign, so -16 in two bytes becomes F0 FF.
    // The size may be at most 4, the width of an int.
    for (const int value : values)
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string words(std::initializer_list<int> values) { return little_endian(values, 2); }
std::string longs(std::initializer_list<int> values) { return little_endian(values, 4); }
std::string zeroes(std::size_t count) { return std::string().append(count, '\0'); }

struct CHUNK {
    std::string id;
    std::string data;
};
using CHUNKS = std::vector<CHUNK>;

// The length has its highest byte first, unlike the numbers inside the chunks, so its
// little-endian bytes are reversed: 300 bytes of data give 00 00 01 2C. No filler byte follows
// data of odd length.
std::string framed(const CHUNK &chunk) {
    const std::string length = longs({static_cast<int>(chunk.data.size())});
    return chunk.id + std::string(length.rbegin(), length.rend()) + chunk.data;
}

// The outer length counts the form type and the framed chunks with their 8-byte headers. Passing
// other contents gives another form type, or a chunk header that breaks off.
std::string form(const CHUNKS &chunks, std::string contents = "FMAP") {
    for (const CHUNK &chunk : chunks) contents += framed(chunk);
    return framed({"FORM", contents});
}

// The last three values are byte distances back from the end of the chunk, hence negative. In the
// 44 bytes of whole_map's ANDT, -40 is offset 4, the first frame, and -32 is offset 12, just past
// the last one.
std::string anim_record(int type, int cur, int start, int end) {
    return little_endian({type, 3, 3, 0}, 1) + longs({cur, start, end});
}

// As long as a record, with FF in the place of the type. It separates the frame numbers in front
// of it from the records behind it.
std::string end_marker() { return std::string(1, '\xFF') + zeroes(15); }

// A 40x30 map of 9x9 blocks at 8 bits, with two block structures, three graphics and one animation.
constexpr int LAYER_BYTES = 40 * 30 * 2;
constexpr int GFX_BYTES = 9 * 9;

// The chunks stand in the order and form in which a save writes them, so that a load and a save
// give back the same bytes. Cells name a block by 32 times its number and animation 0 by -16. BGFX
// holds three graphics of 81 bytes and a zero that makes its length even.
CHUNKS whole_map() {
    return {
        {"ATHR", "Al\0\0\0\0\0\0"s},
        {"MPHD", "\0\5\1\0"s + words({40, 30, 0, 0, 9, 9, 8, 32, 2, 3})},
        {"EDHD",
         words({2, 1}) + longs({254, 7}) + words({320, 200, 1, 2, 1, -1, 3, 16, 1, 0}) + words({2, 1, 32, -16})},
        {"CMAP", "\1\2\3" + zeroes(765)},
        {"BKDT", zeroes(32) + longs({81, 162, 0, 0, 0x11223344, 5}) + words({6, 7}) + "\x08\x09\x0A\x81"},
        {"ANDT", longs({32, 0, 32}) + end_marker() + anim_record(ANIM_LOOPR, -36, -40, -32)},
        {"BGFX", zeroes(GFX_BYTES) + std::string(GFX_BYTES, '\5') + std::string(GFX_BYTES, '\6') + zeroes(1)},
        {"LYR2", words({32}) + zeroes(LAYER_BYTES - 2)},
        {"LYR5", zeroes(LAYER_BYTES)},
        {"BODY", zeroes(LAYER_BYTES - 4) + words({-16, 32})},
    };
}

// The id must be present, since the result of the search is dereferenced untested. The reference
// lasts until the vector is changed.
CHUNK &chunk_in(CHUNKS &chunks, const std::string &id) { return *std::ranges::find(chunks, id, &CHUNK::id); }

std::string data_of(const std::string &id) {
    CHUNKS chunks = whole_map();
    return chunk_in(chunks, id).data;
}

// Works on its own copy of the chunks, so calls can be nested, and the innermost change is made
// first.
CHUNKS with(const std::string &id, const std::string &data, CHUNKS chunks = whole_map()) {
    chunk_in(chunks, id).data = data;
    return chunks;
}

// Overwrites bytes in place, so the chunk keeps its length as long as the new bytes end within it.
CHUNKS patched(const std::string &id, int offset, const std::string &bytes, CHUNKS chunks = whole_map()) {
    chunk_in(chunks, id).data.replace(offset, bytes.size(), bytes);
    return chunks;
}

CHUNKS without(const std::string &id, CHUNKS chunks = whole_map()) {
    std::erase_if(chunks, [&](const CHUNK &chunk) { return chunk.id == id; });
    return chunks;
}

// Byte offsets into MPHD. A height follows its width two bytes later, so two words at BLOCK_WIDTH
// set both.
enum HEADER_OFFSET { MAP_WIDTH = 4, BLOCK_WIDTH = 12, DEPTH = 16, BLOCK_COUNT = 20, GFX_COUNT = 22 };
// Byte offsets into EDHD. The fixed part is 32 bytes long, and the brushes follow it, each as
// width, height and cells.
enum EDITOR_OFFSET { SCREEN_SIZE = 12, PICKER_SCROLLS = 16, PANEL_HEIGHT = 26, BRUSH_COUNT = 28, FIRST_BRUSH = 32 };

struct MAP_FILE : testing::Test {
    ERROR_CODE load(const std::string &file) {
        make_file(directory / "IN.FMP", file);
        return load_map(map, directory / "IN.FMP");
    }

    // A failed ASSERT leaves this helper but not the test that called it.
    void must_load(const CHUNKS &chunks) { ASSERT_EQ(load(form(chunks)), ERROR_NONE); }

    // Uses another name than load does, so the input file stays in place. A second call in one
    // test finds the first OUT.FMP and makes it the backup.
    std::string saved() {
        EXPECT_EQ(save_map(map, directory / "OUT.FMP"), ERROR_NONE);
        return file_contents(directory / "OUT.FMP");
    }

    SCRATCH_DIRECTORY directory;
    PROJECT map;
};

// Stands in for a full disk by capping the size of a file at 100 bytes while the action runs. The
// result is held until the limit is back, so the action has to return a value.
template <typename ACTION> auto with_full_disk(ACTION action) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered; a process without privileges could not raise the hard one
    // again.
    const rlimit tiny{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const auto result = action();
    setrlimit(RLIMIT_FSIZE, &usual);
    return result;
}

} // namespace

TEST_F(MAP_FILE, LoadsEveryValueAndSavesTheSameBytes) {
    must_load(whole_map());
    EXPECT_EQ(map.author_texts[AUTHOR_NAME], "Al");
    EXPECT_EQ(POINT({map.map_width, map.map_height}), POINT({40, 30}));
    EXPECT_EQ(POINT({map.map_scroll_x, map.map_scroll_y}), POINT({2, 1}));
    EXPECT_EQ(map.ui_light_colour, 254);
    EXPECT_EQ(map.gfx_picker_scroll, 2);
    EXPECT_EQ(map.anim_preview_delay, 3);
    EXPECT_EQ(map.colour_map[0], (COLOUR{1, 2, 3}));
    EXPECT_EQ(map.block_structures[1], (BLOCK_STRUCTURE{81, 162, 0, 0, 0x11223344, 5, 6, 7, 8, 9, 10, 0x81}));
    EXPECT_EQ(map.brushes[0], (BRUSH{2, 1, {32, -16}}));
    // Offsets 4 and 8 of ANDT hold 0 and 32, which are blocks 0 and 1.
    EXPECT_EQ(frames_of(map, 0), (std::vector{0, 1}));
    // The last two of the 1200 cells in BODY are -16 and 32, at columns 38 and 39 of row 29.
    EXPECT_EQ(cell_at(map, {38, 29}), anim_cell(0));
    EXPECT_EQ(map.map_layers[2][0], block_cell(1));
    EXPECT_EQ(saved(), form(whole_map()));
}

TEST_F(MAP_FILE, AllEightBrushesAndLayersComeBack) {
    map = sample_map();
    // Each slot and each layer gets a cell of its own, so that two of them changing places would
    // show.
    for (int slot = 0; slot < MAX_BRUSHES; ++slot) map.brushes[slot] = {1, 1, {block_cell(slot)}};
    for (int layer = 0; layer < MAX_LAYERS; ++layer) map.map_layers[layer].assign(layer_size(map), block_cell(layer));
    const PROJECT full = map;
    ASSERT_EQ(load(saved()), ERROR_NONE);
    EXPECT_EQ(map.brushes, full.brushes);
    EXPECT_EQ(map.map_layers, full.map_layers);
}

TEST_F(MAP_FILE, ANewMapHasOnlyTheChunksItNeeds) {
    map.colour_depth = 15;
    ASSERT_EQ(create_map(map, {16, 8, 8, 128}), ERROR_NONE);
    // There are no texts, animations or further layers, so ATHR, ANDT and the LYR chunks are left
    // out. At 15 bits a pixel takes two bytes, which makes the single graphic 8 * 128 * 2 = 2048
    // bytes long.
    EXPECT_EQ(saved(), form({{"MPHD", "\0\5\1\0"s + words({16, 8, 0, 0, 8, 128, 15, 32, 1, 1})},
                             {"EDHD", words({0, 0}) + longs({0x7FFF, 0}) + words({320, 200, 0, 0, 0, -1, 0, 16, 0, 0})},
                             {"CMAP", zeroes(765) + "\xFF\xFF\xFF"},
                             {"BKDT", zeroes(32)},
                             {"BGFX", zeroes(8 * 128 * 2)},
                             {"BODY", zeroes(16 * 8 * 2)}}));
}

TEST_F(MAP_FILE, SavingPadsTheTextsClosesBrushGapsAndRestartsAnimations) {
    must_load(whole_map());
    // With their terminators the four texts take 3 + 1 + 1 + 3 = 8 bytes and are still padded, to
    // 12.
    map.author_texts = {"ab", "", "", "cd"};
    std::swap(map.brushes[0], map.brushes[5]);
    // The ticks move the animation on, yet the record is expected with its first position, -36,
    // the last frame of this reverse loop.
    for (int tick = 0; tick < 5; ++tick) tick_anims(map.anim_data);
    EXPECT_EQ(saved(), form(with("ATHR", "ab\0\0\0cd\0"s + zeroes(4))));
}

TEST_F(MAP_FILE, ChunksComeInAnyOrderAmongUnknownOnes) {
    // A first byte of 0x80 loads, although 1 is refused as too new, and it is saved as 0.
    CHUNKS chunks = patched("MPHD", 0, "\x80");
    chunk_in(chunks, "BKDT").data += zeroes(32);
    std::ranges::reverse(chunks);
    // Layers 1 to 7 have LYR chunks and layer 0 is BODY, so LYR8 and LYR0 count as unknown, as
    // does the lower-case id. Their lengths of 1 and 3 show that no filler is expected after odd
    // data.
    chunks.insert(chunks.begin() + 2, {{"LYR8", "x"}, {"body", ""}, {"LYR0", "abc"}});
    must_load(chunks);
    EXPECT_EQ(saved(), form(whole_map()));
}

TEST_F(MAP_FILE, DamageIsRefusedAndLeavesNoMap) {
    const std::string sound = form(whole_map());
    // One record makes the chunk 48 bytes long: frames may lie from -48 up to the end marker at
    // -32. The long just before the start belongs to the animation too, so a start of -48 reaches
    // below the chunk. With two records the chunk has 64 bytes, and the first animation's extra
    // long at -56 is also a frame of the second, which runs from -60 to -52.
    const auto anims = [](const std::string &records) {
        return form(with("ANDT", zeroes(16) + end_marker() + records));
    };
    // Each file should have one fault. The tall blocks come without BGFX and BODY, because the
    // graphics would otherwise be too short for them, while a file lacking both chunks loads. The
    // missing MPHD, BKDT and BGFX are refused in files that do have a BODY.
    const std::pair<const char *, std::string> cases[]{
        {"shorter than a header", "FORM"},
        {"not a FORM", "MORF" + sound.substr(4)},
        {"a byte too long", sound + "x"},
        {"a byte too short", sound.substr(0, sound.size() - 1)},
        {"another form type", form(whole_map(), "ILBM")},
        {"half a chunk header", form({}, "FMAPBODY")},
        {"a chunk beyond the file", form({}, "FMAPJUNK\xFF\xFF\xFF\xF0")},
        {"no width", form(patched("MPHD", MAP_WIDTH, words({0})))},
        {"narrow blocks", form(patched("MPHD", BLOCK_WIDTH, words({7})))},
        {"tall blocks", form(without("BGFX", without("BODY", patched("MPHD", BLOCK_WIDTH, words({9, 129})))))},
        {"unknown depth", form(patched("MPHD", DEPTH, words({9})))},
        {"no block structures", form(patched("MPHD", BLOCK_COUNT, words({0})))},
        {"no graphics", form(patched("MPHD", GFX_COUNT, words({-1})))},
        {"BKDT short of the count", form(patched("MPHD", BLOCK_COUNT, words({3})))},
        {"BGFX short of the count", form(patched("MPHD", GFX_COUNT, words({4})))},
        {"short MPHD", form(with("MPHD", data_of("MPHD").substr(0, 23)))},
        {"short EDHD", form(with("EDHD", zeroes(31)))},
        {"long BKDT", form(with("BKDT", zeroes(65537)))},
        {"long BGFX", form(with("BGFX", zeroes(BLOCK_GFX_SIZE + 1)))},
        {"long CMAP", form(with("CMAP", zeroes(769)))},
        {"short BODY", form(with("BODY", zeroes(LAYER_BYTES - 2)))},
        {"odd layer", form(with("LYR2", zeroes(LAYER_BYTES + 1)))},
        {"empty layer", form(with("LYR2", ""))},
        {"no MPHD", form(without("MPHD"))},
        {"no BKDT", form(without("BKDT"))},
        {"no BGFX", form(without("BGFX"))},
        {"a brush without width", form(patched("EDHD", FIRST_BRUSH, words({0})))},
        {"a brush cut short", form(patched("EDHD", FIRST_BRUSH, words({32767, 32767})))},
        {"a brush missing", form(patched("EDHD", BRUSH_COUNT, words({2})))},
        {"no end marker", form(with("ANDT", zeroes(64)))},
        {"misaligned frames", anims(anim_record(1, 0, -38, -34))},
        {"frames below the chunk", anims(anim_record(1, 0, -48, -32))},
        {"frames among the records", anims(anim_record(1, 0, -36, -28))},
        {"frames running backwards", anims(anim_record(1, 0, -36, -40))},
        {"a shared reference block", anims(anim_record(1, 0, -52, -48) + anim_record(1, 0, -60, -52))},
    };
    for (const auto &[name, file] : cases) {
        EXPECT_EQ(load(file), ERROR_LOAD) << name;
        EXPECT_FALSE(has_map(map)) << name;
    }
    EXPECT_EQ(load(form(patched("MPHD", 0, "\1"))), ERROR_TOO_NEW);
    EXPECT_EQ(load_map(map, directory / "MISSING"), ERROR_OPEN);
}

TEST_F(MAP_FILE, WithoutABodyLoadsButLeavesNoMap) {
    // Even a form without chunks loads. The CMAP in the other two files is not taken over: the
    // colours are those of a new map.
    for (const CHUNKS &chunks : {CHUNKS{}, without("BODY"), without("BODY", without("BGFX"))}) {
        must_load(chunks);
        EXPECT_TRUE(std::ranges::all_of(map.map_layers, std::ranges::empty));
        EXPECT_EQ(map.colour_map, new_colour_map());
    }
}

TEST_F(MAP_FILE, TheScreenIsRepairedAndFittedToTheMap) {
    struct CASE {
        int block_width, block_height;
        POINT stored;
        int stored_panel;
        POINT screen;
        int panel;
    };
    // The map has 40 by 30 blocks. Blocks of 16 by 16 make it 640 by 480 pixels, and a stored
    // screen of that size stays; blocks 15 wide make it 600 across, and the screen becomes 320 by
    // 240 with a panel of 16. Widths of 319 and 7681 are replaced, while 800 by 600 is kept even
    // over a smaller map.
    const CASE cases[]{
        {16, 16, {640, 480}, 32, {640, 480}, 32}, {15, 16, {640, 480}, 32, {320, 240}, 16},
        {16, 15, {800, 480}, 32, {320, 240}, 16}, {8, 8, {800, 600}, 32, {800, 600}, 32},
        {16, 16, {319, 200}, 0, {640, 480}, 32},  {8, 8, {7681, 200}, 32, {320, 240}, 16},
        {16, 16, {639, 400}, 20, {639, 400}, 16}, {16, 16, {800, 600}, 16, {800, 600}, 16},
    };
    for (const CASE &test : cases) {
        // 768 bytes are enough for three graphics of 16 by 16, the largest blocks among the cases.
        CHUNKS chunks =
            patched("MPHD", BLOCK_WIDTH, words({test.block_width, test.block_height}), with("BGFX", zeroes(768)));
        chunks = patched("EDHD", SCREEN_SIZE, words({test.stored.x, test.stored.y}), chunks);
        must_load(patched("EDHD", PANEL_HEIGHT, words({test.stored_panel}), chunks));
        // The index in the message needs test to be a reference into the array, not a copy.
        EXPECT_EQ(POINT({map.screen_width, map.screen_height}), test.screen) << &test - cases;
        EXPECT_EQ(map.panel_height, test.panel) << &test - cases;
    }
}

TEST_F(MAP_FILE, OtherEditorValuesAreRepairedToo) {
    CHUNKS chunks = patched("EDHD", 0, words({-4, 500}), patched("EDHD", PICKER_SCROLLS, words({9, -1, 2})));
    // The two bytes of the last letter would be the 64th and 65th of the text, so it is dropped
    // whole. The third text lacks its terminator and is still read.
    must_load(with("ATHR", std::string(63, 'a') + "é\0b\0c"s, chunks));
    // The panel leaves 200 - 16 = 184 pixels, or 20 whole rows of 9, so the last row to scroll to
    // is 30 - 20 = 10.
    EXPECT_EQ(POINT({map.map_scroll_x, map.map_scroll_y}), POINT({0, 30 - 184 / 9}));
    EXPECT_EQ(map.block_picker_scroll, 1);
    EXPECT_EQ(map.gfx_picker_scroll, 0);
    EXPECT_EQ(map.current_block, 1);
    EXPECT_EQ(map.author_texts, (std::array{std::string(63, 'a'), "b"s, "c"s, ""s}));

    // The count falls to one graphic because 24 bits need 9 * 9 * 3 = 243 bytes, and BGFX has 244.
    must_load(without("CMAP", without("EDHD", patched("MPHD", DEPTH, words({24, 32, 2, 1})))));
    EXPECT_EQ(POINT({map.screen_width, map.screen_height}), POINT({320, 240}));
    EXPECT_EQ(map.ui_light_colour, 0xFFFFFF);
    EXPECT_EQ(map.colour_map, new_colour_map());
}

TEST_F(MAP_FILE, ALoadKeepsTheBlockClipboardAndNothingElseOfTheLastMap) {
    map = sample_map();
    map.block_clipboard.user1 = 5;
    map.anim_clipboard.emplace();
    map.undo_map = map.map_layers[1] = map_array(map);
    map.current_layer = map.current_brush = map.current_anim = 1;
    must_load(whole_map());
    EXPECT_EQ(map.block_clipboard.user1, 5);
    EXPECT_TRUE(!map.anim_clipboard && map.undo_map.empty());
    EXPECT_TRUE(map.current_layer == 0 && map.current_brush == NO_BRUSH);
    // Comparing the whole file also catches leftovers of the old map, such as its layer 1.
    EXPECT_EQ(saved(), form(whole_map()));
}

TEST(Backup, IsNamedAfterTheFilesOwnName) {
    // The last dot of the name counts, unless it is the first character, and dots in a directory
    // are passed over.
    const std::pair<const char *, const char *> cases[]{
        {"LEVEL1.FMP", "LEVEL1.BAK"}, {"A.B.F", "A.B.BAK"}, {"MAP", "MAP.BAK"},
        {"MAP.", "MAP.BAK"},          {".MAP", ".MAP.BAK"}, {"OLD.DIR/MAP", "OLD.DIR/MAP.BAK"},
    };
    for (const auto &[name, backup] : cases) EXPECT_EQ(backup_name(name), backup);
}

TEST_F(MAP_FILE, ThePreviousFileBecomesTheBackupAndLendsItsPermissions) {
    map = sample_map();
    make_file(directory / "OUT.FMP", "previous");
    make_file(directory / "OUT.BAK", "older");
    fs::permissions(directory / "OUT.FMP", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(saved().starts_with("FORM"));
    EXPECT_EQ(file_contents(directory / "OUT.BAK"), "previous");
    EXPECT_EQ(fs::status(directory / "OUT.FMP").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The listing shows that no temporary file stays behind.
    EXPECT_EQ(directory.names(), (std::set{"OUT.BAK"s, "OUT.FMP"s}));
}

TEST_F(MAP_FILE, AMapSavedUnderABackupNameIsNotReplacedByItsOwnBackup) {
    map = sample_map();
    make_file(directory / "MAP.BAK", "previous");
    // The backup name of MAP.BAK is MAP.BAK itself, so the previous contents are given up instead
    // of being moved over the new map.
    EXPECT_EQ(save_map(map, directory / "MAP.BAK"), ERROR_NONE);
    EXPECT_TRUE(file_contents(directory / "MAP.BAK").starts_with("FORM"));
    EXPECT_EQ(directory.names(), std::set{"MAP.BAK"s});
}

TEST_F(MAP_FILE, AFailedSaveLeavesEveryFileAsItWas) {
    map = sample_map();
    make_file(directory / "MAP.FMP", "previous");
    make_file(directory / "MAP.BAK", "older");
    fs::create_directory(directory / "FOLDER");
    // The three saves fail at different points: while writing, on a name that is a directory, and
    // in a directory that does not exist.
    EXPECT_EQ(with_full_disk([&] { return save_map(map, directory / "MAP.FMP"); }), ERROR_SAVE);
    EXPECT_EQ(save_map(map, directory / "FOLDER"), ERROR_OPEN);
    EXPECT_EQ(save_map(map, directory / "NOWHERE/MAP.FMP"), ERROR_OPEN);
    EXPECT_EQ(file_contents(directory / "MAP.FMP"), "previous");
    EXPECT_EQ(file_contents(directory / "MAP.BAK"), "older");
    EXPECT_EQ(directory.names(), (std::set{"FOLDER"s, "MAP.BAK"s, "MAP.FMP"s}));
}

TEST_F(MAP_FILE, AFinalRenameThatFailsIsAFailedSave) {
    make_file(directory / "MAP.BAK", "older");
    // Runs while the file is being written and puts a directory in the place of the final name, so
    // that the rename at the end fails.
    const auto take_the_name = [&](std::FILE *) { fs::create_directory(directory / "MAP.FMP"); };
    EXPECT_EQ(write_file(directory / "MAP.FMP", take_the_name, directory / "MAP.BAK"), ERROR_SAVE);
    EXPECT_EQ(file_contents(directory / "MAP.BAK"), "older");
    EXPECT_EQ(directory.names(), (std::set{"MAP.BAK"s, "MAP.FMP"s}));
}

TEST_F(MAP_FILE, AWriteProtectedFileIsNeverReplaced) {
    map = sample_map();
    make_file(directory / "OUT.FMP", "previous");
    make_file(directory / "OUT.BAK", "protected");
    fs::permissions(directory / "OUT.BAK", fs::perms::owner_read);
    // Renaming over a file needs rights to the directory and not to the file, so the protection
    // has to be tested for. As a backup the protected file stays too, and the save goes ahead
    // without replacing it.
    EXPECT_EQ(save_map(map, directory / "OUT.BAK"), ERROR_OPEN);
    EXPECT_FALSE(export_colour_map(map, directory / "OUT.BAK"));
    EXPECT_TRUE(saved().starts_with("FORM"));
    EXPECT_EQ(file_contents(directory / "OUT.BAK"), "protected");
    EXPECT_EQ(directory.names(), (std::set{"OUT.BAK"s, "OUT.FMP"s}));
}

TEST_F(MAP_FILE, SideFilesHoldTheSameRecords) {
    const auto exported = [&](auto export_file) {
        EXPECT_TRUE(export_file(map, directory / "SIDE"));
        return file_contents(directory / "SIDE");
    };
    must_load(whole_map());
    map.current_layer = 2;
    EXPECT_EQ(exported(export_colour_map), data_of("CMAP"));
    // The zero that fills up BGFX is not exported.
    EXPECT_EQ(exported(export_graphics), data_of("BGFX").substr(0, 3 * GFX_BYTES));
    EXPECT_EQ(exported(export_map_array), data_of("LYR2"));
    // The length of ANDT, 12 + 16 + 16 = 44 bytes, goes in front with its lowest byte first.
    // Without animations the blocks stand alone, with no length of 0.
    EXPECT_EQ(exported(export_anims_and_blocks), longs({44}) + data_of("ANDT") + data_of("BKDT"));
    must_load(without("ANDT"));
    EXPECT_EQ(exported(export_anims_and_blocks), data_of("BKDT"));
    // So small a file fails only when it is flushed.
    EXPECT_FALSE(with_full_disk([&] { return export_colour_map(map, directory / "SIDE"); }));
}

TEST(SideFiles, AreNamedUpToTheFirstDotOfTheFilesOwnName) {
    // The first dot counts here, while backup_name goes by the last one.
    EXPECT_EQ(side_file_name("LEVEL1", ".CMA"), "LEVEL1.CMA");
    EXPECT_EQ(side_file_name("MAPS.OLD/LEVEL1.V2.MAP", ".MAR"), "MAPS.OLD/LEVEL1.MAR");
}
