// Filling the cycle list line by line, as the create-cycles command does, against
// handing a plain QPlainTextEdit the same text in one piece. Both end once the
// control has been laid out and painted.
#include "cycles/CycleReport.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int Modulus = 251;

const QStringList &CycleLines()
{
    static const QStringList lines = [] {
        QStringList result;
        for (const std::string &line : rundal::CycleReportFor(Modulus).CycleLines)
            result.append(QString::fromStdString(line));
        return result;
    }();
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
    benchmark::DoNotOptimize(list.grab());
}

void BM_TMemoAppendLineByLine(benchmark::State &state)
{
    const QStringList &lines = CycleLines();
    for (auto _ : state) {
        TMemo memo;
        SetUpLikeTheCycleList(memo);
        memo.ClearLines();
        for (const QString &line : lines)
            memo.AppendLine(line);
        LayOutAndPaint(memo);
    }
    state.counters["lines"] = double(lines.size());
}
BENCHMARK(BM_TMemoAppendLineByLine)->Unit(benchmark::kMillisecond);

void BM_QPlainTextEditSetPlainTextAtOnce(benchmark::State &state)
{
    const QString text = CycleLines().join(u'\n');
    for (auto _ : state) {
        QPlainTextEdit edit;
        SetUpLikeTheCycleList(edit);
        edit.setPlainText(text);
        LayOutAndPaint(edit);
    }
}
BENCHMARK(BM_QPlainTextEditSetPlainTextAtOnce)->Unit(benchmark::kMillisecond);

// Prints the usual table, then how many times slower the line-by-line filling is.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                RealTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    std::map<std::string, double> RealTimes;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto lineByLine = reporter.RealTimes.find("BM_TMemoAppendLineByLine");
    const auto atOnce = reporter.RealTimes.find("BM_QPlainTextEditSetPlainTextAtOnce");
    if (lineByLine != reporter.RealTimes.end() && atOnce != reporter.RealTimes.end() && atOnce->second > 0)
        std::printf("n = %d, %lld lines: TMemo line by line / QPlainTextEdit at once = %.2f (target 1.5 or better)\n",
                    Modulus, static_cast<long long>(CycleLines().size()), lineByLine->second / atOnce->second);
    return 0;
}
