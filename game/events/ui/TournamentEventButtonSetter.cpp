/*
 * Dresses the events button for a tournament and decides what a press opens. SetButtonAssets
 * writes the look from the player's record, sets the timer and may load the position; OnCLick
 * opens a notice, the event popup or the ranking. Answers from loads and from the countdown's end
 * arrive later, so their callbacks check a life guard before touching the setter. The press keeps
 * the ranking template in a member, which a later answer uses to push the screen.
 */
#include "game/events/ui/TournamentEventButtonSetter.hpp"

#include <string>

#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/IEventsRankingLoader.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/TournamentButtonRules.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/TournamentRecords.hpp"
#include "game/events/ui/EventPictures.hpp"
#include "game/events/ui/EventPopup.hpp"
#include "game/events/ui/EventsRankingController.hpp"
#include "game/events/ui/EventsRankingDataLoader.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/UserNameUtils.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::Locale::LocalizeTextKey;

// Null is accepted, so callers can pass the pointer of an unset reference without a check.
void SetActive(const Engyn::Component* component, bool active) {
  if (component) component->GetSceneObject().SetActive(active);
}

// Waits `seconds` (one frame for 0), then pushes the ranking, hiding the screens below.
Engyn::Routine PushRankings(float seconds, Engyn::WeakRef<UIStackController> stack,
                            Engyn::Ref<EventsRankingController> rankingTemplate) {
  co_yield Engyn::WaitForSeconds{seconds};
  // Locked only after the wait, since the stack may go in the meantime; the coroutine holds its
  // parameters by value and does not depend on the caller's variables.
  Engyn::Ref<UIStackController> shown = stack.Lock();
  if (shown && rankingTemplate) UIStackControllerExtension::InstantiateAndPushView(*shown, rankingTemplate);
}

}  // namespace

TournamentEventButtonSetter::TournamentEventButtonSetter(
    Engyn::WeakRef<UIStackController> stack,
    std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> sessionWatcher,
    std::shared_ptr<GameModel> gameModel, LoaderFactory makeLoader)
    : _stackController(std::move(stack)),
      _sessionWatcher(std::move(sessionWatcher)),
      _gameModel(std::move(gameModel)),
      _makeLoader(std::move(makeLoader)) {
  if (!_makeLoader) _makeLoader = [] { return std::make_shared<EventsRankingDataLoader>(); };
}

TournamentEventButtonSetter::~TournamentEventButtonSetter() {
  Stop();
}

bool TournamentEventButtonSetter::MustHandleOldSave(const PlayerModel& playerModel,
                                                    const GameModel& gameModel,
                                                    std::shared_ptr<PlayerEventTournamentModel>& record) {
  return TournamentRecords::MustHandleOldSave(playerModel, gameModel, record);
}

bool TournamentEventButtonSetter::Online() const {
  // Without a session watcher the setter counts as online.
  return !_sessionWatcher || _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Online;
}

void TournamentEventButtonSetter::Stop() {
  // Each slot is emptied before its loader is told to stop, so anything that runs during Stop
  // already finds the slot null.
  for (auto* loader : {&_positionLoader, &_resultsLoader, &_rankingLoader})
    if (auto stopped = std::exchange(*loader, nullptr)) stopped->Stop();
  // Also ends the wait for the countdown, whose end would otherwise start a new results load.
  _counterEnded.Reset();
}

// Stops the loader in `slot` and puts a new one there; the result is null when the factory gives
// none. With an empty `onPosition` the loader gets an empty callback, so the load runs without
// reporting back to the setter.
std::shared_ptr<IEventsRankingLoader> TournamentEventButtonSetter::Load(
    std::shared_ptr<IEventsRankingLoader>& slot, std::function<void(int32_t position)> onPosition) {
  if (slot) slot->Stop();
  slot = _makeLoader ? _makeLoader() : nullptr;
  if (!slot) return nullptr;
  IEventsRankingLoader::Callback callback;
  if (onPosition)
    callback = [life = _life.Guard(), onPosition = std::move(onPosition)](const EventsRankingData& data) {
      // The button may have gone while the answer travelled.
      if (life) onPosition(data.PlayerPosition);
    };
  slot->Load(std::move(callback));
  return slot;
}

