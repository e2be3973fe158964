// The graphics store: reading and writing graphics by number, adding and deleting them.
// Graphic 0 is the blank one, and stands in for any offset that names no graphic.
#pragma once

#include "project/project.h"

#include <span>

// The pixels of one graphic, row by row.
using PIXELS = std::vector<PIXEL>;

std::int32_t gfx_to_offset(const PROJECT &project, int gfx);
int offset_to_gfx(const PROJECT &project, std::int32_t offset);

PIXELS gfx_pixels(const PROJECT &project, int gfx);
void set_gfx_pixels(PROJECT &project, int gfx, const PIXELS &pixels);

PIXEL gfx_pixel(const PROJECT &project, int gfx, POINT at);
void set_gfx_pixel(PROJECT &project, int gfx, POINT at, PIXEL pixel);

// Whether the store could hold `count` graphics in all.
REFUSAL check_gfx_count(const PROJECT &project, int count);

// Appends a copy of `model`.
REFUSAL new_gfx(PROJECT &project, int model);

bool gfx_in_use(const PROJECT &project, int gfx);

// The block structures and the block clipboard keep their other pictures.
void delete_gfx(PROJECT &project, int gfx);
