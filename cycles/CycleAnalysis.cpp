#include "CycleAnalysis.h"

#include <bitset>
#include <stdexcept>
#include <string>

namespace rundal {

namespace {

// "lowest … highest", as the refusals name a range.
std::string RangeText(std::int32_t lowest, std::int32_t highest)
{
    return std::to_string(lowest) + " … " + std::to_string(highest);
}

void RequireModulus(std::int32_t modulus, const char *caller)
{
    if (modulus < MinModulus || modulus > MaxModulus)
        throw std::out_of_range(std::string(caller) + ": modulus " + std::to_string(modulus)
                                + " lies outside " + RangeText(MinModulus, MaxModulus));
}

// The walk itself, into a run whose storage may be reused: its list of powers
// keeps the room it already has.
void WalkPowers(std::int32_t modulus, std::int32_t element, TPowerRun &run)
{
    // Every value 0 … 255 except the element itself is still to be met.
    std::bitset<TCycleLengthCounts::Size> unvisited;
    unvisited.set();
    unvisited.reset(static_cast<std::size_t>(element));

    run.Element = element;
    run.Powers.clear();
    run.Powers.push_back(element);

    // Both factors stay below 255, so the product fits easily in 32 bits. No
    // value is negative, so unsigned arithmetic gives the same remainders,
    // and its division is the quicker one: it is most of a walk's time.
    const auto factor = static_cast<std::uint32_t>(element);
    const auto divisor = static_cast<std::uint32_t>(modulus);
    std::uint32_t power = factor;
    for (;;) {
        power = power * factor % divisor;
        if (!unvisited[power])
            break;
        unvisited[power] = false;
        run.Powers.push_back(static_cast<std::int32_t>(power));
    }

    if (power == factor) {
        run.Kind = TRunKind::rkCycle;
        run.RepeatedValue = element;
        run.CycleLength = static_cast<std::int32_t>(run.Powers.size());
    } else {
        run.Kind = TRunKind::rkLoop;
        run.RepeatedValue = static_cast<std::int32_t>(power);
        run.CycleLength = 0;
    }
}

} // namespace

TPowerRun FollowPowers(std::int32_t modulus, std::int32_t element)
{
    RequireModulus(modulus, "FollowPowers");
    if (element < 1 || element >= modulus)
        throw std::out_of_range("FollowPowers: element " + std::to_string(element)
                                + " lies outside " + RangeText(1, modulus - 1));
    TPowerRun run;
    run.Powers.reserve(static_cast<std::size_t>(modulus));
    WalkPowers(modulus, element, run);
    return run;
}

void TCycleLengthCounts::ResetCounts()
{
    FCounts.fill(0);
}

void TCycleLengthCounts::AddRun(const TPowerRun &run)
{
    if (run.CycleLength < 0 || run.CycleLength >= Size)
        throw std::out_of_range("AddRun: cycle length " + std::to_string(run.CycleLength)
                                + " lies outside " + RangeText(0, Size - 1));
    auto &counter = FCounts[static_cast<std::size_t>(run.CycleLength)];
    if (counter == UINT8_MAX)
        throw std::overflow_error("AddRun: counter " + std::to_string(run.CycleLength)
                                  + " is full");
    ++counter;
}

std::uint8_t TCycleLengthCounts::Count(int index) const
{
    if (index < 0 || index >= Size)
        throw std::out_of_range("Count: index " + std::to_string(index)
                                + " lies outside " + RangeText(0, Size - 1));
    return FCounts[static_cast<std::size_t>(index)];
}

TCycleLengthCounts AnalyseModulus(std::int32_t modulus, const TRunAction &action)
{
    RequireModulus(modulus, "AnalyseModulus");
    TCycleLengthCounts counts;
    counts.ResetCounts();
    // One run serves every element: the action sees it complete, and its
    // list of powers is allocated once, with room for the longest walk.
    TPowerRun run;
    run.Powers.reserve(static_cast<std::size_t>(modulus));
    for (std::int32_t element = 1; element < modulus; ++element) {
        WalkPowers(modulus, element, run);
        if (action)
            action(run);
        counts.AddRun(run);
    }
    return counts;
}

} // namespace rundal
