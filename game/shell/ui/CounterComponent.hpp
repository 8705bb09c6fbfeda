#pragma once
#include <cstdint>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The countdown of a timer label, to an end on the framework clock. It refreshes its text once per
// update rate (seconds of scaled game time) and does no work between refreshes; it stops while
// disabled and counts on from the same end when enabled again.
class CounterComponent : public Engyn::Behaviour {
  ENGYN_TYPE(CounterComponent, (Engyn::Behaviour))
 public:
  enum class DisplayType : int32_t { FULL = 0, SHORT = 1 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_text", _text);
    v("_updateRate", _updateRate);
  }

  // Stores the end (seconds since 1970-01-01 UTC on the framework clock), writes the text once,
  // activates the object and counts when time is left.
  void SetUp(double endTimestamp, bool cutZeroMetrics = false, DisplayType displayType = DisplayType::FULL);
  // A board's timer: `totalTime` seconds from now, short form without zero units.
  void BoardTimerSetUp(int64_t totalTime);
  void Stop();
  void SetColor(const Engyn::Color& color);

  const Engyn::Ref<Engyn::TextLabel>& Text() const { return _text; }
  void SetText(const Engyn::Ref<Engyn::TextLabel>& text) { _text = text; }
  float UpdateRate() const { return _updateRate; }
  void SetUpdateRate(float seconds) { _updateRate = seconds; }
  double EndTimestamp() const { return _endTimestamp; }
  double SecondsLeft() const { return _secondsLeft; }
  bool IsCounting() const { return static_cast<bool>(_countdown); }

  Engyn::Event<> OnTimeEnded;
  Engyn::Event<int64_t> OnTimeUpdated;
  Engyn::Event<double> OnTimeUpdatedContinuous;

 protected:
  void OnEnable() override { TryStartTimer(); }
  void OnDisable() override { Stop(); }

 private:
  void TryStartTimer();
  Engyn::Routine Countdown();
  void UpdateText();

  Engyn::Ref<Engyn::TextLabel> _text;
  float _updateRate = 1.f;
  double _endTimestamp = 0;
  double _secondsLeft = 0;
  bool _cutZeroMetrics = false;
  DisplayType _displayType = DisplayType::FULL;
  Engyn::Routine _countdown;
};
