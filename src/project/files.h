// The one way in which Korvo writes a file: into a temporary file beside it, which takes the name
// only once it is known to be whole and on the disk. A failure leaves everything as it was.
#pragma once

#include "project/bytes.h"
#include "project/errors.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

struct FILE_CLOSER {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FILE_PTR = std::unique_ptr<std::FILE, FILE_CLOSER>;

// Gives ERROR_OPEN or ERROR_SAVE on failure. `write_contents` need not check its writes, because the
// stream remembers a failed one. The replaced file is kept under `backup`, if that is given.
// A write-protected file is never replaced, under either name.
ERROR_CODE write_file(const std::filesystem::path &name, const std::function<void(std::FILE *)> &write_contents,
                      const std::filesystem::path &backup = {});

void put_bytes(std::FILE *file, BYTES bytes);
