// Making and deleting layers, and giving all of them a new size.
// Each of these drops the undo snapshot, which belongs to one layer at one size.
#pragma once

#include "project/project.h"

// Where the old cells go in a resized map, in reading order.
enum ANCHOR { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, ANCHOR_COUNT };
constexpr int ANCHORS_PER_ROW = 3;

// Makes `layer` the current one, and creates it first if it is missing.
REFUSAL enter_layer(PROJECT &project, int layer);

// Deletes the current layer, which is not layer 0, and goes down to the next one that exists.
void delete_layer(PROJECT &project);

REFUSAL resize_map(PROJECT &project, int width, int height, ANCHOR anchor);
