/*
 * Drives the program under an X server of its own by sending XTest events and waiting after each
 * until the program has dealt with it. The waiting goes through settle, which raises a counter in
 * memory shared with the probe inside the program and polls until the probe answers or the program
 * has ended. SESSION holds the processes, the display connection and that memory. Input and look
 * need a prior start, which sets up the probe and the program. The server is started once and
 * serves later starts too.
 */
#include "screens/driver/korvo.h"

#include "project/map_reader.h"
#include "project/map_writer.h"
#include "screens/driver/probe.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

using namespace std::chrono_literals;

// Zero and null mean "not started", and the destructor relies on that to clean up just what
// exists.
struct KORVO::SESSION {
    SCRATCH_DIRECTORY files;
    PROBE *probe = nullptr;
    pid_t server = 0;
    std::string display_name;
    Display *display = nullptr;
    pid_t program = 0;
    // Empty until the program has been reaped, then its exit code or negated signal.
    std::optional<int> status;
};

namespace {

using SESSION = KORVO::SESSION;

constexpr auto PATIENCE = 60s;
constexpr const char *X_SCREEN = "800x600x24";
// Relative to the pointer's position. look() shifts it there, and comparisons of screenshots leave
// out what it covers.
constexpr RECT POINTER_AROUND_ITS_TIP{-1, -1, 8, 14};
constexpr COLOUR_MAP NO_COLOUR_MAP{};

// The child ends with the test, whatever becomes of that.
pid_t spawn(std::vector<std::string> command, const std::filesystem::path &output,
            const std::function<void()> &prepare) {
    // The parent returns at once with the child's id. The child never returns from here.
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // Runs after the redirection so that it can override it: for Xvfb, stderr goes to /dev/null,
    // which keeps the number file free of messages.
    prepare();
    // One element more than there are words. It stays null, which is how execvp finds the end of
    // the list.
    std::vector<char *> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string &word) { return word.data(); });
    execvp(arguments[0], arguments.data());
    // Reached only if execvp fails. _exit skips the exit handlers and buffers that the child
    // inherited from the test.
    _exit(EXIT_FAILURE);
}

// Checks the condition before the clock, so one that already holds costs no sleep. After PATIENCE
// it throws, with the console's text in the message.
void wait_until(const SESSION &session, const char *what, const std::function<bool()> &condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + PATIENCE; !condition();
         std::this_thread::sleep_for(1ms))
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + std::string(what) + "\n" +
                                     file_contents(session.files / "console"));
}

void start_server(SESSION &session) {
    const auto number_file = session.files / "display";
    session.server = spawn({"Xvfb", "-displayfd", "1", "-screen", "0", X_SCREEN, "-nolisten", "tcp", "-noreset"},
                           number_file, [] { dup2(open("/dev/null", O_WRONLY), STDERR_FILENO); });
    // The newline shows that the number is complete. Without that check, the "1" of "12\n" could
    // be taken for the display.
    wait_until(session, "Xvfb", [&] { return file_contents(number_file).ends_with('\n'); });
    session.display_name = std::string(":").append(std::to_string(std::stoi(file_contents(number_file))));
    session.display = XOpenDisplay(session.display_name.c_str());
    if (!session.display) throw std::runtime_error("can't open " + session.display_name);
    // Repeats of a held key would raise the probe's key count, and each change of that starts its
    // count of quiet passes anew.
    XAutoRepeatOff(session.display);
    // A window gets the keys only while the pointer is in it.
    XTestFakeMotionEvent(session.display, 0, MIN_SCREEN_WIDTH / 2, MIN_SCREEN_HEIGHT / 2, CurrentTime);
    XSync(session.display, False);
}

// Each start gets zeroed memory, so `asked` and `answered` both begin at 0. It must be filled in
// before the program is spawned, which may set its mode at once.
void make_probe(SESSION &session, const START_OPTIONS &options) {
    if (session.probe) munmap(session.probe, sizeof(PROBE));
    // The file needs its full size before it is mapped, as touching a page past its end raises
    // SIGBUS.
    make_file(session.files / "probe", std::string(sizeof(PROBE), '\0'));
    const int file = open((session.files / "probe").c_str(), O_RDWR);
    session.probe = static_cast<PROBE *>(mmap(nullptr, sizeof(PROBE), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0));
    close(file);
    // Depth 16 sets bit 16, the bit that the probe's set_gfx_mode tests.
    for (const int depth : options.refused_depths) session.probe->refused_depths |= 1UL << depth;
}

// A child can be reaped only once, so the result is kept and later calls don't ask again. Exit
// code 3 gives 3, death by SIGKILL gives -9.
bool has_ended(SESSION &session) {
    int status = 0;
    if (!session.status && waitpid(session.program, &status, WNOHANG) == session.program)
        session.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return session.status.has_value();
}

