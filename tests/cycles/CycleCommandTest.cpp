// The create-cycles command, run against a host that records every call.

#include "CycleCommand.h"
#include "CycleAnalysis.h"
#include "CycleReportFor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace rundal {
namespace {

using TLines = std::vector<std::string>;
using TCallLog = std::vector<std::string>;

// A line list that keeps its lines and writes each call into the shared log.
class TRecordingList final : public TLineList {
public:
    // Both lists and the host write into one log, so the order of calls across all three can be
    // checked; the name tells the lists apart.
    TRecordingList(std::string name, TCallLog &log) : FName(std::move(name)), FLog(log) {}

    void ClearLines() override
    {
        FLog.push_back("ClearLines " + FName);
        Lines.clear();
    }
    void AppendLine(const std::string &line) override
    {
        FLog.push_back("AppendLine " + FName + ": " + line);
        Lines.push_back(line);
    }

    // Public, so that a test can preset and read the lines without leaving an entry in the log.
    TLines Lines;

private:
    std::string FName;
    TCallLog &FLog;
};

// Records every call in order. Handing out the two lists is not recorded;
// what the command does with them is.
class TRecordingHost final : public TCycleCommandHost {
public:
    explicit TRecordingHost(std::int32_t fieldValue) : FieldValue(fieldValue) {}
    // A copy's lists would still write into the log of the host they were copied from, since they
    // hold it by reference.
    TRecordingHost(const TRecordingHost &) = delete;
    TRecordingHost &operator=(const TRecordingHost &) = delete;

    std::int32_t ReadModulus() override
    {
        Log.push_back("ReadModulus");
        return FieldValue;
    }
    void SetModulus(std::int32_t value) override
    {
        Log.push_back("SetModulus " + std::to_string(value));
        StoredModulus = value;
    }
    void ShowNotice(const std::string &text) override { Log.push_back("ShowNotice " + text); }
    TLineList &CycleList() override { return Cycles; }
    TLineList &StatisticsList() override { return Statistics; }
    void HandlePendingEvents() override { Log.push_back("HandlePendingEvents"); }
    void SelectModulusText() override { Log.push_back("SelectModulusText"); }
    void FocusModulusField() override { Log.push_back("FocusModulusField"); }

