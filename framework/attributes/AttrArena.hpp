#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Lanternfold::Attributes::Detail {

// Room for the nodes of one parsed document: its containers (made at parse) and the nodes its reads
// make, bump-allocated from a few large blocks and freed together when the last of them is gone.
// Every node placed here holds one reference to the arena, so a node kept after its document, or set
// into another tree, keeps the arena alive. Allocation is not locked: it happens where the tree is
// built or first read, which is never concurrent for one document; references may go on any thread.
class AttrArena {
 public:
  // A new arena holding one reference for the caller; `firstBlock` sizes its first block.
  static AttrArena* Create(size_t firstBlock);
  AttrArena(const AttrArena&) = delete;
  AttrArena& operator=(const AttrArena&) = delete;

  // 8-aligned room of `bytes`, valid until the arena goes.
  void* Allocate(size_t bytes) {
    bytes = (bytes + 7) & ~size_t{7};
    if (static_cast<size_t>(_end - _cur) < bytes) return AllocateSlow(bytes);
    void* p = _cur;
    _cur += bytes;
    return p;
  }
  // Room for a node of `bytes`, the arena's address written in the 8 bytes before it.
  void* NodeRoom(size_t bytes) {
    auto* p = static_cast<AttrArena**>(Allocate(sizeof(AttrArena*) + bytes));
    *p = this;
    return p + 1;
  }
  // The arena a node placed by NodeRoom lives in.
  static AttrArena* Of(const void* node) { return *(static_cast<AttrArena* const*>(node) - 1); }

  void Retain() noexcept { _refs.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept {
    if (_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy(this);
  }

  // Bytes of the blocks taken from the heap.
  size_t BlockBytes() const { return _blockBytes; }

 private:
  struct Block {
    Block* next;
  };
  explicit AttrArena(size_t firstBlock) : _nextBlock(firstBlock) {}
  ~AttrArena();
  void* AllocateSlow(size_t bytes);
  static void Destroy(AttrArena* arena);

  std::atomic<int64_t> _refs{1};
  char* _cur = nullptr;
  char* _end = nullptr;
  Block* _blocks = nullptr;
  size_t _nextBlock;
  size_t _blockBytes = 0;
};

}  // namespace Lanternfold::Attributes::Detail
