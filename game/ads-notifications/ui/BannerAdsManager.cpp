/*
 * Works out whether the bottom banner should be up and passes changes to the game's ads manager.
 * Init reads the settings and subscribes to the stack and to the banner's state; from then on each
 * stack action evaluates WantedOnStack. Its answer and the public show and hide calls meet in
 * SetWantedVisibility, which holds the one wanted flag and drops repeats.
 */
#include "game/ads-notifications/ui/BannerAdsManager.hpp"

#include "game/ads-notifications/AdsGlobals.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

using Lanternfold::GUIControl::UIViewController;

namespace {

// Uses dynamic_cast, so a subclass of a listed controller matches too; the fold stops at the first
// match.
template <class... T>
bool IsOneOf(const UIViewController& controller) {
  return (... || (dynamic_cast<const T*>(&controller) != nullptr));
}

// The screens the banner may stand under.
bool IsBannerScreen(const UIViewController& controller) {
  return IsOneOf<BoardSceneController, MainMenuController, GetAnimalPopupController,
                 RegionListPopupController, AnimalsListPopupController, ChooseRegionPopupController,
                 CalendarController>(controller);
}

// The popups that may stand over such a screen and keep the banner.
bool IsAllowedPopup(const UIViewController& controller) {
  // The screens above without BoardSceneController: a board keeps the banner only as the
  // full-screen view, not as something lying over another one.
  return IsOneOf<MainMenuController, GetAnimalPopupController, RegionListPopupController,
                 AnimalsListPopupController, ChooseRegionPopupController, CalendarController>(controller);
}

}  // namespace

void BannerAdsManager::Init() {
  // Without a game model an empty node is read, and the fallback is false.
  auto read = [this](const char* key) {
    return AdsGlobals::Bool(_gameModel ? _gameModel->Config()->GetBannerGlobal(key) : AdsGlobals::Node(),
                            kTable, key, false);
  };
  _bannerEnabled = read(kEnabledKey);
  _bannerMinLevel =
      AdsGlobals::Long(_gameModel ? _gameModel->Config()->GetBannerGlobal(kMinLevelKey) : AdsGlobals::Node(),
                       kTable, kMinLevelKey, 0);
  const bool sagaMap = read(kSagaMapKey);
  // The order must follow the GameType values, since IsBannerActive indexes with them. Slot 0,
  // NONE, is always on, and slots 1 and 2 share the saga map switch.
  _gameTypeEnabled = {true, sagaMap, sagaMap, read(kMultiplayerKey), read(kDailyPuzzleKey), read(kTriviaKey)};
  if (_stackController)
    _stackSubscription = _stackController->ActionEvent.Subscribe(
        [this](UIViewController&, Lanternfold::GUIControl::UIStackController::ActionType, int) {
          OnStackAction();
        });
  if (_gameAdsManager)
    _bannerStateSubscription = _gameAdsManager->OnBannerStateUpdate().Subscribe(
        [this](AdState oldState, AdState newState) { OnBannerStateUpdate(oldState, newState); });
}

// NONE stands for no stack, no stacked board and a board whose controller isn't there yet;
// IsBannerActive treats them alike, as allowed.
BannerAdsManager::GameType BannerAdsManager::StackedGameType() const {
  Engyn::Ref<BoardSceneController> board;
  if (!_stackController || !UIStackControllerExtension::TryGetStackedController(*_stackController, board))
    return GameType::NONE;
  const auto& controller = board->BaseBoardController();
  return controller ? controller->Model().CurrentGameType() : GameType::NONE;
}

bool BannerAdsManager::IsBannerActive() const {
  if (!_bannerEnabled || !_playerModel) return false;
  // The minimum itself is enough: with a minimum of 10, level 9 gets no banner and level 10 does.
  if (_playerModel->GetLanguagesProgressionData().MaxLevel() < _bannerMinLevel) return false;
  if (QPResourcesUtils::GetResource(_playerModel.get(), QPResourcesUtils::ResourceType::NO_ADS) > 0)
    return false;
  const auto index = static_cast<size_t>(StackedGameType());
  // The bounds check makes a game type beyond the six slots inactive instead of reading past the
  // array.
  return index < _gameTypeEnabled.size() && _gameTypeEnabled[index];
}

// Decided after the screen checks, so a screen without the banner never asks for one.
bool BannerAdsManager::WantedOnStack() const {
  if (!_stackController) return false;
  Engyn::Ref<UIViewController> fullScreen =
      UIStackControllerExtension::GetTopFullScreenViewController(*_stackController);
  if (!fullScreen || !IsBannerActive() || !IsBannerScreen(*fullScreen)) return false;
  const auto top = _stackController->Top();
  if (!top || !top->Controller) return false;
  // Either nothing lies over the full-screen view, or the topmost view is an allowed popup. Views
  // between the two aren't examined.
  return top->Controller.Get() == fullScreen.Get() || IsAllowedPopup(*top->Controller);
}

void BannerAdsManager::OnStackAction() {
  SetWantedVisibility(WantedOnStack(), AdsSource::LevelBanner);
}

// Sets the same flag as the stack's rule, so the next stack action can overturn it.
void BannerAdsManager::ShowBanner(AdsSource source) {
  SetWantedVisibility(true, source);
}

void BannerAdsManager::HideBanner(AdsSource source) {
  SetWantedVisibility(false, source);
}

// Not virtual: the stack's decisions reach the ads manager whatever a subclass does with the
// public calls.
void BannerAdsManager::SetWantedVisibility(bool wanted, AdsSource source) {
  // A repeat with another source is dropped too, because only the flag is compared.
  if (_wantedVisibility == wanted) return;
  // Stored before the manager is called, so a state update raised during that call already sees
  // the new wish.
  _wantedVisibility = wanted;
  if (_gameAdsManager) {
    if (wanted)
      _gameAdsManager->ShowBanner(source);
    else
      _gameAdsManager->HideBanner(source);
  }
  // Raised even without an ads manager, so listeners follow the wish and not what is actually on
  // screen.
  OnBannerVisibilityChanged.Raise(wanted);
}

// A banner that finished loading after it stopped being wanted.
void BannerAdsManager::OnBannerStateUpdate(AdState, AdState newState) {
  // Goes straight to the manager: SetWantedVisibility(false) would return early, as the flag is
  // already false.
  if (newState == AdState::SHOWING && !_wantedVisibility && _gameAdsManager)
    _gameAdsManager->HideBanner(AdsSource::LevelBanner);
}