void TournamentEventButtonSetter::SetButtonAssets(
    const std::shared_ptr<TournamentEventModel>& model,
    const std::shared_ptr<PlayerEventTournamentModel>& playerEvent, const ButtonParts& parts) {
  // The record is required: without it not even the timer is touched. Without a model the
  // pictures, timer, ribbon text and position colour are still set, and only the position's
  // visibility and load are left out.
  if (!playerEvent) return;
  LoadEventPicture(playerEvent->EventBigIcon, parts.Background);
  LoadEventPicture(playerEvent->EventRibbon, parts.Ribbon);
  SetTimer(model, playerEvent, parts);
  if (parts.RibbonText)
    parts.RibbonText->SetLocalizedTextKey(std::make_shared<LocalizeTextKey>(playerEvent->RibbonText.Value()));
  if (parts.PositionText) parts.PositionText->SetColor(playerEvent->ButtonPositionColor);
  if (!model) return;
  SetActive(parts.PositionText.Get(), TournamentButtonRules::ShowsPosition(true, model->ShowRankingPosition));
  if (!TournamentButtonRules::LoadsPosition(Online(), true, model->ShowRankingPosition)) return;
  // The label is held weakly while the load runs. If it has gone by then, SetPosition still
  // records the number but writes no text.
  Load(_positionLoader, [this, text = Engyn::WeakRef<Engyn::TextLabel>(parts.PositionText)](
                            int32_t position) { SetPosition(position, text.Lock()); });
}

// The counterpart of SetupTimeCounter: here the countdown goes off and the text on, there the
// reverse, so the two do not show together.
void TournamentEventButtonSetter::ShowTimerKey(const ButtonParts& parts, const char* key) {
  if (parts.TimeLeftCounter) {
    parts.TimeLeftCounter->Stop();
    SetActive(parts.TimeLeftCounter.Get(), false);
  }
  if (!parts.TimerText) return;
  SetActive(parts.TimerText.Get(), true);
  parts.TimerText->SetLocalizedTextKey(std::make_shared<LocalizeTextKey>(key));
}

void TournamentEventButtonSetter::SetTimer(const std::shared_ptr<TournamentEventModel>& model,
                                           const std::shared_ptr<PlayerEventTournamentModel>& playerEvent,
                                           const ButtonParts& parts) {
  using TournamentButtonRules::TimerText;
  const TimerText text =
      TournamentButtonRules::TimerTextFor(Online(), model != nullptr, playerEvent && playerEvent->Discovered);
  // Dropped before either branch, so the end of an earlier countdown cannot replace the text
  // chosen now. A missing record counts as not discovered.
  _counterEnded.Reset();
  if (text == TimerText::Countdown) return SetupTimeCounter(model, parts);
  ShowTimerKey(parts, TournamentButtonRules::TimerTextKey(text));
}

void TournamentEventButtonSetter::SetupTimeCounter(const std::shared_ptr<TournamentEventModel>& model,
                                                   const ButtonParts& parts) {
  // Leaves before switching anything, so without a model or a counter the text already shown
  // stays.
  if (!model || !parts.TimeLeftCounter) return;
  SetActive(parts.TimerText.Get(), false);
  SetActive(parts.TimeLeftCounter.Get(), true);
  parts.TimeLeftCounter->SetUp(static_cast<double>(model->EndTimestamp), true,
                               CounterComponent::DisplayType::SHORT);
  // `parts` is captured by value because the caller's struct may be gone when the time ends. The
  // guard is tested before `this` is used.
  _counterEnded = parts.TimeLeftCounter->OnTimeEnded.Subscribe([life = _life.Guard(), this, parts] {
    if (!life) return;
    // Stopping does not hide the counter: it stays on screen until the load answers, and only then
    // does ShowTimerKey put the results text in its place.
    if (parts.TimeLeftCounter) parts.TimeLeftCounter->Stop();
    // The last answer of the tournament becomes the stored one the results are read from.
    Load(_resultsLoader, [this, parts](int32_t) { ShowTimerKey(parts, kResultsTid); });
  });
}

void TournamentEventButtonSetter::SetPosition(int32_t position,
                                              const Engyn::Ref<Engyn::TextLabel>& positionText) {
  // Recorded before the label check, so ShownPosition() gives the latest number even with no
  // label; 12 is written as "#12".
  _shownPosition = position;
  if (!positionText) return;
  SetActive(positionText.Get(), true);
  positionText->SetText("#" + std::to_string(position));
}

