#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Lanternfold::Attributes {
class Attr;
}

namespace Lanternfold::Attributes::Detail {

// Where a view node stands: its container (null once a value view outlived it), its place there, and
// the next view of the same container; for a container view, whether it is parked (see
// Attr::DestroyView), and whether it is in the arena's list of parked views, with the next one there.
// It lies before the arena's address in the view's room.
struct ViewLink {
  Attr* parent;
  // Changed under the arena's lock; read without it by a loop that checks its own view is the only one.
  std::atomic<Attr*> next;
  Attr* nextParked;
  // The thread whose loop holds the view (see LoopRead), or null: with that loop's handle and one
  // other, both on that thread, no other thread can touch the count.
  std::atomic<const void*> loopThread;
  uint32_t index;
  bool parked;
  bool listed;
};

// A tag of the calling thread.
inline thread_local const char tThreadTag = 0;
inline const void* ThisThread() noexcept {
  return &tThreadTag;
}

// Room for the nodes of one parsed document: its containers (made at parse) and the nodes its reads
// make, bump-allocated from a few large blocks and freed together when the last of them is gone.
// Every node placed here holds one reference to the arena, so a node kept after its document, or set
// into another tree, keeps the arena alive. Allocation is not locked: it happens where the tree is
// built or first read, which is never concurrent for one document; references may go on any thread.
// A read of a scalar, a text or a small container from a container here keeps nothing: it gives a
// view node in a room taken from a free list and given back when the view goes (see Attr).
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

  // Views: every node kind fits a room. The lock covers the free list and the containers' lists of
  // live views, which a release on another thread may change while the document is read.
  static constexpr size_t kViewNodeMax = 64;
  void Lock() noexcept {
    while (_lock.exchange(true, std::memory_order_acquire))
      while (_lock.load(std::memory_order_relaxed)) {
      }
  }
  void Unlock() noexcept { _lock.store(false, std::memory_order_release); }
  // Room for a view node, under the lock: its link before it, then the arena's address.
  void* ViewRoom() {
    if (void* node = ReaderRoom()) return node;
    char* room;
    if (_freeViews) {
      room = static_cast<char*>(_freeViews);
      _freeViews = *static_cast<void**>(_freeViews);
    } else {
      room = static_cast<char*>(Allocate(kViewRoomBytes));
    }
    *reinterpret_cast<AttrArena**>(room + sizeof(ViewLink)) = this;
    return room + sizeof(ViewLink) + sizeof(AttrArena*);
  }
  // Gives a view's room back, under the lock.
  void FreeViewRoom(const void* node) {
    void* room = const_cast<char*>(static_cast<const char*>(node) - sizeof(ViewLink) - sizeof(AttrArena*));
    *static_cast<void**>(room) = _freeViews;
    _freeViews = room;
  }
  // Rooms the reading thread gave back where no other thread could see them (a loop's last view),
  // taken by its next reads without the lock: reads of one document are never concurrent, and a
  // release on another thread gives its room to the locked list instead. The node's address, or null.
  void* ReaderRoom() {
    void* node = _readerViews;
    if (node) _readerViews = *static_cast<void**>(node);
    return node;
  }
  void FreeReaderRoom(void* node) {
    *static_cast<void**>(node) = _readerViews;
    _readerViews = node;
  }
  // Container views whose last handle went, linked through their ViewLink; under the lock.
  Attr*& Parked() { return _parked; }
  static ViewLink& LinkOf(const void* node) {
    // As an address, not a pointer into the node: the compiler cannot tell a view from a node made
    // elsewhere, and the code that asks has checked.
    return *reinterpret_cast<ViewLink*>(reinterpret_cast<uintptr_t>(node) - sizeof(AttrArena*) -
                                        sizeof(ViewLink));
  }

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

  static constexpr size_t kViewRoomBytes = sizeof(ViewLink) + sizeof(AttrArena*) + kViewNodeMax;
  static_assert(sizeof(ViewLink) % 8 == 0);

  std::atomic<int64_t> _refs{1};
  std::atomic<bool> _lock{false};
  void* _freeViews = nullptr;
  void* _readerViews = nullptr;
  Attr* _parked = nullptr;
  char* _cur = nullptr;
  char* _end = nullptr;
  Block* _blocks = nullptr;
  size_t _nextBlock;
  size_t _blockBytes = 0;
};

}  // namespace Lanternfold::Attributes::Detail