    std::int32_t FieldValue;
    std::int32_t StoredModulus = 0;
    // Must stand before the two lists, which bind to it: members are built in this order and
    // destroyed in reverse, so the log outlives both.
    mutable TCallLog Log;
    TRecordingList Cycles{"cycles", Log};
    TRecordingList Statistics{"statistics", Log};
};

// Puts the result of an earlier run into the host's lists, unrecorded.
void ShowEarlierResult(TRecordingHost &host)
{
    // The result for modulus 3, where 2 * 2 = 4 leaves 1. Written straight into Lines, past
    // ClearLines and AppendLine, so the log stays empty.
    host.StoredModulus = 3;
    host.Cycles.Lines = {"(1)", "(2, 1)"};
    host.Statistics.Lines = {"   2 (1)", "   1 (1)"};
}

TEST(CreateCycles, WorksInTheFixedOrderAndAppendsEachLineAsItsElementIsDone)
{
    // Modulo 4, element 2 gives 0 and stays there, which is the one loop. Comparing the whole log
    // also fails on an extra call or one out of order, such as handling pending events before both
    // lists are cleared.
    TRecordingHost host(4);
    CreateCycles(host);
    EXPECT_EQ(host.Log, (TCallLog{
                            "ReadModulus",
                            "SetModulus 4",
                            "ClearLines cycles",
                            "ClearLines statistics",
                            "HandlePendingEvents",
                            "AppendLine cycles: (1)",
                            "AppendLine cycles:   --- Kein Zyklus: [2, 0, 0....] ---",
                            "AppendLine cycles: (3, 1)",
                            "AppendLine statistics:    2 (1)",
                            "AppendLine statistics:    1 (1)",
                            "AppendLine statistics:    1 Schleifen",
                            "SelectModulusText",
                            "FocusModulusField",
                        }));
    EXPECT_EQ(host.StoredModulus, 4);
}

TEST(CreateCycles, RefusesAModulusOutside1To255WithOneNoticeAndChangesNothingElse)
{
    constexpr auto notPositive = "Der Modul muss positiv sein!";
    constexpr auto tooLarge = "Dieses Programm kann nur Module < 256 untersuchen!";
    struct TCase {
        std::int32_t Modulus;
        std::string Notice;
    };
    // 0 and 256 lie just outside the range on either side; the limits of the type must bring the
    // same two notices.
    const TCase cases[] = {
        {0, notPositive},   {-5, notPositive},   {std::numeric_limits<std::int32_t>::min(), notPositive},
        {256, tooLarge},    {1000, tooLarge},    {std::numeric_limits<std::int32_t>::max(), tooLarge},
    };
    for (const auto &[modulus, notice] : cases) {
        SCOPED_TRACE("modulus " + std::to_string(modulus));
        TRecordingHost host(modulus);
        ShowEarlierResult(host);
        const auto cyclesBefore = host.Cycles.Lines;
        const auto statisticsBefore = host.Statistics.Lines;

        CreateCycles(host);

        // The modulus is set even when it is refused; the log then ends with the notice, with no
        // clearing, no pending events and no focus change.
        EXPECT_EQ(host.Log, (TCallLog{"ReadModulus", "SetModulus " + std::to_string(modulus), "ShowNotice " + notice}));
        EXPECT_EQ(host.StoredModulus, modulus);
        EXPECT_EQ(host.Cycles.Lines, cyclesBefore);
        EXPECT_EQ(host.Statistics.Lines, statisticsBefore);
    }
}

TEST(CreateCycles, EmptiesBothListsForModulus1AndStillSelectsAndFocuses)
{
    // Modulus 1 has no elements, so nothing is appended, yet the earlier lines must be gone.
    TRecordingHost host(1);
    ShowEarlierResult(host);
    CreateCycles(host);
    EXPECT_EQ(host.Log, (TCallLog{"ReadModulus", "SetModulus 1", "ClearLines cycles", "ClearLines statistics",
                                  "HandlePendingEvents", "SelectModulusText", "FocusModulusField"}));
    EXPECT_TRUE(host.Cycles.Lines.empty());
    EXPECT_TRUE(host.Statistics.Lines.empty());
}

TEST(CreateCycles, ReplacesTheListsWhenRunAgain)
{
    TRecordingHost host(21);
    ShowEarlierResult(host);
    CreateCycles(host);
    const auto firstLog = host.Log;
    const auto firstCycles = host.Cycles.Lines;
    const auto firstStatistics = host.Statistics.Lines;
    // Fatal, since front() and back() need a list that is not empty. Elements 1 to 20 give one
    // line each.
    ASSERT_EQ(firstCycles.size(), 20u);
    EXPECT_EQ(firstCycles.front(), "(1)");
    EXPECT_EQ(firstCycles.back(), "(20, 1)");
    EXPECT_EQ(firstStatistics, (TLines{"   6 (8)", "   3 (4)", "   2 (5)", "   1 (3)"}));

    // Only the log is emptied, so that it can be compared from its start. The lists keep the first
    // result: a second run that did not clear them would leave 40 cycle lines.
    host.Log.clear();
    CreateCycles(host);
    EXPECT_EQ(host.Log, firstLog);
    EXPECT_EQ(host.Cycles.Lines, firstCycles);
    EXPECT_EQ(host.Statistics.Lines, firstStatistics);

    // A refused modulus afterwards leaves that result standing.
    host.FieldValue = 0;
    CreateCycles(host);
    // The field's 0 is stored although the lists still show the result for 21.
    EXPECT_EQ(host.StoredModulus, 0);
    EXPECT_EQ(host.Cycles.Lines, firstCycles);
    EXPECT_EQ(host.Statistics.Lines, firstStatistics);
}

TEST(CreateCycles, HandlesTheLargestModulus)
{
    TRecordingHost host(255);
    CreateCycles(host);
    EXPECT_EQ(host.Cycles.Lines.size(), 254u);
    EXPECT_EQ(host.Statistics.Lines, (TLines{"  16 (120)", "   8 (60)", "   4 (48)", "   2 (19)", "   1 (7)"}));
    // Five calls up to HandlePendingEvents, 254 cycle lines, five statistics lines, then the
    // selection and the focus: 266 entries.
    EXPECT_EQ(host.Log.size(), 5u + 254u + 5u + 2u);
    EXPECT_EQ(host.Log.back(), "FocusModulusField");
}

// The widget tests and the benchmarks take their expected lists from the
// report in one piece; it must be exactly what a run leaves in the lists.
TEST(CreateCycles, FillsTheListsWithTheReportInOnePiece)
{
    for (std::int32_t modulus = MinModulus; modulus <= MaxModulus; ++modulus) {
        TRecordingHost host(modulus);
        // With earlier lines in place, a run that does not clear the lists shows up, even for
        // modulus 1, whose report is empty.
        ShowEarlierResult(host);
        CreateCycles(host);
        const kit::TCycleReport report = kit::CycleReportFor(modulus);
        EXPECT_EQ(host.Cycles.Lines, report.CycleLines) << "n = " << modulus;
        EXPECT_EQ(host.Statistics.Lines, report.StatisticsLines) << "n = " << modulus;
    }
}

} // namespace
} // namespace rundal
