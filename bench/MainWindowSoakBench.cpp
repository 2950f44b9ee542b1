// Soak of the real main window: 2,000 runs of "Zyklen erstellen" through key
// strokes and the clipboard, with moduli 1 … 255, texts out of range and texts
// that are no integer, every box closed at once. Each run is checked as in the
// soak test; the figures show the speed and whether memory grows from run to run.
//
//   rundal_main_window_soak [runs]    (default 2000)

#include "FigureLine.h"

#include "MainWindowSoak.h"
#include "ProgramKit.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <malloc.h>
#include <string>

using namespace kit;

namespace {

struct TMemory {
    long PeakKiB = 0;     // VmHWM
    long ResidentKiB = 0; // VmRSS
    // What the program holds on the heap, mapped blocks included: growth of
    // the resident size alone can be the allocator's free lists.
    long HeapInUseKiB = 0;
};

TMemory ReadMemory()
{
    TMemory memory;
    const struct mallinfo2 heap = mallinfo2();
    memory.HeapInUseKiB = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return memory;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const auto kib = [&line] { return line.mid(6).trimmed().split(' ').value(0).toLong(); };
        if (line.startsWith("VmHWM:"))
            memory.PeakKiB = kib();
        else if (line.startsWith("VmRSS:"))
            memory.ResidentKiB = kib();
    }
    return memory;
}

int Soak(int runs, int warmUpRuns)
{

    TMainWindowSoak soak(2024);
    QElapsedTimer clock;
    clock.start();
    for (int run = 0; run < warmUpRuns; ++run)
        soak.RunOnce();
    const TMemory afterWarmUp = ReadMemory();
    const qint64 warmUpMs = clock.elapsed();
    for (int run = warmUpRuns; run < runs; ++run)
        soak.RunOnce();
    const TMemory atEnd = ReadMemory();
    const qint64 totalMs = clock.elapsed();

    const TSoakFigures &figures = soak.Figures();
    std::printf("runs                  %d\n", figures.Runs);
    std::printf("  lists refilled      %d\n", figures.AcceptedRuns);
    std::printf("  modulus refused     %d\n", figures.RefusedModuli);
    std::printf("  text no integer     %d\n", figures.InvalidTexts);
    std::printf("  wrong outcome       %d\n", figures.Failures);
    std::printf("time                  %lld ms (%.2f ms per run; first %d runs %lld ms)\n",
                static_cast<long long>(totalMs), double(totalMs) / figures.Runs, warmUpRuns,
                static_cast<long long>(warmUpMs));
    std::printf("VmHWM after %4d runs %ld KiB, at end %ld KiB, growth %ld KiB\n", warmUpRuns,
                afterWarmUp.PeakKiB, atEnd.PeakKiB, atEnd.PeakKiB - afterWarmUp.PeakKiB);
    std::printf("VmRSS after %4d runs %ld KiB, at end %ld KiB, growth %ld KiB\n", warmUpRuns,
                afterWarmUp.ResidentKiB, atEnd.ResidentKiB,
                atEnd.ResidentKiB - afterWarmUp.ResidentKiB);
    std::printf("heap in use after %4d runs %ld KiB, at end %ld KiB, growth %ld KiB\n", warmUpRuns,
                afterWarmUp.HeapInUseKiB, atEnd.HeapInUseKiB, atEnd.HeapInUseKiB - afterWarmUp.HeapInUseKiB);
    // Growth against the resident size once the caches have filled: what a
    // long session would add. The baseline is the program itself after the
    // warm-up. (The heap in use at either point depends on the modulus the
    // lists happen to show, up to a megabyte for n = 251.)
    PrintFigureLine("soak, resident after " + std::to_string(figures.Runs) + " runs",
                    FormatKiB(atEnd.ResidentKiB), FormatKiB(afterWarmUp.ResidentKiB),
                    double(atEnd.ResidentKiB) / double(afterWarmUp.ResidentKiB), UserFeltTarget,
                    TFigureKind::UserFelt);
    for (const QString &failure : figures.FirstFailures)
        std::printf("  %s\n", qPrintable(failure));
    return figures.Failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    constexpr int warmUpRuns = 100;
    if (runs <= warmUpRuns) {
        std::fprintf(stderr, "usage: %s [runs > %d]\n", argv[0], warmUpRuns);
        return 2;
    }
    return RunWithProgram(argc, argv, [runs] { return Soak(runs, warmUpRuns); });
}
