/*
 * Holds the tuning values, scene references and per-flight state of the counting item. The base
 * class handles sizing and scaling, while this class adds what happens from the end of travel on.
 * Setup fills the per-flight state, and the tick coroutine reads it after arrival.
 */
#pragma once
#include <functional>

#include "game/board-screens/ui/TravelingScalingElement.hpp"
#include "game/board/ui/Tile.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A duel's extra-score item flying from its tile to the player's score, where it counts its
// points one "+1" at a time.
class TravelingExtraScoreMultiplayer : public TravelingScalingElement {
  ENGYN_TYPE(TravelingExtraScoreMultiplayer, (TravelingScalingElement))
 public:
  static constexpr const char* TickText = "+1";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_scoreTickAnimDelay", _scoreTickAnimDelay);
    v("_scoreTickAnimCallbackPosition", _scoreTickAnimCallbackPosition);
    v("_scoreTickAnimDuration", _scoreTickAnimDuration);
    v("_scoreTickAnimInterval", _scoreTickAnimInterval);
    v("_scoreTickScale", _scoreTickScale);
    v("_scoreTickMovement", _scoreTickMovement);
    v("_scoreLabel", _scoreLabel);
    v("_arrivalEffect", _arrivalEffect);
    v("_visualContainer", _visualContainer);
  }

  // The item's visuals are copied; the callback runs once per point counted.
  void Setup(const Engyn::Ref<Engyn::RectTransform>& collectibleVisuals, int score,
             const Engyn::Ref<Tile>& tile, int playerIndex, std::function<void()> scoreTickCallback);

  const Engyn::Ref<Engyn::TextLabel>& ScoreLabel() const { return _scoreLabel; }
  const Engyn::Ref<Engyn::RectTransform>& VisualContainer() const { return _visualContainer; }
  float ScoreTickAnimInterval() const { return _scoreTickAnimInterval; }
  float ScoreTickAnimDuration() const { return _scoreTickAnimDuration; }
  float ScoreTickAnimDelay() const { return _scoreTickAnimDelay; }

 protected:
  void OnTravelEnd() override;

 private:
  Engyn::Routine Ticks();
  void Finish();

  // Seconds between the end of travel and the first tick.
  float _scoreTickAnimDelay = 1.f;
  // Share of a tick's duration after which its point is counted: 0 is its start, 1 its end.
  float _scoreTickAnimCallbackPosition = 1.f;
  float _scoreTickAnimDuration = 1.f;
  // Seconds from one tick's start to the next; shorter than the duration, it makes ticks overlap.
  float _scoreTickAnimInterval = 1.f;
  float _scoreTickScale = 1.f;
  // Rise of a tick as a multiple of the end visual's height: 0.5 with a height of 40 gives 20.
  float _scoreTickMovement = 1.f;
  Engyn::Ref<Engyn::TextLabel> _scoreLabel;
  Engyn::Ref<Engyn::Transform> _arrivalEffect;
  Engyn::Ref<Engyn::RectTransform> _visualContainer;
  // The copy made by Setup, not the caller's visuals, so hiding it on arrival leaves the source
  // alone.
  Engyn::Ref<Engyn::RectTransform> _collectibleVisuals;
  // Number of ticks and of callback runs; below 1 the item finishes on arrival.
  int _score = 0;
  std::function<void()> _scoreTickCallback;
  Engyn::Ref<Tile> _tile;
};
