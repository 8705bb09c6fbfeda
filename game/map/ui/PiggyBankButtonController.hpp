#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class IPiggyBankFeatureStatus;
class IPiggyBankManager;
class IPiggyBankModel;
class IPiggyBankScheduleManager;
class IPiggyBankStateComponentController;
class IPiggyBankUIProgressModifier;
class IPiggyBankUIStateModifier;
class PlayerModel;
namespace Engyn {
class SceneObject;
}

// The piggy bank's side button: there only while a window runs and the feature is on, it shows
// the bank's state and progress, a pulsing "free" icon when the next bank is free, and opens the
// bank (the first time through the info popup).
class PiggyBankButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(PiggyBankButtonController, (GameTypeButtonImpl))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_freeIcon", _freeIcon);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PiggyBankButtonController>& d);

  // The one way the map button and the level-end widget open the bank. The first time the info
  // popup shows first (recorded at once), and the bank's popup follows it with "tutorial_popup".
  static void OpenMainScreen(const std::string& openSource, std::function<void()> onClose);

  bool HasNotification() override;
  bool IsDisplaying() override;
  bool IsGameTypeActive() override;
  bool IsGameTypeUnlocked() override;
  bool MustDisplayUnlockAnimation() override { return false; }
  void SetMustDisplayUnlockAnimation(bool) override {}
  bool MustDisplayAlertIcon() override { return false; }
  int32_t MustDisplayAlertNumber() override { return 0; }
  bool MustDisplayNewIcon() override { return false; }

  void CheckSchedule();
  void CheckButtonActive();
  void UpdateData();

  const Engyn::Ref<Engyn::SceneObject>& FreeIcon() const { return _freeIcon; }
  const Engyn::tween::SequencePtr& FreeBadgePulse() const { return _freeBadgeAnim; }

 protected:
  void InitImpl() override;
  void OnClickImpl() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ResolveServices();
  bool WindowRuns() const;
  void ModifyState();
  void ModifyProgress();

  Engyn::Ref<Engyn::SceneObject> _freeIcon;
  std::shared_ptr<IPiggyBankFeatureStatus> _featureStatus;
  std::shared_ptr<IPiggyBankManager> _piggyBankManager;
  std::shared_ptr<IPiggyBankModel> _piggyBankModel;
  std::shared_ptr<IPiggyBankScheduleManager> _piggyBankScheduleManager;
  std::shared_ptr<PlayerModel> _playerModel;
  std::vector<Engyn::Ref<IPiggyBankUIProgressModifier>> _uiProgressModifiers;
  std::vector<Engyn::Ref<IPiggyBankUIStateModifier>> _uiStateModifiers;
  Engyn::tween::SequencePtr _freeBadgeAnim;
  std::vector<Engyn::Subscription> _subscriptions;
  bool _resolved = false;
};
