#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class DailyPuzzleModel;
class PlayerModel;

// The daily puzzle's progress bar in the top bar: a fill that follows the player's butterfly
// points and a star mark at each of the puzzle's words-per-star thresholds along the bar, lit
// once the points reach it.
class ButterflyPointsContanier : public Engyn::Behaviour {
  ENGYN_TYPE(ButterflyPointsContanier, (Engyn::Behaviour))
 public:
  static constexpr float kFillTime = 0.5f;
  enum class RequestedHeight : int32_t { MIDDLE = 0, BOTTOM = 1 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_bar", _bar);
    v("_fill", _fill);
    v("_starMarks", _starMarks);
  }

  // The bar back to 0, a mark at each threshold (placed along the bar by its share of the
  // puzzle's words); marks beyond the thresholds are hidden.
  void Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle);
  // The fill and the lit marks from the player's butterfly points.
  void Refresh();

  const std::vector<int32_t>& Thresholds() const { return _thresholds; }
  int64_t Points() const { return _points; }
  // The share of the bar filled, 0 to 1: the points of the puzzle's words.
  float FillRatio() const;
  // The world position of the bar's filled end, at its middle or its bottom edge.
  Engyn::Vector3 GetProgressBarExtremity(RequestedHeight requestedHeight) const;
  // The marks whose threshold is reached.
  int32_t LitStars() const;
  const std::vector<Engyn::Ref<Engyn::Image>>& StarMarks() const { return _starMarks; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::RectTransform> _bar;
  Engyn::Ref<Engyn::Image> _fill;
  std::vector<Engyn::Ref<Engyn::Image>> _starMarks;
  std::shared_ptr<DailyPuzzleModel> _dailyPuzzle;
  std::vector<int32_t> _thresholds;
  int32_t _maxWords = 0;
  int64_t _points = 0;
  std::shared_ptr<PlayerModel> _player;
  Engyn::Subscription _modified;
};
