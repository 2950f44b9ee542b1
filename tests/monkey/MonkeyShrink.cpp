#include "MonkeyShrink.h"

namespace monkey {

namespace {

// One pass over the list, from its end, leaving out `chunk` actions at a time
// wherever the rest still fails. True when anything was left out.
bool LeaveOutChunks(std::vector<TMonkeyAction> &actions, std::size_t chunk, const TStillFails &stillFails)
{
    bool leftOut = false;
    std::size_t end = actions.size();
    while (end >= chunk && actions.size() > chunk) {
        const std::size_t start = end - chunk;
        std::vector<TMonkeyAction> candidate(actions.begin(), actions.begin() + std::ptrdiff_t(start));
        candidate.insert(candidate.end(), actions.begin() + std::ptrdiff_t(end), actions.end());
        if (stillFails(candidate)) {
            actions = std::move(candidate);
            leftOut = true;
        }
        // What lies before `start` is unchanged either way.
        end = start;
    }
    return leftOut;
}

} // namespace

std::vector<TMonkeyAction> Shrink(std::vector<TMonkeyAction> actions, const TStillFails &stillFails)
{
    for (std::size_t chunk = actions.size() / 2; chunk > 1; chunk /= 2)
        LeaveOutChunks(actions, chunk, stillFails);
    while (LeaveOutChunks(actions, 1, stillFails)) {
    }
    return actions;
}

} // namespace monkey
