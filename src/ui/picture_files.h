// Picture files, read and written by the library but without its mishaps:
// its loaders crash or hang on damaged files and accept cut ones, and its writer overlooks a full disk.
#pragma once

#include "project/tiles.h"

#include <allegro.h>

#include <filesystem>
#include <optional>

// A BMP, PCX, TGA or LBM picture at the map's depth. Whatever the file holds, this returns within seconds.
std::optional<PICTURE> load_picture(const std::filesystem::path &name);

// A TGA file with the current palette. Tells whether all of it was written.
bool save_picture(const std::filesystem::path &name, BITMAP *bitmap);
