#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The result popup's scores counting up together, one point per gap after a pause; the highest
// arrives within the animation's time, and no score counts slower than the largest gap.
class PointsHandler {
 public:
  static constexpr float _kPauseDuration = 1.0f;
  static constexpr float _kAnimationDuration = 1.5f;
  static constexpr float _kMaxPointGapChange = 0.15f;

  PointsHandler(std::vector<Engyn::Ref<Engyn::TextLabel>> scoreUis, std::vector<int32_t> scores);

  // Steps by the frame's game time.
  void Update();
  void Advance(float dt);

  float PointGapDuration() const { return _pointGapDuration; }
  // The largest score, 0 for none.
  static int32_t GetMaxScore(const std::vector<int32_t>& scores);
  static void InitScoreUis(const std::vector<Engyn::Ref<Engyn::TextLabel>>& labels);

 private:
  std::vector<Engyn::Ref<Engyn::TextLabel>> _scoreUis;
  std::vector<int32_t> _scores;
  float _pointGapDuration = _kMaxPointGapChange;
  float _timer = 0.f;
};
