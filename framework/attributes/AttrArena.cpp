#include "framework/attributes/AttrArena.hpp"

#include <algorithm>
#include <new>

namespace Lanternfold::Attributes::Detail {

namespace {
// Blocks double up to a bound, so the unused end of the last one is a small share of the tree; the
// bound stays below the allocator's threshold for mapping pages of their own, which a document's
// release would hand back and the next one fault in again. A large container (a document's big
// list, mostly) gets a block of its own.
constexpr size_t kMinBlock = 256;
constexpr size_t kMaxBlock = size_t{64} << 10;
constexpr size_t kHeader = (sizeof(void*) + 7) & ~size_t{7};
}  // namespace

AttrArena* AttrArena::Create(size_t firstBlock) {
  return new AttrArena(std::clamp(firstBlock, kMinBlock, kMaxBlock));
}

AttrArena::~AttrArena() {
  for (Block* b = _blocks; b;) {
    Block* next = b->next;
    ::operator delete(b);
    b = next;
  }
}

void AttrArena::Destroy(AttrArena* arena) {
  delete arena;
}

void* AttrArena::AllocateSlow(size_t bytes) {
  // A request larger than a quarter of the next block gets a block of its own, so the current
  // block's rest stays in use; blocks grow to a bound, keeping the last one's slack small.
  if (bytes > _nextBlock / 4) {
    auto* b = static_cast<Block*>(::operator new(kHeader + bytes));
    if (_blocks) {
      b->next = _blocks->next;
      _blocks->next = b;
    } else {
      b->next = nullptr;
      _blocks = b;
    }
    _blockBytes += kHeader + bytes;
    return reinterpret_cast<char*>(b) + kHeader;
  }
  const size_t size = _nextBlock;
  auto* b = static_cast<Block*>(::operator new(size));
  b->next = _blocks;
  _blocks = b;
  _blockBytes += size;
  _cur = reinterpret_cast<char*>(b) + kHeader;
  _end = reinterpret_cast<char*>(b) + size;
  _nextBlock = std::min(size * 2, kMaxBlock);
  void* p = _cur;
  _cur += bytes;
  return p;
}

}  // namespace Lanternfold::Attributes::Detail
