#include "game/shell/ui/ButterflyPointsContanier.hpp"

#include <algorithm>

#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
// A mark shows its own amber once reached, dimmed until then.
const Engyn::Color kLit = Engyn::Color::white();
const Engyn::Color kUnlit(0.45f, 0.45f, 0.45f, 0.9f);
}  // namespace

void ButterflyPointsContanier::Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle) {
  _dailyPuzzle = std::move(dailyPuzzle);
  _thresholds = _dailyPuzzle ? _dailyPuzzle->WordsPerReward() : std::vector<int32_t>{};
  _maxWords = _dailyPuzzle && _dailyPuzzle->LevelModel()
                  ? static_cast<int32_t>(_dailyPuzzle->LevelModel()->Words().size())
                  : 0;
  const float words = static_cast<float>(std::max(_maxWords, 1));
  for (size_t i = 0; i < _starMarks.size(); ++i) {
    const Engyn::Ref<Engyn::Image>& mark = _starMarks[i];
    if (!mark) continue;
    const bool used = i < _thresholds.size();
    mark->GetSceneObject().SetActive(used);
    if (!used) continue;
    auto* rect = dynamic_cast<Engyn::RectTransform*>(&mark->GetTransform());
    if (!rect) continue;
    const float share = std::clamp(static_cast<float>(_thresholds[i]) / words, 0.f, 1.f);
    rect->SetAnchorMin({share, 0.5f});
    rect->SetAnchorMax({share, 0.5f});
    rect->SetAnchoredPosition({0.f, 0.f});
  }
  _points = 0;
  if (_fill) _fill->SetFillAmount(0.f);
  Refresh();
}

void ButterflyPointsContanier::Refresh() {
  if (!_player) _player = RootServices::TryResolve<PlayerModel>();
  _points = _player ? _player->Resources().Get(QPResourcesUtils::ResourceType::BUTTERFLY_POINTS) : 0;
  if (_fill) _fill->SetFillAmount(FillRatio());
  for (size_t i = 0; i < _starMarks.size() && i < _thresholds.size(); ++i)
    if (_starMarks[i]) _starMarks[i]->SetColor(_points >= _thresholds[i] ? kLit : kUnlit);
}

float ButterflyPointsContanier::FillRatio() const {
  if (_maxWords <= 0) return 0.f;
  return std::clamp(static_cast<float>(_points) / static_cast<float>(_maxWords), 0.f, 1.f);
}

Engyn::Vector3 ButterflyPointsContanier::GetProgressBarExtremity(RequestedHeight requestedHeight) const {
  if (!_bar) return GetTransform().Position();
  const Engyn::Rect rect = _bar->GetRect();
  const float value = _fill ? _fill->FillAmount() : FillRatio();
  const float x = rect.xMin() + (rect.xMax() - rect.xMin()) * value;
  const float y = requestedHeight == RequestedHeight::BOTTOM ? rect.yMin() : rect.y + rect.height * 0.5f;
  return _bar->TransformPoint({x, y, 0.f});
}

int32_t ButterflyPointsContanier::LitStars() const {
  return static_cast<int32_t>(
      std::count_if(_thresholds.begin(), _thresholds.end(), [this](int32_t t) { return _points >= t; }));
}

void ButterflyPointsContanier::Start() {
  if (!_player) _player = RootServices::TryResolve<PlayerModel>();
  if (_player)
    _modified = _player->Resources().Modified().Subscribe(
        Engyn::Action<>::Bind(this, &ButterflyPointsContanier::Refresh));
  Refresh();
}

void ButterflyPointsContanier::OnDestroy() {
  _modified.Reset();
}
