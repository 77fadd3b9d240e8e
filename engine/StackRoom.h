// The free stack of the calling thread, the one thing the engine asks of the operating system: deep
// nesting is refused by what the thread really has, not by a fixed guess.
#pragma once

#include <cstddef>

// Bytes between position, the address of a local of the caller, and the far end of the calling thread's
// stack. Where the bounds cannot be asked, the stack is taken to end 96 KiB below the position, room that
// even the smallest thread stack we support has left at a call of the engine.
std::size_t StackRoom(const void* position);
