#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/events/TournamentButtonRules.hpp"
#include "game/events/TournamentPreviewData.hpp"
#include "game/events/ui/EventPopup.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"

class CounterComponent;
class EventsButtonController;
class GameModel;
class TournamentEventModel;
class TournamentPreviewController;
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// The side button announcing the first tournament not started yet: it appears when the
// tournament's preview time begins (never beside the events button), counts down to two seconds
// before the start and then goes. Only OnAppeared looks at the announced tournaments again.
class TournamentPreviewButtonController : public BaseMainButtonController {
  ENGYN_TYPE(TournamentPreviewButtonController, (BaseMainButtonController))
 public:
  static constexpr int64_t _kEndPreviewWhenMissing = TournamentButtonRules::kEndPreviewWhenMissing;
  static constexpr float kPollSeconds = 0.1f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_timeLeftCounter", _timeLeftCounter);
    v("_background", _background);
    v("_ribbon", _ribbon);
    v("_buttonAnimation", _buttonAnimation);
    v("_eventPopupPrefab", _eventPopupPrefab);
    v("_eventsButtonController", _eventsButtonController);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnButtonPressed", &TournamentPreviewButtonController::OnButtonPressed);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<TournamentPreviewButtonController>& d);

  // Once: the services, the button hidden.
  void Init();
  // The cycle starts again from the first announced tournament that has not started.
  void OnAppeared() override;
  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return _buttonShown; }
  void OnButtonStateChange() override;
  void OnButtonPressed();

  // The events button it never shows beside, for code that builds the column.
  void SetEventsButton(Engyn::Ref<EventsButtonController> button) {
    _eventsButtonController = std::move(button);
  }
  // The tournament the button follows; none before OnAppeared found one.
  const std::optional<TournamentPreviewData>& PreviewData() const { return _tournamentPreviewData; }
  // Its look, none when its blueprint is missing or not a tournament's.
  const std::shared_ptr<TournamentEventModel>& Blueprint() const { return _tournamentEventModel; }

 protected:
  void Awake() override { Init(); }
  void OnDestroy() override { StopRoutine(); }

 private:
  void SetUpCoroutine(bool show);
  Engyn::Routine ShowButtonRoutine();
  Engyn::Routine HideButtonRoutine();
  void ShowButton(bool show);
  void SetUi();
  void StopRoutine();
  bool EventsButtonShown() const;

  Engyn::Ref<CounterComponent> _timeLeftCounter;
  Engyn::Ref<Engyn::Image> _background;
  Engyn::Ref<Engyn::Image> _ribbon;
  Engyn::Ref<Engyn::LegacyAnimation> _buttonAnimation;
  Engyn::Ref<EventPopup> _eventPopupPrefab;
  Engyn::Ref<EventsButtonController> _eventsButtonController;

  std::shared_ptr<GameModel> _gameModel;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<TournamentPreviewController> _tournamentPreviewController;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  std::optional<TournamentPreviewData> _tournamentPreviewData;
  std::optional<TournamentButtonRules::PreviewSchedule> _schedule;
  int64_t _scheduledAt = 0;
  std::shared_ptr<TournamentEventModel> _tournamentEventModel;
  Engyn::Routine _currentCoroutine;
  bool _buttonShown = false;
  bool _initialized = false;
};
