// The power-cycle analysis, checked against plain number theory for every
// modulus, against known results for a few moduli, and at its boundaries.

#include "CycleAnalysis.h"
#include "PowerRunPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace rundal {
namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// ---------------------------------------------------------------------------
// An oracle that knows nothing of walks and visited sets.

// base^exponent mod modulus by repeated squaring.
std::int32_t PowerMod(std::int64_t base, std::int64_t exponent, std::int64_t modulus)
{
    // Modulo 1 the only residue is 0, hence 1 % modulus. Both factors stay below a 32-bit modulus,
    // so each product fits into 64 bits.
    std::int64_t result = 1 % modulus;
    base %= modulus;
    // Each pass uses up one binary digit of the exponent, with base at the matching square. For
    // 3^5 mod 7, the digit 1 makes result 3 and base 2, the digit 0 only makes base 4, and the
    // last 1 gives 3 * 4 = 12, so 5.
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1)
            result = result * base % modulus;
        base = base * base % modulus;
    }
    return static_cast<std::int32_t>(result);
}

// The smallest k >= 1 with a^(k+1) ≡ a (mod n), or 0 when there is none.
// If the powers ever come back to a they do so within n steps, because the
// sequence a, a², a³, … takes at most n distinct values before it repeats.
std::int32_t ReturnExponent(std::int32_t modulus, std::int32_t element)
{
    // The element must already be reduced below the modulus, or no residue could equal it. Modulo
    // 12, element 3 gives 9, then 27 % 12 = 3, so k = 2; element 2 gives 4, 8, 4, 8 … and never 2,
    // so the result is 0.
    std::int64_t power = element; // a^(k+1) mod n
    for (std::int32_t k = 1; k <= modulus; ++k) {
        power = power * element % modulus;
        if (power == element)
            return k;
    }
    return 0;
}

// The order of a unit a modulo n: the smallest k >= 1 with a^k ≡ 1 (mod n).
std::int32_t MultiplicativeOrder(std::int32_t modulus, std::int32_t element)
{
    // Starting from 1, not from the element, makes power a^k after k passes: 3 modulo 4 gives 3,
    // then 9 % 4 = 1, so the order is 2. An element that shares a factor with the modulus never
    // reaches 1 and gives 0.
    std::int64_t power = 1; // a^k mod n
    for (std::int32_t k = 1; k <= modulus; ++k) {
        power = power * element % modulus;
        if (power == 1)
            return k;
    }
    return 0;
}

bool IsSquarefree(std::int32_t n)
{
    // A square above n cannot divide it, so the loop may stop there. Composite p do no harm:
    // whatever 16 divides, 4 has already caught. 12 fails at p = 2; 21 passes, as 4, 9 and 16 all
    // leave a remainder.
    for (std::int32_t p = 2; p * p <= n; ++p)
        if (n % (p * p) == 0)
            return false;
    return true;
}

