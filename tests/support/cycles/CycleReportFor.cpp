/*
 * Runs the analysis once, turning each run into a line as the callback delivers it, and formats
 * the statistics from the counts it returns.
 */
#include "CycleReportFor.h"

#include "CycleAnalysis.h"
#include "CycleReport.h"

namespace kit {

TCycleReport CycleReportFor(std::int32_t modulus)
{
    TCycleReport report;
    const rundal::TCycleLengthCounts counts = rundal::AnalyseModulus(modulus, [&report](const rundal::TPowerRun &run) {
        report.CycleLines.push_back(rundal::FormatRunLine(run));
    });
    report.StatisticsLines = rundal::FormatStatisticsLines(counts);
    return report;
}

} // namespace kit
