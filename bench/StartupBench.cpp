// Start-up to the first painted main window, and peak memory, against a plain
// Qt window of the same size with the same kinds of controls. Every figure
// comes from a fresh process: the program starts itself once per sample.
#include "FigureLine.h"

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && Milliseconds < 0) {
            Milliseconds = std::chrono::duration<double, std::milli>(TClock::now() - FStart).count();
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
    application.Initialize();
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    TFirstPaint firstPaint(start);
    Form1->installEventFilter(&firstPaint);
    application.Run();
    std::printf("%.3f %ld\n", firstPaint.Milliseconds, PeakResidentKiB());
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
    std::printf("%.3f %ld\n", firstPaint.Milliseconds, PeakResidentKiB());
    return 0;
}

struct TSample {
    double Milliseconds;
    long PeakKiB;
};

bool Measure(const std::string &self, const char *kind, TSample &sample)
{
    const std::string command = "'" + self + "' --child " + kind;
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    return pipe && std::fscanf(pipe.get(), "%lf %ld", &sample.Milliseconds, &sample.PeakKiB) == 2;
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
    std::vector<double> programTimes, plainTimes;
    std::vector<long> programPeaks, plainPeaks;
    for (int i = 0; i < samples; ++i) {
        TSample program{}, plain{};
        if (!Measure(argv[0], "rundal", program) || !Measure(argv[0], "plain", plain)) {
            std::fprintf(stderr, "a measuring process failed\n");
            return 1;
        }
        programTimes.push_back(program.Milliseconds);
        plainTimes.push_back(plain.Milliseconds);
        programPeaks.push_back(program.PeakKiB);
        plainPeaks.push_back(plain.PeakKiB);
    }
    const double programTime = Median(programTimes), plainTime = Median(plainTimes);
    const long programPeak = Median(programPeaks), plainPeak = Median(plainPeaks);
    std::printf("start-up to first paint, median of %d fresh processes each\n", samples);
    std::printf("  Rundal main window : %8.2f ms   peak RSS %7ld KiB\n", programTime, programPeak);
    std::printf("  plain Qt window    : %8.2f ms   peak RSS %7ld KiB\n", plainTime, plainPeak);
    const double timeRatio = programTime / plainTime;
    const double peakRatio = double(programPeak) / double(plainPeak);
    std::printf("  ratio time %.2fx (target within 1.15x), peak memory %.2fx (target within 1.20x)\n", timeRatio,
                peakRatio);
    PrintFigureLine("start-up to the first paint", FormatMilliseconds(programTime), FormatMilliseconds(plainTime),
                    timeRatio, "1.15");
    PrintFigureLine("start-up peak memory", FormatKiB(programPeak), FormatKiB(plainPeak), peakRatio, "1.20");
    return 0;
}
