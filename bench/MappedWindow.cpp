#include "MappedWindow.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A start on a machine busy with other work can take a while; these only
// bound a wait for something that went wrong.
constexpr auto ServerStartDeadline = 10s;
constexpr auto WindowDeadline = 30s;
constexpr auto EndDeadline = 5s;

int MillisecondsUntil(TClock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now()).count();
    return left > 0 ? int(left) : 0;
}

using TEvent = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// The connection's next event, or none once the deadline has passed.
TEvent NextEvent(xcb_connection_t *connection, TClock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            return {event, std::free};
        const int left = MillisecondsUntil(deadline);
        if (left == 0 || xcb_connection_has_error(connection))
            return {nullptr, std::free};
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, left);
    }
}

int EventType(const TEvent &event)
{
    return event->response_type & 0x7f;
}

// Asks the process to end with `signal`, and after the deadline without it.
void EndProcess(pid_t process, int signal)
{
    kill(process, signal);
    const auto deadline = TClock::now() + EndDeadline;
    while (waitpid(process, nullptr, WNOHANG) == 0) {
        if (TClock::now() >= deadline) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
            return;
        }
        usleep(10'000);
    }
}

// Our environment for the programs measured, on the given X display.
std::vector<std::string> EnvironmentOnDisplay(const std::string &display)
{
    std::vector<std::string> environment;
    for (char **variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("QT_QPA_PLATFORM=", 0) != 0
            && text.rfind("WAYLAND_DISPLAY=", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    return environment;
}

std::vector<char *> Pointers(std::vector<std::string> &texts)
{
    std::vector<char *> pointers;
    for (std::string &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

TMappedWindowServer::TMappedWindowServer()
{
    if (!Start())
        FFailure = FFailure.empty() ? "Xvfb did not start" : FFailure;
}

TMappedWindowServer::~TMappedWindowServer()
{
    if (FConnection)
        xcb_disconnect(FConnection);
    if (FServer > 0)
        EndProcess(FServer, SIGTERM);
}

bool TMappedWindowServer::Start()
{
    // Xvfb picks a free display and writes its number into the pipe.
    // -noreset: the server stays as it is when its last client leaves, so a
    // program starting just then is not refused.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    fcntl(ends[1], F_SETFD, 0);
    std::vector<std::string> arguments = {"Xvfb", "-noreset", "-displayfd", std::to_string(ends[1]),
                                          "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&FServer, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        FServer = -1;
        close(ends[0]);
        FFailure = "Xvfb is not installed (dev/setup bench)";
        return false;
    }
    std::string display = ":";
    const auto deadline = TClock::now() + ServerStartDeadline;
    for (char digit = 0; digit != '\n';) {
        pollfd readable{ends[0], POLLIN, 0};
        if (poll(&readable, 1, MillisecondsUntil(deadline)) != 1 || read(ends[0], &digit, 1) != 1)
            break;
        if (digit != '\n')
            display += digit;
    }
    close(ends[0]);
    if (display.size() < 2)
        return false;

    FConnection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(FConnection))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    std::free(xcb_request_check(FConnection,
                                xcb_change_window_attributes_checked(FConnection, root, XCB_CW_EVENT_MASK, &events)));
    FEnvironment = EnvironmentOnDisplay(display);
    return true;
}

bool TMappedWindowServer::Measure(const std::string &program, TMappedSample &sample)
{
    if (!FFailure.empty())
        return false;
    std::vector<std::string> arguments = {program};
    std::vector<char *> environment = Pointers(FEnvironment);
    pid_t process = 0;
    const TClock::time_point forked = TClock::now();
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, Pointers(arguments).data(), environment.data())
        != 0) {
        FFailure = program + " could not be started";
        return false;
    }
    // Without a window manager, the program's own top-level windows are the
    // root's children; the first one mapped is its window showing.
    const auto deadline = forked + WindowDeadline;
    xcb_window_t window = XCB_NONE;
    while (window == XCB_NONE) {
        const TEvent event = NextEvent(FConnection, deadline);
        if (!event) {
            EndProcess(process, SIGKILL);
            FFailure = program + " mapped no window";
            return false;
        }
        if (EventType(event) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (!map->override_redirect) {
                sample.Milliseconds = std::chrono::duration<double, std::milli>(TClock::now() - forked).count();
                window = map->window;
            }
        }
    }
    kill(process, SIGKILL);
    rusage usage{};
    wait4(process, nullptr, 0, &usage);
    sample.PeakKiB = usage.ru_maxrss;
    const auto milliseconds = [](const timeval &time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    sample.CpuMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    // The server destroys the program's windows only after all it had asked
    // for, so no event of this program is left for the next sample.
    for (;;) {
        const TEvent event = NextEvent(FConnection, TClock::now() + EndDeadline);
        if (!event) {
            FFailure = "the server kept the window of " + program;
            return false;
        }
        if (EventType(event) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
            return true;
    }
}
