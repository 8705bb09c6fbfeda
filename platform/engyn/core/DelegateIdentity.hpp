#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <typeindex>

namespace Engyn {

// What makes two delegates equal: the same object and member function, the same key, or the
// same shared callable (copies of one anonymous delegate). Shared by Action and the
// value-returning delegates built on the same rule.
class DelegateIdentity {
 public:
  enum class Kind : uint8_t { None, Anonymous, Member, Keyed };

  static DelegateIdentity Anonymous(const void* callable) {
    DelegateIdentity id;
    id._kind = Kind::Anonymous;
    id._target = callable;
    return id;
  }
  template <class M>
  static DelegateIdentity Member(const void* target, M method) {
    static_assert(sizeof(M) <= sizeof(_method));
    DelegateIdentity id;
    id._kind = Kind::Member;
    id._target = target;
    id._methodType = std::type_index(typeid(M));
    std::memcpy(id._method, &method, sizeof(M));
    return id;
  }
  static DelegateIdentity Keyed(const void* owner, std::string key) {
    DelegateIdentity id;
    id._kind = Kind::Keyed;
    id._target = owner;
    id._key = std::move(key);
    return id;
  }

  // The bound object, or the owner of a keyed delegate.
  const void* Target() const { return _kind == Kind::Anonymous ? nullptr : _target; }

  bool operator==(const DelegateIdentity& o) const {
    if (_kind != o._kind || _target != o._target) return false;
    switch (_kind) {
      case Kind::None:
      case Kind::Anonymous:
        return true;
      case Kind::Member:
        return _methodType == o._methodType && std::memcmp(_method, o._method, sizeof(_method)) == 0;
      case Kind::Keyed:
        return _key == o._key;
    }
    return false;
  }

 private:
  Kind _kind = Kind::None;
  const void* _target = nullptr;  // for anonymous delegates: the shared callable
  std::type_index _methodType = std::type_index(typeid(void));
  unsigned char _method[2 * sizeof(void*)] = {};
  std::string _key;
};

}  // namespace Engyn
