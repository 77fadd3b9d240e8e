// What the engine needs beyond standard C++, in one place: the free stack of the calling thread, so that
// deep nesting is refused by what the thread really has rather than by a fixed guess, and a way to keep
// a rarely taken path out of a recursive function's frame, and whether AddressSanitizer watches the build.
#pragma once

#include <cstddef>

#if defined(_MSC_VER)
#define VELMORA_NOINLINE __declspec(noinline)
#elif defined(__GNUC__)
#define VELMORA_NOINLINE __attribute__((noinline))
#else
#define VELMORA_NOINLINE
#endif

// Defined in a build under AddressSanitizer: GCC says so with a macro, clang answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif

// Bytes between position, the address of a local of the caller, and the far end of the calling thread's
// stack. Where the bounds cannot be asked, the stack is taken to end 96 KiB below the position, room that
// even the smallest thread stack we support has left at a call of the engine.
std::size_t StackRoom(const void* position);
