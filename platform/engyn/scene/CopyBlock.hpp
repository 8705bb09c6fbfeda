#pragma once
#include <atomic>
#include <cstddef>
#include <new>

namespace Engyn::detail {

// One piece of memory for the parts of one copy of a template (scene objects, transforms and
// components, each with its shared count), so a copy costs a few allocations instead of one or
// more per part. The block goes when its maker has closed it and the last part in it is freed;
// until then a part that outlives the rest of its copy keeps the whole block.
class alignas(std::max_align_t) CopyBlock {
 public:
  // The room of a full block: small enough for the heap's ordinary bins. Freed blocks of this
  // size are kept (a few) for the next copies: a large copy freed at a frame's end let the heap
  // give its top back to the system, and the next copy faulted every page in again.
  static constexpr size_t kFullBytes = 64 * 1024;
  // A block with room for `capacity` bytes of parts; its maker holds it until Close.
  static CopyBlock* Make(size_t capacity);
  CopyBlock(const CopyBlock&) = delete;
  CopyBlock& operator=(const CopyBlock&) = delete;

  size_t Room() const { return _capacity - _used; }
  // A part of `bytes` bytes: from the block while there is room, else from the heap (it still
  // holds the block, so a later Free can tell where it came from).
  void* Take(size_t bytes);
  void Free(void* part);
  // The maker lets go: no part is taken from here on.
  void Close() { Release(); }

 private:
  explicit CopyBlock(size_t capacity) : _capacity(capacity) {}
  void Release();
  char* Data() { return reinterpret_cast<char*>(this + 1); }

  std::atomic<size_t> _holds{1};  // the maker and every part not yet freed
  size_t _used = 0;
  size_t _capacity;
};

// Hands out a block's room to allocate_shared (the part's shared count sits beside it).
template <class T>
struct CopyAllocator {
  using value_type = T;
  CopyBlock* block;
  explicit CopyAllocator(CopyBlock& b) : block(&b) {}
  template <class U>
  CopyAllocator(const CopyAllocator<U>& other) : block(other.block) {}  // NOLINT: rebinding
  T* allocate(size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "parts are aligned as malloc does");
    return static_cast<T*>(block->Take(n * sizeof(T)));
  }
  void deallocate(T* p, size_t) { block->Free(p); }
  template <class U>
  bool operator==(const CopyAllocator<U>& other) const {
    return block == other.block;
  }
};

}  // namespace Engyn::detail
