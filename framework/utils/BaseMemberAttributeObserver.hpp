#pragma once
#include <any>
#include <string>

#include "framework/utils/IMemberAttributeObserver.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

// An observer of members declared exactly as T (a type derived from T is not supported).
template <class T, class A>
class BaseMemberAttributeObserver : public IMemberAttributeObserver<A> {
 public:
  bool Supports(const std::any&, const Engyn::TypeInfo& type, const A&) override {
    return type == Engyn::TypeOf<T>();
  }

  std::any Apply(const std::any& obj, const Engyn::TypeInfo& type, const A& attr) override {
    if (type != Engyn::TypeOf<T>())
      throw Engyn::InvalidOperationError("Argument needs to be of type " + Engyn::TypeOf<T>().FullName());
    const T* value = std::any_cast<T>(&obj);
    return std::any(ApplyType(value ? *value : T{}, attr));
  }

  void Dispose() override {}

 protected:
  // The new value of a member holding `obj`.
  virtual T ApplyType(T obj, const A& attr) = 0;
};

}  // namespace Lanternfold::Utils
