/*
 * Replaces a connected region of equal cells in two passes. The first finds the region as
 * horizontal runs and overwrites each run with the complement of the target; the second writes the
 * final cells over the same runs. Because nothing final is written during the search, a brush that
 * itself contains the target value cannot disturb it. The list of runs is the only record of which
 * cells were touched, so the second pass and the retreat after running out of memory both depend
 * on it.
 */
#include "project/fill.h"

#include "project/cells.h"
#include "project/selection.h"

#include <cstdlib>
#include <deque>
#include <new>

namespace {

// A horizontal run of cells.
struct FILL_SPAN {
    std::int16_t x;
    std::int16_t length;
    std::int16_t y;
};

// The runs found so far. They are also the queue of the search, and the way back if it must give up.
struct REGION {
    CELL target;
    std::deque<FILL_SPAN> spans;
};

std::span<CELL> cells_of(PROJECT &project, FILL_SPAN span) {
    return {&cell_at(project, {span.x, span.y}), static_cast<std::size_t>(span.length)};
}

// Any value other than the target keeps a run from being found again.
void mark_fill_span(PROJECT &project, FILL_SPAN span, CELL target) {
    std::ranges::fill(cells_of(project, span), static_cast<CELL>(~target));
}

// Queues and marks the run through `at`, and gives the column just past it.
int add_fill_span(PROJECT &project, REGION &region, POINT at) {
    // The cell at `at` must hold the target value. Both callers see to that, with the seed or with
    // a cell just found by `std::find`.
    const CELL *row = &cell_at(project, {0, at.y});
    const CELL *first = row + at.x;
    while (first != row && first[-1] == region.target) --first;
    const CELL *end =
        std::find_if(row + at.x, row + project.map_width, [&](CELL cell) { return cell != region.target; });
    // The run is listed before it is marked. If the list cannot grow, the cells are still
    // untouched, so every changed cell belongs to a listed run and can be restored.
    region.spans.push_back({static_cast<std::int16_t>(first - row), static_cast<std::int16_t>(end - first),
                            static_cast<std::int16_t>(at.y)});
    mark_fill_span(project, region.spans.back(), region.target);
    return static_cast<int>(end - row);
}

void add_spans_beside(PROJECT &project, REGION &region, FILL_SPAN span, int y) {
    if (y < 0 || y >= project.map_height) return;
    const CELL *row = &cell_at(project, {0, y});
    const int end = span.x + span.length;
    for (int x = span.x; x < end;) {
        // A run may stick out on both sides of `span`. With columns 2 to 4 to search, a run over 0
        // to 3 resumes the search at column 4, and a run over 3 to 8 gives 9 and ends it.
        x = static_cast<int>(std::find(row + x, row + end, region.target) - row);
        if (x < end) x = add_fill_span(project, region, {x, y});
    }
}

void mark_region(PROJECT &project, REGION &region, POINT seed) {
    add_fill_span(project, region, seed);
    // The size is read anew on each turn, because the calls below append runs. An index is used
    // because appending to a deque invalidates its iterators.
    for (std::size_t next = 0; next < region.spans.size(); ++next) {
        const FILL_SPAN span = region.spans[next];
        add_spans_beside(project, region, span, span.y - 1);
        add_spans_beside(project, region, span, span.y + 1);
    }
}

void fill_plain(PROJECT &project, const REGION &region, CELL cell) {
    for (const FILL_SPAN span : region.spans) std::ranges::fill(cells_of(project, span), cell);
}

void fill_tiled(PROJECT &project, const REGION &region, const BRUSH &brush, POINT seed) {
    // The remainder of a negative number is negative in C++, hence the second step. Three columns
    // left of the seed with a brush 4 wide, -3 gives -3, then 1.
    const auto wrapped = [](int value, int size) { return (value % size + size) % size; };
    for (const FILL_SPAN span : region.spans) {
        POINT source{wrapped(span.x - seed.x, brush.width), wrapped(span.y - seed.y, brush.height)};
        for (CELL &cell : cells_of(project, span)) {
            cell = brush_cell(brush, source);
            if (++source.x == brush.width) source.x = 0;
        }
    }
}

// Cells draw their lots in reading order from the unseeded `rand`, so a fill can be repeated exactly.
void fill_random(PROJECT &project, REGION &region, const BRUSH &brush) {
    // The search lists runs in the order it met them, so they are sorted by row and then by column
    // first. The braces below evaluate from left to right, which draws the column's lot before the
    // row's.
    std::ranges::sort(region.spans, {}, [](FILL_SPAN span) { return std::pair(span.y, span.x); });
    for (const FILL_SPAN span : region.spans)
        for (CELL &cell : cells_of(project, span))
            cell = brush_cell(brush, {std::rand() % brush.width, std::rand() % brush.height});
}

void fill_marked_cells(PROJECT &project, REGION &region, POINT seed, FILL_MODE mode) {
    const BRUSH *brush = selected_brush(project);
    if (!brush) fill_plain(project, region, selected_cell(project));
    else if (mode == FILL_MODE::TILED) fill_tiled(project, region, *brush, seed);
    else fill_random(project, region, *brush);
}

} // namespace

void flood_fill(PROJECT &project, POINT seed, FILL_MODE mode) {
    if (!contains(map_bounds(project), seed) || check_selection(project) != REFUSAL::NONE) return;
    // A brush number that yields no brush is dropped in favour of block 0, before the selected
    // cell is asked for.
    if (project.current_brush != NO_BRUSH && !selected_brush(project)) {
        project.current_brush = NO_BRUSH;
        select_block(project, 0);
    }
    // The target is copied here, since marking overwrites the seed's own cell.
    REGION region{cell_at(project, seed), {}};
    try {
        mark_region(project, region, seed);
    } catch (const std::bad_alloc &) {
        // Writing the target over the listed runs undoes all the marks, and needs no new memory.
        fill_plain(project, region, region.target);
        return;
    }
    fill_marked_cells(project, region, seed, mode);
}
