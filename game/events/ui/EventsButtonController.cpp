/*
 * Decides when the tournament button is visible and what a tap on it does. Each appearance hides
 * the button first; an old record still to be handled then comes before all else, and otherwise
 * the events model is asked for the current state. Its answer shows a running tournament, starts a
 * wait for the next event or hides the button. The setter, made in Init, fills in the button's
 * look and carries out the taps. Callbacks that may come late carry a life guard, so they do
 * nothing once the controller is gone.
 */
#include "game/events/ui/EventsButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "game/social/UserNameUtils.hpp"
#include "platform/engyn/scene/Yield.hpp"

void EventsButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventsButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&EventsButtonController::_gameModel, OptionalDependency());
  d.Field(&EventsButtonController::_sessionWatcher, OptionalDependency());
  d.Field(&EventsButtonController::_coroutineRunner, OptionalDependency());
  d.WeakField(&EventsButtonController::_stackController, OptionalDependency());
}

void EventsButtonController::Init() {
  if (_initialized) return;
  // Set before the work, so a call that comes back here during Init returns at once.
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
  // Made after the injection, because it takes the services just filled in.
  _setter = std::make_unique<TournamentEventButtonSetter>(_stackController, _sessionWatcher, _gameModel,
                                                          _makeLoader);
  if (_parts.Button) _parts.Button->SetActive(false);
  GetSceneObject().SetActive(false);
  _isShown = false;
  if (const auto& events = _gameModel ? _gameModel->EventsModel() : nullptr)
    _eventAdded = events->OnEventAdded().Subscribe([life = _life.Guard(), this] {
      if (!life) return;
      // Taken first because OnAppeared hides the button before it decides. Hidden before and shown
      // after tells the column; shown both times does not.
      const bool wasShown = _isShown;
      OnAppeared();
      // The column lays itself out by its buttons' states: a button shown in a column laid out
      // empty would stay out of sight, and out of reach of a tap.
      if (_isShown != wasShown) OnButtonStateChange();
    });
}

// Works on either side of Init: earlier, the factory is stored for Init to use; later, the setter
// is built again with it.
void EventsButtonController::SetLoaderFactory(TournamentEventButtonSetter::LoaderFactory makeLoader) {
  _makeLoader = std::move(makeLoader);
  if (_initialized)
    _setter = std::make_unique<TournamentEventButtonSetter>(_stackController, _sessionWatcher, _gameModel,
                                                            _makeLoader);
}

void EventsButtonController::OnDestroy() {
  // Neither the wait nor the subscription may reach a destroyed button.
  StopCountdown();
  _eventAdded.Reset();
  if (_setter) _setter->Stop();
}

// Null means that no old record is waiting. The check fills record through its last parameter,
// which is returned only when the check says yes.
std::shared_ptr<PlayerEventTournamentModel> EventsButtonController::OldRecord() const {
  std::shared_ptr<PlayerEventTournamentModel> record;
  if (!_gameModel || !_gameModel->Player()) return nullptr;
  if (!TournamentEventButtonSetter::MustHandleOldSave(*_gameModel->Player(), *_gameModel, record))
    return nullptr;
  return record;
}

// Also null when the player's record for this event is of another kind.
std::shared_ptr<PlayerEventTournamentModel> EventsButtonController::RecordOf(const EventModel& event) const {
  auto* records =
      _gameModel && _gameModel->Player() ? _gameModel->Player()->Section<PlayerEventsModel>() : nullptr;
  return records ? std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(event))
                 : nullptr;
}

// May be asked before the button has ever appeared, hence the Init.
bool EventsButtonController::HasNotification() {
  Init();
  return OldRecord() != nullptr;
}

void EventsButtonController::OnAppeared() {
  Init();
  // A wait left from an earlier appearance must not show the button in the middle of this new
  // decision.
  StopCountdown();
  if (_parts.Button) _parts.Button->SetActive(false);
  if (_parts.Setter.PositionText) _parts.Setter.PositionText->GetSceneObject().SetActive(false);
  GetSceneObject().SetActive(false);
  _isShown = false;
  // An old record wins over a running event. It is passed with a null event, since only the record
  // is known here.
  if (auto record = OldRecord()) {
    ShowButton(true);
    _setter->SetButtonAssets(nullptr, record, _parts.Setter);
    return;
  }
  AskCurrentState();
}

void EventsButtonController::AskCurrentState() {
  const auto& events = _gameModel ? _gameModel->EventsModel() : nullptr;
  if (!events) return;
  // The three callbacks stand for an event now running, one still to come, and none at all.
  events->DoOnCurrentEventState(
      [life = _life.Guard(), this](const std::shared_ptr<EventModel>& event) {
        if (life) ShowCurrent(event);
      },
      [life = _life.Guard(), this](const std::shared_ptr<EventModel>& event) {
        if (life) WaitForNext(event);
      },
      [life = _life.Guard(), this] {
        if (life && _parts.Button) _parts.Button->SetActive(false);
      });
}

