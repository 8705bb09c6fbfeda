#pragma once
#include <iterator>
#include <vector>

#include "framework/utils/EnumeratorCast.hpp"

namespace Lanternfold::Utils {

// A list of T seen as a sequence of its base B. It refers to the list, which must outlive it.
template <class B, class T>
class EnumerableCast {
 public:
  explicit EnumerableCast(const std::vector<T>& obj) : _obj(&obj) {}

  // A fresh enumerator, before the first element.
  EnumeratorCast<B, T> GetEnumerator() const { return EnumeratorCast<B, T>(*_obj); }
  EnumeratorCast<B, T> begin() const {
    EnumeratorCast<B, T> e(*_obj);
    e.MoveNext();
    return e;
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  const std::vector<T>* _obj;
};

}  // namespace Lanternfold::Utils
