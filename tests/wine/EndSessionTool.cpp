// Sends the log-off messages of Windows to every top-level window of the
// process that owns the window titled TITLE, hidden ones too, as Windows does:
// first WM_QUERYENDSESSION to each, then, once all have agreed, WM_ENDSESSION
// with wParam TRUE. Unlike Windows, and unlike Wine's wineboot, it does not
// end the process afterwards, so that the test sees how the program ends by
// itself. Each answer is awaited for at most SECONDS.
//   rundal_end_session TITLE SECONDS
// Exit code 0 when every window agreed; 1, with the reason on stderr, when
// the window is missing, a window refused, or an answer did not come.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct TProcessWindows {
    DWORD Process;
    std::vector<HWND> Windows;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM data)
{
    auto *windows = reinterpret_cast<TProcessWindows *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == windows->Process)
        windows->Windows.push_back(window);
    return TRUE;
}

// Sends `message` and stores the answer; false when none came in time. A
// window that is gone meanwhile has nothing to object: it counts as agreeing.
bool Send(HWND window, UINT message, WPARAM wParam, UINT milliseconds, LRESULT &answer)
{
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(window, message, wParam, ENDSESSION_LOGOFF, SMTO_NORMAL, milliseconds, &result)) {
        answer = static_cast<LRESULT>(result);
        return true;
    }
    if (!IsWindow(window)) {
        answer = TRUE;
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rundal_end_session TITLE SECONDS\n");
        return 2;
    }
    const UINT milliseconds = static_cast<UINT>(std::atoi(argv[2])) * 1000;
    const HWND main = FindWindowA(nullptr, argv[1]);
    if (!main) {
        std::fprintf(stderr, "no window \"%s\"\n", argv[1]);
        return 1;
    }
    TProcessWindows windows{0, {}};
    GetWindowThreadProcessId(main, &windows.Process);
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));

    for (HWND window : windows.Windows) {
        LRESULT agreed = FALSE;
        if (!Send(window, WM_QUERYENDSESSION, 0, milliseconds, agreed)) {
            std::fprintf(stderr, "window %p gave no answer to WM_QUERYENDSESSION within %s s\n",
                         static_cast<void *>(window), argv[2]);
            return 1;
        }
        if (!agreed) {
            std::fprintf(stderr, "window %p refused the end of the session\n", static_cast<void *>(window));
            return 1;
        }
    }
    for (HWND window : windows.Windows) {
        LRESULT ignored = 0;
        if (!Send(window, WM_ENDSESSION, TRUE, milliseconds, ignored)) {
            std::fprintf(stderr, "window %p gave no answer to WM_ENDSESSION within %s s\n",
                         static_cast<void *>(window), argv[2]);
            return 1;
        }
    }
    std::printf("%u windows agreed\n", static_cast<unsigned>(windows.Windows.size()));
    return 0;
}
