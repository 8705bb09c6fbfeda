#pragma once
#include <cstdint>
#include <memory>

#include "game/shell/ui/CounterComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class BaseBoardController;

// The countdown of a timed level: a bar filling as time runs, turning to the last-call colour
// near the end with a warning tick each second; when time is out the board offers more.
class TimeLeftController : public Engyn::Behaviour {
  ENGYN_TYPE(TimeLeftController, (Engyn::Behaviour))
 public:
  static constexpr const char* WarningSound = "sfx_board_timer_run_out_of_time";
  static constexpr float WarningVolume = 0.6f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_counter", _counter);
    v("_fillerImage", _fillerImage);
    v("_fillerNormalColor", _fillerNormalColor);
    v("_fillerLastCallColor", _fillerLastCallColor);
  }

  void OnLevelLoaded(const std::shared_ptr<BaseBoardController>& baseBoardController);
  void KeepPlaying();
  void TimeEnded();
  void LevelSuccess();

  const Engyn::Ref<CounterComponent>& Counter() const { return _counter; }
  const Engyn::Ref<Engyn::Image>& FillerImage() const { return _fillerImage; }
  bool LastCall() const { return _lastCall; }
  float LevelTime() const { return _levelTime; }

 protected:
  void OnDestroy() override;

 private:
  void ResetTime(int64_t seconds);
  void OnTimeUpdated(int64_t secondsLeft);
  void OnTimeUpdatedContinuous(double secondsLeft);
  void Unsubscribe();

  Engyn::Ref<CounterComponent> _counter;
  Engyn::Ref<Engyn::Image> _fillerImage;
  Engyn::Color _fillerNormalColor = Engyn::Color::white();
  Engyn::Color _fillerLastCallColor{0.7058824f, 0.30588236f, 0.30588236f, 1.f};

  // The board screen owns the board.
  std::weak_ptr<BaseBoardController> _baseBoardController;
  int64_t _extraTime = 0;
  float _levelTime = 0.f;
  bool _lastCall = false;
  int64_t _lastSecondUpdate = -1;
  Engyn::Subscription _timeEnded, _timeUpdated, _timeUpdatedContinuous, _levelSuccess;
};