void EventsButtonController::ShowCurrent(const std::shared_ptr<EventModel>& event) {
  auto tournament = std::dynamic_pointer_cast<TournamentEventModel>(event);
  // A level event has its own way in: the button stays hidden.
  if (!tournament) return;
  ShowButton(true);
  _setter->SetButtonAssets(tournament, RecordOf(*tournament), _parts.Setter);
}

// Hides the button until the event starts; without an event or a runner it simply stays hidden.
void EventsButtonController::WaitForNext(const std::shared_ptr<EventModel>& event) {
  ShowButton(false);
  if (!event || !_coroutineRunner) return;
  // Stopped before a new start, so at most one wait is running.
  StopCountdown();
  _countdown =
      _coroutineRunner->StartCoroutine(WhileAlive(_life.Guard(), CountdownRoutine(event->StartTimestamp)));
}

// Polls instead of sleeping for the whole span, so the start may be noticed up to kPollSeconds
// late. A start time already past skips the loop and goes straight on.
Engyn::Routine EventsButtonController::CountdownRoutine(int64_t startTimestamp) {
  // The wall clock, so a clock moved forward ends the wait at once.
  while (Lanternfold::Utils::TimeUtils::Timestamp() < startTimestamp)
    co_yield Engyn::WaitForSecondsRealtime{kPollSeconds};
  // Forgotten before asking again: the answer may lead to WaitForNext, whose StopCountdown would
  // otherwise stop the very routine that is running.
  _countdown = {};
  ShowButton(true);
  AskCurrentState();
  // Told last, so the column lays itself out by the final state.
  OnButtonStateChange();
}

void EventsButtonController::StopCountdown() {
  if (_countdown && _coroutineRunner) _coroutineRunner->StopCoroutine(_countdown);
  // Cleared even without a runner, so a stale handle is not stopped later.
  _countdown = {};
}

void EventsButtonController::ShowButton(bool showButton) {
  Init();
  // Leaves when nothing changes, so the animation does not start over on a repeated call.
  if (_isShown == showButton) return;
  _isShown = showButton;
  GetSceneObject().SetActive(showButton);
  if (showButton) {
    if (_parts.Button) _parts.Button->SetActive(true);
    UiEffects::PlayAnimation(_parts.ButtonAnimation);
  } else {
    UiEffects::PlayAnimationBackwards(_parts.ButtonAnimation);
  }
}

void EventsButtonController::OnClick() {
  Init();
  if (!_isShown || !_gameModel || !_gameModel->Player()) return;
  PlayerModel& player = *_gameModel->Player();
  // Same order as in OnAppeared, so the tap acts on the record that the button shows.
  if (auto record = OldRecord()) {
    _setter->OnCLick(_parts.Templates, nullptr, record, player, _parts.Setter, [life = _life.Guard(), this] {
      // Checked again because this callback may run later, when the model or the player may have
      // changed.
      if (!life || !_gameModel || !_gameModel->Player()) return;
      // Hidden once the name is valid; while it is not, the button stays to lead to the editor.
      ShowButton(!UserNameUtils::IsValidName(_gameModel->Player()->Name()));
    });
    return;
  }
  const auto& events = _gameModel->EventsModel();
  if (!events) return;
  // The event is asked for anew at the tap, so one that has ended since the button appeared is not
  // opened. The callback borrows player by reference and must therefore run before OnClick
  // returns.
  events->DoWithRunningEvent(
      [&](const std::shared_ptr<EventModel>& event) {
        auto tournament = std::dynamic_pointer_cast<TournamentEventModel>(event);
        if (!tournament) return;
        _setter->OnCLick(_parts.Templates, tournament, RecordOf(*tournament), player, _parts.Setter, {});
      },
      nullptr);
}

// Init comes first because it creates the setter that is used here.
void EventsButtonController::SetPosition(int32_t position) {
  Init();
  _setter->SetPosition(position, _parts.Setter.PositionText);
}

// Does not call Init, being const; before the setter exists, it returns a static empty value, so
// the reference stays valid.
const std::optional<int32_t>& EventsButtonController::ShownPosition() const {
  static const std::optional<int32_t> kNone;
  return _setter ? _setter->ShownPosition() : kNone;
}

// Does nothing while the button is in no container.
void EventsButtonController::OnButtonStateChange() {
  if (auto container = ButtonContainer())
    container->OnButtonStateChange(Engyn::Ref<BaseMainButtonController>(this));
}
