#include "SmallStack.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32)
DWORD WINAPI RunJob(LPVOID job) {
  (*static_cast<const std::function<void()>*>(job))();
  return 0;
}
#else
void* RunJob(void* job) {
  (*static_cast<const std::function<void()>*>(job))();
  return nullptr;
}
#endif

}  // namespace

bool RunOnStack(std::size_t stackBytes, const std::function<void()>& job) {
  auto* argument = const_cast<std::function<void()>*>(&job);
#if defined(_WIN32)
  HANDLE thread =
      CreateThread(nullptr, stackBytes, RunJob, argument, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) return false;
  const bool finished = WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0;
  CloseHandle(thread);
  return finished;
#else
  // A stack of our own, with an inaccessible page below it: the C library would give a thread a larger
  // stack that it keeps from an earlier one, and an overflow must crash, not overwrite other memory.
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* memory = mmap(nullptr, stackBytes + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return false;
  bool finished = false;
  pthread_attr_t attributes;
  if (mprotect(memory, page, PROT_NONE) == 0 && pthread_attr_init(&attributes) == 0) {
    pthread_t thread;
    const bool started =
        pthread_attr_setstack(&attributes, static_cast<char*>(memory) + page, stackBytes) == 0 &&
        pthread_create(&thread, &attributes, RunJob, argument) == 0;
    pthread_attr_destroy(&attributes);
    finished = started && pthread_join(thread, nullptr) == 0;
  }
  munmap(memory, stackBytes + page);
  return finished;
#endif
}
