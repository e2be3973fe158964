// Writing a map file. Whatever happens meanwhile, a whole map stands under the name:
// the new one after success, with the old one as its backup, and otherwise the old one.
#pragma once

#include "project/project.h"

#include <filesystem>

std::filesystem::path backup_name(std::filesystem::path name);

// Also puts every animation into its start state. Without a map no file is touched.
ERROR_CODE save_map(PROJECT &project, const std::filesystem::path &name);
