#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/game-data/BaseConfig.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GameData {

template <class T = void>
class ListBaseConfig;

namespace detail {
// Finds the list object behind a field: a list's Fields answers this visitor instead of walking.
class ListFieldProbe final : public Engyn::FieldVisitor {
 public:
  void Field(const Engyn::FieldRef&) override {}
  ListBaseConfig<>* list = nullptr;
};
}  // namespace detail

// A stored list of configurations with its own identifier, held by value in a collection's
// fields. `ListBaseConfig<>` is the untyped view; fields use ListBaseConfig<C> or a subclass.
template <>
class ListBaseConfig<void> {
 public:
  ListBaseConfig() = default;
  ListBaseConfig(const ListBaseConfig&) = default;
  ListBaseConfig& operator=(const ListBaseConfig&) = default;
  virtual ~ListBaseConfig() = default;

  template <class V>
  void Fields(V& v) {
    if (AnswerProbe(v)) return;
    v("_identifier", _identifier);
  }

  const std::string& Identifier() const { return _identifier; }
  void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

  // The items seen as configurations, in order (none stays none).
  virtual std::vector<Engyn::Ref<BaseConfig>> CastedConfigs() const = 0;
  virtual const Engyn::TypeInfo& GetInnerType() const = 0;
  // Appends a configuration of the item type; anything else is logged and dropped.
  virtual void Add(const Engyn::Ref<BaseConfig>& config) = 0;
  // Replaces every item with a copy of it, in the same order.
  virtual void CloneItems() = 0;
  virtual void Clear() = 0;

  // The full type name.
  std::string ToString() const { return Engyn::TypeOf(typeid(*this)).FullName(); }

 protected:
  template <class V>
  bool AnswerProbe(V& v) {
    if constexpr (std::is_base_of_v<Engyn::FieldVisitor, V>) {
      if (auto* probe = dynamic_cast<detail::ListFieldProbe*>(&v)) {
        probe->list = this;
        return true;
      }
    }
    return false;
  }

  std::string _identifier;
};

template <class T>
class ListBaseConfig : public ListBaseConfig<void> {
  static_assert(std::is_base_of_v<BaseConfig, T>, "a configuration list holds a kind of BaseConfig");

 public:
  template <class V>
  void Fields(V& v) {
    if (AnswerProbe(v)) return;
    v("_identifier", _identifier);
    v("_configs", _configs);
  }

  const std::vector<Engyn::Ref<T>>& Configs() const { return _configs; }

  // The items seen as configurations are the list itself, so the view never goes stale however
  // the items were set (copies, data files, JSON).
  std::vector<Engyn::Ref<BaseConfig>> CastedConfigs() const override {
    return std::vector<Engyn::Ref<BaseConfig>>(_configs.begin(), _configs.end());
  }
  const Engyn::TypeInfo& GetInnerType() const override { return Engyn::TypeOf<T>(); }

  void Add(const Engyn::Ref<BaseConfig>& config) override {
    Engyn::Ref<T> item = Engyn::RefCast<T>(config);
    if (item.IsPlainNull()) {
      Base::Log::e(Utils::Format("Error adding a sub config {0} to list {1} because of incorrect type",
                                 config.IsPlainNull() ? std::string() : config.Target()->ToString(),
                                 ToString()));
      return;
    }
    _configs.push_back(std::move(item));
  }
  template <class U>
  requires(std::is_base_of_v<T, U> && !std::is_same_v<T, BaseConfig>) void Add(const Engyn::Ref<U>& config) {
    _configs.push_back(Engyn::Ref<T>(config));
  }

  void Clear() override { _configs.clear(); }

  // A missing or destroyed item stays none: there is nothing to copy.
  void CloneItems() override {
    std::vector<Engyn::Ref<T>> copies;
    copies.reserve(_configs.size());
    for (const auto& item : _configs) copies.push_back(item ? Engyn::Instantiate(item) : Engyn::Ref<T>());
    _configs = std::move(copies);
  }

 private:
  std::vector<Engyn::Ref<T>> _configs;
};

}  // namespace Lanternfold::GameData
