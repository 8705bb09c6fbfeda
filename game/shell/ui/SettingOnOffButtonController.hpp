#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class PlayerModel;
class PlayerSettings;

// A switch of the settings popup on its button: one of the player's settings, applied once when
// the switch starts and again on every press, its on or off visual shown.
class SettingOnOffButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(SettingOnOffButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_onVisual", _onVisual);
    v("_offVisual", _offVisual);
  }

  // Plays "btn_main" and flips the setting.
  void OnButtonClick();
  // Applies the state, then shows its visual.
  void UpdateState(bool onInit);
  // Applies the state only.
  void UpdateLogic(bool onInit);
  void UpdateVisuals();

  bool IsOn() const { return _isOn; }
  const Engyn::Ref<Engyn::SceneObject>& OnVisual() const { return _onVisual; }
  const Engyn::Ref<Engyn::SceneObject>& OffVisual() const { return _offVisual; }

 protected:
  void Start() override;
  // Reads the state from the settings.
  virtual void OnStartSetup() = 0;
  // `onInit`: the first application, when the switch starts.
  virtual void OnEnabledSetting(bool onInit) = 0;
  virtual void OnDisabledSetting(bool onInit) = 0;

  std::shared_ptr<PlayerSettings> _settings;
  bool _isOn = true;

 private:
  Engyn::Ref<Engyn::SceneObject> _onVisual;
  Engyn::Ref<Engyn::SceneObject> _offVisual;

 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<SettingOnOffButtonController>& d);

 private:
  std::shared_ptr<PlayerModel> _player;
};
