// Filling the cycle list line by line, as the create-cycles command does, against
// handing a plain QPlainTextEdit the same text in one piece. Both end once the
// control has been laid out and painted; the two are timed turn about. Then the
// heap that each filled control holds: the list should hold its text once, as
// the plain control does.
//
//   rundal_memo_bench [rounds]    (default 21)
#include "FigureLine.h"
#include "SideBySide.h"

#include "CycleReportFor.h"
#include "widgets/Memo.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

constexpr int Modulus = 251;

QStringList CycleLines()
{
    QStringList lines;
    for (const std::string &line : kit::CycleReportFor(Modulus).CycleLines)
        lines.append(QString::fromStdString(line));
    return lines;
}

// The cycle list's settings in the main window.
void SetUpLikeTheCycleList(QPlainTextEdit &list)
{
    list.resize(505, 353);
    list.setReadOnly(true);
    list.setLineWrapMode(QPlainTextEdit::NoWrap);
    list.show();
    QApplication::processEvents();
}

void LayOutAndPaint(QPlainTextEdit &list)
{
    QApplication::processEvents();
    KeepResult(list.grab());
}

// What the program holds on the heap, mapped blocks included.
long HeapInUseKiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

// The heap that the control made by `fill` holds once filled, laid out and
// painted, against the heap before it was made.
long HeapHeldKiB(const std::function<std::unique_ptr<QPlainTextEdit>()> &fill)
{
    const long before = HeapInUseKiB();
    const std::unique_ptr<QPlainTextEdit> list = fill();
    return HeapInUseKiB() - before;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;

    const QStringList lines = CycleLines();
    const QString text = lines.join(u'\n');
    const auto filledMemo = [&lines] {
        auto memo = std::make_unique<TMemo>();
        SetUpLikeTheCycleList(*memo);
        memo->ClearLines();
        memo->BeginUpdate();
        for (const QString &line : lines)
            memo->AppendLine(line);
        memo->EndUpdate();
        LayOutAndPaint(*memo);
        return memo;
    };
    const auto filledPlainEdit = [&text] {
        auto edit = std::make_unique<QPlainTextEdit>();
        SetUpLikeTheCycleList(*edit);
        edit->setPlainText(text);
        LayOutAndPaint(*edit);
        return edit;
    };
    const TSideBySide figures =
        MeasureSideBySide(rounds, 1, [&filledMemo] { filledMemo(); }, [&filledPlainEdit] { filledPlainEdit(); });
    // After the timed rounds, so that the caches that every control shares
    // (fonts, glyphs, styles) are filled already and count for neither.
    const long memoKiB = HeapHeldKiB([&filledMemo] { return std::unique_ptr<QPlainTextEdit>(filledMemo()); });
    const long plainKiB = HeapHeldKiB(filledPlainEdit);

    std::printf("n = %d, %lld lines, until laid out and painted; median of %d rounds, turn about\n", Modulus,
                static_cast<long long>(lines.size()), rounds);
    std::printf("  TMemo line by line          %8.2f ms\n", figures.RundalMilliseconds);
    std::printf("  QPlainTextEdit all at once  %8.2f ms\n", figures.BaselineMilliseconds);
    std::printf("  ratio %.2f (target 1.50 or less)\n", figures.Ratio());
    PrintFigureLine("memo fill, n = 251", FormatMilliseconds(figures.RundalMilliseconds),
                    FormatMilliseconds(figures.BaselineMilliseconds), figures.Ratio(), "1.50", TFigureKind::Alarm);
    std::printf("n = %d, %lld characters, heap held by the filled control\n", Modulus,
                static_cast<long long>(text.size()));
    std::printf("  TMemo                       %8ld KiB\n", memoKiB);
    std::printf("  QPlainTextEdit              %8ld KiB\n", plainKiB);
    PrintFigureLine("cycle list's heap, n = 251", FormatKiB(memoKiB), FormatKiB(plainKiB),
                    double(memoKiB) / double(plainKiB), UserFeltTarget, TFigureKind::UserFelt);
    return 0;
}
