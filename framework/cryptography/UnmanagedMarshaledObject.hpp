#pragma once
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace Lanternfold::Base {

// Owns one block of native memory holding a copy of a plain structure, for native calls
// that take its address. The block is freed by Dispose or, at the latest, by the destructor.
template <class T>
class UnmanagedMarshaledObject {
  static_assert(std::is_trivially_copyable_v<T>, "the native block holds a plain copy");

 public:
  // Allocation failure is std::bad_alloc.
  explicit UnmanagedMarshaledObject(const T& content)
      : _ptr(::operator new (sizeof(T), std::align_val_t{alignof(T)})) {
    std::memcpy(_ptr, &content, sizeof(T));
  }
  ~UnmanagedMarshaledObject() { Dispose(); }
  UnmanagedMarshaledObject(const UnmanagedMarshaledObject&) = delete;
  UnmanagedMarshaledObject& operator=(const UnmanagedMarshaledObject&) = delete;
  UnmanagedMarshaledObject(UnmanagedMarshaledObject&& o) noexcept : _ptr(std::exchange(o._ptr, nullptr)) {}
  UnmanagedMarshaledObject& operator=(UnmanagedMarshaledObject&& o) noexcept {
    if (this != &o) {
      Dispose();
      _ptr = std::exchange(o._ptr, nullptr);
    }
    return *this;
  }

  // The block's address; null once released.
  operator void*() const { return _ptr; }
  void* Get() const { return _ptr; }

  void Dispose() {
    if (_ptr) ::operator delete (std::exchange(_ptr, nullptr), std::align_val_t{alignof(T)});
  }

 private:
  void* _ptr;
};

}  // namespace Lanternfold::Base