void settle(SESSION &session) {
    // The server must have handled the events sent so far before the question is put, or the
    // program could come to rest without them.
    if (session.display) XSync(session.display, False);
    // Each question has its own number: after 4 comes 5, and an old answer of 4 doesn't satisfy
    // the wait.
    const int question = ++session.probe->asked;
    wait_until(session, "Korvo to come to rest",
               [&] { return session.probe->answered == question || has_ended(session); });
}

// One rest may come before the event has reached the program, so this asks again until the effect
// shows. Each answer also refreshes the values that `arrived` reads.
void settle_until(SESSION &session, const char *what, const std::function<bool()> &arrived) {
    wait_until(session, what, [&] {
        settle(session);
        return arrived() || has_ended(session);
    });
}

void send_key(SESSION &session, KeySym symbol, bool down) {
    const KeyCode code = XKeysymToKeycode(session.display, symbol);
    if (code == 0) throw std::runtime_error("no such key");
    // The count as of the last answer. Presses and releases both raise it, so one condition serves
    // for either.
    const int events = session.probe->key_events;
    XTestFakeKeyEvent(session.display, code, down, CurrentTime);
    settle_until(session, "a key to arrive", [&] { return session.probe->key_events > events; });
}

void send_button(SESSION &session, BUTTON button, bool down) {
    // X numbers the right button 3, but the library's mouse_b has it as bit 1, value 2.
    const int bit = button == LEFT_BUTTON ? 1 : 2;
    XTestFakeButtonEvent(session.display, button, down, CurrentTime);
    settle_until(session, "a button to arrive", [&] { return ((session.probe->mouse_buttons & bit) != 0) == down; });
}

POINT pointer_of(const SESSION &session) { return {session.probe->mouse_x, session.probe->mouse_y}; }

} // namespace

KORVO::KORVO() : session(std::make_unique<SESSION>()) {}

// Once the delegated constructor is done, the destructor runs even if this body throws, so a
// failed start leaves no processes behind.
KORVO::KORVO(PROJECT map, const START_OPTIONS &options) : KORVO() {
    if (save_map(map, directory / MAP_NAME) != ERROR_NONE) throw std::runtime_error("can't write the map");
    start({MAP_NAME}, options);
}

KORVO::~KORVO() {
    if (session->program != 0 && !has_ended(*session)) {
        kill(session->program, SIGKILL);
        waitpid(session->program, nullptr, 0);
    }
    // Comes before the server is stopped, since Xlib by default exits the whole process when it
    // finds its connection broken.
    if (session->display) XCloseDisplay(session->display);
    if (session->server != 0) {
        kill(session->server, SIGTERM);
        waitpid(session->server, nullptr, 0);
    }
    if (session->probe) munmap(session->probe, sizeof(PROBE));
}

void KORVO::start(const std::vector<std::string> &arguments, const START_OPTIONS &options) {
    if (options.with_display && !session->display) start_server(*session);
    make_probe(*session, options);
    std::vector<std::string> command{KORVO_PROGRAM};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Otherwise has_ended would report the end of the previous run for the new one.
    session->status.reset();
    // This runs in the child, so the directory and environment of the test itself don't change.
    session->program = spawn(command, session->files / "console", [&] {
        std::filesystem::current_path(directory.path);
        setenv("DISPLAY", options.with_display ? session->display_name.c_str() : "", 1);
        setenv("WAYLAND_DISPLAY", options.wayland_display, 1);
        setenv("HOME", directory.path.c_str(), 1); // no settings of the user's
        setenv("PATH", "", 1);                     // no xmessage, so the library's messages reach the console
        setenv("LD_PRELOAD", KORVO_PROBE, 1);
        setenv(PROBE_FILE_VARIABLE, (session->files / "probe").c_str(), 1);
        // The probe is loaded ahead of the sanitizer's runtime, which would otherwise refuse to
        // start. With abort_on_error a finding ends in SIGABRT, so exit_status gives -6.
        setenv("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0:abort_on_error=1", 1);
    });
    settle(*session);
}

void KORVO::hold(const std::string &key) { send_key(*session, XStringToKeysym(key.c_str()), true); }
void KORVO::release(const std::string &key) { send_key(*session, XStringToKeysym(key.c_str()), false); }

void KORVO::press(const std::string &key, int times) {
    for (int i = 0; i < times; ++i) {
        hold(key);
        release(key);
    }
}

void KORVO::press_shifted(const std::string &key) {
    hold("Shift_L");
    press(key);
    release("Shift_L");
}

void KORVO::type(const std::string &text) {
    for (const unsigned char character : text) {
        // Asks whether the key gives the character without Shift. "A" is on the key whose plain
        // symbol is "a", so it is typed shifted.
        const bool plain =
            XkbKeycodeToKeysym(session->display, XKeysymToKeycode(session->display, character), 0, 0) == character;
        if (plain) press(XKeysymToString(character));
        else press_shifted(XKeysymToString(character));
    }
}

