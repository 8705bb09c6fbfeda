/*
 * Drives a slider and its row of star marks from a points balance. Init empties the bar, reads the
 * puzzle's word count and reward counts and clones the marks, so it has to run before
 * OnResourcesUpdate has anything to work on. OnResourcesUpdate compares the balance with the last
 * one seen, sets the stars and hands the difference to Fill, a routine that moves the bar over
 * several frames. Fill goes through SetBarValue, which keeps the effect container at the bar's
 * end.
 */
#include "game/shell/ui/ButterflyPointsContanier.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/StarWidget.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

void ButterflyPointsContanier::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ButterflyPointsContanier>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ButterflyPointsContanier::_player, OptionalDependency());
}

void ButterflyPointsContanier::Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle) {
  // Counting from 0 makes the first OnResourcesUpdate take the whole balance as a gain, so the bar
  // grows from empty to its share: 6 points of 24 words fill a quarter.
  _lastButterliesCount = 0;
  _fillingDuration = kFillingDuration;
  // Cleared so that the player of an earlier Init is not kept when the injection finds none.
  _player = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  // Marks of an earlier Init stay where they are, no longer followed.
  _starList.clear();
  if (_fillBar) _fillBar->SetValue(0.f);
  _maxWords = dailyPuzzle && dailyPuzzle->LevelModel()
                  ? static_cast<int32_t>(dailyPuzzle->LevelModel()->Words().size())
                  : 0;
  _starsWords = dailyPuzzle ? dailyPuzzle->WordsPerReward() : std::vector<int32_t>{};
  // Without words there is nothing to place the marks along (and the share would divide by 0).
  if (_maxWords <= 0 || !_fillBar || !_starTemplate) return;
  const float width = _fillBarRectTransform ? _fillBarRectTransform->GetRect().width : 0.f;
  const Engyn::Vector2 size =
      _starSizeRectTransform ? _starSizeRectTransform->GetRect().size() : Engyn::Vector2{0.f, 0.f};
  for (int32_t mark : _starsWords) {
    Engyn::Ref<StarWidget> star = Engyn::Instantiate(_starTemplate, &_fillBar->GetTransform(), false);
    if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&star->GetTransform())) {
      rect->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal, size.x);
      rect->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Vertical, size.y);
    }
    const float z = star->GetTransform().LocalPosition().z;
    // Marks are placed from the bar's middle, hence the half width taken off: on a bar 400 wide
    // with 20 words, a mark at 5 lands at 400 / 20 * 5 - 200 = -100, and one at 20 lands at 200,
    // the right end.
    star->GetTransform().SetLocalPosition(
        {width / static_cast<float>(_maxWords) * static_cast<float>(mark) - width * 0.5f, 0.f, z});
    star->Init();
    _starList.push_back(star);
  }
}

void ButterflyPointsContanier::OnResourcesUpdate() {
  // The player is optional and may have been missing during Init, so it is asked for again. Until
  // there is one, the last count stays untouched and the first call that finds it sees the full
  // gain.
  if (!_player) Lanternfold::Dependency::Services::Inject(*this);
  if (!_player) return;
  const int64_t points =
      QPResourcesUtils::GetResource(_player.get(), QPResourcesUtils::ResourceType::BUTTERFLY_POINTS);
  const int64_t gain = points - _lastButterliesCount;
  _lastButterliesCount = points;
  if (gain == 0) return;
  for (size_t i = 0; i < _starsWords.size(); ++i) {
    if (i >= _starList.size() || !_starList[i]) return;
    _starList[i]->SetStarActive(points >= static_cast<int64_t>(_starsWords[i]));
  }
  if (_maxWords <= 0) return;
  if (GetSceneObject().ActiveInHierarchy()) StartCoroutine(Fill(gain));
}

Engyn::Routine ButterflyPointsContanier::Fill(int64_t gain) {
  Engyn::Ref<Engyn::ParticleSystem> effect =
      TransformExtension::InstantiateElement(_fxContainer.Get(), _travelEffectTemplate);
  if (effect) effect->GetSceneObject().SetActive(true);
  const float change = static_cast<float>(gain) / static_cast<float>(_maxWords);
  float given = 0.f;
  for (float t = 0.f; t < _fillingDuration; t += Engyn::Time::deltaTime()) {
    const float eased = Engyn::Easing::CubicEaseInOut(t, 0.f, change, _fillingDuration);
    // Adds the step since the last frame to what the bar shows now, so two overlapping fills add
    // up instead of overwriting each other.
    SetBarValue(FillRatio() + (eased - given));
    given = eased;
    co_yield Engyn::NextFrame{};
  }
  // Whatever the frames were, the bar has grown by exactly the gain's share.
  SetBarValue(FillRatio() + (change - given));
  if (effect) effect->Stop();
}

void ButterflyPointsContanier::SetBarValue(float value) {
  if (_fillBar) _fillBar->SetValue(value);
  // Placed after the value is set, because GetProgressBarExtremity reads it back.
  if (_fxContainer) _fxContainer->SetPosition(GetProgressBarExtremity(RequestedHeight::BOTTOM));
}

float ButterflyPointsContanier::FillRatio() const {
  return _fillBar ? _fillBar->Value() : 0.f;
}

Engyn::Vector3 ButterflyPointsContanier::GetProgressBarExtremity(RequestedHeight requestedHeight) const {
  if (!_fillBarRectTransform) return GetTransform().Position();
  const Engyn::Rect rect = _fillBarRectTransform->GetRect();
  const Engyn::Vector3 local = _fillBarRectTransform->LocalPosition();
  const float z = requestedHeight == RequestedHeight::BOTTOM ? rect.yMin() : local.z;
  const Engyn::Vector3 right = GetTransform().TransformPoint({rect.xMax(), local.y, z});
  const Engyn::Vector3 left = GetTransform().TransformPoint({rect.xMin(), local.y, z});
  const float value = FillRatio();
  // Blends the two ends by the fill: at 0.25 the point lies a quarter of the way from left to
  // right.
  return right * value + left * (1.f - value);
}

// A missing mark counts as unlit.
int32_t ButterflyPointsContanier::LitStars() const {
  return static_cast<int32_t>(
      std::count_if(_starList.begin(), _starList.end(),
                    [](const Engyn::Ref<StarWidget>& s) { return s && s->IsStarActive(); }));
}
