#include "platform/engyn/scene/CopyBlock.hpp"

#include <cstdlib>

namespace Engyn::detail {

namespace {
constexpr size_t kAlign = alignof(std::max_align_t);
}

CopyBlock* CopyBlock::Make(size_t capacity) {
  capacity = (capacity + kAlign - 1) / kAlign * kAlign;
  void* memory = ::operator new(sizeof(CopyBlock) + capacity);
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
  if (p < Data() || p >= Data() + _capacity) ::operator delete(part);
  Release();
}

void CopyBlock::Release() {
  if (_holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  this->~CopyBlock();
  ::operator delete(static_cast<void*>(this));
}

}  // namespace Engyn::detail
