/*
 * Counts several scores up from 0 on their labels, all at one shared pace. The constructor derives
 * the gap between points from the highest score, and each Advance works out the shown values
 * afresh from the total time.
 */
#include "game/multiplayer/ui/PointsHandler.hpp"

#include <algorithm>
#include <string>

#include "platform/engyn/scene/Time.hpp"

PointsHandler::PointsHandler(std::vector<Engyn::Ref<Engyn::TextLabel>> scoreUis, std::vector<int32_t> scores)
    : _scoreUis(std::move(scoreUis)), _scores(std::move(scores)) {
  // Reads the members, as the parameters have been moved from. A highest score of 20 gives 1.5 /
  // 20 = 0.075 s a point; 5 would give 0.3 s, so it is held to 0.15 s. The test for zero avoids a
  // division by it.
  const int32_t max = GetMaxScore(_scores);
  _pointGapDuration = max > 0 ? std::min(_kMaxPointGapChange, _kAnimationDuration / static_cast<float>(max))
                              : _kMaxPointGapChange;
  InitScoreUis(_scoreUis);
}

int32_t PointsHandler::GetMaxScore(const std::vector<int32_t>& scores) {
  return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
}

void PointsHandler::InitScoreUis(const std::vector<Engyn::Ref<Engyn::TextLabel>>& labels) {
  for (const auto& label : labels)
    if (label) label->SetText("0");
}

void PointsHandler::Update() {
  Advance(Engyn::Time::deltaTime());
}

void PointsHandler::Advance(float dt) {
  _timer += dt;
  // Bounded before the cast: a long enough wait would overflow the count.
  const double steps = std::max(0.0, (static_cast<double>(_timer) - _kPauseDuration) / _pointGapDuration);
  // Stops at the shorter list. With scores 7 and 20 and 10.4 steps gone, the labels show 7 and 10.
  for (size_t i = 0; i < _scoreUis.size() && i < _scores.size(); ++i) {
    if (!_scoreUis[i]) continue;
    const auto shown = static_cast<int64_t>(std::min(steps, static_cast<double>(_scores[i])));
    _scoreUis[i]->SetText(std::to_string(shown));
  }
}
