// Readable failure messages for the analysis results.
#pragma once

#include "CycleAnalysis.h"

#include <ostream>

namespace rundal {

// Writes analysis results to a stream in the form GoogleTest finds by argument type, which is why
// both overloads sit in namespace rundal; a kind other than rkCycle prints as rkLoop.
inline void PrintTo(TRunKind kind, std::ostream *out)
{
    *out << (kind == TRunKind::rkCycle ? "rkCycle" : "rkLoop");
}

inline void PrintTo(const TPowerRun &run, std::ostream *out)
{
    *out << "{Element " << run.Element << ", ";
    PrintTo(run.Kind, out);
    *out << ", Powers [";
    for (std::size_t i = 0; i < run.Powers.size(); ++i)
        *out << (i == 0 ? "" : ", ") << run.Powers[i];
    *out << "], RepeatedValue " << run.RepeatedValue << ", CycleLength " << run.CycleLength << '}';
}

} // namespace rundal
