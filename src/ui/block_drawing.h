// Graphics and block structures as pictures, and the grid of block-sized cells that they stand in.
// A block structure is its background graphic with up to three foreground graphics masked over it.
#pragma once

#include "ui/drawing.h"

#include <vector>

// Null when memory runs out.
BITMAP_PTR render_block_structure(int block);

void draw_block_gfx(int gfx, BITMAP *dest, POINT at);
void draw_block_structure(int block, POINT at);

// Composes each block structure once. A cache lives for one redraw, so it is never stale.
using BLOCK_CACHE = std::vector<BITMAP_PTR>;
void draw_block_structure(BLOCK_CACHE &cache, int block, BITMAP *dest, POINT at);

inline POINT pixel_to_grid(POINT pixel) { return {pixel.x / project.block_width, pixel.y / project.block_height}; }
inline POINT grid_to_pixel(POINT cell) { return {cell.x * project.block_width, cell.y * project.block_height}; }
inline RECT block_rect(POINT at) { return rect_at(at, project.block_width, project.block_height); }

// One character in the middle of the block at `at`.
void draw_centred_letter(const char *letter, POINT at);

// The band across the top of the block, animation and frame editors, with one block at its left.
constexpr POINT HEADER_BLOCK{1, 1};
inline int header_height() { return project.block_height + 2; }
inline int header_text_y() { return header_height() / 2 - CHARACTER_SIZE / 2; }
inline RECT header_box(int left, int right) { return {left, 1, right, project.block_height}; }
void draw_header_band();
