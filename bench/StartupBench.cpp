// Start-up against a plain Qt window of the same size with the same kinds of
// controls (PlainWindow.h), every sample in a fresh process, the two turn
// about. What a user waits for is measured on the real program: from the fork
// to its window mapped on an X server, with its peak memory until then. The
// program's own part from main() to the first paint is measured alone, inside
// this benchmark, with both windows built from the same libraries.
//   rundal_startup_bench [ROUNDS [PROGRAM]]
// PROGRAM, the program file measured on the X server, is this build's own
// unless given (say, a build of another commit against the same floor).
#include "FigureLine.h"
#include "MappedWindow.h"
#include "PlainWindow.h"

#include "dialogs/AccessibleDialogs.h"
#include "dialogs/ScreenAlerts.h"
#include "kernel/Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "widgets/AccessibleControls.h"

#include <QApplication>
#include <QWidget>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// Ends the event loop at the watched window's first paint and prints the time
// from main() on, for the parent to read.
class TFirstPaint : public QObject {
public:
    explicit TFirstPaint(TClock::time_point start)
        : FStart(start)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            std::printf("%.3f\n", std::chrono::duration<double, std::milli>(TClock::now() - FStart).count());
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TClock::time_point FStart;
    bool FPainted = false;
};

int RunProgramStartup(int argc, char *argv[], TClock::time_point start)
{
    TApplication application(argc, argv);
    application.SetAlerts(std::make_unique<TScreenAlerts>());
    InstallAccessibleControls();
    InstallAccessibleDialogs();
    application.Initialize();
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    TFirstPaint firstPaint(start);
    Form1->installEventFilter(&firstPaint);
    application.Run();
    return 0;
}

int RunPlainStartup(int argc, char *argv[], TClock::time_point start)
{
    QApplication application(argc, argv);
    QWidget window;
    BuildPlainWindow(window);
    TFirstPaint firstPaint(start);
    window.installEventFilter(&firstPaint);
    window.show();
    application.exec();
    return 0;
}

// Starts this benchmark again as `--child kind` and reads the child's time
// from main() to its first paint.
bool MeasureFromMain(const char *kind, double &milliseconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::string name = "rundal_startup_bench", child = "--child", childKind = kind;
    char *arguments[] = {name.data(), child.data(), childKind.data(), nullptr};
    pid_t process = 0;
    const int failed = posix_spawn(&process, "/proc/self/exe", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE *)> output(fdopen(pipeEnds[0], "r"), std::fclose);
    const bool read = output && std::fscanf(output.get(), "%lf", &milliseconds) == 1;
    output.reset();
    int status = 0;
    waitpid(process, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T Median(std::vector<T> values)
{
    // Sorts its own copy. With 31 values the result is the one at index 15; with an even number it
    // is the upper of the middle two. The vector must not be empty.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Fork to the mapped window and peak memory of the real program and of the
// plain window, each round in the other order; one round first unmeasured,
// so that both start from warm caches.
bool MeasureMappedWindows(int rounds, const std::string &program)
{
    TMappedWindowServer server;
    if (!server.Failure().empty()) {
        std::printf("fork to the mapped window: not measured, %s\n", server.Failure().c_str());
        return true;
    }
    std::vector<double> programTimes, plainTimes, roundRatios, programCpuTimes, plainCpuTimes;
    std::vector<long> programPeaks, plainPeaks;
    for (int round = -1; round < rounds; ++round) {
        TMappedSample programSample, plainSample;
        const bool measured = round % 2 == 0 ? server.Measure(program, programSample)
                                                   && server.Measure(RUNDAL_PLAIN_WINDOW, plainSample)
                                             : server.Measure(RUNDAL_PLAIN_WINDOW, plainSample)
                                                   && server.Measure(program, programSample);
        if (!measured) {
            std::fprintf(stderr, "fork to the mapped window: %s\n", server.Failure().c_str());
            return false;
        }
        if (round < 0)
            continue;
        programTimes.push_back(programSample.Milliseconds);
        plainTimes.push_back(plainSample.Milliseconds);
        roundRatios.push_back(programSample.Milliseconds / plainSample.Milliseconds);
        programCpuTimes.push_back(programSample.CpuMilliseconds);
        plainCpuTimes.push_back(plainSample.CpuMilliseconds);
        programPeaks.push_back(programSample.PeakKiB);
        plainPeaks.push_back(plainSample.PeakKiB);
    }
    const double programTime = Median(programTimes), plainTime = Median(plainTimes);
    const long programPeak = Median(programPeaks), plainPeak = Median(plainPeaks);
    std::printf("fork to the mapped window on Xvfb, median of %d fresh processes each, turn about\n", rounds);
    const double programCpuTime = Median(programCpuTimes), plainCpuTime = Median(plainCpuTimes);
    std::printf("  %s : %8.2f ms, processor %6.2f ms, peak RSS %7ld KiB\n", program.c_str(), programTime,
                programCpuTime, programPeak);
    std::printf("  plain Qt window : %8.2f ms, processor %6.2f ms, peak RSS %7ld KiB\n", plainTime, plainCpuTime,
                plainPeak);
    std::printf("  ratio of the medians %.3f, median of the rounds' ratios %.3f, of the processor times %.3f\n",
                programTime / plainTime, Median(roundRatios), programCpuTime / plainCpuTime);
    PrintFigureLine("start-up, fork to the mapped window", FormatMilliseconds(programTime),
                    FormatMilliseconds(plainTime), programTime / plainTime, UserFeltTarget, TFigureKind::UserFelt);
    PrintFigureLine("start-up peak memory, until mapped", FormatKiB(programPeak), FormatKiB(plainPeak),
                    double(programPeak) / double(plainPeak), UserFeltTarget, TFigureKind::UserFelt);
    return true;
}

// The program's own part, without the loading of the libraries: both windows
// come from this benchmark's process image, on the offscreen platform.
bool MeasureFromMainToFirstPaint(int rounds)
{
    std::vector<double> programTimes, plainTimes;
    for (int round = 0; round < rounds; ++round) {
        double program = 0, plain = 0;
        if (!MeasureFromMain("rundal", program) || !MeasureFromMain("plain", plain)) {
            std::fprintf(stderr, "a measuring process failed\n");
            return false;
        }
        programTimes.push_back(program);
        plainTimes.push_back(plain);
    }
    const double programTime = Median(programTimes), plainTime = Median(plainTimes);
    std::printf("main() to the first paint, offscreen, median of %d fresh processes each\n", rounds);
    std::printf("  Rundal main window : %8.2f ms\n", programTime);
    std::printf("  plain Qt window    : %8.2f ms\n", plainTime);
    PrintFigureLine("start-up from main() to the first paint", FormatMilliseconds(programTime),
                    FormatMilliseconds(plainTime), programTime / plainTime, "1.30", TFigureKind::Alarm);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto start = TClock::now();
    if (argc >= 3 && std::string(argv[1]) == "--child") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int childArgc = 1;
        return std::string(argv[2]) == "rundal" ? RunProgramStartup(childArgc, argv, start)
                                                : RunPlainStartup(childArgc, argv, start);
    }
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 41;
    const std::string program = argc >= 3 ? argv[2] : RUNDAL_PROGRAM;
    return MeasureMappedWindows(rounds, program) && MeasureFromMainToFirstPaint(rounds) ? 0 : 1;
}
