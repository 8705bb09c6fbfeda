#pragma once
#include <string>
#include <vector>

#include "game/model/ResourcePool.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The pictures of one pie: its theme's normal or special background, by the pie's turn.
class SpinningWheelPieThemeController : public Engyn::Behaviour {
  ENGYN_TYPE(SpinningWheelPieThemeController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_regularRewardBackground", _regularRewardBackground);
    v("_specialRewardBackground", _specialRewardBackground);
  }
  void UpdateTheme(const SpinningWheelTheme& theme, bool isSpecial, int32_t pieIndex);

 private:
  Engyn::Ref<Engyn::Image> _regularRewardBackground;
  Engyn::Ref<Engyn::Image> _specialRewardBackground;
};

// One reward pie: the reward's icon and amount, the special background for a special entry.
class SpinningWheelPieController : public Engyn::Behaviour {
  ENGYN_TYPE(SpinningWheelPieController, (Engyn::Behaviour))
 public:
  static constexpr const char* kNotOneRewardText = "Expected 1 reward on the spinning wheel pie, found ";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_icon", _icon);
    v("_rewardTxt", _rewardTxt);
    v("_specialRewardBackground", _specialRewardBackground);
    v("_themeController", _themeController);
  }

  void Init(const SpinningWheelEntry& entry, const ResourcePool& reward) { RefreshView(entry, reward); }
  // The reward as the player receives it now (the entry's base or alternative).
  void RefreshView(const SpinningWheelEntry& entry, const ResourcePool& reward);
  // A pool of other than one resource is logged and leaves the pie as it was.
  void UpdateView(const ResourcePool& reward);
  void UpdateTheme(const SpinningWheelTheme& theme, int32_t pieIndex);
  // An empty pie for a slot the wheel has no entry for.
  void Clear();

  bool IsSpecial() const { return _isSpecial; }
  const Engyn::Ref<Engyn::Image>& Icon() const { return _icon; }
  const Engyn::Ref<Engyn::TextLabel>& RewardText() const { return _rewardTxt; }
  const Engyn::Ref<SpinningWheelPieThemeController>& ThemeController() const { return _themeController; }

 private:
  Engyn::Ref<Engyn::Image> _icon;
  Engyn::Ref<Engyn::TextLabel> _rewardTxt;
  Engyn::Ref<Engyn::Image> _specialRewardBackground;
  Engyn::Ref<SpinningWheelPieThemeController> _themeController;
  bool _isSpecial = false;
};

// A light of the ring, toggled every half second of scaled time.
class SpinningWheelLightController : public Engyn::Behaviour {
  ENGYN_TYPE(SpinningWheelLightController, (Engyn::Behaviour))
 public:
  static constexpr float period = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_onImage", _onImage);
  }

  void Init(bool lightIsOn);
  void SwitchLight();
  bool IsOn() const { return _lightIsOn; }

 protected:
  void Update() override { Step(Engyn::Time::deltaTime()); }

 private:
  void Step(float deltaTime);
  void Show();

  bool _lightIsOn = false;
  Engyn::Ref<Engyn::Image> _onImage;
  float tempTime = 0.f;
};

// The theme's pictures on the widget and its popup: disc, hub, pointer, the popup background
// (a nine-slice over the loaded picture) and the optional decorations.
class SpinningWheelThemeController : public Engyn::Behaviour {
  ENGYN_TYPE(SpinningWheelThemeController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_centerImage", _centerImage);
    v("_decoBasic1", _decoBasic1);
    v("_decoBasic2", _decoBasic2);
    v("_decoBasic3", _decoBasic3);
    v("_decoBottomRightImage", _decoBottomRightImage);
    v("_decoTopLeftImage", _decoTopLeftImage);
    v("_popupBackgroundImage", _popupBackgroundImage);
    v("_wheelBackgroundImage", _wheelBackgroundImage);
    v("_wheelSelectorImage", _wheelSelectorImage);
  }

  void UpdateTheme(const SpinningWheelTheme& theme);
  // Shown only once its picture loaded; an empty name leaves it hidden.
  static void LoadOptionalDecoration(const Engyn::Ref<Engyn::Image>& image, const std::string& name);
  void SlicePopupBackground();

  const Engyn::Ref<Engyn::Image>& PopupBackground() const { return _popupBackgroundImage; }
  const Engyn::Ref<Engyn::Image>& DecoTopLeft() const { return _decoTopLeftImage; }
  const Engyn::Ref<Engyn::Image>& DecoBasic1() const { return _decoBasic1; }

 protected:
  void OnDestroy() override;

 private:
  const int32_t _sliceBottom = 40;
  const int32_t _sliceLeft = 30;
  const int32_t _sliceRight = 30;
  const int32_t _sliceTop = 105;
  Engyn::Ref<Engyn::Image> _centerImage;
  Engyn::Ref<Engyn::Image> _decoBasic1;
  Engyn::Ref<Engyn::Image> _decoBasic2;
  Engyn::Ref<Engyn::Image> _decoBasic3;
  Engyn::Ref<Engyn::Image> _decoBottomRightImage;
  Engyn::Ref<Engyn::Image> _decoTopLeftImage;
  Engyn::Ref<Engyn::Image> _popupBackgroundImage;
  Engyn::Ref<Engyn::Image> _wheelBackgroundImage;
  Engyn::Ref<Engyn::Image> _wheelSelectorImage;
  Engyn::Ref<Engyn::Sprite> _slicedSprite;
};

// The reward shown when the wheel stops: normal or special, its celebration pictures and amount.
class SpinningWheelRewardController : public Engyn::Behaviour {
  ENGYN_TYPE(SpinningWheelRewardController, (Engyn::Behaviour))
 public:
  static constexpr const char* kSpecialSound = "stg_wheel_01";
  static constexpr const char* kNormalSound = "stg_wheel_02";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rewardContainer", _rewardContainer);
    v("_specialReward", _specialReward);
    v("_normalReward", _normalReward);
    v("_tapToContinueLabel", _tapToContinueLabel);
    v("_normalRewardSprites", _normalRewardSprites);
    v("_specialRewardSprites", _specialRewardSprites);
    v("_rewardAmount", _rewardAmount);
  }

  void ShowOrHideRewardAnimation(bool show);
  void ShowReward(const SpinningWheelEntry& entry, const ResourcePool& reward);
  bool IsShown() const;

  const Engyn::Ref<Engyn::SceneObject>& SpecialReward() const { return _specialReward; }
  const Engyn::Ref<Engyn::SceneObject>& NormalReward() const { return _normalReward; }
  const Engyn::Ref<Engyn::TextLabel>& RewardAmount() const { return _rewardAmount; }

 private:
  Engyn::Ref<Engyn::SceneObject> _rewardContainer;
  Engyn::Ref<Engyn::SceneObject> _specialReward;
  Engyn::Ref<Engyn::SceneObject> _normalReward;
  Engyn::Ref<Engyn::SceneObject> _tapToContinueLabel;
  // The celebration's particle pictures: each takes the reward's small icon.
  std::vector<Engyn::Ref<Engyn::Image>> _normalRewardSprites;
  std::vector<Engyn::Ref<Engyn::Image>> _specialRewardSprites;
  Engyn::Ref<Engyn::TextLabel> _rewardAmount;
};
