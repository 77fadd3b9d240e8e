// Allocation of nodes. A text makes and drops its small nodes by the dozen, so freed node blocks wait
// in a per-thread cache for the next node of their size instead of going back to the general heap.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

void* TakeNodeBlock(std::size_t bytes);
void GiveNodeBlock(void* block, std::size_t bytes) noexcept;

// The chunks in which the node block of a long text grows, all of one size, recycled in the same way: a
// text of some hundred kilobytes then finds its memory again instead of asking the system for fresh pages.
constexpr std::size_t ChunkBytes = 64 * 1024;
void* TakeChunk();
void GiveChunk(void* chunk) noexcept;

template <class T>
struct TNodeAllocator {
  using value_type = T;
  TNodeAllocator() = default;
  // Not explicit: the standard library converts allocators between element types implicitly.
  template <class U>
  TNodeAllocator(const TNodeAllocator<U>&) noexcept {}
  T* allocate(std::size_t count) { return static_cast<T*>(TakeNodeBlock(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { GiveNodeBlock(block, count * sizeof(T)); }
  friend bool operator==(const TNodeAllocator&, const TNodeAllocator&) { return true; }
};

// make_shared for nodes: the node and its reference count in one cached block.
template <class T, class... TArgs>
std::shared_ptr<T> MakeNode(TArgs&&... args) {
  return std::allocate_shared<T>(TNodeAllocator<T>(), std::forward<TArgs>(args)...);
}
