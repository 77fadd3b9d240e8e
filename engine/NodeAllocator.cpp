#include "engine/NodeAllocator.h"

#include <array>
#include <new>

#include "engine/Platform.h"

namespace {

// Blocks of one class all have the class's full size, so any node of that class fits any of them.
constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = 64;  // up to 1 KiB: the node block of a text is the largest
// Enough for the nodes of a text of some hundred kilobytes; what a thread keeps beyond that goes back.
constexpr std::size_t KeptBytes = 4 << 20;
constexpr std::size_t KeptChunks = (8 << 20) / ChunkBytes;

struct TFreeBlock {
  TFreeBlock* Next;
};

// Set when this thread's cache is gone; nodes dropped later (by static objects at exit) go to the heap.
thread_local bool cacheClosed = false;

struct TBlockCache {
  std::array<TFreeBlock*, Classes> Heads{};
  std::size_t Bytes = 0;
  TFreeBlock* Chunks = nullptr;
  std::size_t ChunkCount = 0;

  ~TBlockCache() {
    cacheClosed = true;
    for (TFreeBlock* block : Heads)
      while (block != nullptr) ::operator delete(std::exchange(block, block->Next));
    while (Chunks != nullptr) ::operator delete(std::exchange(Chunks, Chunks->Next));
  }
};

thread_local TBlockCache cache;

// Sanitizer builds give every node a block of its own, so that they can catch its misuse. MinGW-w64
// releases a thread's thread-local objects before their destructors run, so there a cache could not be
// given back when its thread ends.
#if defined(VELMORA_ADDRESS_SANITIZER) || defined(__MINGW32__)
constexpr bool Caching = false;
#else
constexpr bool Caching = true;
#endif

}  // namespace

void* TakeNodeBlock(std::size_t bytes) {
  const std::size_t sizeClass = (bytes - 1) / Granule;
  if (!Caching || sizeClass >= Classes) return ::operator new(bytes);
  if (!cacheClosed) {
    if (TFreeBlock* block = cache.Heads[sizeClass]) {
      cache.Heads[sizeClass] = block->Next;
      cache.Bytes -= (sizeClass + 1) * Granule;
      return block;
    }
  }
  return ::operator new((sizeClass + 1) * Granule);
}

void GiveNodeBlock(void* block, std::size_t bytes) noexcept {
  const std::size_t sizeClass = (bytes - 1) / Granule;
  if (!Caching || sizeClass >= Classes || cacheClosed ||
      cache.Bytes + (sizeClass + 1) * Granule > KeptBytes) {
    ::operator delete(block);
    return;
  }
  cache.Heads[sizeClass] = new (block) TFreeBlock{cache.Heads[sizeClass]};
  cache.Bytes += (sizeClass + 1) * Granule;
}

void* TakeChunk() {
  if (Caching && !cacheClosed && cache.Chunks != nullptr) {
    --cache.ChunkCount;
    return std::exchange(cache.Chunks, cache.Chunks->Next);
  }
  return ::operator new(ChunkBytes);
}

void GiveChunk(void* chunk) noexcept {
  if (!Caching || cacheClosed || cache.ChunkCount == KeptChunks) {
    ::operator delete(chunk);
    return;
  }
  cache.Chunks = new (chunk) TFreeBlock{cache.Chunks};
  ++cache.ChunkCount;
}
