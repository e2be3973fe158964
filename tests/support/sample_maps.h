// Small maps for the tests to start from, and short ways to add to them and to read them back.
#pragma once

#include "project/cells.h"

#include <ostream>

// How GoogleTest shows these.
inline void PrintTo(POINT point, std::ostream *out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(REFUSAL refusal, std::ostream *out) { *out << '"' << refusal_message(refusal) << '"'; }

// Colour 0 is black. Up to 215 they all differ, are neither white nor transparent, and have
// components that survive every depth.
COLOUR sample_colour(int number);

// The same as a pixel of a sample map. At 8 bits that is the number itself.
PIXEL sample_pixel(const PROJECT &map, int number);

// An empty map for a 320x200 screen. Block n shows graphic n, which is all in sample colour n, counted round.
PROJECT sample_map(int depth = 16, int block_count = 8, MAP_SIZES sizes = {50, 40, 16, 16});

// Appends an animation. The reference block and the frames are block numbers.
void add_anim(PROJECT &map, std::uint8_t type, int delay, int reference, const std::vector<int> &frames);
std::vector<int> frames_of(const PROJECT &map, int anim);

constexpr CELL block_cell(int block) { return static_cast<CELL>(block_to_cell(block)); }
constexpr CELL anim_cell(int anim) { return static_cast<CELL>(anim_to_cell(anim)); }

// The cells of an area of the current layer, in reading order.
std::vector<CELL> cells_in(const PROJECT &map, RECT area);
