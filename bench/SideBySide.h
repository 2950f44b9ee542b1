// Times Rundal's way and a baseline doing the same work in one process, turn
// about: each round times one sample of each, the order swapped every round,
// so that a passing disturbance (the other core busy, the clock stepping up)
// falls on both alike. The figures are the medians over the rounds.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

struct TSideBySide {
    double RundalMilliseconds = 0;
    double BaselineMilliseconds = 0;
    double Ratio() const { return RundalMilliseconds / BaselineMilliseconds; }
};

// Keeps the compiler from dropping work whose result nobody reads.
template <class T>
inline void KeepResult(const T &value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}

inline double MedianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A sample is `passes` calls in a row, divided by `passes`: short work is
// repeated until one sample lasts long enough for the clock to see it.
// One untimed round warms the caches and the allocator first.
inline TSideBySide MeasureSideBySide(int rounds, int passes, const std::function<void()> &rundal,
                                     const std::function<void()> &baseline)
{
    using TClock = std::chrono::steady_clock;
    const auto sample = [passes](const std::function<void()> &work) {
        const auto start = TClock::now();
        for (int pass = 0; pass < passes; ++pass)
            work();
        return std::chrono::duration<double, std::milli>(TClock::now() - start).count() / passes;
    };
    rundal();
    baseline();
    std::vector<double> rundalTimes, baselineTimes;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            rundalTimes.push_back(sample(rundal));
            baselineTimes.push_back(sample(baseline));
        } else {
            baselineTimes.push_back(sample(baseline));
            rundalTimes.push_back(sample(rundal));
        }
    }
    return {MedianOf(rundalTimes), MedianOf(baselineTimes)};
}
