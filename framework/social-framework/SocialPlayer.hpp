#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/utils/TimeSpan.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// A player of the social framework: a bag of components, one per exact class.
class SocialPlayer : public Engyn::Object {
 public:
  // Marks a component; its text form is one title line and one tab-indented line per field.
  class IComponent {
   public:
    virtual ~IComponent() = default;
    virtual std::string ToString() const = 0;
  };

  class BasicData : public IComponent {
   public:
    BasicData() = default;
    BasicData(std::string name, int32_t level) : Name(std::move(name)), Level(level) {}
    std::string ToString() const override;

    std::string Uid;
    std::string Name;
    int32_t Level = 0;
    int32_t Score = 0;
  };

  class OnlineStatus : public IComponent {
   public:
    // The key of a player's id in connection notifications.
    static constexpr std::string_view UserIdKey = "user_id";
    std::string ToString() const override;

    bool Online = false;
    Utils::TimeSpan LastOnlineTs;
  };

  // Stores the component under its exact class, replacing one of the same class in its place.
  void AddComponent(std::shared_ptr<IComponent> component);
  template <class T>
  bool HasComponent() const {
    return Find(typeid(T)) != nullptr;
  }
  // The component of exactly class T, or null (a component of a class derived from T is not T's).
  template <class T>
  std::shared_ptr<T> GetComponent() const {
    return std::static_pointer_cast<T>(Find(typeid(T)));
  }

  // Read from the basic data; "" and 0 without it.
  std::string Uid() const;
  std::string Name() const;
  int32_t Level() const;
  int32_t Score() const;

  // The components' text forms, in the order they were first stored.
  std::string ToString() const override;

 private:
  std::shared_ptr<IComponent> Find(std::type_index type) const;
  std::vector<std::pair<std::type_index, std::shared_ptr<IComponent>>> _components;
};

// "[-][d.]hh:mm:ss[.fffffff]", the time span's text in the players' text forms.
std::string TimeSpanText(Utils::TimeSpan span);
// One field line of a component's text form.
std::string FieldLine(std::string_view name, std::string_view value);

}  // namespace Lanternfold::Social
