// The open map, with the editor values that are saved in its file or end with it;
// how it is reset, and how a new one is made.
#pragma once

#include "project/anim_data.h"
#include "project/errors.h"
#include "project/geometry.h"
#include "project/pixels.h"
#include "project/records.h"

#include <optional>
#include <string>

constexpr int MIN_SCREEN_WIDTH = 320;
constexpr int MIN_SCREEN_HEIGHT = 200;
constexpr POINT USUAL_SCREEN{640, 480};
constexpr int SMALL_PANEL = 16;
constexpr int LARGE_PANEL = 32;
constexpr int NO_ANIM = -1;
constexpr int NO_BRUSH = 0;

enum AUTHOR_TEXT { AUTHOR_NAME, AUTHOR_INFO1, AUTHOR_INFO2, AUTHOR_INFO3, AUTHOR_TEXT_COUNT };

struct PROJECT {
    int map_width = 0;
    int map_height = 0;
    int block_width = 0;
    int block_height = 0;
    int colour_depth = INDEXED_DEPTH;
    std::array<LAYER, MAX_LAYERS> map_layers;
    std::vector<BLOCK_STRUCTURE> block_structures;
    std::vector<std::uint8_t> block_gfx;
    ANIM_DATA anim_data = empty_anim_data();
    COLOUR_MAP colour_map = new_colour_map();
    std::array<BRUSH, MAX_BRUSHES> brushes;
    std::array<std::string, AUTHOR_TEXT_COUNT> author_texts;

    int screen_width = MIN_SCREEN_WIDTH;
    int screen_height = MIN_SCREEN_HEIGHT;
    int panel_height = SMALL_PANEL;
    PIXEL ui_light_colour = white_pixel(INDEXED_DEPTH);
    PIXEL ui_dark_colour = 0;
    int map_scroll_x = 0;
    int map_scroll_y = 0;
    int block_picker_scroll = 0;
    int gfx_picker_scroll = 0;
    int anim_picker_scroll = 0;
    int anim_preview_delay = 0;

    // A brush (1 to 8) wins over an animation, and an animation over a block.
    int current_block = 0;
    int current_anim = NO_ANIM;
    int current_brush = NO_BRUSH;
    int current_layer = 0;

    LAYER undo_map;
    BLOCK_STRUCTURE block_clipboard;
    std::optional<ANIM_CLIPBOARD> anim_clipboard;
};

struct MAP_SIZES {
    int map_width = 0;
    int map_height = 0;
    int block_width = 0;
    int block_height = 0;
};

// The layer being edited.
inline LAYER &map_array(PROJECT &project) { return project.map_layers[project.current_layer]; }
inline const LAYER &map_array(const PROJECT &project) { return project.map_layers[project.current_layer]; }

inline bool has_map(const PROJECT &project) { return !map_array(project).empty(); }

inline std::size_t layer_size(const PROJECT &project) {
    return static_cast<std::size_t>(project.map_width) * project.map_height;
}

inline int pixels_per_gfx(const PROJECT &project) { return project.block_width * project.block_height; }
inline int gfx_size(const PROJECT &project) { return pixels_per_gfx(project) * bytes_per_pixel(project.colour_depth); }

inline int block_structure_count(const PROJECT &project) { return static_cast<int>(project.block_structures.size()); }
inline int block_gfx_count(const PROJECT &project) {
    return static_cast<int>(project.block_gfx.size()) / gfx_size(project);
}
inline int anim_count(const PROJECT &project) { return project.anim_data.count; }

// Also sets the panel height that goes with the width.
void set_screen_size(PROJECT &project, int width, int height);
int panel_height_for(int screen_width);

// The screen that a map opens in. An unusable size becomes the usual one, and a map that would not fill
// that gets a smaller one. It goes by the sizes that the project has so far.
void fit_screen(PROJECT &project, POINT size, int panel_height);

// Leaves no map. The screen mode, the scroll positions and the block clipboard stay.
void free_map(PROJECT &project);

// Every reason why a new map cannot have these sizes.
std::vector<std::string_view> new_map_faults(MAP_SIZES sizes);

// Replaces the project with an empty map at the current colour depth.
ERROR_CODE create_map(PROJECT &project, MAP_SIZES sizes);
