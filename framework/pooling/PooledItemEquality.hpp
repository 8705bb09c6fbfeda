#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

namespace Lanternfold::Pooling {

// "An equal item" for the pooled collections and their observers: the item type's own
// equality (operator==) when it has one, else the same object. The hash agrees with it:
// GetHashCode() or std::hash when the type has one, the object's address for identity.
struct PooledItemEquality {
  template <class T>
  static constexpr bool ByValue = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
  };

  template <class T>
  static bool Equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    if constexpr (ByValue<T>)
      return static_cast<bool>(*a == *b);
    else
      return false;
  }

  template <class T>
  static int32_t Hash(const std::shared_ptr<T>& a) {
    if (!a) return 0;
    if constexpr (requires(const T& v) {
                    { v.GetHashCode() } -> std::convertible_to<int32_t>;
                  })
      return static_cast<int32_t>(a->GetHashCode());
    else if constexpr (requires(const T& v) { std::hash<T>{}(v); })
      return static_cast<int32_t>(std::hash<T>{}(*a));
    else if constexpr (ByValue<T>)
      return 0;  // equal by value with no hash: one bucket keeps the contract
    else
      return static_cast<int32_t>(std::hash<const void*>{}(a.get()));
  }
};

}  // namespace Lanternfold::Pooling