testing::AssertionResult AgreesWithNumberTheory(std::int32_t n, std::int32_t a, const TPowerRun &run)
{
    const auto failure = [&] {
        return testing::AssertionFailure() << "n = " << n << ", a = " << a << ", run "
                                           << testing::PrintToString(run) << ": ";
    };
    const auto &powers = run.Powers;
    if (run.Element != a)
        return failure() << "wrong element";
    if (powers.empty())
        return failure() << "no powers";
    for (std::size_t i = 0; i < powers.size(); ++i)
        if (const auto expected = PowerMod(a, static_cast<std::int64_t>(i) + 1, n); powers[i] != expected)
            return failure() << "Powers[" << i << "] should be a^" << i + 1 << " = " << expected;
    // Distinct powers rule out a walk that ran too long; the check after this one rules out a walk
    // that stopped too soon. Modulo 12, element 2 must list 2, 4, 8, since the next power, 16 % 12
    // = 4, is already there.
    if (std::set(powers.begin(), powers.end()).size() != powers.size())
        return failure() << "a power is listed twice";

    // The walk must stop exactly at the first power that was met before.
    const auto next = PowerMod(a, static_cast<std::int64_t>(powers.size()) + 1, n);
    if (std::find(powers.begin(), powers.end(), next) == powers.end())
        return failure() << "the walk stopped before the new power " << next;

    const auto returnExponent = ReturnExponent(n, a);
    if (returnExponent != 0) {
        // A cycle lists a up to a^k, k values in all, before a comes back. std::cmp_not_equal
        // compares the unsigned size with the signed exponent without a sign conversion going
        // wrong.
        if (run.Kind != TRunKind::rkCycle || run.CycleLength != returnExponent
            || std::cmp_not_equal(powers.size(), returnExponent) || run.RepeatedValue != a)
            return failure() << "a^" << returnExponent + 1 << " ≡ a, so this is a cycle of length "
                             << returnExponent;
    } else {
        if (run.Kind != TRunKind::rkLoop || run.CycleLength != 0 || run.RepeatedValue != next)
            return failure() << "the powers never return to a, so this is a loop repeating " << next;
    }
    // A second route to the length: a unit can be cancelled from a^(k+1) ≡ a, which leaves a^k ≡
    // 1. Other elements are left out because they may cycle without having an order, as 3 does
    // modulo 12 with 3, 9.
    if (std::gcd(a, n) == 1 && run.CycleLength != MultiplicativeOrder(n, a))
        return failure() << "a unit's cycle length is its order " << MultiplicativeOrder(n, a);
    return testing::AssertionSuccess();
}

std::vector<TPowerRun> RunsOf(std::int32_t modulus, TCycleLengthCounts &counts)
{
    std::vector<TPowerRun> runs;
    // Copies each run, so the list does not depend on the run that was handed on.
    counts = AnalyseModulus(modulus, [&runs](const TPowerRun &run) { runs.push_back(run); });
    return runs;
}

TPowerRun RunOfLength(std::int32_t cycleLength)
{
    TPowerRun run;
    run.CycleLength = cycleLength;
    return run;
}

// ---------------------------------------------------------------------------

TEST(FollowPowers, AgreesWithNumberTheoryForEveryElementOfEveryModulus)
{
    for (std::int32_t n = MinModulus; n <= MaxModulus; ++n)
        for (std::int32_t a = 1; a < n; ++a)
            EXPECT_TRUE(AgreesWithNumberTheory(n, a, FollowPowers(n, a)));
}

TEST(AnalyseModulus, HandsOnEveryRunInOrderAndCountsThem)
{
    std::int32_t longestCycle = 0;
    std::int32_t modulusOfLongestCycle = 0;
    for (std::int32_t n = MinModulus; n <= MaxModulus; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        TCycleLengthCounts counts;
        const auto runs = RunsOf(n, counts);

        // Fatal, unlike the checks below: the loop indexes runs by a - 1 and needs one run for
        // each element.
        ASSERT_EQ(runs.size(), static_cast<std::size_t>(n - 1));
        std::array<int, TCycleLengthCounts::Size> tally{};
        for (std::int32_t a = 1; a < n; ++a) {
            const auto &run = runs[static_cast<std::size_t>(a - 1)];
            EXPECT_EQ(run, FollowPowers(n, a));
            // at() throws on a length outside the counters, where plain indexing would write past
            // the array.
            ++tally.at(static_cast<std::size_t>(run.CycleLength));
            if (run.CycleLength > longestCycle) {
                longestCycle = run.CycleLength;
                modulusOfLongestCycle = n;
            }
        }

        int total = 0;
        for (int index = 0; index < TCycleLengthCounts::Size; ++index) {
            EXPECT_EQ(counts.Count(index), tally[static_cast<std::size_t>(index)]) << "index " << index;
            total += counts.Count(index);
        }
        // Each element falls into exactly one counter, loops into counter 0, so the counters add
        // up to n - 1. Only n = 1, which has no elements, leaves them all at zero.
        EXPECT_EQ(total, n - 1);
        EXPECT_EQ(counts == TCycleLengthCounts{}, n == 1);
    }
    // 251 is the largest prime below 256, and modulo a prime p some element has the full order p -
    // 1, here 250.
    EXPECT_EQ(longestCycle, 250);
    EXPECT_EQ(modulusOfLongestCycle, 251);
}

