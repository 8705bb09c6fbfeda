/*
 * Fills a popup template from the running event and closes it when there is none. Init decides
 * which, and OnAppeared carries out a close that came too early.
 */
#include "game/tutorials/ui/TournamentTutorialPopupController.hpp"

#include "game/events/EventModel.hpp"
#include "game/events/EventsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<TournamentTutorialPopupController> TournamentTutorialPopupController::LoadPrefab() {
  return Engyn::Resources::Load<TournamentTutorialPopupController>(TemplateName);
}

void TournamentTutorialPopupController::Init() {
  auto game = RootServices::TryResolve<GameModel>();
  const auto& events = game ? game->EventsModel() : nullptr;
  // Read straight after the call below, so only an event handed over during that call counts.
  bool running = false;
  if (events)
    events->DoWithRunningEvent(
        [&](const std::shared_ptr<EventModel>& event) {
          running = static_cast<bool>(event);
          if (event) SetTextAndImages(*event);
        },
        nullptr);
  if (running) return;
  // A hide while the stack still shows it would be undone by its appearing.
  if (State() == ViewState::Shown)
    StartCoroutine(CloseNextFrame());
  else
    _closeWhenShown = true;
}

void TournamentTutorialPopupController::SetTextAndImages(const EventModel& event) {
  // An unset text slot or an empty key is skipped.
  auto setKey = [](const Engyn::Ref<Lanternfold::Locale::LocalizedTextBase>& text, const Tid& tid) {
    if (text && !tid.Value().empty()) text->SetTextKey(tid.Value());
  };
  setKey(TitleText, event.TutoTitleTid);
  // The template and the event may hold different counts: only the rows both have are filled.
  for (size_t i = 0; i < SubtitleTexts.size() && i < event.TutoSubtitleTids.size(); ++i)
    setKey(SubtitleTexts[i], event.TutoSubtitleTids[i]);
  // With three rows in the template and two in the event, rows 0 and 1 are set and the third keeps
  // its text.
  for (size_t i = 0; i < ExplanationTexts.size() && i < event.TutoExplanationsTids.size(); ++i)
    setKey(ExplanationTexts[i], event.TutoExplanationsTids[i]);
  for (size_t i = 0; i < Images.size() && i < event.TutoImages.size(); ++i)
    if (Images[i] && !event.TutoImages[i].empty())
      TextureLoadManager::LoadTexture(event.TutoImages[i], Images[i], ShowSpinner::FALSE);
}

void TournamentTutorialPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  if (!_closeWhenShown) return;
  // Cleared so that a later appearance does not close the popup again.
  _closeWhenShown = false;
  // Once the stack has finished pushing it.
  StartCoroutine(CloseNextFrame());
}

// Used both by Init on a shown popup and by OnAppeared, so neither closes it within its own call.
Engyn::Routine TournamentTutorialPopupController::CloseNextFrame() {
  co_yield Engyn::NextFrame{};
  Close();
}

// The sound also plays when the popup closes itself for want of an event.
void TournamentTutorialPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
