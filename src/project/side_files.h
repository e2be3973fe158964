// The side files that a game reads in place of the map file: their names, and the contents of the
// four that hold plain data. The fifth, the graphics sheet, is a picture and is drawn by the editor.
#pragma once

#include "project/project.h"

#include <filesystem>

// The generic name up to the first dot of the file's own name, followed by `extension`.
std::filesystem::path side_file_name(std::filesystem::path generic, std::string_view extension);

// Each tells whether the whole file was written.
bool export_colour_map(const PROJECT &project, const std::filesystem::path &name);
bool export_anims_and_blocks(const PROJECT &project, const std::filesystem::path &name);
bool export_graphics(const PROJECT &project, const std::filesystem::path &name);
bool export_map_array(const PROJECT &project, const std::filesystem::path &name);