// If p² divides n, the element n / p squares to a multiple of n, so to 0, and never comes back:
// for 12, the element 6 gives 36 % 12 = 0.
TEST(AnalyseModulus, FindsLoopsExactlyForModuliWithASquaredPrimeFactor)
{
    for (std::int32_t n = MinModulus; n <= MaxModulus; ++n) {
        const auto loops = AnalyseModulus(n, nullptr).Count(0);
        if (IsSquarefree(n))
            EXPECT_EQ(loops, 0) << "n = " << n;
        else
            EXPECT_GE(loops, 1) << "n = " << n;
    }
}

// ---------------------------------------------------------------------------
// Known results.

struct TKnownCounts {
    std::int32_t Modulus;
    // Cycle length (0 for loops) -> number of elements; every other counter is 0.
    std::map<int, int> Counts;
};

void PrintTo(const TKnownCounts &known, std::ostream *out)
{
    *out << "n = " << known.Modulus;
}

class KnownModulus : public testing::TestWithParam<TKnownCounts> {};

TEST_P(KnownModulus, HasExactlyTheKnownCounters)
{
    const auto &known = GetParam();
    const auto counts = AnalyseModulus(known.Modulus, nullptr);
    for (int index = 0; index < TCycleLengthCounts::Size; ++index) {
        // A length missing from the map must count 0, so a cycle length that should not occur
        // fails too.
        const auto entry = known.Counts.find(index);
        EXPECT_EQ(counts.Count(index), entry == known.Counts.end() ? 0 : entry->second)
            << "counter " << index;
    }
}

// The counts of each case add up to n - 1, as 5 + 3 + 3 = 11 for modulus 12.
INSTANTIATE_TEST_SUITE_P(
    Analysis, KnownModulus,
    testing::Values(TKnownCounts{1, {}},
                    TKnownCounts{2, {{1, 1}}},
                    TKnownCounts{4, {{2, 1}, {1, 1}, {0, 1}}},
                    TKnownCounts{12, {{2, 5}, {1, 3}, {0, 3}}},
                    TKnownCounts{21, {{6, 8}, {3, 4}, {2, 5}, {1, 3}}},
                    // 2^7: the 64 units form C2 x C32; every even element ends in 0.
                    TKnownCounts{128, {{32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 3}, {1, 1}, {0, 63}}},
                    TKnownCounts{251, {{250, 100}, {125, 100}, {50, 20}, {25, 20}, {10, 4}, {5, 4}, {2, 1}, {1, 1}}},
                    TKnownCounts{255, {{16, 120}, {8, 60}, {4, 48}, {2, 19}, {1, 7}}}),
    [](const testing::TestParamInfo<TKnownCounts> &info) { return "n" + std::to_string(info.param.Modulus); });

TEST(FollowPowers, GivesTheKnownRuns)
{
    struct TKnownRun {
        std::int32_t Modulus;
        std::int32_t Element;
        TRunKind Kind;
        std::vector<std::int32_t> Powers;
        std::int32_t RepeatedValue;
    };
    using enum TRunKind;
    const TKnownRun knownRuns[] = {
        {2, 1, rkCycle, {1}, 1},
        {4, 2, rkLoop, {2, 0}, 0},
        {4, 3, rkCycle, {3, 1}, 3},
        {12, 2, rkLoop, {2, 4, 8}, 4},
        {12, 3, rkCycle, {3, 9}, 3},
        {12, 4, rkCycle, {4}, 4},
        {12, 6, rkLoop, {6, 0}, 0},
        {12, 9, rkCycle, {9}, 9},
        {12, 10, rkLoop, {10, 4}, 4},
        {21, 2, rkCycle, {2, 4, 8, 16, 11, 1}, 2},
        {21, 12, rkCycle, {12, 18, 6, 9, 3, 15}, 12},
        {255, 254, rkCycle, {254, 1}, 254},
    };
    for (const auto &known : knownRuns) {
        TPowerRun expected;
        expected.Element = known.Element;
        expected.Kind = known.Kind;
        expected.Powers = known.Powers;
        expected.RepeatedValue = known.RepeatedValue;
        // The table leaves the length out, as it follows from the kind: element 3 modulo 12 cycles
        // through 3, 9 and gets 2, element 2 loops and gets 0.
        expected.CycleLength = known.Kind == rkCycle ? static_cast<std::int32_t>(known.Powers.size()) : 0;
        EXPECT_EQ(FollowPowers(known.Modulus, known.Element), expected) << "n = " << known.Modulus;
    }
}

