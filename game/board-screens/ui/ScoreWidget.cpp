/*
 * Writes the player's travel points into a label. Start injects the player, subscribes to the
 * wallet's changes and draws once; UpdateScore then runs at each change until OnDestroy drops the
 * subscription.
 */
#include "game/board-screens/ui/ScoreWidget.hpp"

#include <charconv>

#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"

void ScoreWidget::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ScoreWidget>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ScoreWidget::_player, OptionalDependency());
}

void ScoreWidget::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_player) return;
  _modified =
      _player->Resources().Modified().Subscribe(Engyn::Action<>::Bind(this, &ScoreWidget::UpdateScore));
  UpdateScore();
}

void ScoreWidget::OnDestroy() {
  _modified.Reset();
}

void ScoreWidget::UpdateScore() {
  if (!_player) return;
  const int64_t points = _player->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS);
  // The signal covers the whole wallet, so a change that leaves the points alone ends here.
  if (points == _currentValue) return;
  _currentValue = points;
  if (!_scoreText) return;
  // Room for any int64_t: the longest takes 20 characters with its sign.
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, points).ptr;
  _scoreText->SetText(std::string(digits, end));
}
