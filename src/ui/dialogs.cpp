/*
 * Builds dialogs from items and runs them, along with the library's message boxes and file
 * selector, through run_modal. That function keeps input from leaking in or out. Items hold
 * pointers to the caller's texts and flags: edit fields write to their buffers while the dialog
 * runs, and ticks are copied back when it closes.
 */
#include "ui/dialogs.h"

#include "project/text.h"
#include "ui/drawing.h"
#include "ui/input.h"

#include <cctype>
#include <cstring>
#include <filesystem>

namespace {

constexpr int MESSAGE_LINES = 3;
constexpr int MESSAGE_COLUMNS = 36;
constexpr int MAX_PATH_CHARACTERS = 255;

// Gives the letter after the "&" in lower case, so "&OK" gives 'o'. A missing label or mark gives
// 0, which stands for no key.
int shortcut_of(const char *label) {
    const char *mark = label ? std::strchr(label, '&') : nullptr;
    return mark ? std::tolower(mark[1]) : 0;
}

DIALOG make_item(DIALOG_PROC procedure, PLACE place, const void *content = nullptr) {
    DIALOG item{};
    item.proc = procedure;
    item.x = place.x;
    item.y = place.y;
    item.w = place.width;
    item.h = place.height;
    item.dp = const_cast<void *>(content);
    return item;
}

// A tick item keeps the address of its flag in the library's spare pointer.
void store_ticks(const std::vector<DIALOG> &items) {
    for (const DIALOG &item : items)
        if (item.dp2) *static_cast<bool *>(item.dp2) = (item.flags & D_SELECTED) != 0;
}

} // namespace

int run_modal(const std::function<int()> &run) {
    wait_while(any_button_down); // the library does so too, but without a rest
    // This follows the wait for the mouse, so that keys typed during that wait are dropped too.
    clear_keybuf();
    const int result = run();
    // Screens poll the key table, and would otherwise see the ESC or Enter that closed the dialog
    // as their own.
    wait_for_release_of_all_keys();
    return result;
}

void show_message(std::string_view message) { confirm(message, "&OK", nullptr); }

bool confirm(std::string_view message, const char *yes, const char *no) {
    std::vector<std::string> lines = wrap_text(message, MESSAGE_COLUMNS);
    // alert takes exactly three lines. Missing ones become empty, and text beyond the third is
    // dropped.
    lines.resize(MESSAGE_LINES);
    const int button = run_modal([&] {
        return alert(lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), yes, no, shortcut_of(yes), shortcut_of(no));
    });
    return button == 1;
}

bool accepted(REFUSAL refusal) {
    if (refusal != REFUSAL::NONE) show_message(refusal_message(refusal));
    return refusal == REFUSAL::NONE;
}

bool select_file(const char *title, std::string &path, const char *extensions) {
    EDIT_TEXT text = edit_text(path);
    const bool chosen = run_modal([&] {
        return file_select_ex(title, text.data(), extensions, EDIT_TEXT_SIZE, OLD_FILESEL_WIDTH, OLD_FILESEL_HEIGHT);
    });
    // The selector edits a copy, so cancelling leaves `path` alone.
    if (chosen) path = text.data();
    return chosen;
}

bool file_selector_holds(const std::string &path) {
    // The selector makes the path absolute, and keeps room for a separator and the terminator.
    std::error_code error;
    // The first limit counts characters and the second the stored size: an absolute path of 1022
    // still fits the buffer of 1024.
    return ustrlen(path.c_str()) <= MAX_PATH_CHARACTERS &&
           std::filesystem::absolute(path, error).native().size() + 2 <= EDIT_TEXT_SIZE;
}

EDIT_TEXT edit_text(std::string_view text) {
    EDIT_TEXT buffer{};
    // At most 1023 bytes are copied into the zeroed buffer, so the text always ends in a
    // terminator. Longer text is cut.
    text.copy(buffer.data(), buffer.size() - 1);
    return buffer;
}

std::optional<std::vector<int>> read_numbers(std::initializer_list<EDIT_TEXT> fields) {
    std::vector<int> numbers;
    for (const EDIT_TEXT &field : fields) {
        const std::optional<int> number = parse_decimal(field.data());
        if (!number) {
            show_message("Numbers can hold only digits (0-9)");
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

DIALOG box_item(PLACE place) { return make_item(d_box_proc, place); }

DIALOG text_item(PLACE place, const char *text) { return make_item(d_text_proc, place, text); }

DIALOG button_item(PLACE place, const char *label, int answer) {
    DIALOG item = make_item(d_button_proc, place, label);
    item.key = shortcut_of(label);
    // D_EXIT makes the button close the dialog, and run_dialog then reads the answer from d1.
    item.flags = D_EXIT;
    item.d1 = answer;
    return item;
}

DIALOG tick_item(PLACE place, bool &ticked) {
    DIALOG item = make_item(d_button_proc, place, "");
    item.flags = ticked ? D_SELECTED : 0;
    item.dp2 = &ticked;
    return item;
}

DIALOG edit_item(PLACE place, EDIT_TEXT &text, int max_characters) {
    DIALOG item = make_item(d_edit_proc, place, text.data());
    item.d1 = max_characters;
    return item;
}

// The bitmap must not be null, since its size is read here.
DIALOG bitmap_item(POINT at, BITMAP *bitmap) {
    return make_item(d_bitmap_proc, {at.x, at.y, bitmap->w, bitmap->h}, bitmap);
}

int run_dialog(std::vector<DIALOG> items, int height) {
    for (DIALOG &item : items) {
        // On a 640 by 480 screen with a height of 200, an item at (10, 10) moves to (170, 150).
        // The items came by value, so the caller's own stay unmoved.
        item.x += screen_centre().x - DIALOG_WIDTH / 2;
        item.y += screen_centre().y - height / 2;
        item.fg = dialog_black();
        item.bg = dialog_white();
    }
    items.push_back(make_item(d_yield_proc, {}));
    // do_dialog stops at an item without a procedure, so this one has to be last.
    items.push_back({});

    const int closer = run_modal([&] { return do_dialog(items.data(), -1); });
    // This happens after ESC as well, so a caller that wants to discard changes must compare the
    // answer with ESCAPED before using its flags.
    store_ticks(items);
    return closer < 0 ? ESCAPED : items[closer].d1;
}
