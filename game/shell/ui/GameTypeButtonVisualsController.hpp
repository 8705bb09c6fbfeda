/*
 * Holds the scene references, colours and sprites for a button's two looks, together with the
 * state of an unlock still to be played. Fields exposes the configured part by key, and Init can
 * replace the button implementation afterwards. Outside code either calls UpdateVisualState to
 * have the look worked out, or forces one through SetEnabledState or SetDisabledState, which both
 * end in SetVisualState. UnlockPending and OnUnlockCompleted let other code follow an unlock from
 * outside.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Forward declarations are enough here because these types are only named inside references and
// smart pointers; code that calls into them needs their full headers.
class PlayerModel;
class GameTypeButtonImpl;
class SpineAnimationController;
namespace Lanternfold::Locale {
class LocalizedTextMesh;
}

// The looks of a game-type button: enabled, disabled (greyed, under its lock) and the one-time
// unlock that plays when its game type was unlocked since the button was last shown.
class GameTypeButtonVisualsController : public Engyn::Behaviour {
  ENGYN_TYPE(GameTypeButtonVisualsController, (Engyn::Behaviour))
 public:
  static constexpr float _kDelayUnlockTime = 1.0f;
  static constexpr const char* kUnlockSound = "sfx_region_unlocked";
  static constexpr const char* kUnlockClip = "opening";

  // Each member is handed to the visitor under a string key, after the base class's own fields.
  // The key is separate from the member's name, so renaming a member need not change it, while
  // changing the key changes what the visitor looks up. The running delay, the pending flag and
  // the player are left out, since they belong to one run and not to the configuration.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_hideWhenLocked", _hideWhenLocked);
    v("_button", _button);
    v("_buttonImage", _buttonImage);
    v("_texts", _texts);
    v("_visibleObjectsWhenEnabled", _visibleObjectsWhenEnabled);
    v("_visibleObjectsWhenDisabled", _visibleObjectsWhenDisabled);
    v("_alertIcon", _alertIcon);
    v("_alertNumberIcon", _alertNumberIcon);
    v("_alertNumberText", _alertNumberText);
    v("_newIcon", _newIcon);
    v("_unlockSpine", _unlockSpine);
    v("_unlockText", _unlockText);
    v("_enabledVisualColor", _enabledVisualColor);
    v("_disabledVisualColor", _disabledVisualColor);
    v("_enabledTextColor", _enabledTextColor);
    v("_disabledTextColor", _disabledTextColor);
    v("_enabledButtonSprite", _enabledButtonSprite);
    v("_disabledButtonSprite", _disabledButtonSprite);
    v("_materialGrayscale", _materialGrayscale);
    v("_buttonImpl", _buttonImpl);
  }

  // The look the button's game type asks for now; an owed unlock starts a second later.
  void UpdateVisualState();
  // The text telling at which level the button unlocks, hidden once the player is there.
  void SetUnlockTid(const std::string& tid, int32_t minLevel);
  // False only when hidden while locked.
  bool IsButtonDisplaying() const;
  // Forces the look without asking the game type, so a later UpdateVisualState may change it
  // again.
  void SetEnabledState() { SetVisualState(true); }
  void SetDisabledState() { SetVisualState(false); }
  // Writes the same member that Fields exposes, so whichever of the two runs last decides which
  // implementation is used.
  void Init(Engyn::Ref<GameTypeButtonImpl> buttonImpl) { _buttonImpl = std::move(buttonImpl); }

  const Engyn::Ref<Engyn::Button>& Button() const { return _button; }
  const Engyn::Ref<Engyn::Image>& ButtonImage() const { return _buttonImage; }
  // Run when the unlock has played.
  Engyn::Event<> OnUnlockCompleted;
  bool UnlockPending() const { return _unlockPending; }

 protected:
  void OnDisable() override;

 private:
  bool UnlockedAndActive() const;
  void SetVisualState(bool enabled);
  Engyn::Routine DelayUnlock();
  void PlayUnlockAnimation();
  void FinishUnlock();

  bool _hideWhenLocked = false;
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Engyn::Image> _buttonImage;
  std::vector<Engyn::Ref<Engyn::TextLabel>> _texts;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _visibleObjectsWhenEnabled;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _visibleObjectsWhenDisabled;
  Engyn::Ref<Engyn::SceneObject> _alertIcon;
  Engyn::Ref<Engyn::SceneObject> _alertNumberIcon;
  Engyn::Ref<Engyn::TextLabel> _alertNumberText;
  Engyn::Ref<Engyn::SceneObject> _newIcon;
  Engyn::Ref<SpineAnimationController> _unlockSpine;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _unlockText;
  Engyn::Color _enabledVisualColor = Engyn::Color::white();
  // The default is 108/255 in each colour channel with an alpha of 0.8, so it is a slightly
  // see-through grey, whereas the text default below is 130/255 and fully opaque.
  Engyn::Color _disabledVisualColor{0.42352942f, 0.42352942f, 0.42352942f, 0.8f};
  Engyn::Color _enabledTextColor = Engyn::Color::white();
  Engyn::Color _disabledTextColor{0.50980395f, 0.50980395f, 0.50980395f, 1.f};
  Engyn::Ref<Engyn::Sprite> _enabledButtonSprite;
  Engyn::Ref<Engyn::Sprite> _disabledButtonSprite;
  Engyn::Ref<Engyn::Material> _materialGrayscale;
  Engyn::Ref<GameTypeButtonImpl> _buttonImpl;
  // Kept as a member so that a started delay can still be reached after the call that began it.
  Engyn::Routine _unlockDelay;
  bool _unlockPending = false;

 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<GameTypeButtonVisualsController>& d);

 private:
  std::shared_ptr<PlayerModel> _player;
};
