/*
 * Runs the preview button through one cycle per appearance: wait for the show time, fill in the
 * pictures and counter, show, wait for the hide time, hide. OnAppeared starts it through
 * SetUpCoroutine, which picks the tournament and gets its schedule; the show routine then hands
 * over to the hide routine through the same method. Both routines read the stored preview data,
 * schedule and base time, and _currentCoroutine holds the one to stop. Pressing the button opens
 * the event popup in its preview form.
 */
#include "game/events/ui/TournamentPreviewButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/TournamentPreviewController.hpp"
#include "game/events/ui/EventPictures.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {
int64_t Now() {
  return Lanternfold::Utils::TimeUtils::Timestamp();
}
}  // namespace

// Every service here is optional, so each use below first checks for none.
void TournamentPreviewButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TournamentPreviewButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&TournamentPreviewButtonController::_gameModel, OptionalDependency());
  d.Field(&TournamentPreviewButtonController::_tournamentPreviewController, OptionalDependency());
  d.Field(&TournamentPreviewButtonController::_coroutineRunner, OptionalDependency());
  d.WeakField(&TournamentPreviewButtonController::_stackController, OptionalDependency());
}

void TournamentPreviewButtonController::Init() {
  if (_initialized) return;
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
  GetSceneObject().SetActive(false);
  _buttonShown = false;
}

void TournamentPreviewButtonController::OnAppeared() {
  Init();
  // Stopped here as well as in SetUpCoroutine, which can return early and would then leave the
  // last cycle's routine running.
  StopRoutine();
  GetSceneObject().SetActive(false);
  // Reset together with the scene object: were it still true, ShowButton(true) would return early
  // and the object would stay inactive.
  _buttonShown = false;
  SetUpCoroutine(true);
}

// With show true it chooses the tournament and takes a new base time; with false it reuses both,
// so the hide belongs to the tournament that was shown.
void TournamentPreviewButtonController::SetUpCoroutine(bool show) {
  const auto& events = _gameModel ? _gameModel->EventsModel() : nullptr;
  if (!events || !events->CheckPlayerLevel() || !_coroutineRunner || !_tournamentPreviewController) return;
  if (show) {
    _tournamentPreviewData = _tournamentPreviewController->GetFirstActivePreview();
    if (!_tournamentPreviewData) return;
    // ShowIn and HideIn count from this moment: with a base of 100 and a ShowIn of 40 the button
    // is due at 140.
    _scheduledAt = Now();
    _schedule = TournamentButtonRules::PreviewScheduleFor(_tournamentPreviewData->StartTimestamp,
                                                          _tournamentPreviewData->PreviewTime, _scheduledAt);
  }
  // From two seconds before the start on, nothing starts.
  if (!_tournamentPreviewData || !_schedule || Now() >= _scheduledAt + _schedule->HideIn) return;
  StopRoutine();
  _currentCoroutine = _coroutineRunner->StartCoroutine(show ? ShowButtonRoutine() : HideButtonRoutine());
}

Engyn::Routine TournamentPreviewButtonController::ShowButtonRoutine() {
  if (!_tournamentPreviewData || !_schedule) co_return;
  // The wall clock, so a clock moved forward shows the button at once.
  const int64_t showAt = _scheduledAt + _schedule->ShowIn;
  while (Now() < showAt) co_yield Engyn::WaitForSecondsRealtime{kPollSeconds};
  // Never beside the events button.
  while (EventsButtonShown()) co_yield Engyn::WaitForSecondsRealtime{kPollSeconds};
  // The look goes in before the object is activated, and the container is told last, when
  // IsDisplaying already answers true.
  SetUi();
  ShowButton(true);
  OnButtonStateChange();
  // Kept as the last step, because SetUpCoroutine stops the routine held in _currentCoroutine
  // before it starts the hide routine.
  SetUpCoroutine(false);
}

Engyn::Routine TournamentPreviewButtonController::HideButtonRoutine() {
  if (!_tournamentPreviewData || !_schedule) co_return;
  const int64_t hideAt = _scheduledAt + _schedule->HideIn;
  while (Now() < hideAt) co_yield Engyn::WaitForSecondsRealtime{kPollSeconds};
  ShowButton(false);
  // ShowButton(false) only starts the backward animation, so the object stays active until that
  // ends; without an animation it goes at once.
  while (_buttonAnimation && _buttonAnimation->IsPlaying())
    co_yield Engyn::WaitForSecondsRealtime{kPollSeconds};
  GetSceneObject().SetActive(false);
  OnButtonStateChange();
}

void TournamentPreviewButtonController::ShowButton(bool show) {
  Init();
  if (show == _buttonShown) return;
  _buttonShown = show;
  if (show) {
    GetSceneObject().SetActive(true);
    UiEffects::PlayAnimation(_buttonAnimation);
  } else {
    UiEffects::PlayAnimationBackwards(_buttonAnimation);
  }
}

void TournamentPreviewButtonController::SetUi() {
  if (!_tournamentPreviewData) return;
  const auto& events = _gameModel ? _gameModel->EventsModel() : nullptr;
  auto blueprint = events ? events->GetEventModelFromType(_tournamentPreviewData->UiConfig) : nullptr;
  // The cast gives none for a missing model or one of another type, and storing the result before
  // the check drops the blueprint of an earlier cycle.
  _tournamentEventModel = std::dynamic_pointer_cast<TournamentEventModel>(blueprint);
  // Without its blueprint the button still shows, bare.
  if (!_tournamentEventModel) return;
  LoadEventPicture(_tournamentEventModel->EventBigIcon, _background);
  LoadEventPicture(_tournamentEventModel->EventRibbon, _ribbon);
  if (_timeLeftCounter)
    _timeLeftCounter->SetUp(
        static_cast<double>(_tournamentPreviewData->StartTimestamp - _kEndPreviewWhenMissing), true,
        CounterComponent::DisplayType::SHORT);
}

void TournamentPreviewButtonController::OnButtonStateChange() {
  if (auto container = ButtonContainer())
    container->OnButtonStateChange(Engyn::Ref<BaseMainButtonController>(this));
}

void TournamentPreviewButtonController::OnButtonPressed() {
  if (!_tournamentPreviewData || !_tournamentEventModel) return;
  SoundPlayer::Play("btn_main");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack || !_eventPopupPrefab) return;
  // The popup's set-up carries its own copies of the model pointer and end time, so it needs
  // nothing from this button later.
  UIStackControllerExtension::InstantiateAndPushView<EventPopup>(
      *stack, _eventPopupPrefab,
      [model = _tournamentEventModel, end = _tournamentPreviewData->StartTimestamp - _kEndPreviewWhenMissing](
          EventPopup& popup) { popup.InitPreview(model, end); });
}

void TournamentPreviewButtonController::StopRoutine() {
  if (_currentCoroutine && _coroutineRunner) _coroutineRunner->StopCoroutine(_currentCoroutine);
  _currentCoroutine = {};
}

// A button set directly decides; otherwise the first events button in the container does, and with
// neither the preview may show.
bool TournamentPreviewButtonController::EventsButtonShown() const {
  if (_eventsButtonController) return _eventsButtonController->IsDisplaying();
  // In a column the two buttons are made apart: the events button is a sibling there.
  if (auto container = ButtonContainer())
    for (const auto& button : container->MainButtonControllers())
      if (auto* events = dynamic_cast<EventsButtonController*>(button.Get())) return events->IsDisplaying();
  return false;
}
