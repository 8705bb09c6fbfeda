#pragma once
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/utils/IMemberAttributeObserver.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Members.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// Passes the members of an object that carry an A through pluggable observers, which give
// each member its new value. One observer serves each annotation instance: the first
// prototype that supports the member is cloned for it and kept.
template <class A>
class MemberAttributeConfiguration : public Engyn::IDisposable {
 public:
  using Observer = std::shared_ptr<IMemberAttributeObserver<A>>;
  using ObserverList = std::vector<Observer>;

  // Keeps the list itself, not a copy; none gives an empty list.
  explicit MemberAttributeConfiguration(std::shared_ptr<ObserverList> prototypes = nullptr)
      : _prototypes(prototypes ? std::move(prototypes) : std::make_shared<ObserverList>()) {}

  const std::shared_ptr<ObserverList>& Prototypes() const { return _prototypes; }

  void AddObserver(Observer observer) {
    if (!observer) throw Engyn::ArgumentNullError("observer");
    if (std::find(_prototypes->begin(), _prototypes->end(), observer) == _prototypes->end())
      _prototypes->push_back(std::move(observer));
  }

  // The new value of `prop`, of declared type `type`, annotated with `attr`.
  std::any Apply(const std::any& prop, const Engyn::TypeInfo& type, const std::shared_ptr<const A>& attr) {
    Observer observer;
    for (const auto& [key, cached] : _observers)
      if (key == attr) {
        observer = cached;
        break;
      }
    if (!observer) {
      for (const Observer& p : *_prototypes)
        if (p->Supports(prop, type, *attr)) {
          observer = p->Clone();
          _observers.emplace_back(attr, observer);
          break;
        }
    }
    if (!observer)
      throw Engyn::InvalidOperationError("Could not find any way to manage object of type '" +
                                         type.FullName() + "'.");
    return observer->Apply(prop, type, *attr);
  }

  // Every property, then every field, that the object's run-time type declares itself
  // (instance members, public or not; inherited ones are not walked), once per A on it.
  void Apply(Engyn::Object* obj) {
    if (!obj) return;
    const auto& members = Engyn::Members(obj->GetType());
    void* self = dynamic_cast<void*>(obj);
    for (Engyn::MemberKind kind : {Engyn::MemberKind::Property, Engyn::MemberKind::Field})
      for (const Engyn::MemberInfo& m : members) {
        if (m.kind != kind || m.inherited || m.isStatic) continue;
        for (const auto& attr : m.template AnnotationsOf<A>()) {
          std::any value = m.get ? m.get(self) : std::any();
          std::any result = Apply(value, *m.type, attr);
          if (!m.set) throw Engyn::ArgumentError("Property set method not found.");
          if (!m.set(self, result))
            throw Engyn::ArgumentError("Object of type '" + Engyn::TypeOf(result.type()).FullName() +
                                       "' cannot be converted to type '" + m.type->FullName() + "'.");
        }
      }
  }

  void Dispose() override {
    for (const Observer& p : *_prototypes) p->Dispose();
    _prototypes->clear();
    for (const auto& entry : _observers) entry.second->Dispose();
    _observers.clear();
  }

 private:
  std::shared_ptr<ObserverList> _prototypes;
  // By annotation instance, in the order first met.
  std::vector<std::pair<std::shared_ptr<const A>, Observer>> _observers;
};

}  // namespace Lanternfold::Utils
