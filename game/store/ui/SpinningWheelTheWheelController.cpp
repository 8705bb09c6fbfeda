/*
 * Builds the wheel's disc and animates a spin to a chosen pie. Init comes first: it stores the
 * theme, creates the pies, lights and separators and fills the peg angles.
 * UpdateRewardPiesInTheWheel then puts the entries on the pies, and GetRewardPosition turns an
 * entry into the index that DoWheelAnimation takes. While the wheel turns, each tween update moves
 * the pies' container and then lets ControlSelectorRotation bend the pointer against the nearest
 * peg. The end of the sequence is announced through WheelAnimationCompleted.
 */
#include "game/store/ui/SpinningWheelTheWheelController.hpp"

#include <cmath>

#include "framework/base/Log.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
// The width of one pie: 45 degrees with eight rewards.
constexpr float kDegrees = 360.f / SpinningWheelTheWheelController::TOTAL_REWARDS;

// Brings an angle into one turn. fmod keeps the sign of its input, so -30 stays -30 and needs the
// added 360 to become 330.
float Wrap360(float a) {
  a = std::fmod(a, 360.f);
  return a < 0.f ? a + 360.f : a;
}
}  // namespace

void SpinningWheelTheWheelController::Init(SpinningWheelThemePtr theme) {
  _theme = std::move(theme);
  CreateRewardPies();
  CreateLights();
  CreateSeparators();
}

namespace {
// What an earlier build of the wheel made goes before the next one is made.
template <class T>
void DestroyAll(std::vector<Engyn::Ref<T>>& made) {
  // Destroys the scene objects first, since clearing the list alone would only drop the references
  // and leave the old parts on the wheel.
  for (const auto& item : made)
    if (item) Engyn::Destroy(&item->GetSceneObject());
  made.clear();
}
}  // namespace

void SpinningWheelTheWheelController::CreateRewardPies() {
  DestroyAll(_rewardPies);
  for (int32_t k = 0; k < TOTAL_REWARDS; ++k) {
    // Peg angles lie 25 degrees into each 45 degree step: 25, 70, 115 and so on up to 340. They
    // are filled even when no pie can be made, because the pointer logic reads them on its own.
    _selectorBreakingAgles[k] = kDegrees / 1.8f + static_cast<float>(k) * kDegrees;
    if (!_pieTemplate || !_piesContainer) continue;
    Engyn::Ref<SpinningWheelPieController> pie =
        Engyn::Instantiate(_pieTemplate, _piesContainer.Get(), false);
    if (!pie) continue;
    pie->GetSceneObject().SetActive(true);
    pie->GetTransform().SetLocalEulerAngles(Engyn::Vector3(0.f, 0.f, static_cast<float>(k) * kDegrees));
    // Each pie lies behind the ones made before it.
    pie->GetTransform().SetAsFirstSibling();
    _rewardPies.push_back(pie);
  }
}

// In the containers' own space, which sit at the widget's centre: a canvas scaled after the
// wheel was built leaves the ring in place.
float SpinningWheelTheWheelController::Radius(float factor) const {
  // Without a rect transform the width is 0 and every element lands on the centre. A width of 600
  // puts the lights at 600 * 0.5 * 0.82 = 246 and the separators at 225.
  const auto* rect = dynamic_cast<const Engyn::RectTransform*>(&GetTransform());
  const float width = rect ? rect->GetRect().width : 0.f;
  return width * 0.5f * factor;
}

void SpinningWheelTheWheelController::CreateLights() {
  DestroyAll(_lights);
  if (!_lightTemplate || !_lightsContainer) return;
  const float radius = Radius(radiusFactorLights);
  const Engyn::Vector3 center;
  // Eight rewards give 17 lights, about 21.2 degrees apart. As the count is odd, the first and
  // last lights, which are neighbours on the ring, both get true from the even test below.
  const int32_t count = 2 * TOTAL_REWARDS + 1;
  for (int32_t j = 0; j < count; ++j) {
    Engyn::Ref<SpinningWheelLightController> light =
        Engyn::Instantiate(_lightTemplate, _lightsContainer.Get(), false);
    if (!light) continue;
    light->GetSceneObject().SetActive(true);
    light->GetTransform().SetLocalPosition(CircleToDistributeElements(
        center, radius, 360.f / static_cast<float>(count) * static_cast<float>(j)));
    light->Init(j % 2 == 0);
    _lights.push_back(light);
  }
}

void SpinningWheelTheWheelController::CreateSeparators() {
  DestroyAll(_separators);
  if (!_separatorTemplate || !_separatorsContainer) return;
  const float radius = Radius(radiusFactorSeparator);
  const Engyn::Vector3 center;
  for (int32_t k = 0; k < TOTAL_REWARDS; ++k) {
    Engyn::Ref<Engyn::Transform> separator =
        Engyn::Instantiate(_separatorTemplate, _separatorsContainer.Get(), false);
    if (!separator) continue;
    separator->GetSceneObject().SetActive(true);
    // Half a pie less one degree puts the separators at 21.5, 66.5, 111.5 and so on, near the
    // borders between pies.
    separator->SetLocalPosition(
        CircleToDistributeElements(center, radius, kDegrees * 0.5f - 1.f + static_cast<float>(k) * kDegrees));
    _separators.push_back(separator);
  }
}

