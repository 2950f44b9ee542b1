// The long run of the monkey: fresh seeds until the time is up, each run of
// generated actions checked against the model; a finding is shrunk and
// printed as a row of the regression table. Replays printed actions too.
//
//   rundal_monkey [--x11] SECONDS [FIRST_SEED] [ACTIONS_PER_SEED]
//   rundal_monkey --replay FILE      (one printed action a line)
//   rundal_monkey --seed SEED [ACTIONS_PER_SEED]
//
// --x11 runs on the X server of $DISPLAY, under its window manager, with key
// strokes through XTest; otherwise on the offscreen platform.

#include "MonkeyRun.h"
#include "MonkeyXTest.h"
#include "ProgramKit.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using namespace monkey;

namespace {

int Replay(TMonkeyDriver &driver, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 2;
    }
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    const auto actions = ParseActions(lines);
    if (!actions) {
        std::fprintf(stderr, "%s holds a line that is no action\n", qPrintable(path));
        return 2;
    }
    const auto finding = driver.Replay(*actions);
    if (!finding) {
        std::printf("%zu actions replayed, no finding\n", actions->size());
        return 0;
    }
    std::printf("finding after %zu actions:\n  %s\n", finding->Actions.size(),
                qPrintable(finding->Differences.join(QStringLiteral("\n  "))));
    return 1;
}

int RunMonkey(bool realX)
{
    const QStringList arguments = QCoreApplication::arguments().mid(realX ? 2 : 1);
    TMonkeyDriver driver(realX);
    if (arguments[0] == QStringLiteral("--replay") && arguments.size() == 2)
        return Replay(driver, arguments[1]);

    const bool oneSeed = arguments[0] == QStringLiteral("--seed");
    const double seconds = oneSeed ? 0 : arguments[0].toDouble();
    std::uint32_t seed = arguments.value(1, QStringLiteral("1")).toUInt();
    const int perSeed = arguments.value(2, QStringLiteral("2000")).toInt();

    QElapsedTimer clock;
    clock.start();
    long long actions = 0;
    int seeds = 0;
    int findings = 0;
    do {
        std::printf("seed %u\n", seed);
        std::fflush(stdout);
        const TSeedResult result = RunSeed(driver, seed, perSeed);
        actions += result.Figures.Actions;
        ++seeds;
        std::printf("seed %u: %d actions, %d runs of the command\n", seed, result.Figures.Actions,
                    result.Figures.AcceptedRuns);
        if (result.Finding) {
            ++findings;
            std::fputs(qPrintable(Describe(seed, result)), stdout);
            if (Application()->Terminated())
                break; // the program ended: nothing more can run in this process
        }
        ++seed;
    } while (!oneSeed && clock.elapsed() < seconds * 1000);

    const double elapsed = double(clock.elapsed()) / 1000;
    std::printf("%lld actions in %.0f s (%.1f actions per second), %d seeds tried, %d findings\n", actions,
                elapsed, elapsed > 0 ? double(actions) / elapsed : 0.0, seeds, findings);
    return findings == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool realX = argc > 1 && qstrcmp(argv[1], "--x11") == 0;
    if (realX) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        if (!PrepareRealKeyboard()) {
            std::fprintf(stderr, "no X server on $DISPLAY\n");
            return 2;
        }
    }
    if (argc <= (realX ? 2 : 1)) {
        std::fprintf(stderr, "usage: rundal_monkey [--x11] SECONDS [FIRST_SEED] [ACTIONS_PER_SEED]\n"
                             "       rundal_monkey [--x11] --seed SEED [ACTIONS_PER_SEED]\n"
                             "       rundal_monkey [--x11] --replay FILE\n");
        return 2;
    }
    return kit::RunWithProgram(argc, argv, [realX] { return RunMonkey(realX); });
}
