// Start-up until the main window shows (its first paint), and peak memory,
// against a plain Qt window of the same size with the same kinds of controls.
// Every figure comes from a fresh process: the program starts itself once per
// sample. What a user waits for runs from the launch of the process, loading
// the libraries included; the time from main() on is the program's own part.
#include "FigureLine.h"

#include "dialogs/AccessibleDialogs.h"
#include "dialogs/ScreenAlerts.h"
#include "kernel/Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "widgets/AccessibleControls.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Ends the event loop at the watched window's first paint.
class TFirstPaint : public QObject {
public:
    TFirstPaint(TClock::time_point start)
        : FStart(start)
    {
    }
    double Milliseconds = -1;
    TClock::time_point PaintedAt;

    // The line the parent reads: the moment of the first paint on the
    // system-wide steady clock, the time from main() on, and the peak memory.
    void PrintFigures() const
    {
        std::printf("%lld %.3f %ld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(PaintedAt.time_since_epoch()).count()),
                    Milliseconds, PeakResidentKiB());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && Milliseconds < 0) {
            PaintedAt = TClock::now();
            Milliseconds = std::chrono::duration<double, std::milli>(PaintedAt - FStart).count();
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TClock::time_point FStart;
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
    firstPaint.PrintFigures();
    return 0;
}

int RunPlainStartup(int argc, char *argv[], TClock::time_point start)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Modulo-Potenz-Zyklen"));
    window.setGeometry(276, 108, 651, 445);
    auto *panel = new QFrame(&window);
    panel->setGeometry(0, 0, 651, 49);
    auto *caption = new QLabel(QStringLiteral("Modul : "), panel);
    caption->setGeometry(8, 12, 65, 25);
    auto *field = new QLineEdit(QStringLiteral("21"), panel);
    field->setGeometry(88, 12, 81, 21);
    auto *create = new QPushButton(QStringLiteral("Zyklen erstellen"), panel);
    create->setGeometry(200, 8, 153, 33);
    auto *help = new QPushButton(panel);
    help->setGeometry(568, 8, 33, 33);
    auto *close = new QPushButton(panel);
    close->setGeometry(608, 8, 33, 33);
    auto *heading1 = new QLabel(QStringLiteral("Zyklen der Modulo-Potenzen : "), &window);
    heading1->setGeometry(8, 56, 161, 25);
    auto *heading2 = new QLabel(QStringLiteral("Zyklenlängen : "), &window);
    heading2->setGeometry(528, 56, 81, 25);
    auto *cycles = new QPlainTextEdit(&window);
    cycles->setGeometry(8, 80, 505, 353);
    auto *statistics = new QPlainTextEdit(&window);
    statistics->setGeometry(528, 80, 105, 353);
    TFirstPaint firstPaint(start);
    window.installEventFilter(&firstPaint);
    window.show();
    application.exec();
    firstPaint.PrintFigures();
    return 0;
}

struct TSample {
    double FromLaunchMilliseconds;
    double FromMainMilliseconds;
    long PeakKiB;
};

// Starts this program again as `--child kind` and reads the child's figures.
bool Measure(const char *self, const char *kind, TSample &sample)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::string name = self, child = "--child", childKind = kind;
    char *arguments[] = {name.data(), child.data(), childKind.data(), nullptr};
    pid_t process = 0;
    const TClock::time_point launched = TClock::now();
    const int failed = posix_spawn(&process, "/proc/self/exe", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE *)> output(fdopen(pipeEnds[0], "r"), std::fclose);
    long long paintedAt = 0;
    const bool read = output
                      && std::fscanf(output.get(), "%lld %lf %ld", &paintedAt, &sample.FromMainMilliseconds,
                                     &sample.PeakKiB)
                             == 3;
    output.reset();
    int status = 0;
    waitpid(process, &status, 0);
    const long long launchedAt =
        std::chrono::duration_cast<std::chrono::nanoseconds>(launched.time_since_epoch()).count();
    sample.FromLaunchMilliseconds = double(paintedAt - launchedAt) / 1e6;
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const auto start = TClock::now();
    if (argc >= 3 && std::string(argv[1]) == "--child") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        int childArgc = 1;
        return std::string(argv[2]) == "rundal" ? RunProgramStartup(childArgc, argv, start)
                                                : RunPlainStartup(childArgc, argv, start);
    }

    const int samples = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 31;
    std::vector<double> programShown, plainShown, programFromMain, plainFromMain;
    std::vector<long> programPeaks, plainPeaks;
    for (int i = 0; i < samples; ++i) {
        TSample program{}, plain{};
        if (!Measure(argv[0], "rundal", program) || !Measure(argv[0], "plain", plain)) {
            std::fprintf(stderr, "a measuring process failed\n");
            return 1;
        }
        programShown.push_back(program.FromLaunchMilliseconds);
        plainShown.push_back(plain.FromLaunchMilliseconds);
        programFromMain.push_back(program.FromMainMilliseconds);
        plainFromMain.push_back(plain.FromMainMilliseconds);
        programPeaks.push_back(program.PeakKiB);
        plainPeaks.push_back(plain.PeakKiB);
    }
    const double shown = Median(programShown), plainShownTime = Median(plainShown);
    const double fromMain = Median(programFromMain), plainFromMainTime = Median(plainFromMain);
    const long programPeak = Median(programPeaks), plainPeak = Median(plainPeaks);
    std::printf("start-up until the window shows, median of %d fresh processes each\n", samples);
    std::printf("                       from launch   from main()   peak RSS\n");
    std::printf("  Rundal main window : %8.2f ms   %8.2f ms   %7ld KiB\n", shown, fromMain, programPeak);
    std::printf("  plain Qt window    : %8.2f ms   %8.2f ms   %7ld KiB\n", plainShownTime, plainFromMainTime,
                plainPeak);
    PrintFigureLine("start-up until the window shows", FormatMilliseconds(shown), FormatMilliseconds(plainShownTime),
                    shown / plainShownTime, UserFeltTarget, TFigureKind::UserFelt);
    PrintFigureLine("start-up peak memory", FormatKiB(programPeak), FormatKiB(plainPeak),
                    double(programPeak) / double(plainPeak), UserFeltTarget, TFigureKind::UserFelt);
    // The program's own part alone, without the loading both share: an alarm.
    PrintFigureLine("start-up from main() to the first paint", FormatMilliseconds(fromMain),
                    FormatMilliseconds(plainFromMainTime), fromMain / plainFromMainTime, "1.30",
                    TFigureKind::Alarm);
    return 0;
}
