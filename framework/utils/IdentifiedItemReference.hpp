#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/utils/IIdentifiedItem.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// A reference to an item by its identifier, looked up on first use. A lookup that finds
// nothing is not remembered, so the next Get asks again.
template <class T>
class IdentifiedItemReference : public Engyn::Object {
  static_assert(std::is_base_of_v<IIdentifiedItem, T>, "referenced items implement IIdentifiedItem");

 public:
  IdentifiedItemReference() = default;
  explicit IdentifiedItemReference(std::string id) : _id(std::move(id)) {}
  // The item's identifier; "" for none.
  explicit IdentifiedItemReference(const std::shared_ptr<T>& item)
      : _id(item ? item->GetId() : std::string()) {}
  explicit IdentifiedItemReference(const IdentifiedItemReference* other)
      : _id(other ? other->_id : std::string()) {}
  // The identifier only: the copy looks the item up itself.
  IdentifiedItemReference(const IdentifiedItemReference& other) : Engyn::Object(other), _id(other._id) {}
  IdentifiedItemReference& operator=(const IdentifiedItemReference& other) {
    _id = other._id;
    _cachedItem.reset();
    return *this;
  }

  const std::string& Id() const { return _id; }

  std::shared_ptr<T> Get() const {
    if (!_cachedItem) _cachedItem = GetItem(_id);
    return _cachedItem;
  }
  operator std::shared_ptr<T>() const { return Get(); }

  // Same reference, or equal identifiers (ordinal).
  bool Equals(const IdentifiedItemReference* other) const {
    if (!other) return false;
    return other == this || other->_id == _id;
  }
  // False for none and for an object of another run-time type.
  bool Equals(const Engyn::Object* obj) const {
    if (!obj || typeid(*obj) != typeid(*this)) return false;
    return Equals(static_cast<const IdentifiedItemReference*>(obj));
  }
  int32_t GetHashCode() const {
    return _id.empty() ? 0 : static_cast<int32_t>(std::hash<std::string>{}(_id));
  }
  std::string ToString() const override { return _id; }

  static bool IsNullOrEmpty(const IdentifiedItemReference* reference) {
    return !reference || reference->_id.empty();
  }

 protected:
  // The item of an identifier, or null.
  virtual std::shared_ptr<T> GetItem(const std::string& id) const = 0;

 private:
  mutable std::shared_ptr<T> _cachedItem;
  std::string _id;
};

}  // namespace Lanternfold::Utils
