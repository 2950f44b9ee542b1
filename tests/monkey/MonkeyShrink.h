// Shrinks a failing action list to a short one that still fails: first whole
// chunks are left out, halving their size, then single actions, each
// candidate replayed from the program's state at start.
#pragma once

#include "MonkeyAction.h"

#include <functional>
#include <vector>

namespace monkey {

using TStillFails = std::function<bool(const std::vector<TMonkeyAction> &)>;

std::vector<TMonkeyAction> Shrink(std::vector<TMonkeyAction> actions, const TStillFails &stillFails);

} // namespace monkey
