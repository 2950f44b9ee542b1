#include "CycleCommand.h"

#include "CycleAnalysis.h"
#include "CycleReport.h"

namespace rundal {

void CreateCycles(TCycleCommandHost &host)
{
    // The field is read once; the value is kept even when it is refused.
    const std::int32_t modulus = host.ReadModulus();
    host.SetModulus(modulus);

    if (modulus <= 0) {
        host.ShowNotice(NoticeModulusNotPositive);
        return;
    }
    if (modulus > MaxModulus) {
        host.ShowNotice(NoticeModulusTooLarge);
        return;
    }

    TLineList &cycleList = host.CycleList();
    TLineList &statisticsList = host.StatisticsList();
    cycleList.ClearLines();
    statisticsList.ClearLines();
    // The one point where other window events are let through: the emptied
    // lists get painted before the work starts.
    host.HandlePendingEvents();

    {
        const TLineListUpdate cycleUpdate(cycleList);
        const TLineListUpdate statisticsUpdate(statisticsList);
        const TCycleLengthCounts counts = AnalyseModulus(
            modulus, [&cycleList](const TPowerRun &run) { cycleList.AppendLine(FormatRunLine(run)); });
        for (const auto &line : FormatStatisticsLines(counts))
            statisticsList.AppendLine(line);
    }

    host.SelectModulusText();
    host.FocusModulusField();
}

} // namespace rundal
