/*
 * Writes parts of the project as plain data, without chunk headers, and derives the file names.
 * The exports gather views of the project and pass them to `write_pieces`, which asks for no
 * backup.
 */
#include "project/side_files.h"

#include "project/files.h"

namespace fs = std::filesystem;

namespace {

bool write_pieces(const fs::path &name, std::initializer_list<BYTES> pieces) {
    const auto write_contents = [pieces](std::FILE *file) {
        for (const BYTES piece : pieces) put_bytes(file, piece);
    };
    return write_file(name, write_contents) == ERROR_NONE;
}

} // namespace

fs::path side_file_name(fs::path generic, std::string_view extension) {
    // Dots in folder names do not count, and a name without a dot is kept whole: `maps/a.b.fmp`
    // leads to `a`.
    const std::string own_name = generic.filename();
    return generic.replace_filename(own_name.substr(0, own_name.find('.')).append(extension));
}

bool export_colour_map(const PROJECT &project, const fs::path &name) {
    return write_pieces(name, {bytes_in(project.colour_map)});
}

bool export_anims_and_blocks(const PROJECT &project, const fs::path &name) {
    const BYTES anims = used_anim_data(project.anim_data);
    const auto length = static_cast<std::int32_t>(anims.size());
    // The length counts the animation data alone. Without animations it is left out too, and the
    // file starts with the block structures.
    return write_pieces(name, {anims.empty() ? BYTES{} : bytes_of(length), anims, bytes_in(project.block_structures)});
}

bool export_graphics(const PROJECT &project, const fs::path &name) {
    return write_pieces(name, {bytes_in(project.block_gfx)});
}

bool export_map_array(const PROJECT &project, const fs::path &name) {
    return write_pieces(name, {bytes_in(map_array(project))});
}
