/*
 * Checks painting, grabbing, filling, resizing and scrolling on small maps whose cells can be
 * worked out by hand. For fills a plain recursive search finds the region, and its result is
 * compared with that of flood_fill on random maps. Cells are written as raw numbers: 32 times the
 * block number, or -16 for animation 0. The remaining tests give sizes just inside and just
 * outside the limits and look at which refusal or message comes back.
 */
#include "project/fill.h"
#include "project/layers.h"
#include "project/painting.h"
#include "project/scrolling.h"
#include "project/selection.h"
#include "support/sample_maps.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

// The height follows from the number of cells, which must be a multiple of the width.
PROJECT map_of(int width, const LAYER &cells) {
    PROJECT map = sample_map(16, 8, {width, static_cast<int>(cells.size()) / width, 16, 16});
    map_array(map) = cells;
    return map;
}

// Brushes are selected by slot number plus one, so slot 2 is brush 3.
void select_brush(PROJECT &map, const BRUSH &brush) {
    map.brushes[2] = brush;
    map.current_brush = 3;
}

// The slow and obvious way to find a region.
void visit_region(const PROJECT &map, POINT at, CELL target, std::vector<bool> &inside) {
    // The bounds are tested first because the other two tests read at that point. Marking a cell
    // before its neighbours are visited is what ends the recursion.
    if (!contains(map_bounds(map), at) || cell_at(map, at) != target || inside[cell_index(map, at)]) return;
    inside[cell_index(map, at)] = true;
    for (const POINT step : {POINT{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) visit_region(map, at + step, target, inside);
}

template <typename VALUE> LAYER filled_slowly(const PROJECT &map, POINT seed, VALUE value_at) {
    std::vector<bool> inside(layer_size(map));
    visit_region(map, seed, cell_at(map, seed), inside);
    LAYER cells = map_array(map);
    // value_at is called once for each cell of the region, in the order of for_each_point. With
    // random values flood_fill has to draw in the same order to give the same map.
    for_each_point(map_bounds(map), [&](POINT at) {
        if (inside[cell_index(map, at)]) cells[cell_index(map, at)] = value_at(at);
    });
    return cells;
}

} // namespace

TEST(Painting, ABrushWinsOverAnAnimationAndThatOverABlock) {
    PROJECT map = map_of(3, {32, 32, 32, 32, 32, 32});
    add_anim(map, ANIM_NONE, 0, 0, {});
    paint_cells(map, {0, 0});
    map.current_anim = 0;
    paint_cells(map, {0, 1});
    select_brush(map, {3, 3, {0, 64, 96, 128, 160, 192, 96, 96, 96}});
    paint_cells(map, {1, 0});
    // The brush lies one column in, so its third column and third row fall off the map. Its first
    // cell is 0 and leaves the 32 below it alone.
    EXPECT_EQ(map_array(map), (LAYER{0, 32, 64, -16, 128, 160})) << "clipped, and cell 0 of the brush is a hole";
}

TEST(Painting, RefusesABlockThatNoCellCanName) {
    PROJECT map = sample_map(8, 1025);
    // Block 1023 is cell 32736, while 1024 would be 32768, one more than a signed 16-bit cell can
    // hold.
    map.current_block = 1023;
    EXPECT_EQ(check_selection(map), REFUSAL::NONE);
    map.current_block = 1024;
    EXPECT_EQ(check_selection(map), REFUSAL::BLOCK_BEYOND_CELLS);
    paint_cells(map, {0, 0});
    flood_fill(map, {1, 1}, FILL_MODE::TILED);
    EXPECT_EQ(map_array(map), LAYER(layer_size(map)));
}

TEST(Painting, AGrabIsClippedToTheMap) {
    PROJECT map = map_of(3, {1, 2, 3, 4, 5, 6});
    map.current_brush = 8;
    EXPECT_TRUE(grab_brush(map, {1, 0, 9, 9}));
    // A rectangle wholly outside is refused and leaves the brush grabbed before it in place.
    EXPECT_FALSE(grab_brush(map, {3, 0, 9, 9}));
    EXPECT_EQ(map.brushes[7], (BRUSH{2, 2, {2, 3, 5, 6}}));
}

TEST(Painting, TheEyedropperIgnoresCellsThatNameNothing) {
    PROJECT map = sample_map();
    add_anim(map, ANIM_NONE, 0, 0, {});
    // 96 picks block 3 and -16 animation 0. The others are passed over: there is no second
    // animation and no block 8, and 33 is not a multiple of 32.
    for (const int cell : {96, -16, -32, 256, 33}) select_cell(map, static_cast<CELL>(cell));
    EXPECT_EQ(map.current_block, 3);
    EXPECT_EQ(map.current_anim, 0);
    select_cell(map, 0);
    EXPECT_EQ(map.current_anim, NO_ANIM);
}

TEST(Fill, ChangesExactlyTheRegionInEveryMode) {
    constexpr std::array<CELL, 6> VALUES{0, 0, 0, -1, -1, 32};
    // The brush holds values that also occur on the map, so a filled cell can look like one still
    // to be filled. Its 0 is written like any other cell, not left out as in painting.
    const BRUSH brush{3, 2, {0, -1, 32, 64, 96, 128}};
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        LAYER cells(13 * 9);
        // Every fourth round uses zeroes alone, one region over the whole map; the others mix in
        // -1 and, in one of them, 32.
        for (CELL &cell : cells) cell = VALUES[random() % (3 + round % 4)];
        // 13 and 9 have no common factor, so the first 117 rounds start once from each cell.
        const POINT seed{round % 13, round % 9};
        const auto expect_fill = [&](PROJECT map, FILL_MODE mode, auto value_at) {
            // Both fills start from the same seed of std::rand, or the random mode could not be
            // compared.
            std::srand(round);
            const LAYER expected = filled_slowly(map, seed, value_at);
            std::srand(round);
            flood_fill(map, seed, mode);
            EXPECT_EQ(map_array(map), expected) << "round " << round;
        };
        PROJECT map = map_of(13, cells);
        map.current_block = round % 2;
        expect_fill(map, FILL_MODE::RANDOM, [&](POINT) { return block_cell(round % 2); });
        select_brush(map, brush);
        // The brush is laid out from the seed. Adding 10 and 15, multiples of its height and
        // width, keeps the remainders from going negative: one cell left of the seed, (-1 + 15) %
        // 3 = 2 is the last column.
        expect_fill(map, FILL_MODE::TILED,
                    [&](POINT at) { return brush.cells[(at.y - seed.y + 10) % 2 * 3 + (at.x - seed.x + 15) % 3]; });
        expect_fill(map, FILL_MODE::RANDOM, [&](POINT) {
            // The column is drawn in a statement of its own, because the order of two calls within
            // one expression is not fixed.
            const int column = std::rand() % 3;
            return brush.cells[std::rand() % 2 * 3 + column];
        });
    }
}

