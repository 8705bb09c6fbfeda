#pragma once
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Lanternfold::Utils {

// An enumerator over a list of T that gives each element as its base B (a T converts to a B:
// shared_ptr<Derived> to shared_ptr<Base>, Derived* to Base*, or a derived value seen as its
// base). It starts before the first element, as MoveNext expects; it also serves as the
// iterator of EnumerableCast.
template <class B, class T>
class EnumeratorCast {
 public:
  using Reference = std::conditional_t<std::is_base_of_v<B, T>, const B&, B>;

  explicit EnumeratorCast(const std::vector<T>& obj) : _obj(&obj) {}

  Reference Current() const { return (*_obj)[static_cast<size_t>(_index)]; }
  bool MoveNext() {
    if (_index < static_cast<std::ptrdiff_t>(_obj->size())) ++_index;
    return _index < static_cast<std::ptrdiff_t>(_obj->size());
  }
  void Reset() { _index = -1; }
  // A list's enumerator holds nothing to release.
  void Dispose() {}

  Reference operator*() const { return Current(); }
  EnumeratorCast& operator++() {
    MoveNext();
    return *this;
  }
  bool operator==(std::default_sentinel_t) const {
    return _index >= static_cast<std::ptrdiff_t>(_obj->size());
  }
  bool operator!=(std::default_sentinel_t s) const { return !(*this == s); }

 private:
  const std::vector<T>* _obj;
  std::ptrdiff_t _index = -1;
};

}  // namespace Lanternfold::Utils