void TournamentEventButtonSetter::OnCLick(const ClickTemplates& templates,
                                          const std::shared_ptr<TournamentEventModel>& model,
                                          const std::shared_ptr<PlayerEventTournamentModel>& eventPlayerModel,
                                          PlayerModel& playerModel, const ButtonParts& parts,
                                          const std::function<void()>& hideButton) {
  using Press = TournamentButtonRules::Press;
  Engyn::Ref<UIStackController> stack = _stackController.Lock();
  const bool discovered = eventPlayerModel && eventPlayerModel->Discovered;
  // The choice rests on the session, a running model, whether the record is discovered and whether
  // the player's name is valid. The offline notice and the event popup return early; any other
  // press goes on to the ranking path below.
  const Press press = TournamentButtonRules::PressFor(Online(), model != nullptr, discovered,
                                                      UserNameUtils::IsValidName(playerModel.Name()));
  if (press == Press::OfflineNotice) {
    if (!stack) return;
    if (auto notice = UIStackControllerExtension::InstantiateAndPushView(
            *stack, ConfirmationPopupController::LoadTemplate()))
      notice->SetTitleAndDescription(kOfflinePopupTitle, kOfflinePopupDescription)
          .SetConfirmationCallback({}, kOfflinePopupButton);
    return;
  }
  if (press == Press::EventPopup) {
    if (!eventPlayerModel) return;
    eventPlayerModel->Discovered = true;
    if (stack && templates.EventPopupTemplate)
      UIStackControllerExtension::InstantiateAndPushView<EventPopup>(
          *stack, templates.EventPopupTemplate,
          [&](EventPopup& popup) { popup.Init(model, eventPlayerModel, playerModel); });
    eventPlayerModel->Discovered = true;
    // The record now counts as discovered, so the countdown replaces the text at once instead of
    // waiting for the next SetTimer.
    SetupTimeCounter(model, parts);
    return;
  }
  SoundPlayer::Play("btn_main");
  // Kept in a member because the push may come only when a load answers, after `templates` is out
  // of reach.
  _eventsRankingController = templates.RankingTemplate;
  CheckAndPushEventRanking(playerModel, templates.EditProfileTemplate);
  // Runs without waiting for the load or the push, and also when the name editor opened in place
  // of the ranking.
  if (hideButton) hideButton();
}

void TournamentEventButtonSetter::CheckAndPushEventRanking(
    const PlayerModel& playerModel, const Engyn::Ref<EditProfilePopupController>& editor) {
  // An invalid name opens the editor and pushes no ranking from here; the load started below has
  // no callback.
  if (!UserNameUtils::IsValidName(playerModel.Name())) {
    if (Engyn::Ref<UIStackController> stack = _stackController.Lock(); stack && editor)
      UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
          *stack, editor, [](EditProfilePopupController& popup) {
            popup.SetEditionSource(EditProfilePopupController::PlayerNameEditionSource::FromEvent);
          });
    // Ready for when the name is set.
    Load(_rankingLoader, {});
    return;
  }
  const auto& events = _gameModel ? _gameModel->EventsModel() : nullptr;
  if (!events) return PushEventRanking();
  // Read straight after the call below, so this relies on DoOnCurrentEventState calling back
  // before it returns. If the flag stays false, the ranking is pushed at once with no load; if it
  // turns true, the push waits for the load's answer.
  bool running = false;
  events->DoOnCurrentEventState([&running](const std::shared_ptr<EventModel>&) { running = true; }, nullptr,
                                nullptr);
  if (!running) return PushEventRanking();
  Load(_rankingLoader, [this](int32_t) { PushEventRanking(); });
}

void TournamentEventButtonSetter::PushEventRanking() {
  // This can run well after the press, when a load answers, so the stack and its top screen are
  // looked up afresh. If the player has moved to another screen meanwhile, nothing is pushed.
  Engyn::Ref<UIStackController> stack = _stackController.Lock();
  auto top = stack ? stack->Top() : nullptr;
  if (!top || !top->Controller) return;
  // Only the title screen opens the ranking; elsewhere its own button does.
  Engyn::Ref<MainMenuController> title = top->Controller->GetSceneObject().GetComponent<MainMenuController>();
  if (!title) return;
  // The title screen runs the coroutine, which takes the stack and template as arguments and so
  // needs nothing from the setter once started.
  title->StartCoroutine(PushRankings(0.f, _stackController, _eventsRankingController));
}