TEST(Fill, HasNoLimitOnItsRunsAndIgnoresASeedOutside) {
    PROJECT map = sample_map(16, 8, {32767, 3, 16, 16});
    // Rows 0 and 2 are left with 16384 single cells each, joined only through row 1, so the fill
    // meets 32768 runs of one cell.
    for (int x = 1; x < map.map_width; x += 2) cell_at(map, {x, 0}) = cell_at(map, {x, 2}) = 32;
    map.current_block = 1;
    flood_fill(map, {0, 3}, FILL_MODE::TILED);
    EXPECT_EQ(cell_at(map, {0, 2}), 0);
    flood_fill(map, {32766, 1}, FILL_MODE::TILED);
    EXPECT_EQ(map_array(map), LAYER(layer_size(map), 32));
}

TEST(Resize, PlacesEveryLayerByTheAnchor) {
    // Where old cell (10, 10) lands: an odd difference is halved towards zero.
    const std::tuple<int, int, std::array<int, 3>, std::array<int, 3>> cases[]{
        {26, 15, {10, 12, 15}, {10, 8, 5}},
        {16, 23, {10, 8, 5}, {10, 11, 13}},
    };
    for (const auto &[width, height, columns, rows] : cases) {
        for (int anchor = 0; anchor < ANCHOR_COUNT; ++anchor) {
            PROJECT map = sample_map(16, 8, {21, 20, 16, 16});
            // The numbers 1 to 420 make each cell unique and keep 0 for the cells that are new.
            std::iota(map_array(map).begin(), map_array(map).end(), 1);
            map.map_layers[4] = map.map_layers[7] = map.undo_map = map_array(map);
            const PROJECT old = map;
            ASSERT_EQ(resize_map(map, width, height, static_cast<ANCHOR>(anchor)), REFUSAL::NONE);
            // The anchors go row by row, three to a row. In the first case anchor 4 is the centre:
            // 26 - 21 = 5 moves column 10 to 12, and 15 - 20 = -5 moves row 10 to 8.
            for_each_point(map_bounds(map), [&, x = columns[anchor % 3], y = rows[anchor / 3]](POINT at) {
                const POINT from{at.x - x + 10, at.y - y + 10};
                ASSERT_EQ(cell_at(map, at), contains(map_bounds(old), from) ? cell_at(old, from) : 0) << anchor;
            });
            for (const int layer : {4, 7}) EXPECT_EQ(map.map_layers[layer], map_array(map));
            EXPECT_TRUE(map.map_layers[1].empty() && map.undo_map.empty());
        }
    }
}