void KORVO::move_to(POINT at) {
    POINT root;
    Window child = 0;
    // `at` counts from the window's corner, but XTest moves the pointer in coordinates of the root
    // window.
    XTranslateCoordinates(session->display, session->probe->window, DefaultRootWindow(session->display), at.x, at.y,
                          &root.x, &root.y, &child);
    XTestFakeMotionEvent(session->display, 0, root.x, root.y, CurrentTime);
    settle_until(*session, "the pointer to arrive", [&] { return pointer_of(*session) == at; });
}

void KORVO::hold(BUTTON button) { send_button(*session, button, true); }
void KORVO::release(BUTTON button) { send_button(*session, button, false); }

void KORVO::click(POINT at, BUTTON button) {
    move_to(at);
    hold(button);
    release(button);
}

void KORVO::drag(POINT from, POINT to) {
    move_to(from);
    hold(LEFT_BUTTON);
    move_to(to);
    release(LEFT_BUTTON);
}

void KORVO::click_on(const std::string &text) {
    const std::optional<TEXT_MATCH> match = look().find_text(text);
    if (!match) throw std::runtime_error("\"" + text + "\" is not on the screen");
    // Letters are 8 pixels wide, so 4 per letter is half the text. "SAVE" found at (100, 50) is
    // clicked at (116, 53).
    click(match->at + POINT{static_cast<int>(text.size()) * 4, 3});
}

void KORVO::fill_in(POINT at, const std::string &text) {
    move_to(at);
    press("End");
    // Erases until a BackSpace leaves the picture as it was, which means that nothing is left
    // before the cursor.
    for (SCREENSHOT before; !before.equals(look()); press("BackSpace")) before = look();
    type(text);
}

void KORVO::select_file(const std::string &name) {
    // The field shows the end of the path, followed by the cursor.
    const std::string folder = directory.path.filename().string() + "/";
    // The name is empty when the 8 by 8 cell after the folder's slash is solid ink, the cursor.
    // With a name present, its first letter is there.
    const auto name_is_empty = [&] {
        const SCREENSHOT shot = look();
        const std::optional<TEXT_MATCH> match = shot.find_text(folder);
        return match &&
               shot.is_all(rect_at(match->at + POINT{static_cast<int>(folder.size()) * 8, 0}, 8, 8), match->ink);
    };
    for (int erased = 0; !name_is_empty(); ++erased) {
        if (erased > 100) throw std::runtime_error("no file selector is open in the directory");
        press("BackSpace");
    }
    type(name);
    press("Return");
}

PROJECT KORVO::save() {
    // With the old file gone, a save that writes nothing fails to load instead of passing with the
    // earlier map.
    std::filesystem::remove(directory / MAP_NAME);
    click_on("SAVE");
    if (shows(std::string("/") + MAP_NAME)) press("Return");
    else select_file(MAP_NAME);
    PROJECT saved;
    if (load_map(saved, directory / MAP_NAME) != ERROR_NONE) throw std::runtime_error("the saved map doesn't load");
    return saved;
}

SCREENSHOT KORVO::look() {
    settle(*session);
    if (has_ended(*session)) throw std::runtime_error("Korvo has ended\n" + console());
    XWindowAttributes window;
    XGetWindowAttributes(session->display, session->probe->window, &window);
    XImage *image =
        XGetImage(session->display, session->probe->window, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
    SCREENSHOT shot{window.width, window.height, {}, POINTER_AROUND_ITS_TIP + pointer_of(*session)};
    for_each_point(rect_at({}, shot.width, shot.height), [&](POINT at) {
        // The depth is that of X_SCREEN, not the one the program has chosen for its own screen.
        shot.pixels.push_back(pixel_to_colour(XGetPixel(image, at.x, at.y), 24, NO_COLOUR_MAP));
    });
    XDestroyImage(image);
    return shot;
}

int KORVO::screen_depth() { return session->probe->screen_depth; }
bool KORVO::is_windowed() { return session->probe->windowed; }

void KORVO::set_limit(int resource, rlim_t limit) {
    // The hard limit stays infinite, so the soft one can be raised again later.
    const rlimit limits{limit, RLIM_INFINITY};
    if (prlimit(session->program, static_cast<__rlimit_resource>(resource), &limits, nullptr) != 0)
        throw std::runtime_error("can't set the limit");
}

int KORVO::process_id() const { return session->program; }

bool KORVO::is_running() { return !has_ended(*session); }

int KORVO::exit_status() {
    wait_until(*session, "Korvo to end", [&] { return has_ended(*session); });
    return session->status.value_or(0);
}

// Each start truncates this file, so it holds the output of the latest run.
std::string KORVO::console() const { return file_contents(session->files / "console"); }
