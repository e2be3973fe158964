// Makes each allocation of an operation fail in turn, and looks at what is left of the map.

#include "project/anims.h"
#include "project/blocks.h"
#include "project/fill.h"
#include "project/graphics.h"
#include "project/layers.h"
#include "project/map_writer.h"
#include "project/painting.h"
#include "project/tiles.h"
#include "support/sample_maps.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

namespace {

constexpr int NEVER = -1;
// How many allocations still succeed before one fails. It lies at NEVER except during
// run_out_of_memory, because the operators below serve the whole program.
int allocations_until_failure = NEVER;

// Ties references, so comparing copies nothing, and both maps must outlive the result. The undo
// map is not compared.
auto contents_of(const PROJECT &map) {
    return std::tie(map.map_width, map.map_layers, map.block_structures, map.block_gfx, map.anim_data.bytes,
                    map.colour_map, map.brushes, map.current_layer, map.current_block, map.current_anim);
}

PROJECT striped_map() {
    PROJECT map = sample_map(8, 4, {100, 20, 8, 8});
    add_anim(map, ANIM_LOOPF, 1, 2, {1, 2, 3});
    // Row 0 stays plain and joins the even columns below it into one comb-shaped region, which
    // gives the fill many separate runs to keep track of.
    for_each_point({0, 1, 99, 19}, [&](POINT at) { cell_at(map, at) = at.x % 2 == 0 ? block_cell(0) : anim_cell(0); });
    map.map_layers[3] = map_array(map);
    map.brushes[0] = {1, 1, {block_cell(3)}};
    map.current_brush = map.current_block = 1;
    map.current_anim = 0;
    return map;
}

// False once the operation gets by with fewer allocations than that.
bool run_out_of_memory(int allocation, const std::function<void()> &operation) {
    allocations_until_failure = allocation;
    try {
        operation();
    } catch (const std::bad_alloc &) {
    }
    // The count tells whether an allocation failed, since an operation may handle the exception
    // itself. With three allocations, 0, 1 and 2 give true; 3 leaves the count at 0 and gives
    // false.
    return std::exchange(allocations_until_failure, NEVER) == NEVER;
}

} // namespace

// The operators stay out of line, or the compiler takes `free` for a mismatch with `new`.
[[gnu::noinline]] void *operator new(std::size_t size) {
    // The failing call takes the count from 0 to -1, which is NEVER, so the allocations after it
    // succeed again.
    const bool fails = allocations_until_failure != NEVER && allocations_until_failure-- == 0;
    void *memory = fails ? nullptr : std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

// Memory comes from malloc and has to go back through free. The array forms end up in these
// operators by default.
[[gnu::noinline]] void operator delete(void *memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }

TEST(OutOfMemory, NoOperationIsLeftHalfDone) {
    const PICTURE picture{64, 8, PIXELS(64 * 8, 1), {}};
    const std::pair<const char *, std::function<void(PROJECT &)>> operations[]{
        {"fill",
         [](PROJECT &map) {
             flood_fill(map, {0, 0}, FILL_MODE::RANDOM);
         }},
        {"grab",
         [](PROJECT &map) {
             grab_brush(map, {0, 0, 9, 9});
         }},
        {"resize", [](PROJECT &map) { std::ignore = resize_map(map, 200, 200, CENTRE); }},
        {"new layer", [](PROJECT &map) { std::ignore = enter_layer(map, 1); }},
        {"new block", [](PROJECT &map) { std::ignore = new_block_structure(map); }},
        {"new graphic", [](PROJECT &map) { std::ignore = new_gfx(map, 1); }},
        {"import", [&](PROJECT &map) { import_tiles(map, picture, IMPORT_MODE::NEW_STRUCTURES); }},
        {"new animation", [](PROJECT &map) { std::ignore = new_anim(map); }},
        {"cut animation", cut_anim},
    };
    const PROJECT before = striped_map();
    for (const auto &operation : operations) {
        int allocation = 0;
        // One copy serves all rounds, as a failed operation must leave it unchanged. The first
        // difference ends the test, since later rounds would start from a damaged map.
        for (PROJECT map = before; run_out_of_memory(allocation, [&] { operation.second(map); }); ++allocation)
            ASSERT_TRUE(contents_of(map) == contents_of(before)) << operation.first << ", allocation " << allocation;
        EXPECT_GT(allocation, 0) << operation.first;
    }
}

TEST(OutOfMemory, ASaveLeavesAWholeMapAndNoTemporaryFile) {
    const SCRATCH_DIRECTORY directory;
    const auto name = directory / "MAP.FMP";
    PROJECT map = striped_map();
    ASSERT_EQ(save_map(map, name), ERROR_NONE);
    // The second save creates the backup, with the same contents. From then on two whole files are
    // expected, whichever step of a save fails.
    ASSERT_EQ(save_map(map, name), ERROR_NONE);
    const std::string whole = file_contents(name);
    for (int allocation = 0; run_out_of_memory(allocation, [&] { std::ignore = save_map(map, name); }); ++allocation) {
        ASSERT_EQ(file_contents(name), whole);
        ASSERT_EQ(directory.names().size(), 2);
    }
}
