#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/game-loading/IGlobalErrorHandler.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Login {
struct UpgradeData;
}
class SuggestedUpgradePopupController;

// Shows the suggested-upgrade popup at most once a day.
class GameUpdateManager : public Engyn::Object {
 public:
  static constexpr const char* LastShownKey = "suggested_update_last_shown";
  static constexpr int64_t ShowInterval = 86'400;
  static constexpr const char* StorageTag = "persistent";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameUpdateManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&GameUpdateManager::_stack, OptionalDependency());
    d.Field(&GameUpdateManager::_storage, OptionalDependency(StorageTag));
  }

  explicit GameUpdateManager(Engyn::Ref<SuggestedUpgradePopupController> popupTemplate = {});

  // The popup with `finished` as its answer, or false at once when it was shown less than a day
  // ago (or cannot be shown: the loading sequence waits for the answer).
  void ShowSuggestedUpgrade(const Lanternfold::Login::UpgradeData* data,
                            Lanternfold::GameLoading::UpgradeCallback finished);

  void SetStack(std::shared_ptr<Lanternfold::GUIControl::UIStackController> stack) {
    _stack = std::move(stack);
  }
  void SetStorage(std::shared_ptr<Lanternfold::Attributes::IAttrStorage> storage) {
    _storage = std::move(storage);
  }

 private:
  Engyn::Ref<SuggestedUpgradePopupController> _popupTemplate;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<Lanternfold::Attributes::IAttrStorage> _storage;
};
