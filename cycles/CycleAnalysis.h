// The arithmetic core: follows the powers a, a², a³, … of each element modulo n
// and tells whether they lead back to a (a cycle) or fall into a loop.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace rundal {

// The analysis works on residues 0 … 255 only: its visited set and its
// counters have exactly 256 places.
inline constexpr std::int32_t MinModulus = 1;
inline constexpr std::int32_t MaxModulus = 255;

enum class TRunKind : std::uint8_t { rkCycle, rkLoop };

// The walk of one element.
struct TPowerRun {
    std::int32_t Element = 0;
    TRunKind Kind = TRunKind::rkCycle;
    // a, then every power met for the first time, in the order met.
    std::vector<std::int32_t> Powers;
    // For a loop: the power that ended the walk. For a cycle: the element.
    std::int32_t RepeatedValue = 0;
    // For a cycle: the number of powers; for a loop: 0.
    std::int32_t CycleLength = 0;

    friend bool operator==(const TPowerRun &, const TPowerRun &) = default;
};

// Follows the powers of `element` modulo `modulus`.
// Throws std::out_of_range unless 1 <= modulus <= 255 and 1 <= element < modulus,
// so that nothing outside the 256-value set is ever touched.
TPowerRun FollowPowers(std::int32_t modulus, std::int32_t element);

// How many elements lie on cycles of each length; index 0 counts the loops.
class TCycleLengthCounts {
public:
    static constexpr int Size = 256;

    void ResetCounts();
    // Adds one to the counter at the run's cycle length (0 for a loop).
    // Throws std::out_of_range for a length outside 0 … 255, and
    // std::overflow_error rather than letting a counter wrap.
    void AddRun(const TPowerRun &run);
    // Throws std::out_of_range for an index outside 0 … 255.
    std::uint8_t Count(int index) const;

    friend bool operator==(const TCycleLengthCounts &, const TCycleLengthCounts &) = default;

private:
    std::array<std::uint8_t, Size> FCounts{};
};

using TRunAction = std::function<void(const TPowerRun &)>;

// Follows a = 1 … n − 1 in ascending order, hands each run to `action` before the
// next element is followed, and returns the counters of all runs. The run
// handed on lives only for the call: the next element is followed in the same
// storage, so an action that keeps a run keeps a copy.
// Throws std::out_of_range unless 1 <= modulus <= 255.
TCycleLengthCounts AnalyseModulus(std::int32_t modulus, const TRunAction &action);

} // namespace rundal
