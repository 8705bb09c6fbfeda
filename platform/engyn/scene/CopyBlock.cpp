/*
 * Carves the parts of one copy from a single allocation by advancing an offset, and frees the
 * whole once a count of holds reaches zero. The maker owns the first hold, each Take adds one and
 * each Free drops one. Blocks of full size go to a small shared spare list while it has room.
 */
#include "platform/engyn/scene/CopyBlock.hpp"

#include <array>
#include <cstdlib>
#include <mutex>

namespace Engyn::detail {

namespace {
constexpr size_t kAlign = alignof(std::max_align_t);

// Freed full blocks, up to 1 MiB; a part may be freed on any thread.
struct SpareBlocks {
  std::mutex lock;
  std::array<void*, 16> blocks{};
  size_t count = 0;
};
SpareBlocks& Spares() {
  static SpareBlocks* spares = new SpareBlocks;  // outlives parts freed at exit
  return *spares;
}
}  // namespace

CopyBlock* CopyBlock::Make(size_t capacity) {
  // Rounds up to a multiple of kAlign: with 16, a request for 100 bytes becomes 112.
  capacity = (capacity + kAlign - 1) / kAlign * kAlign;
  void* memory = nullptr;
  if (capacity == kFullBytes) {
    SpareBlocks& spares = Spares();
    std::lock_guard<std::mutex> hold(spares.lock);
    if (spares.count) memory = spares.blocks[--spares.count];
  }
  if (!memory) memory = ::operator new(sizeof(CopyBlock) + capacity);
  return new (memory) CopyBlock(capacity);
}

void* CopyBlock::Take(size_t bytes) {
  bytes = (bytes + kAlign - 1) / kAlign * kAlign;
  void* part;
  if (bytes <= Room()) {
    part = Data() + _used;
    _used += bytes;
  } else {
    part = ::operator new(bytes);
  }
  _holds.fetch_add(1, std::memory_order_relaxed);
  return part;
}

void CopyBlock::Free(void* part) {
  char* p = static_cast<char*>(part);
  // Only a part that overflowed to the heap lies outside the block's data, so the address alone
  // tells which to delete singly.
  if (p < Data() || p >= Data() + _capacity) ::operator delete(part);
  Release();
}

void CopyBlock::Release() {
  if (_holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  const size_t capacity = _capacity;
  this->~CopyBlock();
  if (capacity == kFullBytes) {
    SpareBlocks& spares = Spares();
    std::lock_guard<std::mutex> hold(spares.lock);
    if (spares.count < spares.blocks.size()) {
      spares.blocks[spares.count++] = this;
      return;
    }
  }
  ::operator delete(static_cast<void*>(this));
}

}  // namespace Engyn::detail
