// Start-up as a user meets it on X11: from the fork of a program to the map of
// its first window, seen from outside the program on an Xvfb of our own, so
// that the program measured is the real one, unchanged.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct xcb_connection_t;

struct TMappedSample {
    double Milliseconds = 0; // from the fork to the map
    long PeakKiB = 0;        // the program's peak resident memory until then
    // The program's own processor time until then, which other work on the
    // machine disturbs less than the time that passes.
    double CpuMilliseconds = 0;
};

// An Xvfb on a free display for as long as the object lives, and a connection
// that watches for top-level windows being mapped.
class TMappedWindowServer {
public:
    TMappedWindowServer();
    ~TMappedWindowServer();
    TMappedWindowServer(const TMappedWindowServer &) = delete;
    TMappedWindowServer &operator=(const TMappedWindowServer &) = delete;

    // Empty once the server runs; else why it does not.
    const std::string &Failure() const { return FFailure; }

    // Starts `program` on this server and ends it as soon as its first
    // top-level window is mapped, so that every sample stops at the same
    // point. False, with Failure() saying why, where no window came.
    bool Measure(const std::string &program, TMappedSample &sample);

private:
    bool Start();

    pid_t FServer = -1;
    xcb_connection_t *FConnection = nullptr;
    std::vector<std::string> FEnvironment; // ours, with the server's display
    std::string FFailure;
};
