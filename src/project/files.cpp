#include "project/files.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh name beside a file. Whatever still has that name at the end is removed.
// It is put together as a string, because libstdc++'s `path::replace_filename` crashes if memory runs out.
struct TEMPORARY {
    explicit TEMPORARY(const std::string &neighbour)
        : name(neighbour.substr(0, neighbour.rfind('/') + 1) + ".korvo-" + std::to_string(std::random_device{}()) +
               ".tmp") {}
    TEMPORARY(const TEMPORARY &) = delete;
    TEMPORARY &operator=(const TEMPORARY &) = delete;
    ~TEMPORARY() { unlink(name.c_str()); }

    fs::path name;
};

// A rename asks only for the directory's permission. The superuser has every permission, but means it too
// when a file has none for writing.
bool is_write_protected(const fs::path &name) {
    constexpr fs::perms WRITING = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    return fs::exists(status) &&
           (access(name.c_str(), W_OK) != 0 || (status.permissions() & WRITING) == fs::perms::none);
}

bool sync_to_disk(const fs::path &name) {
    const int descriptor = open(name.c_str(), O_RDONLY);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

bool finish(FILE_PTR file) {
    const bool written = std::fflush(file.get()) == 0 && !std::ferror(file.get()) && fsync(fileno(file.get())) == 0;
    return std::fclose(file.release()) == 0 && written;
}

// A second link costs neither time nor space, but not every file system has them.
bool duplicate(const fs::path &file, const fs::path &copy) {
    std::error_code error;
    fs::create_hard_link(file, copy, error);
    return !error || (fs::copy_file(file, copy, error) && sync_to_disk(copy));
}

// The target's name is never vacant, and the last backup survives until the new file is in place.
// A backup that cannot be made does not stand in the way of saving the work.
bool move_into_place(const fs::path &written, const fs::path &target, const fs::path &backup) {
    const TEMPORARY previous(backup);
    const bool have_previous = !backup.empty() && !is_write_protected(backup) && duplicate(target, previous.name);
    std::error_code error;
    fs::rename(written, target, error);
    if (error) return false;
    if (have_previous && !fs::equivalent(target, backup, error)) fs::rename(previous.name, backup, error);
    sync_to_disk(target.parent_path());
    return true;
}

} // namespace

ERROR_CODE write_file(const fs::path &name, const std::function<void(std::FILE *)> &write_contents,
                      const fs::path &backup) {
    // A limit on file sizes must fail the write, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // A symbolic link is written through, and a directory or a device is never replaced.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::absolute(name, error), error);
    if (error || !target.has_filename()) return ERROR_OPEN;
    const fs::file_status existing = fs::status(target, error);
    if (fs::exists(existing) && !fs::is_regular_file(existing)) return ERROR_OPEN;
    if (is_write_protected(target)) return ERROR_OPEN;

    const TEMPORARY temporary(target);
    FILE_PTR file(std::fopen(temporary.name.c_str(), "wbx"));
    if (!file) return errno == ENOSPC || errno == EDQUOT ? ERROR_SAVE : ERROR_OPEN;
    if (fs::exists(existing)) fs::permissions(temporary.name, existing.permissions(), error);
    write_contents(file.get());
    return finish(std::move(file)) && move_into_place(temporary.name, target, backup) ? ERROR_NONE : ERROR_SAVE;
}

void put_bytes(std::FILE *file, BYTES bytes) {
    if (!bytes.empty() && !std::ferror(file)) std::fwrite(bytes.data(), 1, bytes.size(), file);
}
