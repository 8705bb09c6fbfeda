#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Routine.hpp"

// An overlay that blocks input while the app waits for something outside it, closed by Finish
// or by its time-out. The back key never closes it.
class LoadingBlockerController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(LoadingBlockerController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "LoadingBlocker";
  static constexpr const char* kTimeOutRoutine = "ScheduleTimeOut";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_finished", _finished);
    v("_timeOut", _timeOut);
  }

  // The overlay pushed on the screen stack of the services, over the screens (they stay shown).
  static Engyn::Ref<LoadingBlockerController> StartLoading(float timeOut = 10.f);

  void Init(float timeOut);
  // Only the first call acts: stops the time-out and closes the overlay (at once, or as soon as
  // it appears).
  void Finish();
  // The time-out's step.
  void ScheduleTimeOut();

  bool Finished() const { return _finished; }
  float TimeOut() const { return _timeOut; }

  void OnAppearing() override;
  void OnAppeared() override;
  bool OnBeforeClose() override { return false; }

 private:
  Engyn::Routine TimeOutRoutine(float seconds);
  Engyn::Routine CloseAfterPush();

  bool _finished = false;
  float _timeOut = 10.f;
  Engyn::Routine _timeOutRoutine;
};