TEST(Resize, RefusesSizesThatAMapCannotHave) {
    PROJECT map = sample_map();
    EXPECT_EQ(resize_map(map, 15, 7, CENTRE), REFUSAL::MAP_TOO_NARROW);
    EXPECT_EQ(resize_map(map, 16, 7, CENTRE), REFUSAL::MAP_TOO_LOW);
    // Cut down to 16 bits this width would be 16 and pass, so it has to be tested as an int.
    EXPECT_EQ(resize_map(map, 65536 + 16, 8, CENTRE), REFUSAL::RESIZE_TOO_LARGE);
    EXPECT_EQ(resize_map(map, 16, 32768, CENTRE), REFUSAL::RESIZE_TOO_LARGE);
    EXPECT_EQ(map.map_width, 50);
    EXPECT_EQ(resize_map(map, 32767, 8, CENTRE), REFUSAL::NONE);
}

TEST(NewMap, NamesEveryFaultOfItsSizes) {
    using FAULTS = std::vector<std::string_view>;
    // The four sizes are map width, map height, block width and block height. Sizes that are too
    // small are named before those too big, and the two faulty calls together bring up all eight
    // messages.
    EXPECT_EQ(new_map_faults({16, 8000, 8, 128}), FAULTS{});
    EXPECT_EQ(new_map_faults({8000, 8, 128, 8}), FAULTS{});
    EXPECT_EQ(new_map_faults({65536 + 100, 7, 7, 129}),
              (FAULTS{"Map height too small (min 8)", "Block width too small (min 8)", "Map width too big (max 8000)",
                      "Block height too big (max 128)"}));
    EXPECT_EQ(new_map_faults({15, 8001, 129, 7}),
              (FAULTS{"Map width too small (min 16)", "Block height too small (min 8)", "Map height too big (max 8000)",
                      "Block width too big (max 128)"}));
}

TEST(Scrolling, StaysWithinTheMap) {
    PROJECT map = sample_map(16, 8, {50, 8, 16, 16}); // 20 by 11 cells are in view
    // The map is 8 rows high and 11 are in view, so it cannot move down.
    EXPECT_FALSE(step_view(map, {-1, 0}));
    EXPECT_FALSE(step_view(map, {0, 1}));
    page_view(map, {0, 1});
    page_view(map, {1, 0});
    EXPECT_EQ(view_origin(map), POINT({20, 0}));
    // From 20 a page would lead to 40, but the last origin is 50 - 20 = 30. The step back gives 29
    // and the page after it 9.
    page_view(map, {1, 0});
    EXPECT_FALSE(step_view(map, {1, 0}));
    EXPECT_TRUE(step_view(map, {-1, 0}));
    page_view(map, {-1, 0});
    EXPECT_EQ(view_origin(map), POINT({9, 0}));
    page_view(map, {-1, 0});
    EXPECT_EQ(view_origin(map), POINT({0, 0}));
}
