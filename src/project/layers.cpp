/*
 * Creates, deletes and resizes layers, where an empty vector stands for a layer that does not
 * exist. A resize builds all the new layers before it touches the project, so running out of
 * memory changes nothing.
 */
#include "project/layers.h"

#include "project/cells.h"
#include "project/painting.h"

#include <new>

namespace {

// `offset` is where the old top-left cell lands; it is negative where cells are cut off.
LAYER resized_layer(const PROJECT &project, const LAYER &layer, int width, int height, POINT offset) {
    LAYER resized(static_cast<std::size_t>(width) * height);
    // New cells outside the overlap stay zero. If an old width of 10 shrinks to 4 with an offset
    // of -3, columns 0 to 3 are kept, and column 0 is read from old column 3.
    const RECT kept = overlap_of(map_bounds(project) + offset, rect_at({}, width, height));
    for (int y = kept.top; y <= kept.bottom; ++y)
        std::copy_n(&layer[cell_index(project, {kept.left - offset.x, y - offset.y})], width_of(kept),
                    &resized[y * width + kept.left]);
    return resized;
}

} // namespace

REFUSAL enter_layer(PROJECT &project, int layer) {
    drop_undo_snapshot(project);
    try {
        project.map_layers[layer].resize(layer_size(project));
    } catch (const std::bad_alloc &) {
        return REFUSAL::NO_MEMORY;
    }
    project.current_layer = layer;
    return REFUSAL::NONE;
}

void delete_layer(PROJECT &project) {
    drop_undo_snapshot(project);
    // Emptying the layer marks it as missing. The loop relies on a lower layer that exists to stop
    // it.
    map_array(project) = LAYER{};
    while (map_array(project).empty()) --project.current_layer;
}

// The anchor's column and row each run from 0 to 2. For 10 new columns, CENTRE puts 10 * 1 / 2 = 5
// in front and RIGHT puts all 10.
REFUSAL resize_map(PROJECT &project, int width, int height, ANCHOR anchor) {
    if (width < MIN_MAP_WIDTH) return REFUSAL::MAP_TOO_NARROW;
    if (height < MIN_MAP_HEIGHT) return REFUSAL::MAP_TOO_LOW;
    if (width > MAX_MAP_SIDE || height > MAX_MAP_SIDE) return REFUSAL::RESIZE_TOO_LARGE;

    // None, half or all of the growth goes in front of the old cells.
    const POINT offset{(width - project.map_width) * (anchor % ANCHORS_PER_ROW) / 2,
                       (height - project.map_height) * (anchor / ANCHORS_PER_ROW) / 2};
    std::array<LAYER, MAX_LAYERS> resized;
    try {
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            if (!project.map_layers[layer].empty())
                resized[layer] = resized_layer(project, project.map_layers[layer], width, height, offset);
    } catch (const std::bad_alloc &) {
        return REFUSAL::RESIZE_TOO_LARGE;
    }
    project.map_layers = std::move(resized);
    project.map_width = width;
    project.map_height = height;
    // The old scroll position might lie outside a smaller map.
    project.map_scroll_x = project.map_scroll_y = 0;
    drop_undo_snapshot(project);
    return REFUSAL::NONE;
}
