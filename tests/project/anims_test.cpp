/*
 * Holds animation playback and editing against written-out results. Playback is read back tick by
 * tick as digits, and small maps are edited step by step to pin down the packed layout, the
 * renumbering of cells and the limits. The last test applies random edits to a map and to a plain
 * model: the map acts first, its refusal is compared with the model's own reckoning of the room,
 * and only then does the model follow.
 */
#include "project/anim_playback.h"
#include "project/anims.h"
#include "project/map_reader.h"
#include "project/map_writer.h"
#include "project/selection.h"
#include "support/sample_maps.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

std::vector<std::int32_t> used_words(const PROJECT &map) {
    const BYTES used = used_anim_data(map.anim_data);
    std::vector<std::int32_t> words(used.size() / 4);
    std::memcpy(words.data(), used.data(), used.size());
    return words;
}

// The blocks shown after each of the first ticks, as digits.
std::string played(std::uint8_t type, int delay, const std::vector<int> &frames) {
    // Shown by ANIM_NONE, by a finished ANIM_ONCE and by a loop without frames. Block numbers must
    // stay below 10 to take one character each.
    constexpr int REFERENCE = 9;
    PROJECT map;
    add_anim(map, type, delay, REFERENCE, frames);
    reset_anims(map.anim_data);
    const auto at_rest = map.anim_data.bytes;
    std::string shown;
    for (int tick = 0; tick < 8; ++tick) {
        tick_anims(map.anim_data);
        shown += std::to_string(playing_block(map.anim_data, 0) / BLOCK_STRUCTURE_SIZE);
    }
    reset_anims(map.anim_data);
    EXPECT_EQ(map.anim_data.bytes, at_rest) << "the reset undoes the playing";
    return shown;
}

// The animations as a plain list of lists, with the cells that should follow each of them.
struct MODEL {
    struct ANIM {
        // The reference block comes first and the frames follow, so frame n is data[n + 1].
        std::vector<std::int32_t> data;
        int cell = -1;
    };
    std::vector<ANIM> anims;
    std::vector<std::int32_t> clipboard;

    // The end marker and the head of an animation take 16 bytes each, a block 4. A single new
    // animation makes 16 + 16 + 4 = 36.
    [[nodiscard]] int bytes_used() const {
        std::size_t bytes = 16;
        for (const ANIM &anim : anims) bytes += 16 + 4 * anim.data.size();
        return static_cast<int>(bytes);
    }
};

// The expected layer starts out as zeros, so a cell whose animation was cut must be 0 again. With
// no animations the used data is empty, without even the end marker.
void expect_same(const PROJECT &map, const MODEL &model) {
    ASSERT_EQ(anim_count(map), model.anims.size());
    LAYER cells(layer_size(map));
    for (int anim = 0; anim < anim_count(map); ++anim) {
        ASSERT_EQ(extract_anim(map.anim_data, anim).data, model.anims[anim].data) << "animation " << anim;
        if (model.anims[anim].cell >= 0) cells[model.anims[anim].cell] = anim_cell(anim);
    }
    ASSERT_EQ(map_array(map), cells);
    ASSERT_EQ(used_anim_data(map.anim_data).size(), model.anims.empty() ? 0 : model.bytes_used());
}

// Does the same to a map and to the model, and counts the refusals.
struct RANDOM_EDITOR {
    explicit RANDOM_EDITOR(unsigned seed) : random(seed) { map.current_anim = 0; }

    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    // The map has already accepted or refused when this runs, while the model still has its old
    // size. Filling the buffer to its last byte is allowed.
    bool fits(REFUSAL refusal, int bytes) {
        const bool room = model.bytes_used() + bytes <= ANIM_DATA_SIZE;
        EXPECT_EQ(refusal, room ? REFUSAL::NONE : REFUSAL::ANIM_DATA_FULL);
        refusals += room ? 0 : 1;
        return room;
    }

    // The edit behind `refusal` has already renumbered the map's cells, so the new animation's
    // cell can be written with its final number. This needs a cell that is still 0.
    void add(REFUSAL refusal, int anim, const std::vector<std::int32_t> &data) {
        if (!fits(refusal, 16 + 4 * static_cast<int>(data.size()))) return;
        const auto cell = std::ranges::find(map_array(map), 0);
        *cell = anim_cell(anim);
        model.anims.insert(model.anims.begin() + anim, {data, static_cast<int>(cell - map_array(map).begin())});
    }

    void insert_frames(int anim) {
        std::vector<std::int32_t> &data = model.anims[anim].data;
        for (int count = below(300); count > 0; --count) {
            // The size counts the reference block too, so this may be one past the last frame,
            // which appends.
            const int frame = below(data.size());
            const int block = block_to_cell(below(MAX_BLOCK_STRUCTURES));
            if (!fits(insert_anim_frame(map.anim_data, anim, frame, block), 4)) break;
            data.insert(data.begin() + 1 + frame, block);
        }
    }

