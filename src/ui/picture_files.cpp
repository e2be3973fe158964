#include "ui/picture_files.h"

#include "project/files.h"
#include "project/map_format.h"
#include "ui/colours.h"
#include "ui/drawing.h"
#include "ui/state.h"

#include <csignal>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned LOAD_SECONDS = 4;
constexpr std::int64_t MAX_PICTURE_PIXELS = 8192L * 8192;

// What the loading process sends ahead of the pixels.
struct PICTURE_HEADER {
    int width;
    int height;
    COLOUR_MAP colour_map;
};

// All that the library's loaders and its TGA writer call.
constexpr PACKFILE_VTABLE stream_calls() {
    PACKFILE_VTABLE calls{};
    calls.pf_fclose = [](void *) { return 0; };
    calls.pf_getc = [](void *file) { return getc_unlocked(static_cast<std::FILE *>(file)); };
    calls.pf_putc = [](int byte, void *file) { return putc_unlocked(byte, static_cast<std::FILE *>(file)); };
    calls.pf_fread = [](void *bytes, long size, void *file) {
        return static_cast<long>(std::fread(bytes, 1, size, static_cast<std::FILE *>(file)));
    };
    calls.pf_fwrite = [](const void *bytes, long size, void *file) {
        return static_cast<long>(std::fwrite(bytes, 1, size, static_cast<std::FILE *>(file)));
    };
    return calls;
}

// Lets the library work on a stream of ours, which remembers a failure and a read past its end.
void lend_stream(std::FILE *file, const std::function<void(PACKFILE *)> &use) {
    static constexpr PACKFILE_VTABLE CALLS = stream_calls();
    PACKFILE *stream = pack_fopen_vtable(&CALLS, file);
    if (!stream) throw std::bad_alloc();
    use(stream);
    pack_fclose(stream);
}

// The LBM loader takes no stream, so this reads the chunks as far as they claim to go. The FORM's length
// alone would not do, since it may count a last pad byte that a whole picture can lack.
bool lbm_is_whole(std::FILE *file) {
    CHUNK_HEADER header{};
    const auto read_header = [&] { return std::fread(&header, sizeof header, 1, file) == 1; };
    if (!read_header()) return false;
    const long form_end = std::ftell(file) + swap32(header.length);
    std::fseek(file, sizeof(CHUNK_ID), SEEK_CUR);
    while (std::ftell(file) < form_end && std::ungetc(std::getc(file), file) != EOF) {
        if (!read_header()) return false;
        const long length = swap32(header.length);
        if (std::fseek(file, length - 1, SEEK_CUR) != 0 || std::getc(file) == EOF) return false;
        std::fseek(file, length % 2, SEEK_CUR);
    }
    return true;
}

// Left to themselves, the loaders make up whatever a file that is cut short lacks.
BITMAP_PTR load_whole_bitmap(const char *name, PALETTE palette) {
    const FILE_PTR file(std::fopen(name, "rb"));
    if (!file) return nullptr;
    const auto is_named = [name](const char *extension) { return ustricmp(get_extension(name), extension) == 0; };
    if (is_named("LBM")) return BITMAP_PTR(lbm_is_whole(file.get()) ? load_lbm(name, palette) : nullptr);

    BITMAP_PTR bitmap;
    lend_stream(file.get(), [&](PACKFILE *stream) {
        if (is_named("BMP")) bitmap.reset(load_bmp_pf(stream, palette));
        if (is_named("PCX")) bitmap.reset(load_pcx_pf(stream, palette));
        if (is_named("TGA")) bitmap.reset(load_tga_pf(stream, palette));
    });
    if (std::feof(file.get()) || std::ferror(file.get())) return nullptr;
    return bitmap;
}

// The child shares the X connection, which the library's signal handlers would shut down.
void isolate_child() {
    for (const int number : {SIGABRT, SIGFPE, SIGILL, SIGSEGV, SIGBUS, SIGTERM, SIGINT, SIGQUIT, SIGALRM})
        std::signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit no_core_dump{0, 0};
    setrlimit(RLIMIT_CORE, &no_core_dump);
    alarm(LOAD_SECONDS);
}

COLOUR palette_entry_to_colour(RGB entry) {
    const auto widened = [](int component) { return static_cast<std::uint8_t>(component << PALETTE_SHIFT); };
    return {widened(entry.r), widened(entry.g), widened(entry.b)};
}

[[noreturn]] void send_picture(const std::filesystem::path &name, std::FILE *pipe) noexcept {
    isolate_child();
    set_color_depth(project.colour_depth);
    PALETTE palette{};
    const BITMAP_PTR bitmap = load_whole_bitmap(name.c_str(), palette);
    if (!bitmap) _exit(EXIT_FAILURE);

    PICTURE_HEADER header{bitmap->w, bitmap->h, {}};
    std::ranges::transform(palette, header.colour_map.begin(), palette_entry_to_colour);
    put_bytes(pipe, bytes_of(header));
    std::vector<PIXEL> row(bitmap->w);
    for (int y = 0; y < bitmap->h; ++y) {
        for (int x = 0; x < bitmap->w; ++x)
            row[x] = library_colour_to_pixel(getpixel(bitmap.get(), x, y), project.colour_depth);
        put_bytes(pipe, bytes_in(row));
    }
    std::fflush(pipe);
    _exit(EXIT_SUCCESS);
}

// The pipe ends early when the child crashes or its time is up.
std::optional<PICTURE> receive_picture(std::FILE *pipe) try {
    PICTURE_HEADER header{};
    if (std::fread(&header, sizeof header, 1, pipe) != 1) return std::nullopt;
    const std::int64_t count = std::int64_t{header.width} * header.height;
    if (header.width < 1 || header.height < 1 || count > MAX_PICTURE_PIXELS) return std::nullopt;
    PICTURE picture{header.width, header.height, std::vector<PIXEL>(count), header.colour_map};
    if (std::fread(picture.pixels.data(), sizeof(PIXEL), count, pipe) != picture.pixels.size()) return std::nullopt;
    return picture;
} catch (const std::bad_alloc &) {
    return std::nullopt;
}

} // namespace

std::optional<PICTURE> load_picture(const std::filesystem::path &name) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const FILE_PTR reading(fdopen(ends[0], "rb"));
    FILE_PTR writing(fdopen(ends[1], "wb"));
    const pid_t child = reading && writing ? fork() : -1;
    if (child < 0) return std::nullopt;
    if (child == 0) send_picture(name, writing.get());

    writing.reset();
    std::optional<PICTURE> picture = receive_picture(reading.get());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return picture;
}

bool save_picture(const std::filesystem::path &name, BITMAP *bitmap) {
    const auto write_contents = [bitmap](std::FILE *file) {
        lend_stream(file, [bitmap](PACKFILE *stream) { save_tga_pf(stream, bitmap, nullptr); });
    };
    return write_file(name, write_contents) == ERROR_NONE;
}
