// The exact text of the cycle list and of the statistics list.

#include "CycleAnalysis.h"
#include "CycleReport.h"
#include "CycleReportFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rundal {
namespace {

using TLines = std::vector<std::string>;

// A run handed in from elsewhere, not met on a walk.
TPowerRun RunOf(TRunKind kind, std::vector<std::int32_t> powers, std::int32_t repeated)
{
    // The cycle length keeps its default here: runs built this way are only written as lines,
    // never counted into statistics.
    TPowerRun run;
    run.Kind = kind;
    // The parameter is the function's own copy, so moving from it leaves a caller's vector whole;
    // the widest powers below are passed twice.
    run.Powers = std::move(powers);
    run.RepeatedValue = repeated;
    return run;
}

// Counts runs that carry nothing but a cycle length, each length as often as its second number
// says. Length 0 stands for a run without a cycle, so {0, 7} ends up as "   7 Schleifen".
TCycleLengthCounts CountsOf(std::initializer_list<std::pair<std::int32_t, int>> lengthsAndTimes)
{
    TCycleLengthCounts counts;
    for (const auto &[length, times] : lengthsAndTimes) {
        TPowerRun run;
        run.CycleLength = length;
        for (int i = 0; i < times; ++i)
            counts.AddRun(run);
    }
    return counts;
}

// A run is a cycle when its powers come back to the first one, whether or not they meet 1: modulo
// 21, 6 gives 15 and then 6 again, so "(6, 15)". Modulo 12, 2 gives 4, 8 and again 4, never 2, so
// it is a loop, and the repeated 4 closes its line.
TEST(CycleReport, WritesBothListsOfSmallModuliExactly)
{
    struct TExpectedReport {
        std::int32_t Modulus;
        TLines CycleLines;
        TLines StatisticsLines;
    };
    // Modulus 1 has no base from 1 to n - 1, so both lists are empty. In the others the statistics
    // add up to n - 1: for 12, 5 + 3 cycles and 3 loops make 11 bases.
    const TExpectedReport expectedReports[] = {
        {1, {}, {}},
        {2, {"(1)"}, {"   1 (1)"}},
        {4,
         {"(1)", "  --- Kein Zyklus: [2, 0, 0....] ---", "(3, 1)"},
         {"   2 (1)", "   1 (1)", "   1 Schleifen"}},
        {8,
         {"(1)", "  --- Kein Zyklus: [2, 4, 0, 0....] ---", "(3, 1)", "  --- Kein Zyklus: [4, 0, 0....] ---",
          "(5, 1)", "  --- Kein Zyklus: [6, 4, 0, 0....] ---", "(7, 1)"},
         {"   2 (3)", "   1 (1)", "   3 Schleifen"}},
        {12,
         {"(1)", "  --- Kein Zyklus: [2, 4, 8, 4....] ---", "(3, 9)", "(4)", "(5, 1)",
          "  --- Kein Zyklus: [6, 0, 0....] ---", "(7, 1)", "(8, 4)", "(9)", "  --- Kein Zyklus: [10, 4, 4....] ---",
          "(11, 1)"},
         {"   2 (5)", "   1 (3)", "   3 Schleifen"}},
        {21,
         {"(1)", "(2, 4, 8, 16, 11, 1)", "(3, 9, 6, 18, 12, 15)", "(4, 16, 1)", "(5, 4, 20, 16, 17, 1)", "(6, 15)",
          "(7)", "(8, 1)", "(9, 18, 15)", "(10, 16, 13, 4, 19, 1)", "(11, 16, 8, 4, 2, 1)", "(12, 18, 6, 9, 3, 15)",
          "(13, 1)", "(14, 7)", "(15)", "(16, 4, 1)", "(17, 16, 20, 4, 5, 1)", "(18, 9, 15)", "(19, 4, 13, 16, 10, 1)",
          "(20, 1)"},
         {"   6 (8)", "   3 (4)", "   2 (5)", "   1 (3)"}},
    };
    for (const auto &expected : expectedReports) {
        // Names the modulus in a failure, which the compared lines alone would not show.
        SCOPED_TRACE("n = " + std::to_string(expected.Modulus));
        const auto report = kit::CycleReportFor(expected.Modulus);
        EXPECT_EQ(report.CycleLines, expected.CycleLines);
        EXPECT_EQ(report.StatisticsLines, expected.StatisticsLines);
    }
}

TEST(CycleReport, WritesTheStatisticsOfLargeModuliExactly)
{
    // The 64 odd bases have cycles (32 + 16 + 8 + 4 + 3 + 1), and the 63 even ones run into 0.
    EXPECT_EQ(kit::CycleReportFor(128).StatisticsLines,
              (TLines{"  32 (32)", "  16 (16)", "   8 (8)", "   4 (4)", "   2 (3)", "   1 (1)", "  63 Schleifen"}));
    // 251 is prime, so each of the 250 bases has a cycle and the line for loops is left out rather
    // than written with a zero.
    EXPECT_EQ(kit::CycleReportFor(251).StatisticsLines, (TLines{" 250 (100)", " 125 (100)", "  50 (20)", "  25 (20)",
                                                      "  10 (4)", "   5 (4)", "   2 (1)", "   1 (1)"}));
}

TEST(CycleReport, WritesTheLongCyclesOfModulus251Whole)
{
    // The 100 primitive roots run through all 250 units 1 … 250:
    // 9 + 90·2 + 151·3 digits, 249 separators and the two brackets.
    const auto lines = kit::CycleReportFor(251).CycleLines;
    // The digits come to 642 and the separators, two characters each, to 498; with the brackets
    // that makes 1142.
    const auto isLongest = [](const std::string &line) { return line.size() == 1142; };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), isLongest), 100);
    // The count alone would not notice a line that is longer still.
    EXPECT_EQ(std::max_element(lines.begin(), lines.end(),
                               [](const auto &a, const auto &b) { return a.size() < b.size(); })
                  ->size(),
              1142u);
}

