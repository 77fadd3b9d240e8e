// Runs a job on a thread of its own with a stack of a chosen size, as small hosts give their workers.
#pragma once

#include <cstddef>
#include <functional>

// The job must not throw. Fails (returns false) when the thread cannot be made.
bool RunWithStack(std::size_t stackBytes, const std::function<void()>& job);
