#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/events/ui/TournamentEventButtonSetter.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class EditProfilePopupController;
class EventModel;
class EventPopup;
class EventsRankingController;
class GameModel;
class IMapLevelLoader;
class PlayerEventTournamentModel;
class PlayerEventsModel;
class TournamentEventModel;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// The events side button: the running tournament, or a finished one whose reward waits, dressed
// by its tournament setter; hidden for a level event and for none; for a coming event it waits
// for the start and shows itself then.
class EventsButtonController : public BaseMainButtonController {
  ENGYN_TYPE(EventsButtonController, (BaseMainButtonController))
 public:
  static constexpr float kPollSeconds = 0.1f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _parts.Button);
    v("_buttonAnimation", _parts.ButtonAnimation);
    v("_timeLeftCounter", _parts.Setter.TimeLeftCounter);
    v("_timerText", _parts.Setter.TimerText);
    v("_background", _parts.Setter.Background);
    v("_ribbon", _parts.Setter.Ribbon);
    v("_ribbonText", _parts.Setter.RibbonText);
    v("_positionText", _parts.Setter.PositionText);
    v("_eventPopup", _parts.Templates.EventPopupTemplate);
    v("_eventsRankingPopup", _parts.Templates.RankingTemplate);
    v("_editProfilePopup", _parts.Templates.EditProfileTemplate);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClick", &EventsButtonController::OnClick);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventsButtonController>& d);

  // What the template sets.
  struct Parts {
    Engyn::Ref<Engyn::SceneObject> Button;
    Engyn::Ref<Engyn::LegacyAnimation> ButtonAnimation;
    TournamentEventButtonSetter::ButtonParts Setter;
    TournamentEventButtonSetter::ClickTemplates Templates;
  };

  // Once: the setter, the button hidden, the events' additions followed.
  void Init();
  bool HasNotification() override;
  bool IsDisplaying() override { return _isShown; }
  void OnAppeared() override;
  void OnContainerExpanded() override { OnAppeared(); }
  void OnButtonStateChange() override;
  void ShowButton(bool showButton);
  void OnClick();
  void SetPosition(int32_t position);

  bool IsShown() const { return _isShown; }
  // The position last written; none before.
  const std::optional<int32_t>& ShownPosition() const;
  const Parts& GetParts() const { return _parts; }
  TournamentEventButtonSetter* Setter() const { return _setter.get(); }
  // For tests: how the setter makes its ranking loaders.
  void SetLoaderFactory(TournamentEventButtonSetter::LoaderFactory makeLoader);

  // The map screen, none once it is gone.
  Guarded<IMapLevelLoader> MapLevelLoader;

 protected:
  void Awake() override { Init(); }
  void OnDestroy() override;

 private:
  void ShowCurrent(const std::shared_ptr<EventModel>& event);
  void WaitForNext(const std::shared_ptr<EventModel>& event);
  void AskCurrentState();
  Engyn::Routine CountdownRoutine(int64_t startTimestamp);
  void StopCountdown();
  std::shared_ptr<PlayerEventTournamentModel> RecordOf(const EventModel& event) const;
  std::shared_ptr<PlayerEventTournamentModel> OldRecord() const;

  Parts _parts;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerEventsModel> _playerEvents;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::unique_ptr<TournamentEventButtonSetter> _setter;
  TournamentEventButtonSetter::LoaderFactory _makeLoader;
  Engyn::Subscription _eventAdded;
  Engyn::Routine _countdown;
  bool _isShown = false;
  bool _initialized = false;
  Liveness _life;
};