TEST(CycleReport, LoopLinesAreFramedAndHoldNoParentheses)
{
    constexpr std::string_view prefix = "  --- Kein Zyklus: [";
    constexpr std::string_view suffix = "....] ---";
    for (std::int32_t n = MinModulus; n <= MaxModulus; ++n) {
        for (std::int32_t a = 1; a < n; ++a) {
            const auto run = FollowPowers(n, a);
            const auto line = FormatRunLine(run);
            if (run.Kind == TRunKind::rkCycle) {
                EXPECT_TRUE(line.starts_with('(') && line.ends_with(')')) << line;
                continue;
            }
            EXPECT_TRUE(line.starts_with(prefix)) << line;
            // The value that came up again stands last, after a separator: modulo 12, the line of
            // base 2 ends in ", 4....] ---".
            EXPECT_TRUE(line.ends_with(", " + std::to_string(run.RepeatedValue) + std::string(suffix))) << line;
            EXPECT_EQ(line.find_first_of("()"), std::string::npos) << line;
        }
    }
}

TEST(CycleReport, WritesRunsWithTheWidestNumbersWhole)
{
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    using enum TRunKind;
    EXPECT_EQ(FormatRunLine(RunOf(rkCycle, {min, max, min}, 0)), "(-2147483648, 2147483647, -2147483648)");
    EXPECT_EQ(FormatRunLine(RunOf(rkLoop, {min, max}, min)),
              "  --- Kein Zyklus: [-2147483648, 2147483647, -2147483648....] ---");
    EXPECT_EQ(FormatRunLine(RunOf(rkCycle, {}, 0)), "()");
    // The separator before the repeated value is written even when no power precedes it.
    EXPECT_EQ(FormatRunLine(RunOf(rkLoop, {}, min)), "  --- Kein Zyklus: [, -2147483648....] ---");
}

// The line written plainly, piece by piece, to hold the quick writer to.
std::string PlainRunLine(const TPowerRun &run)
{
    std::string powers;
    // Testing the text so far is enough to find the first power, as every number adds at least one
    // digit.
    for (const auto power : run.Powers)
        powers += (powers.empty() ? "" : ", ") + std::to_string(power);
    // A cycle's line leaves out the repeated value, whatever the run holds there.
    if (run.Kind == TRunKind::rkCycle)
        return "(" + powers + ")";
    return "  --- Kein Zyklus: [" + powers + ", " + std::to_string(run.RepeatedValue) + "....] ---";
}

TEST(CycleReport, WritesEveryRunAsItsPowersWrittenPlainly)
{
    std::vector<TPowerRun> runs;
    // The callback gets each run by reference, so the list keeps copies that outlast the walk.
    for (std::int32_t n = MinModulus; n <= MaxModulus; ++n)
        AnalyseModulus(n, [&runs](const TPowerRun &run) { runs.push_back(run); });
    // Runs from elsewhere: short ones, residues mixed with other numbers, as
    // many powers as a walk can meet each of the widest text, and more powers
    // than any walk meets.
    using enum TRunKind;
    runs.push_back(RunOf(rkCycle, {7}, 7));
    runs.push_back(RunOf(rkCycle, {1, 2}, 1));
    runs.push_back(RunOf(rkLoop, {5}, 5));
    runs.push_back(RunOf(rkCycle, {}, 0));
    runs.push_back(RunOf(rkLoop, {}, 5));
    runs.push_back(RunOf(rkCycle, {1, 256, 2, -1, 3}, 1));
    runs.push_back(RunOf(rkLoop, {100, 200, 255}, 1000));
    const std::vector<std::int32_t> widest(MaxModulus, std::numeric_limits<std::int32_t>::min());
    runs.push_back(RunOf(rkCycle, widest, 0));
    runs.push_back(RunOf(rkLoop, widest, std::numeric_limits<std::int32_t>::min()));
    // The values wrap after 255, so the 600 powers run through 0 to 255 twice and end at 87.
    std::vector<std::int32_t> many(600);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<std::int32_t>(i % 256);
    runs.push_back(RunOf(rkCycle, many, 0));
    runs.push_back(RunOf(rkLoop, many, 9));

    for (const auto &run : runs)
        EXPECT_EQ(FormatRunLine(run), PlainRunLine(run));
}

TEST(CycleReport, ListsLengthsFromLongestToShortestWithLoopsLast)
{
    // The lengths are counted out of order, so the order of the lines must come from the
    // formatting. The number in front is padded to four characters, the one in parentheses not at
    // all.
    EXPECT_EQ(FormatStatisticsLines(CountsOf({{0, 7}, {3, 200}, {255, 1}, {1, 255}})),
              (TLines{" 255 (1)", "   3 (200)", "   1 (255)", "   7 Schleifen"}));
    EXPECT_EQ(FormatStatisticsLines(CountsOf({{0, 12}})), (TLines{"  12 Schleifen"}));
    // With nothing counted there is no line at all, not even one for zero loops.
    EXPECT_TRUE(FormatStatisticsLines(TCycleLengthCounts{}).empty());
}

} // namespace
} // namespace rundal
