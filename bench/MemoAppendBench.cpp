// Filling the cycle list line by line, as the create-cycles command does, against
// handing a plain QPlainTextEdit the same text in one piece. Both end once the
// control has been laid out and painted; the two are timed turn about.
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;

    const QStringList lines = CycleLines();
    const QString text = lines.join(u'\n');
    const TSideBySide figures = MeasureSideBySide(
        rounds, 1,
        [&lines] {
            TMemo memo;
            SetUpLikeTheCycleList(memo);
            memo.ClearLines();
            memo.BeginUpdate();
            for (const QString &line : lines)
                memo.AppendLine(line);
            memo.EndUpdate();
            LayOutAndPaint(memo);
        },
        [&text] {
            QPlainTextEdit edit;
            SetUpLikeTheCycleList(edit);
            edit.setPlainText(text);
            LayOutAndPaint(edit);
        });

    std::printf("n = %d, %lld lines, until laid out and painted; median of %d rounds, turn about\n", Modulus,
                static_cast<long long>(lines.size()), rounds);
    std::printf("  TMemo line by line          %8.2f ms\n", figures.RundalMilliseconds);
    std::printf("  QPlainTextEdit all at once  %8.2f ms\n", figures.BaselineMilliseconds);
    std::printf("  ratio %.2f (target 1.50 or less)\n", figures.Ratio());
    PrintFigureLine("memo fill, n = 251", FormatMilliseconds(figures.RundalMilliseconds),
                    FormatMilliseconds(figures.BaselineMilliseconds), figures.Ratio(), "1.50", TFigureKind::Alarm);
    return 0;
}
