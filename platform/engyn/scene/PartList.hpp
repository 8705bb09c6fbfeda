#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/engyn/scene/CopyBlock.hpp"

namespace Engyn {

namespace detail {
// Storage for an object's component and child lists: from its copy's block when it was copied
// from a template (one allocation for the whole copy), from the heap otherwise. A list copied
// from another takes the heap; a moved or swapped list keeps its storage's allocator.
template <class T>
struct PartAllocator {
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::false_type;

  CopyBlock* block = nullptr;

  PartAllocator() = default;
  explicit PartAllocator(CopyBlock* b) : block(b) {}
  template <class U>
  PartAllocator(const PartAllocator<U>& other) : block(other.block) {}  // NOLINT: rebinding

  T* allocate(size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "parts are aligned as malloc does");
    return static_cast<T*>(block ? block->Take(n * sizeof(T)) : ::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) {
    if (block)
      block->Free(p);
    else
      ::operator delete(p, n * sizeof(T));
  }
  PartAllocator select_on_container_copy_construction() const { return {}; }
  template <class U>
  bool operator==(const PartAllocator<U>& other) const {
    return block == other.block;
  }
};
}  // namespace detail

template <class T>
using PartList = std::vector<T, detail::PartAllocator<T>>;

}  // namespace Engyn