// Angles are in degrees, measured from the top towards positive x: 0 gives (0, radius) and 90
// gives (radius, 0), relative to the centre.
Engyn::Vector3 SpinningWheelTheWheelController::CircleToDistributeElements(const Engyn::Vector3& center,
                                                                           float radius, float a) {
  const float rad = a * 0.017453292f;
  return Engyn::Vector3(center.x + std::sin(rad) * radius, center.y + std::cos(rad) * radius, center.z);
}

void SpinningWheelTheWheelController::UpdateRewardPiesInTheWheel(const SpinningWheelList& entries,
                                                                 PlayerModel* player) {
  _rewardsDataList.clear();
  // Empty entries are kept too, so an index in this list remains the index of the pie.
  for (const auto& data : entries.DataList()) _rewardsDataList.push_back(data.value);
  int32_t normalIndex = 0;
  int32_t specialIndex = 0;
  for (size_t k = 0; k < _rewardPies.size(); ++k) {
    const Engyn::Ref<SpinningWheelPieController>& pie = _rewardPies[k];
    if (!pie) continue;
    // A pie without an entry is cleared, so it doesn't go on showing a reward from an earlier
    // list.
    if (k >= _rewardsDataList.size() || !_rewardsDataList[k]) {
      pie->Clear();
      continue;
    }
    const SpinningWheelEntry& entry = *_rewardsDataList[k];
    pie->RefreshView(entry, entry.Reward(player));
    if (!_theme) continue;
    // Special and normal pies are numbered separately for the theme. With specials at 0 and 4,
    // those get 0 and 1 and the other six get 0 to 5. If the theme has no special asset, all
    // filled pies share the normal numbering.
    if (entry.Special() && _theme->HasCustomAssetPieSpecial())
      pie->UpdateTheme(*_theme, specialIndex++);
    else
      pie->UpdateTheme(*_theme, normalIndex++);
  }
}

int32_t SpinningWheelTheWheelController::GetRewardPosition(const SpinningWheelEntryPtr& entry) const {
  for (size_t i = 0; i < _rewardsDataList.size(); ++i)
    if (_rewardsDataList[i] == entry) return static_cast<int32_t>(i);
  return static_cast<int32_t>(_rewardsDataList.size());
}

void SpinningWheelTheWheelController::RefreshPie(const SpinningWheelEntryPtr& entry,
                                                 const ResourcePool& reward) {
  const int32_t position = GetRewardPosition(entry);
  // A null entry could match an empty slot in the list, so it is refused whatever position was
  // found. The last check covers a wheel with fewer pies than entries, as when the pie template is
  // missing.
  if (!entry || position >= static_cast<int32_t>(_rewardsDataList.size()) ||
      position >= static_cast<int32_t>(_rewardPies.size())) {
    Lanternfold::Base::Log::e(kNotOnTheWheelText);
    return;
  }
  if (const auto& pie = _rewardPies[position]) pie->RefreshView(*entry, reward);
}

// Turns the wheel back by the pie's own angle, plus three full turns. For pie 2 and variation 0
// that is 45 * 6 + 1080 + 7 = 1357, or 277 within one turn; added to the pie's 90 it leaves the
// pie 7 degrees past upright. Variations from -26 to 18 move that to between -19 and 25, which
// stays within the gap between the pegs at -20 and 25.
float SpinningWheelTheWheelController::TargetAngle(int32_t rewardPosition, int32_t variation) {
  return kDegrees * static_cast<float>(TOTAL_REWARDS - rewardPosition) + 360.f * TOTAL_SPINS_ANIMATION +
         static_cast<float>(variation) + minSelectorDegreeDistance;
}

float SpinningWheelTheWheelController::WheelAngle() const {
  return _piesContainer ? Wrap360(_piesContainer->LocalEulerAngles().z) : 0.f;
}

float SpinningWheelTheWheelController::SelectorAngle() const {
  if (!_selectorTransform) return 0.f;
  const float a = Wrap360(_selectorTransform->LocalEulerAngles().z);
  // Makes the angle signed, so a pointer leaning to -20 reads as -20 and not 340, and the tween
  // back to 0 takes the short way.
  return a > 180.f ? a - 360.f : a;
}

void SpinningWheelTheWheelController::SetWheelAngle(float angle) {
  _wheelAngle = angle;
  if (_piesContainer) _piesContainer->SetLocalEulerAngles(Engyn::Vector3(0.f, 0.f, angle));
}

void SpinningWheelTheWheelController::SetSelectorAngle(float angle) {
  if (_selectorTransform) _selectorTransform->SetLocalEulerAngles(Engyn::Vector3(0.f, 0.f, angle));
}

