// Times the real routines on the largest maps, each beside a floor that is measured in the same run,
// and prints the ratios. It needs a display of 1920x1080.

#include "mapedit/map_view.h"
#include "project/blocks.h"
#include "project/files.h"
#include "project/fill.h"
#include "project/graphics.h"
#include "project/map_reader.h"
#include "project/map_writer.h"
#include "support/sample_maps.h"
#include "support/scratch_directory.h"
#include "ui/screen_mode.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <unistd.h>

namespace {

// Each of these blocks gets its own graphic in each of the GFX_FIELDS, so a layered map carries
// 256 * 4 = 1024 graphics and no block shares one with another.
constexpr int DISTINCT_BLOCKS = 256;
constexpr int LARGEST_SIDE = 8000;

using WORK = std::function<void()>;

// ClobberMemory makes the compiler treat memory as read at that point, so the stores of `work`
// must be finished before the clock is read again. The clock is a steady one, which adjustments of
// the system time do not move.
double seconds_for(const WORK &work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes its own copy to sort, so the caller's list keeps its order. The list must not be empty. An
// odd count gives the true middle, as index 4 of 9 values; an even count would give the upper of
// the two middle ones.
double median_of(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The two take turns, so that whatever else the machine does weighs on both. `reset` is not timed.
void compare(
    benchmark::State &state, double at_most, const WORK &work, const WORK &floor, const WORK &reset = [] {}) {
    std::vector<double> work_times;
    std::vector<double> floor_times;
    while (state.KeepRunning()) {
        // Runs before the floor as well as before the work, so both start from the same state.
        reset();
        floor_times.push_back(seconds_for(floor));
        reset();
        work_times.push_back(seconds_for(work));
        // Only the work is reported as the benchmark's time. The floor reaches the output through
        // the counters below.
        state.SetIterationTime(work_times.back());
    }
    state.counters["floor_ms"] = median_of(floor_times) * 1000;
    state.counters["ratio"] = median_of(work_times) / median_of(floor_times);
    // Printed beside the ratio for the reader to compare; a ratio above it does not stop the run.
    state.counters["target"] = at_most;
}

// Blocks of four graphics each, with foregrounds that are half transparent.
PROJECT map_of_layered_blocks(int side) {
    PROJECT map = sample_map(32, DISTINCT_BLOCKS * GFX_FIELDS.size(), {side, side, 16, 16});
    map.block_structures.resize(DISTINCT_BLOCKS);
    for (int gfx = 0; BLOCK_STRUCTURE & block : map.block_structures)
        for (const auto field : GFX_FIELDS) {
            for_each_point({0, 0, 15, 15}, [&](POINT at) {
                // The first field is skipped and stays as the sample made it. In the other three,
                // about every second pixel becomes transparent, so what lies beneath shows
                // through.
                if (field != GFX_FIELDS[0] && std::rand() % 2 == 0) set_gfx_pixel(map, gfx, at, transparent_pixel(32));
            });
            // `gfx` runs on across the blocks: block 0 takes graphics 0 to 3, block 1 takes 4 to
            // 7, and the last ends at 1023. The field holds an offset, not the number itself.
            block.*field = gfx_to_offset(map, gfx++);
        }
    for (CELL &cell : map_array(map)) cell = block_cell(std::rand() % DISTINCT_BLOCKS);
    set_screen_size(map, 1920, 1080);
    return map;
}

PROJECT largest_map() {
    PROJECT map = map_of_layered_blocks(LARGEST_SIDE);
    // The layer is copied into a temporary first, so the fill does not read from a layer that it
    // is assigning to.
    std::ranges::fill(map.map_layers, LAYER(map_array(map)));
    return map;
}

// One corridor that winds through the whole map, dug depth first.
PROJECT maze(int side) {
    PROJECT map = sample_map(16, 8, {side, side, 16, 16});
    // Block 1 is wall and 0 is corridor. A cell that is not 0 therefore also means "not dug yet".
    std::ranges::fill(map_array(map), block_cell(1));
    cell_at(map, {0, 0}) = 0;
    // The path is an explicit stack, because recursion could go millions of squares deep on a map
    // of 4000 by 4000. It moves two cells at a time: from {0, 0} a step right digs {1, 0} and {2,
    // 0}. Squares stay on even coordinates, with a wall left between neighbouring corridors.
    for (std::vector<POINT> path{{0, 0}}; !path.empty();) {
        const POINT at = path.back();
        std::vector<POINT> ways;
        for (const POINT way : {POINT{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (contains(map_bounds(map), at + way + way) && cell_at(map, at + way + way) != 0) ways.push_back(way);
        // A dead end. Going back one square tries the ways that are still open there, and the
        // digging ends when even the start has none.
        if (ways.empty()) {
            path.pop_back();
            continue;
        }
        const POINT way = ways[std::rand() % ways.size()];
        cell_at(map, at + way) = cell_at(map, at + way + way) = 0;
        path.push_back(at + way + way);
    }
    return map;
}

// Each call fills the same region with another block.
void refill(PROJECT &map) {
    // Alternating 2 and 3 means that the region never already holds the block to be written.
    // Neither is the maze's wall, block 1, so the region keeps its shape from call to call.
    map.current_block = map.current_block == 2 ? 3 : 2;
    flood_fill(map, {0, 0}, FILL_MODE::TILED);
}

// Cells are 16 pixels wide and high, so cell {3, 2} lands at pixel {48, 32}.
void blit_cells(const BITMAP_PTR &ready_made, BITMAP *dest, RECT cells) {
    for_each_point(cells, [&](POINT at) { blit(ready_made.get(), dest, 0, 0, at.x * 16, at.y * 16, 16, 16); });
}

// The drawing routines timed afterwards take no map and work on the global `project`, so the map
// is moved there.
void open_on_screen(PROJECT map) {
    project = std::move(map);
    set_screen_mode();
}

void map_view(benchmark::State &state) {
    open_on_screen(map_of_layered_blocks(500));
    const HIDDEN_POINTER hidden;
    const BITMAP_PTR block = render_block_structure(1);
    compare(state, 1.5, draw_map_view, [&] { blit_cells(block, screen, view_cells()); });
}

// 500 cells of 16 pixels make 8000, the side of the floor's bitmap. That bitmap is made and freed
// within the floor's time.
void map_bitmap(benchmark::State &state) {
    open_on_screen(map_of_layered_blocks(500));
    const BITMAP_PTR block = render_block_structure(1);
    compare(state, 1.5, render_map_bitmap,
            [&] { blit_cells(block, make_bitmap(8000, 8000).get(), map_bounds(project)); });
}

void open_fill(benchmark::State &state) {
    PROJECT map = sample_map(16, 8, {LARGEST_SIDE, LARGEST_SIDE, 16, 16});
    LAYER copy = map_array(map);
    compare(
        state, 10, [&] { refill(map); }, [&] { copy = map_array(map); });
}

// The floor is the same routine on a quarter of the cells. Time that grows in step with the cells
// gives a ratio near 4, and time that grows with their square would give about 16.
void maze_fill(benchmark::State &state) {
    PROJECT large = maze(4000);
    PROJECT small = maze(2000);
    compare(
        state, 6, [&] { refill(large); }, [&] { refill(small); });
}

void cut_block(benchmark::State &state) {
    PROJECT map = largest_map();
    auto copies = map.map_layers;
    map.current_block = 1;
    compare(
        state, 3, [&] { cut_block_structure(map); }, [&] { copies = map.map_layers; });
}

// Turns an error code into an exception, so a failed load or save ends the run instead of counting
// as a very quick one.
void must_succeed(ERROR_CODE result) {
    if (result != ERROR_NONE) throw std::runtime_error(std::string(error_message(result)));
}

void load(benchmark::State &state) {
    const SCRATCH_DIRECTORY directory(".");
    PROJECT map = largest_map();
    must_succeed(save_map(map, directory / "MAP"));
    const std::size_t size = std::filesystem::file_size(directory / "MAP");
    std::unique_ptr<char[]> memory;
    const auto read_plainly = [&] {
        // The bytes are left uninitialised, since zeroing them first would add to the floor.
        memory = std::make_unique_for_overwrite<char[]>(size);
        const FILE_PTR file(std::fopen((directory / "MAP").c_str(), "rb"));
        must_succeed(std::fread(memory.get(), 1, size, file.get()) == size ? ERROR_NONE : ERROR_LOAD);
    };
    // Before each turn both the plain buffer and the map are released, so neither side is timed
    // while it replaces its earlier result.
    const auto free_both = [&] {
        memory.reset();
        free_map(map);
    };
    compare(
        state, 1.5, [&] { must_succeed(load_map(map, directory / "MAP")); }, read_plainly, free_both);
}

void save(benchmark::State &state) {
    const SCRATCH_DIRECTORY directory(".");
    PROJECT map = largest_map();
    // Saved once only to learn the size, so that the floor writes just as many bytes.
    must_succeed(save_map(map, directory / "MAP"));
    const std::string bytes(std::filesystem::file_size(directory / "MAP"), 'x');
    const auto write_plainly = [&] {
        const FILE_PTR file(std::fopen((directory / "MAP").c_str(), "wb"));
        put_bytes(file.get(), bytes_in(bytes));
        // fflush hands the C library's buffer to the system and fsync waits for the disk, so the
        // floor includes that wait.
        must_succeed(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 ? ERROR_NONE : ERROR_SAVE);
    };
    const auto remove_file = [&] { std::filesystem::remove(directory / "MAP"); };
    compare(
        state, 1.5, [&] { must_succeed(save_map(map, directory / "MAP")); }, write_plainly, remove_file);
}

} // namespace

int main(int argc, char **argv) {
    // The last number is the count of rounds. Each is odd, so that the median is a single measured
    // round.
    const std::tuple<const char *, void (*)(benchmark::State &), int> benchmarks[]{
        {"draw_map_view", map_view, 101},
        {"render_map_bitmap", map_bitmap, 9},
        {"fill_open_layer", open_fill, 15},
        {"fill_maze", maze_fill, 9},
        {"cut_block_structure", cut_block, 9},
        {"load_map", load, 7},
        {"save_map", save, 7},
    };
    for (const auto &[name, function, rounds] : benchmarks)
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(rounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    unsetenv("WAYLAND_DISPLAY"); // a window could not be as high as the display
    // Comes after the variable is removed, so the library starts without seeing it.
    start_library();
    benchmark::RunSpecifiedBenchmarks();
}
