// One press of "Zyklen erstellen" for n = 251, from the Return key event until
// both lists are filled and painted, against its floor: the steps a user sees,
// done by plain QPlainTextEdits showing the text as the lists do (both lists
// emptied and painted empty, then the same text set in one piece and painted).
#include "FigureLine.h"

#include "ProgramKit.h"

#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// Notes a paint of each watched widget.
class TPaintWatch : public QObject {
public:
    void Watch(QWidget *widget)
    {
        widget->installEventFilter(this);
        FWatched.push_back(widget);
        FPainted.push_back(false);
    }
    void Reset() { FPainted.assign(FWatched.size(), false); }
    bool AllPainted() const { return std::all_of(FPainted.begin(), FPainted.end(), [](bool p) { return p; }); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            for (std::size_t i = 0; i < FWatched.size(); ++i)
                if (FWatched[i] == watched)
                    FPainted[i] = true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<QObject *> FWatched;
    std::vector<bool> FPainted;
};

double WaitForPaints(TPaintWatch &watch, TClock::time_point start)
{
    while (!watch.AllPainted())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int MeasurePresses(int argc, char *argv[])
{
    TIntEdit *field = kit::ModulusField();
    TMemo *cycles = kit::CycleMemo();
    TMemo *statistics = kit::StatisticsMemo();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("251"));

    TPaintWatch programPaints;
    programPaints.Watch(cycles->viewport());
    programPaints.Watch(statistics->viewport());

    QWidget plainWindow;
    plainWindow.resize(651, 445);
    QPlainTextEdit plainCycles(&plainWindow), plainStatistics(&plainWindow);
    // Each shows its text as the program's list does: same place, font,
    // wrapping and scroll bars.
    for (auto [plain, list] : {std::pair{&plainCycles, cycles}, std::pair{&plainStatistics, statistics}}) {
        plain->setGeometry(list->geometry());
        plain->setFont(list->font());
        plain->setLineWrapMode(list->lineWrapMode());
        plain->setHorizontalScrollBarPolicy(list->horizontalScrollBarPolicy());
        plain->setVerticalScrollBarPolicy(list->verticalScrollBarPolicy());
    }
    plainWindow.show();
    if (!QTest::qWaitForWindowExposed(&plainWindow))
        return 1;
    TPaintWatch plainPaints;
    plainPaints.Watch(plainCycles.viewport());
    plainPaints.Watch(plainStatistics.viewport());

    const int samples = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
    std::vector<double> programTimes, plainTimes;
    for (int i = 0; i < samples + 1; ++i) { // the first of each is a warm-up
        QTest::qWait(20);
        auto start = TClock::now();
        QTest::keyClick(field, Qt::Key_Return); // the text stays selected: every press runs 251
        programPaints.Reset(); // only paints after the lists are complete count
        const double program = WaitForPaints(programPaints, start);

        const QString cycleText = cycles->toPlainText();
        const QString statisticsText = statistics->toPlainText();
        plainCycles.setPlainText(cycleText);
        plainStatistics.setPlainText(statisticsText);
        QTest::qWait(20);
        start = TClock::now();
        plainCycles.clear();
        plainStatistics.clear();
        plainPaints.Reset();
        WaitForPaints(plainPaints, start);
        plainCycles.setPlainText(cycleText);
        plainStatistics.setPlainText(statisticsText);
        plainPaints.Reset();
        const double plain = WaitForPaints(plainPaints, start);
        if (i > 0) {
            programTimes.push_back(program);
            plainTimes.push_back(plain);
        }
    }
    const double program = Median(programTimes), plain = Median(plainTimes);
    std::printf("n = 251, %lld lines, %lld characters, median of %d\n",
                static_cast<long long>(cycles->blockCount()),
                static_cast<long long>(cycles->toPlainText().size()), samples);
    std::printf("  press of \"Zyklen erstellen\" until both lists painted : %8.2f ms\n", program);
    std::printf("  emptied and painted, then the same text set, painted : %8.2f ms\n", plain);
    std::printf("  ratio %.2fx (target within %sx)\n", program / plain, UserFeltTarget);
    PrintFigureLine("one press for n = 251, until painted", FormatMilliseconds(program), FormatMilliseconds(plain),
                    program / plain, UserFeltTarget, TFigureKind::UserFelt);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return kit::RunWithProgram(argc, argv, [argc, argv] { return MeasurePresses(argc, argv); });
}
