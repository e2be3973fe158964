// Reading a map file. Nothing in it is trusted: whatever loads is safe to show, edit and save.
// Damage to the map itself is refused, while editor values that are out of range are repaired.
#pragma once

#include "project/project.h"

#include <filesystem>

// Replaces the project. A failure leaves no map, and so does a file without a BODY chunk, which is no error.
ERROR_CODE load_map(PROJECT &project, const std::filesystem::path &name);
