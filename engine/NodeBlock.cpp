/*
 * Implements the node block's memory. Take and TakePlain carve aligned room first from the inline
 * First buffer, then from chunks that StartChunk gets through TakeChunk. Enter links an entry
 * before each object that needs destroying. The destructor runs those entries and then gives every
 * chunk back.
 */
#include "engine/NodeBlock.h"

#include "engine/NodeAllocator.h"

TNodeBlock::~TNodeBlock() {
  // Newest first, so each object is destroyed before the objects made earlier than it.
  for (TEntry* entry = Last; entry != nullptr;) {
    TEntry* const previous = entry->Previous;
    // The object sits right after its entry, which is why Take returns the address past the
    // TEntry.
    entry->Destroy(entry + 1);
    entry = previous;
  }
  while (Chunks != nullptr) {
    TChunk* const previous = Chunks->Previous;
    GiveChunk(Chunks);
    Chunks = previous;
  }
}

IValueRef TNodeBlock::Keep(IValueRef node) {
  IValue* const kept = node.get();
  void* place = Take(sizeof(IValueRef));
  new (place) IValueRef(std::move(node));
  Enter(place, [](void* object) { static_cast<IValueRef*>(object)->~IValueRef(); });
  // The aliasing constructor gives a pointer that shares no count. The copy moved into the block
  // is what keeps the node alive until the block dies.
  return IValueRef(IValueRef(), kept);
}

void* TNodeBlock::Take(std::size_t objectBytes) {
  static_assert(sizeof(TEntry) % Alignment == 0);
  const std::size_t bytes = sizeof(TEntry) + RoundUp(objectBytes, Alignment);
  if (static_cast<std::size_t>(Limit - Free) < bytes) StartChunk();
  void* object = Free + sizeof(TEntry);
  Free += bytes;
  return object;
}

void TNodeBlock::StartChunk() {
  constexpr std::size_t header = RoundUp(sizeof(TChunk), Alignment);
  static_assert(header + sizeof(TEntry) + MaxObjectBytes <= ChunkBytes);
  auto* chunk = static_cast<TChunk*>(TakeChunk());
  *chunk = TChunk{Chunks};
  Chunks = chunk;
  Free = reinterpret_cast<std::byte*>(chunk) + header;
  Limit = reinterpret_cast<std::byte*>(chunk) + ChunkBytes;
}

// Only an object that was made is entered, so a constructor that fails leaves nothing to destroy.
void TNodeBlock::Enter(void* object, TDestroy destroy) {
  auto* entry = static_cast<TEntry*>(object) - 1;
  *entry = TEntry{Last, destroy};
  Last = entry;
}
