#pragma once
#include <cstdint>
#include <string>

#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The base of the game-type buttons (the title's and the map's side buttons): set up once, when
// its screen first appears, its lock, alert and new marks shown from its game type's answers at
// each appearance, and pressed through to its game type only while that is unlocked.
class GameTypeButtonImpl : public BaseMainButtonController {
  ENGYN_TYPE(GameTypeButtonImpl, (BaseMainButtonController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_lockIcon", _lockIcon);
    v("_alertIcon", _alertIcon);
    v("_alertNumber", _alertNumber);
    v("_newIcon", _newIcon);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClick", &GameTypeButtonImpl::OnClick);
  }

  // Its screen appeared: the first time, the button sets itself up; every time, its marks.
  void OnAppeared() override {
    if (!_initialized) {
      _initialized = true;
      InitImpl();
    }
    RefreshMarks();
  }
  // The button's press.
  void OnClick() {
    if (IsGameTypeUnlocked()) OnClickImpl();
  }
  bool Initialized() const { return _initialized; }
  // Shown while its object is active in the scene.
  bool IsButtonDisplaying() const { return GetSceneObject().ActiveInHierarchy(); }
  // The lock while locked; the alert mark (with its number when above 0) and the new mark as
  // the game type asks.
  void RefreshMarks() {
    const bool unlocked = IsGameTypeUnlocked();
    if (_lockIcon) _lockIcon->SetActive(!unlocked);
    const int32_t number = MustDisplayAlertNumber();
    if (_alertIcon) _alertIcon->SetActive(MustDisplayAlertIcon() || number > 0);
    if (_alertNumber) {
      _alertNumber->GetSceneObject().SetActive(number > 0);
      if (number > 0) _alertNumber->SetText(std::to_string(number));
    }
    if (_newIcon) _newIcon->SetActive(MustDisplayNewIcon());
  }

  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return IsButtonDisplaying(); }
  virtual bool IsGameTypeActive() { return true; }
  virtual bool IsGameTypeUnlocked() { return true; }
  virtual bool MustDisplayUnlockAnimation() { return false; }
  virtual void SetMustDisplayUnlockAnimation(bool) {}
  virtual bool MustDisplayAlertIcon() { return false; }
  virtual int32_t MustDisplayAlertNumber() { return 0; }
  virtual bool MustDisplayNewIcon() { return false; }

  const Engyn::Ref<Engyn::SceneObject>& LockIcon() const { return _lockIcon; }
  const Engyn::Ref<Engyn::SceneObject>& AlertIcon() const { return _alertIcon; }
  const Engyn::Ref<Engyn::SceneObject>& NewIcon() const { return _newIcon; }

 protected:
  virtual void InitImpl() {}
  virtual void OnClickImpl() {}

 private:
  Engyn::Ref<Engyn::SceneObject> _lockIcon;
  Engyn::Ref<Engyn::SceneObject> _alertIcon;
  Engyn::Ref<Engyn::TextLabel> _alertNumber;
  Engyn::Ref<Engyn::SceneObject> _newIcon;
  bool _initialized = false;
};
