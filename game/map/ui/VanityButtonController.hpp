#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/ButtonHudModel.hpp"
#include "game/progression/VanityTrackingScreenSource.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ButtonClickListener;
class ToastMessageManager;
class VanityFeatureStatus;
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The cosmetics side button ("vanity_shop"): a press opens the cosmetics screen, and while the
// feature is closed a release says at which level it opens, one toast at a time.
class VanityButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(VanityButtonController, (GameTypeButtonImpl))
 public:
  static constexpr const char* kButtonId = "vanity_shop";
  static constexpr const char* kUnlockToastKey = "toast_message_unlock_at_level";
  static constexpr float kToastDuration = 2.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    // A VanityTrackingScreenSource value.
    v("_openSource", _openSource);
  }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<VanityButtonController>& d);

  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return IsButtonDisplaying(); }
  bool IsGameTypeActive() override;
  bool IsGameTypeUnlocked() override { return IsGameTypeActive(); }
  bool MustDisplayUnlockAnimation() override { return _mustDisplayUnlockAnimation; }
  void SetMustDisplayUnlockAnimation(bool value) override { _mustDisplayUnlockAnimation = value; }
  bool MustDisplayAlertIcon() override { return false; }
  int32_t MustDisplayAlertNumber() override { return 0; }
  bool MustDisplayNewIcon() override { return false; }

  VanityTrackingScreenSource OpenSource() const {
    return static_cast<VanityTrackingScreenSource>(_openSource);
  }
  // The release of a press: the unlock level in a toast while closed.
  void OnClickVanity();
  // Where the toast sits beside a button of a column in that corner.
  static Engyn::Vector3 GetToastMessageOffset(std::optional<ButtonHUDPosition> position);

 protected:
  void InitImpl() override;
  void OnClickImpl() override;

 private:
  void ResolveServices();

  int32_t _openSource = static_cast<int32_t>(VanityTrackingScreenSource::UNKNOWN);
  // The stack holds the title this button is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<VanityFeatureStatus> _vanityFeatureStatus;
  bool _mustDisplayUnlockAnimation = false;
  Engyn::Ref<ButtonClickListener> _clickListener;
  std::shared_ptr<ToastMessageManager> _toastManager;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  bool _resolved = false;
};
