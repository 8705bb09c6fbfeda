/*
 * Chooses what the end of the map shows: nothing, the "coming soon" text, or a countdown to the
 * next map's release. Init takes the choice from the game mode's map modifier and map model, and
 * the countdown's end asks the map list to fetch its data again and centre on the current level.
 */
#include "game/map/ui/ComingSoonNodeController.hpp"

#include "game/map/ContentReleaseManager.hpp"
#include "game/map/IMapScrollController.hpp"
#include "game/map/MapModel.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ComingSoonNodeController::Init(const std::shared_ptr<GameModeScreen>& eventModeHandlers,
                                    IMapScrollController* mapScrollController) {
  _mapScrollController = mapScrollController;
  IMapModifier* modifier = eventModeHandlers ? eventModeHandlers->Definition().MapModifier() : nullptr;
  if (!eventModeHandlers || (modifier && modifier->NeedToHideComingSoonText())) {
    if (_comingSoonText) _comingSoonText->SetActive(false);
    if (_moreLevelsInContainer) _moreLevelsInContainer->SetActive(false);
    return;
  }
  std::shared_ptr<MapModel> map = eventModeHandlers->Definition().MapModelProvider().MapModel();
  std::shared_ptr<MapCellData> next = map ? ContentReleaseManager::GetNextMapToRelease(*map) : nullptr;
  // The two are exclusive: a next map shows the countdown container, none shows the text.
  if (_comingSoonText) _comingSoonText->SetActive(next == nullptr);
  if (_moreLevelsInContainer) _moreLevelsInContainer->SetActive(next != nullptr);
  if (!next || !_timeLeft) return;
  _timeLeft->SetUp(static_cast<double>(next->ReleaseDateTimestamp()), false,
                   CounterComponent::DisplayType::FULL);
  // Init may run again with a new release time; the flag keeps a single subscription, so one
  // countdown's end reloads the map once.
  if (!_subscribed) {
    _subscribed = true;
    Engyn::Ref<ComingSoonNodeController> self(this);
    _timeEnded = _timeLeft->OnTimeEnded.Subscribe([self] {
      if (self) self->ReloadScreen();
    });
  }
}

void ComingSoonNodeController::ReloadScreen() {
  if (_mapScrollController) _mapScrollController->RetrieveDataAndCenterOnCurrentLevel();
}