    void delete_frames(int anim) {
        std::vector<std::int32_t> &data = model.anims[anim].data;
        for (int count = below(20); count > 0 && data.size() > 1; --count) {
            const int frame = below(data.size() - 1);
            delete_anim_frame(map.anim_data, anim, frame);
            data.erase(data.begin() + 1 + frame);
        }
    }

    void edit() {
        if (model.anims.empty()) return add(new_anim(map), 0, {0});
        const int anim = map.current_anim = below(model.anims.size());
        // A new animation goes in after the current one, a pasted one takes its place, hence anim
        // + 1 and anim.
        switch (below(6)) {
        case 0: return add(new_anim(map), anim + 1, {0});
        case 1: return model.clipboard.empty() ? void() : add(paste_anim(map), anim, model.clipboard);
        case 2: return insert_frames(anim);
        case 3: return delete_frames(anim);
        case 4:
            copy_anim(map);
            model.clipboard = model.anims[anim].data;
            return;
        default:
            cut_anim(map);
            model.clipboard = model.anims[anim].data;
            model.anims.erase(model.anims.begin() + anim);
        }
    }

    std::mt19937 random;
    PROJECT map = sample_map();
    MODEL model;
    int refusals = 0;
};

} // namespace

TEST(Playback, EachTypePlaysItsSequence) {
    struct CASE {
        std::uint8_t type;
        int delay;
        std::vector<int> frames;
        const char *shown;
    };
    // Without a delay the first tick already moves on, so LOOPF over 0, 1, 2 shows 1 first. LOOPR
    // and PPREV start from the last frame, and PPFWD and PPREV turn round without repeating an end
    // frame. A delay of 2 gives a frame three ticks, of which the third brings the next one. The
    // unknown type 200 stays on its first frame.
    const CASE cases[]{
        {ANIM_NONE, 0, {0, 1, 2}, "99999999"},
        {ANIM_LOOPF, 0, {0, 1, 2}, "12012012"},
        {ANIM_LOOPR, 0, {0, 1, 2}, "10210210"},
        {ANIM_ONCE, 0, {0, 1, 2}, "12999999"},
        {ANIM_ONCEH, 0, {0, 1, 2}, "12222222"},
        {ANIM_PPFWD, 0, {0, 1, 2}, "12101210"},
        {ANIM_PPREV, 0, {0, 1, 2}, "10121012"},
        {ANIM_PPFWD, 0, {0, 1, 2, 3, 4}, "12343210"},
        {ANIM_PPREV, 0, {0, 1, 2, 3, 4}, "32101234"},
        {ANIM_PPFWD, 0, {5}, "55555555"},
        {ANIM_PPREV, 0, {5}, "55555555"},
        {ANIM_LOOPF, 2, {0, 1, 2}, "00111222"},
        {ANIM_LOOPR, 0, {}, "99999999"},
        {200, 0, {4, 5}, "44444444"},
    };
    for (const CASE &test : cases) EXPECT_EQ(played(test.type, test.delay, test.frames), test.shown) << &test - cases;
}

TEST(Anims, TheNewestDataLiesJustBelowTheEndMarker) {
    constexpr int NEW_HEAD = 0x00030300;
    PROJECT map = sample_map();
    ASSERT_EQ(new_anim(map), REFUSAL::NONE);
    // Blocks come first, then the end marker from 0xFF on, then the heads. A head ends in the
    // current, first and end positions, as byte offsets from the end of the data. Of these 36
    // bytes, -32 is the second word, just past the reference block, where the three meet while
    // there are no frames.
    EXPECT_EQ(used_words(map), (std::vector{0, 0xFF, 0, 0, 0, NEW_HEAD, -32, -32, -32}));

    // Inserting at the front leaves `cur` on the frame, or the end, that it stood on.
    set_reference_block(map.anim_data, 0, 32);
    ASSERT_EQ(insert_anim_frame(map.anim_data, 0, 0, 64), REFUSAL::NONE);
    copy_anim(map);
    set_reference_block(map.anim_data, 0, 96);
    ASSERT_EQ(paste_anim(map), REFUSAL::NONE);
    // The heads run backwards, so the last one belongs to the pasted animation 0. Its blocks 32
    // and 64 lie at -56 and -52, right below the marker at -48. It has 32 and not 96 because the
    // copy was made before the reference block changed.
    EXPECT_EQ(used_words(map),
              (std::vector{96, 64, 32, 64, 0xFF, 0, 0, 0, NEW_HEAD, -56, -60, -56, NEW_HEAD, -52, -52, -48}));

    delete_anim_frame(map.anim_data, 0, 0);
    EXPECT_EQ(used_words(map),
              (std::vector{96, 64, 32, 0xFF, 0, 0, 0, NEW_HEAD, -52, -56, -52, NEW_HEAD, -52, -48, -48}));
    map.current_anim = 0;
    cut_anim(map);
    EXPECT_EQ(used_words(map), (std::vector{96, 64, 0xFF, 0, 0, 0, NEW_HEAD, -32, -36, -32}));
}