void SpinningWheelTheWheelController::DoWheelAnimation(int32_t rewardPosition) {
  _lastVariation = _random.Next(minNumberForRandomAngleVariation, maxNumberForRandomAngleVariation);
  // Starts from the angle within one turn, so the total left by an earlier spin doesn't add up.
  // The lowest target is 45 + 1080 - 26 + 7 = 1106, so the main spin still runs forward by more
  // than two turns.
  const float z0 = WheelAngle();
  _wheelAngle = z0;
  SetSelectorAngle(0.f);
  // Two running sequences would both write the wheel angle, so the old one has to stop first.
  if (_spinningWheelAnimation) _spinningWheelAnimation->Kill();
  Engyn::WeakRef<SpinningWheelTheWheelController> self(Engyn::Ref<SpinningWheelTheWheelController>(this));
  // Reads the stored angle, not the container's. After a swing from 0 to -30 the container's
  // wrapped angle would read 330, and the spin would lose a whole turn.
  auto angle = [self] {
    auto wheel = self.Lock();
    return wheel ? wheel->_wheelAngle : 0.f;
  };
  auto setAngle = [self](const float& a) {
    if (auto wheel = self.Lock()) wheel->SetWheelAngle(a);
  };
  // A short swing backwards before the spin. It has its own update because the pointer must lean
  // the other way while the wheel turns in reverse.
  auto swing = Engyn::tween::To(angle, setAngle, z0 + initialWheelSwingAngle, wheelPhaseOneAnimationDuration);
  swing->SetEase(Engyn::Ease::OutSine);
  swing->OnUpdate([self] {
    if (auto wheel = self.Lock()) wheel->ControlSelectorRotation(true);
  });
  auto spin = Engyn::tween::To(angle, setAngle, TargetAngle(rewardPosition, _lastVariation),
                               wheelPhaseTwoAnimationDuration);
  spin->SetEase(Engyn::Ease::OutCubic);
  spin->OnUpdate([self] {
    if (auto wheel = self.Lock()) wheel->ControlSelectorRotation(false);
  });
  _spinningWheelAnimation = Engyn::tween::MakeSequence();
  _spinningWheelAnimation->Append(swing);
  _spinningWheelAnimation->Append(spin);
  _spinningWheelAnimation->OnComplete([self] {
    if (auto wheel = self.Lock()) wheel->WheelAnimationCompleted.Raise();
  });
  _spinningWheelAnimation->Play();
}

void SpinningWheelTheWheelController::ControlSelectorRotation(bool reversed) {
  if (!_selectorTransform) return;
  const float a = WheelAngle();
  float best = 360.f;
  float peg = 0.f;
  // Plain differences are enough here: the pegs run from 25 to 340, so the 7 degrees below any of
  // them never cross the wrap at 360.
  for (float c : _selectorBreakingAgles)
    if (std::fabs(c - a) < best) {
      best = std::fabs(c - a);
      peg = c;
    }
  const bool selectorTweening = _selectorBack && _selectorBack->IsActive();
  // The pointer is pushed only while the wheel angle is just below a peg's. Going forward, the
  // push grows as the peg gets closer and ends once it has passed.
  if (best < minSelectorDegreeDistance && peg - a > 0.f) {
    if (selectorTweening) _selectorBack->Kill();
    _selectorBack = {};
    // The maximum is negative, so push comes out positive: 3.5 degrees from the peg gives 40 * 3.5
    // / 7 = 20, and right at the peg it nears 40. The forward spin uses the opposite sign.
    const float push =
        -maximumSelectorDeviation * (minSelectorDegreeDistance - best) / minSelectorDegreeDistance;
    SetSelectorAngle(reversed ? push : -push);
    return;
  }
  // Reached with no peg pressing. A pointer already at rest or on its way back needs nothing, so
  // each release starts one return tween and asks for the click once.
  if (std::fabs(SelectorAngle()) < 1e-4f || selectorTweening) return;
  if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>())
    if (!audio->IsPlaying(kClickSound)) audio->Play(kClickSound, 1.f);
  Engyn::WeakRef<SpinningWheelTheWheelController> self(Engyn::Ref<SpinningWheelTheWheelController>(this));
  _selectorBack = Engyn::tween::To(
      [self] {
        auto wheel = self.Lock();
        return wheel ? wheel->SelectorAngle() : 0.f;
      },
      [self](const float& a) {
        if (auto wheel = self.Lock()) wheel->SetSelectorAngle(a);
      },
      0.f, kSelectorBackSeconds);
  _selectorBack->SetEase(Engyn::Ease::OutSine);
}

// Stops both tweens before the base class tears down, so neither goes on running for a destroyed
// wheel.
void SpinningWheelTheWheelController::OnDestroy() {
  if (_spinningWheelAnimation) _spinningWheelAnimation->Kill();
  if (_selectorBack) _selectorBack->Kill();
  _spinningWheelAnimation = {};
  _selectorBack = {};
  Engyn::Behaviour::OnDestroy();
}
