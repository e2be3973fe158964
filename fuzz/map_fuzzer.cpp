// Loads its input as a map. Whatever loads is played, read as the view reads it, filled and
// renumbered, and must then come back the same from a save and a load.

#include "project/anim_playback.h"
#include "project/anims.h"
#include "project/blocks.h"
#include "project/cells.h"
#include "project/fill.h"
#include "project/graphics.h"
#include "project/map_reader.h"
#include "project/map_writer.h"
#include "project/painting.h"
#include "project/scrolling.h"
#include "support/scratch_directory.h"

namespace {

// Aborting makes the fuzzer keep the input as a crash. Unlike assert, the check also stays in
// builds that define NDEBUG.
void insist(bool holds) {
    if (!holds) std::abort();
}

// `at` throws for a block number out of range, and nothing here catches it. Of each graphic only
// the last pixel is read, {15, 15} for blocks of 16 by 16, since a graphic that runs past the
// stored data does so there first.
void read_block(const PROJECT &map, int block) {
    for (const auto field : GFX_FIELDS) {
        const int gfx = offset_to_gfx(map, map.block_structures.at(block).*field);
        const PIXEL last = gfx_pixel(map, gfx, {map.block_width - 1, map.block_height - 1});
        pixel_to_colour(last, map.colour_depth, map.colour_map);
    }
}

void read_view(const PROJECT &map) {
    const RECT view = rect_at(view_origin(map), visible_columns(map), visible_rows(map));
    // The view can be larger than the map, so it is clipped before any cell is read.
    for_each_point(overlap_of(view, map_bounds(map)),
                   [&](POINT at) { read_block(map, cell_picture(map, cell_at(map, at))); });
    read_block(map, map.current_block);
}

void play(PROJECT &map) {
    reset_anims(map.anim_data);
    for (int tick = 0; tick < 8; ++tick) {
        tick_anims(map.anim_data);
        for (int anim = 0; anim < anim_count(map); ++anim)
            read_block(map, frame_picture(map, playing_block(map.anim_data, anim)));
    }
}

void paint(PROJECT &map) {
    // Must come before the fills, as this is the state that undo_swap goes back to at the end.
    take_undo_snapshot(map);
    flood_fill(map, view_origin(map), FILL_MODE::TILED);
    map.current_brush = 1;
    // The bottom right cell has no neighbours to its right or below.
    paint_cells(map, {map.map_width - 1, map.map_height - 1});
    flood_fill(map, {map.map_width / 2, map.map_height / 2}, FILL_MODE::TILED);
    flood_fill(map, {0, 0}, FILL_MODE::RANDOM);
    undo_swap(map);
}

void renumber(PROJECT &map) {
    // A refusal is a valid outcome here; the calls that follow have to cope with either.
    std::ignore = paste_block_structure(map);
    // Halving moves the cut towards the middle, so block 10 becomes 5 and there are later blocks
    // to renumber.
    map.current_block /= 2;
    cut_block_structure(map);
    if (block_gfx_count(map) > 1) delete_gfx(map, 1);

    map.current_anim = anim_count(map) / 2;
    cut_anim(map);
    std::ignore = new_anim(map);
    std::ignore = paste_anim(map);
    // What follows works on animation 0, which must exist.
    if (anim_count(map) == 0) return;
    cycle_anim_type(map);
    // The frame count is the position just behind the last frame, the furthest place to insert.
    std::ignore = insert_anim_frame(map.anim_data, 0, frame_count(map.anim_data, 0), 0);
    if (frame_count(map.anim_data, 0) > 0) delete_anim_frame(map.anim_data, 0, 0);
}

// The tuple holds references and copies nothing, so it must not outlive the map. Animation data is
// left to the caller, which compares only its used part.
auto contents_of(const PROJECT &map) {
    return std::tie(map.map_width, map.map_height, map.block_width, map.block_height, map.colour_depth, map.map_layers,
                    map.block_structures, map.block_gfx, map.colour_map, map.brushes, map.author_texts);
}

void save_and_load_again(PROJECT &map, const std::filesystem::path &name) {
    PROJECT again;
    // A fresh project receives the load, so nothing of the old one can hide a loss. The load runs
    // only if the save succeeded.
    insist(save_map(map, name) == ERROR_NONE && load_map(again, name) == ERROR_NONE);
    insist(contents_of(again) == contents_of(map));
    insist(std::ranges::equal(used_anim_data(again.anim_data), used_anim_data(map.anim_data)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Being static, the directory is made once and serves each input of the process, which
    // replaces the files of the last.
    static const SCRATCH_DIRECTORY directory("/dev/shm"); // every save waits for its disk
    make_file(directory / "IN.FMP", {data, data + size});
    PROJECT map;
    if (load_map(map, directory / "IN.FMP") != ERROR_NONE || !has_map(map)) return 0;
    read_view(map);
    play(map);
    paint(map);
    renumber(map);
    // Reading and playing again after the edits shows whether renumbering left a cell, frame or
    // block pointing at something that is gone.
    read_view(map);
    play(map);
    save_and_load_again(map, directory / "OUT.FMP");
    return 0;
}