TEST(Anims, LayersBrushesAndTheUndoSnapshotFollowTheirAnimations) {
    PROJECT map = sample_map(16, 8, {4, 1, 16, 16});
    for (int anim = 0; anim < 3; ++anim) add_anim(map, ANIM_NONE, 0, anim, {});
    // An animation's cell is -16 * (number + 1), so these name block 1 and animations 0, 1 and 2.
    map.map_layers[0] = map.map_layers[7] = map.undo_map = map.brushes[7].cells = {32, -16, -32, -48};
    const auto expect_all = [&](int current, const LAYER &cells) {
        EXPECT_EQ(map.current_anim, current);
        for (const LAYER &layer : {map.map_layers[0], map.map_layers[7], map.undo_map, map.brushes[7].cells})
            EXPECT_EQ(layer, cells);
    };
    map.current_anim = 1;
    cut_anim(map);
    expect_all(1, {32, -16, 0, -32});
    ASSERT_EQ(paste_anim(map), REFUSAL::NONE);
    // Pasting at 1 pushes the later animation from -32 back to -48, but the cell that the cut set
    // to 0 does not return.
    expect_all(2, {32, -16, 0, -48});
    map.current_anim = 0;
    ASSERT_EQ(new_anim(map), REFUSAL::NONE);
    expect_all(1, {32, -16, 0, -64});
    map.current_anim = 3;
    cut_anim(map);
    expect_all(2, {32, -16, 0, 0});
}

TEST(Anims, CellsNeverOverflow) {
    PROJECT map = sample_map(16, 8, {2, 1, 16, 16});
    // Taking 16 more from either cell would leave the 16-bit range: INT16_MIN + 15 is -32753, and
    // -32769 does not fit. The insertions must leave both alone.
    map_array(map) = {INT16_MIN, INT16_MIN + 15};
    for (int anim = 0; anim < MAX_ANIMS; ++anim) {
        map.current_anim = 0;
        ASSERT_EQ(new_anim(map), REFUSAL::NONE);
    }
    copy_anim(map);
    EXPECT_EQ(new_anim(map), REFUSAL::TOO_MANY_ANIMS);
    EXPECT_EQ(paste_anim(map), REFUSAL::TOO_MANY_ANIMS);
    EXPECT_EQ(map.current_anim, 1);
    EXPECT_EQ(map_array(map), (LAYER{INT16_MIN, INT16_MIN + 15}));

    // A loaded map can hold more animations than a cell can name.
    map.anim_data.count = MAX_ANIMS + 1;
    map.current_anim = MAX_ANIMS;
    EXPECT_EQ(check_selection(map), REFUSAL::ANIM_BEYOND_CELLS);
}

TEST(Anims, TypesCycleAndDelaysStopAtTheirLimits) {
    PROJECT map = sample_map();
    // A type without a name still moves on and reaches NONE with the second click. The delay runs
    // from 0 to 99, so 98 allows one increase and then 99 decreases.
    add_anim(map, 253, 98, 0, {});
    map.current_anim = 0;
    std::string names;
    for (int click = 0; click < 9; ++click) {
        cycle_anim_type(map);
        names.append(anim_type_name(anim_head(map.anim_data, 0).type)).append(" ");
    }
    EXPECT_EQ(names, "???? NONE LOOPF LOOPR ONCE ONCEH PPFWD PPREV NONE ");

    EXPECT_TRUE(increase_anim_delay(map));
    EXPECT_FALSE(increase_anim_delay(map));
    int steps = 0;
    while (decrease_anim_delay(map)) ++steps;
    EXPECT_EQ(steps, 99);
}

TEST(Anims, LongRandomEditsMatchAListOfLists) {
    const SCRATCH_DIRECTORY directory;
    for (const unsigned seed : {1, 2, 3}) {
        RANDOM_EDITOR editor(seed);
        for (int step = 1; step <= 2000; ++step) {
            editor.edit();
            if (step % 250 == 0) {
                // The reloaded map faces the same comparison as an edited one. The model forgets
                // its clipboard, so no paste is tried until the next copy or cut.
                ASSERT_EQ(save_map(editor.map, directory / "MAP"), ERROR_NONE);
                ASSERT_EQ(load_map(editor.map, directory / "MAP"), ERROR_NONE);
                editor.model.clipboard.clear();
            }
            ASSERT_NO_FATAL_FAILURE(expect_same(editor.map, editor.model)) << "seed " << seed << ", step " << step;
        }
        EXPECT_GT(editor.refusals, 0) << "the buffer was never full";
    }
}
