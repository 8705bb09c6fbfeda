#pragma once
#include <any>
#include <memory>

#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Utils {

// Replaces the value of a member annotated with an A. Configurations clone a prototype for
// each annotation instance they meet.
template <class A>
class IMemberAttributeObserver : public Engyn::IDisposable {
 public:
  // Whether it can manage `obj`, a value of declared type `type` annotated with `attr`.
  virtual bool Supports(const std::any& obj, const Engyn::TypeInfo& type, const A& attr) = 0;
  // The member's new value.
  virtual std::any Apply(const std::any& obj, const Engyn::TypeInfo& type, const A& attr) = 0;
  virtual std::shared_ptr<IMemberAttributeObserver<A>> Clone() const = 0;
};

}  // namespace Lanternfold::Utils
