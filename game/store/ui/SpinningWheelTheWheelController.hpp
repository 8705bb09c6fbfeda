#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "framework/utils/SeededRandom.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "game/store/ui/SpinningWheelParts.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

class PlayerModel;

// The disc: eight pies in a rotating container, the ring of lights, the separators, the spin to
// a drawn pie and the pointer knocked aside by the pegs on the way.
class SpinningWheelTheWheelController : public Engyn::Behaviour {
  ENGYN_TYPE(SpinningWheelTheWheelController, (Engyn::Behaviour))
 public:
  static constexpr int32_t TOTAL_REWARDS = SpinningWheelModel::TOTAL_REWARDS;
  static constexpr int32_t TOTAL_SPINS_ANIMATION = 3;
  static constexpr float radiusFactorLights = 0.82f;
  static constexpr float radiusFactorSeparator = 0.75f;
  static constexpr float maximumSelectorDeviation = -40.f;
  static constexpr float minSelectorDegreeDistance = 7.f;
  static constexpr float initialWheelSwingAngle = -30.f;
  static constexpr int32_t maxNumberForRandomAngleVariation = 18;
  static constexpr int32_t minNumberForRandomAngleVariation = -26;
  static constexpr float wheelPhaseOneAnimationDuration = 0.4f;
  static constexpr float wheelPhaseTwoAnimationDuration = 6.0f;
  static constexpr float kSelectorBackSeconds = 0.1f;
  static constexpr const char* kClickSound = "sfx_wheel_click";
  static constexpr const char* kNotOnTheWheelText =
      "The drawn reward is not on the spinning wheel: no pie to refresh";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_lightTemplate", _lightTemplate);
    v("_lightsContainer", _lightsContainer);
    v("_pieTemplate", _pieTemplate);
    v("_piesContainer", _piesContainer);
    v("_selectorTransform", _selectorTransform);
    v("_separatorTemplate", _separatorTemplate);
    v("_separatorsContainer", _separatorsContainer);
  }

  void Init(SpinningWheelThemePtr theme);
  // Entry k on pie k, the reward as the player would receive it now; pies past the list empty.
  void UpdateRewardPiesInTheWheel(const SpinningWheelList& entries, PlayerModel* player);
  // The entry's index on the wheel; the list's length when it is not there.
  int32_t GetRewardPosition(const SpinningWheelEntryPtr& entry) const;
  // The entry's pie with the given reward; an entry not on the wheel is logged and changes nothing.
  void RefreshPie(const SpinningWheelEntryPtr& entry, const ResourcePool& reward);
  void DoWheelAnimation(int32_t rewardPosition);
  void ControlSelectorRotation(bool reversed);
  static Engyn::Vector3 CircleToDistributeElements(const Engyn::Vector3& center, float radius, float a);
  // The end angle of a spin to pie p with the variation r.
  static float TargetAngle(int32_t rewardPosition, int32_t variation);

  bool IsAnimating() const { return _spinningWheelAnimation && _spinningWheelAnimation->IsActive(); }
  void SeedRandom(int32_t seed) { _random = Lanternfold::Utils::SeededRandom(seed); }
  // The variation the last spin drew.
  int32_t LastVariation() const { return _lastVariation; }

  const std::vector<Engyn::Ref<SpinningWheelPieController>>& Pies() const { return _rewardPies; }
  const std::vector<Engyn::Ref<SpinningWheelLightController>>& Lights() const { return _lights; }
  const std::vector<Engyn::Ref<Engyn::Transform>>& Separators() const { return _separators; }
  const std::array<float, TOTAL_REWARDS>& PegAngles() const { return _selectorBreakingAgles; }
  const Engyn::Ref<Engyn::Transform>& PiesContainer() const { return _piesContainer; }
  const Engyn::Ref<Engyn::Transform>& Selector() const { return _selectorTransform; }
  // The container's angle about z, in [0, 360).
  float WheelAngle() const;
  // The pointer's angle about z, in (-180, 180].
  float SelectorAngle() const;

  Engyn::Event<> WheelAnimationCompleted;

 protected:
  void OnDestroy() override;

 private:
  void CreateRewardPies();
  void CreateLights();
  void CreateSeparators();
  float Radius(float factor) const;
  void SetWheelAngle(float angle);
  void SetSelectorAngle(float angle);

  Engyn::Ref<SpinningWheelLightController> _lightTemplate;
  Engyn::Ref<Engyn::Transform> _lightsContainer;
  Engyn::Ref<SpinningWheelPieController> _pieTemplate;
  Engyn::Ref<Engyn::Transform> _piesContainer;
  std::vector<Engyn::Ref<SpinningWheelPieController>> _rewardPies;
  std::vector<Engyn::Ref<SpinningWheelLightController>> _lights;
  std::vector<Engyn::Ref<Engyn::Transform>> _separators;
  std::vector<SpinningWheelEntryPtr> _rewardsDataList;
  std::array<float, TOTAL_REWARDS> _selectorBreakingAgles{};
  Engyn::Ref<Engyn::Transform> _selectorTransform;
  Engyn::Ref<Engyn::Transform> _separatorTemplate;
  Engyn::Ref<Engyn::Transform> _separatorsContainer;
  Engyn::tween::SequencePtr _spinningWheelAnimation;
  Engyn::tween::TweenPtr _selectorBack;
  SpinningWheelThemePtr _theme;
  Lanternfold::Utils::SeededRandom _random = Lanternfold::Utils::SeededRandom::FromClock();
  // The angle the spin drives, unwrapped, so a turn runs through the whole difference.
  float _wheelAngle = 0.f;
  int32_t _lastVariation = 0;
};
