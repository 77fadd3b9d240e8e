#include "engine/Platform.h"

#include <cstdint>

#if defined(_WIN32)
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0602  // GetCurrentThreadStackLimits came with Windows 8
#endif
#include <windows.h>
#elif defined(__linux__)
#include <pthread.h>
#endif

namespace {

constexpr std::size_t AssumedRoom = 96 * 1024;

// The lowest address of the thread's stack, which grows down towards it; 0 when unknown.
std::uintptr_t AskStackEnd() {
#if defined(_WIN32)
  ULONG_PTR low = 0;
  ULONG_PTR high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  return low;
#elif defined(__linux__)
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* address = nullptr;
  std::size_t size = 0;
  const bool known = pthread_attr_getstack(&attributes, &address, &size) == 0;
  pthread_attr_destroy(&attributes);
  return known ? reinterpret_cast<std::uintptr_t>(address) : 0;
#else
  return 0;
#endif
}

}  // namespace

std::size_t StackRoom(const void* position) {
  // Asked once per thread: for the main thread the answer costs a read of the process's memory map.
  thread_local const std::uintptr_t stackEnd = AskStackEnd();
  const auto here = reinterpret_cast<std::uintptr_t>(position);
  if (stackEnd == 0 || here <= stackEnd) return AssumedRoom;
  return here - stackEnd;
}
