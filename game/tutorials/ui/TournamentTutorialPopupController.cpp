#include "game/tutorials/ui/TournamentTutorialPopupController.hpp"

#include "game/events/EventsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<TournamentTutorialPopupController> TournamentTutorialPopupController::LoadPrefab() {
  return Engyn::Resources::Load<TournamentTutorialPopupController>(TemplateName);
}

void TournamentTutorialPopupController::Init() {
  auto game = RootServices::TryResolve<GameModel>();
  const auto& events = game ? game->EventsModel() : nullptr;
  bool running = false;
  if (events)
    events->DoOnCurrentEventState([&](const std::shared_ptr<EventModel>&) { running = true; }, nullptr,
                                  nullptr);
  if (running) return;
  // A hide while the stack still shows it would be undone by its appearing.
  if (State() == ViewState::Shown)
    StartCoroutine(CloseNextFrame());
  else
    _closeWhenShown = true;
}

void TournamentTutorialPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  if (!_closeWhenShown) return;
  _closeWhenShown = false;
  // Once the stack has finished pushing it.
  StartCoroutine(CloseNextFrame());
}

Engyn::Routine TournamentTutorialPopupController::CloseNextFrame() {
  co_yield Engyn::NextFrame{};
  Close();
}

void TournamentTutorialPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