// ---------------------------------------------------------------------------
// Refusals: nothing outside the residues 0 … 255 is ever touched.

TEST(FollowPowers, RefusesModuliAndElementsOutsideTheirRange)
{
    struct TCall {
        std::int32_t Modulus;
        std::int32_t Element;
    };
    // Modulus 1 refuses both 0 and 1, since it has no element from 1 to n - 1. In {256, 255} the
    // element is below the modulus, so the modulus alone is the reason to refuse.
    const TCall refused[] = {
        {0, 1},         {-1, 1},       {256, 1},      {Int32Min, 1}, {Int32Max, 1},     {256, 255},
        {1, 0},         {1, 1},        {12, 0},       {12, 12},      {12, -1},          {12, Int32Min},
        {12, Int32Max}, {255, 255},    {255, 256},    {255, -255},
    };
    for (const auto &call : refused)
        EXPECT_THROW(FollowPowers(call.Modulus, call.Element), std::out_of_range)
            << "n = " << call.Modulus << ", a = " << call.Element;
}

TEST(AnalyseModulus, RefusesModuliOutsideOneTo255WithoutHandingOnARun)
{
    for (const std::int32_t modulus : {0, -1, 256, Int32Min, Int32Max}) {
        // Fresh for each modulus; it shows that the refusal comes before the first run, not
        // partway through.
        bool actionCalled = false;
        EXPECT_THROW(AnalyseModulus(modulus, [&](const TPowerRun &) { actionCalled = true; }), std::out_of_range)
            << "n = " << modulus;
        EXPECT_FALSE(actionCalled) << "n = " << modulus;
    }
}

TEST(CycleLengthCounts, RefusesLengthsAndIndicesOutside0To255)
{
    TCycleLengthCounts counts;
    for (const std::int32_t outside : {-1, 256, Int32Min, Int32Max}) {
        EXPECT_THROW(counts.AddRun(RunOfLength(outside)), std::out_of_range) << outside;
        EXPECT_THROW(static_cast<void>(counts.Count(outside)), std::out_of_range) << outside;
    }
    EXPECT_EQ(counts, TCycleLengthCounts{});
}

TEST(CycleLengthCounts, RefusesToWrapACounter)
{
    // The first counter, one in between and the last. 255 runs fill it; the 256th must throw and
    // leave 255, not wrap to 0.
    for (const std::int32_t length : {0, 7, 255}) {
        TCycleLengthCounts counts;
        for (int i = 0; i < 255; ++i)
            counts.AddRun(RunOfLength(length));
        EXPECT_EQ(counts.Count(length), 255);
        EXPECT_THROW(counts.AddRun(RunOfLength(length)), std::overflow_error) << "length " << length;
        EXPECT_EQ(counts.Count(length), 255) << "length " << length;
    }
}

TEST(CycleLengthCounts, ResetCountsEmptiesEveryCounter)
{
    TCycleLengthCounts counts;
    for (const std::int32_t length : {0, 1, 128, 255})
        counts.AddRun(RunOfLength(length));
    // Without this, the check after the reset would also pass if AddRun had counted nothing.
    ASSERT_NE(counts, TCycleLengthCounts{});
    counts.ResetCounts();
    EXPECT_EQ(counts, TCycleLengthCounts{});
}

} // namespace
} // namespace rundal
