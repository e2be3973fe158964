// The program's two globals: the open project, and what the screens share beyond it.
// Nothing in `editor` is saved, and none of it ends with a map.
#pragma once

#include "project/project.h"

#include <atomic>
#include <string>

constexpr POINT NO_CELL{-1, -1};

struct EDITOR {
    std::string map_file_name;
    std::string import_path;
    ERROR_CODE error_code = ERROR_NONE;

    bool grid_flag = false;
    bool reveal_anims = false;
    std::atomic<bool> redraw_request = false; // set from the library's input thread
    int pointer_hidings = 0;

    POINT cursor_cell = NO_CELL; // the view cell that carries the X
    POINT status_cell;           // the map cell that the readout last showed

    struct {
        bool colour_map = false;
        bool anims_and_blocks = false;
        bool graphics = false;
        bool map_array = false;
        bool sheet = false;
    } export_ticks;
};

inline PROJECT project;
inline EDITOR editor;

inline void toggle_grid() { editor.grid_flag = !editor.grid_flag; }
inline bool take_redraw_request() { return editor.redraw_request.exchange(false); }
