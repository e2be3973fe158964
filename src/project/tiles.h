// Cutting a decoded picture into tiles and taking them into the graphics store.
// An import happens whole or not at all.
#pragma once

#include "project/project.h"

struct PICTURE {
    int width = 0;
    int height = 0;
    std::vector<PIXEL> pixels; // row by row, in the map's own format
    COLOUR_MAP colour_map{};
};

enum class IMPORT_MODE { NEW_STRUCTURES, APPEND, REPLACE };

struct IMPORT_RESULT {
    REFUSAL refusal = REFUSAL::NONE;
    int imported = 0;
    int skipped = 0;
};

// Tiles that are all colour 0 are skipped. An 8-bit map also takes the picture's colour map.
IMPORT_RESULT import_tiles(PROJECT &project, const PICTURE &picture, IMPORT_MODE mode);
