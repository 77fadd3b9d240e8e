// Runs a job on a thread of its own whose stack has a chosen size, as hosts give their worker threads
// small stacks; std::thread cannot choose the size.
#pragma once

#include <cstddef>
#include <functional>

// False when the thread could not be made. The job must not throw.
bool RunOnStack(std::size_t stackBytes, const std::function<void()>& job);
