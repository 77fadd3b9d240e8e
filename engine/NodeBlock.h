// The nodes of one expression text in one block. A text makes its nodes by the dozen and drops them all at
// once, so the block places them one after another in memory of its own, the tree links them with
// references that count nothing, and they all die together, in a loop, when the last reference to the
// block goes: a tree of any depth is released without recursing, and without a reference count per node.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "engine/ExpEval.h"
#include "engine/Platform.h"

constexpr std::size_t RoundUp(std::size_t bytes, std::size_t alignment) {
  return (bytes + alignment - 1) / alignment * alignment;
}

class TNodeBlock {
 public:
  // Not defaulted: the memory for the nodes is left as it is, not filled with zeros first.
  TNodeBlock() {}  // NOLINT(modernize-use-equals-default)
  ~TNodeBlock();
  TNodeBlock(const TNodeBlock&) = delete;
  TNodeBlock& operator=(const TNodeBlock&) = delete;

  // A node made in the block. The reference returned does not count: the node lives as long as the block.
  template <class T, class... TArgs>
  IValueRef Make(TArgs&&... args) {
    static_assert(sizeof(T) <= MaxObjectBytes);
    void* place = Take(sizeof(T));
    T* node = new (place) T(std::forward<TArgs>(args)...);
    Enter(place, [](void* object) { static_cast<T*>(object)->~T(); });
    return IValueRef(IValueRef(), node);
  }

  // A node whose destructor has nothing to do here: it owns nothing, and its links to other nodes are
  // references that count nothing. The block only gives it room, and drops it with the rest unvisited.
  template <class T, class... TArgs>
  IValueRef MakePlain(TArgs&&... args) {
    static_assert(sizeof(T) <= MaxObjectBytes);
    T* node = new (TakePlain(sizeof(T))) T(std::forward<TArgs>(args)...);
    return IValueRef(IValueRef(), node);
  }

  // A node made elsewhere (a built-in function, a resolver's answer) is kept by the block until it dies,
  // and linked into the tree, like the block's own, by a reference that does not count.
  IValueRef Keep(IValueRef node);

 private:
  using TDestroy = void (*)(void*);
  // Before each object: the entry before it and how to destroy the object.
  struct TEntry {
    TEntry* Previous;
    TDestroy Destroy;
  };
  struct TChunk {
    TChunk* Previous;
  };
  static constexpr std::size_t Alignment = alignof(std::max_align_t);
  static constexpr std::size_t FirstBytes = 768;
  static constexpr std::size_t MaxObjectBytes = 1024;

  // Room for an entry and an object of the size, aligned; the object's place.
  void* Take(std::size_t objectBytes);
  // Inline: the literals and operators of a long text take their room this way by the thousand.
  void* TakePlain(std::size_t objectBytes) {
    const std::size_t bytes = RoundUp(objectBytes, Alignment);
    if (static_cast<std::size_t>(Limit - Free) < bytes) StartChunk();
    void* object = Free;
    Free += bytes;
    return object;
  }
  void Enter(void* object, TDestroy destroy);
  VELMORA_NOINLINE void StartChunk();

  TEntry* Last = nullptr;
  TChunk* Chunks = nullptr;
  std::byte* Free = First;
  std::byte* Limit = First + FirstBytes;
  alignas(Alignment) std::byte First[FirstBytes];
};
