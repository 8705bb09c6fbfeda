#include "game/shell/ui/MainMenuController.hpp"

#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/EventModeHandlers.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/GameFlowHelper.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "game/shell/ui/RestartManager.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::GUIControl::UIStackController;

Engyn::Ref<Engyn::Sprite> MainMenuController::BackgroundSprite() const {
  return _backgroundImage ? _backgroundImage->GetSprite() : Engyn::Ref<Engyn::Sprite>();
}

void MainMenuController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MainMenuController>& d) {
  using namespace Lanternfold::Dependency;
  // Asked for first, so that the restart manager lives from the title's first load on.
  d.Field(&MainMenuController::_restartManager, OptionalDependency());
  d.Field(&MainMenuController::_player, OptionalDependency());
  d.Field(&MainMenuController::_connection, OptionalDependency());
}

void MainMenuController::OnLoad() {
  _player = nullptr;
  _restartManager = nullptr;
  _connection = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  UIViewController::OnLoad();
  // Online, the title joins the realtime session (again after a drop); offline it never does.
  if (_connection) _connection->Connect();
  // From the title on the game runs at 60 frames a second, unless the player saves battery.
  const bool saveBattery =
      _player && _player->Profile.Settings() && _player->Profile.Settings()->SaveBatteryEnabled;
  Engyn::App::Current().SetTargetFrameRate(saveBattery ? 30 : 60);
  if (_backgroundImage) {
    // The shipped home picture, untinted once it is there; the moss colour until then.
    Engyn::WeakRef<Engyn::Image> image(_backgroundImage);
    TextureLoadManager::LoadTexture(Fernhaven::Utils::DEFAULT_HOME_SCREEN, _backgroundImage,
                                    ShowSpinner::FALSE, 0.f, [image] {
                                      if (Engyn::Ref<Engyn::Image> shown = image.Lock())
                                        shown->SetColor(Engyn::Color(1.f, 1.f, 1.f, 1.f));
                                    });
  }
}

void MainMenuController::OnAppeared() {
  UIViewController::OnAppeared();
  UpdateLevelText();
  // The game-type buttons (the daily puzzle's among them) hear that the title appeared.
  for (const auto& button : GetSceneObject().GetComponentsInChildren<GameTypeButtonImpl>(true))
    if (button) button->OnAppeared();
  if (_player) {
    Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
    _languageChanged = _player->OnCampaignLanguageChanged.Subscribe([weak] {
      if (auto self = weak.Lock()) self->UpdateLevelText();
    });
  }
  _fromBoard = false;
}

void MainMenuController::OnDestroyed() {
  _languageChanged.Reset();
  UIViewController::OnDestroyed();
}

bool MainMenuController::PastCampaignEnd() const {
  if (!_player) return false;
  const int32_t highest = _player->HighestLevelNotCompleted();
  auto levels = RootServices::TryResolve<LevelManager>();
  const int32_t count = levels && levels->Levels() ? levels->Levels()->GetNumOfLevels() : 0;
  return highest > 1 && count < highest;
}

int32_t MainMenuController::LevelToPlay() const {
  if (!_player) return 1;
  // Past the campaign's end the infinite content's next level is played (a level id, not its index).
  if (PastCampaignEnd()) return _player->NextRandomLevel();
  return _player->HighestLevelNotCompleted();
}

void MainMenuController::UpdateLevelText() {
  if (!_levelText) return;
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kLevelButtonKey);
  key->AddParam(Lanternfold::Locale::LocalizeTextKey(std::to_string(LevelToPlay()), false));
  _levelText->SetLocalizedTextKey(key);
}

void MainMenuController::Play() {
  SoundPlayer::Play("btn_main");
  PlayLevel(LevelToPlay());
}

void MainMenuController::PlayLevel(int32_t level) {
  auto stack = RootServices::TryResolve<UIStackController>();
  if (!stack || !_boardScenePrefab) return;
  _fromBoard = true;
  std::shared_ptr<PlayerStatistics> statistics = _player ? _player->GetPlayerStatistics() : nullptr;
  const bool infinite = PastCampaignEnd();
  UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
      *stack, _boardScenePrefab, [level, statistics, infinite](BoardSceneController& board) {
        board.Init(level, {}, StandardMapViewEventHandleFactory::CreateEventHandler(infinite), infinite);
        if (statistics)
          board.PowerUpActions.OnPowerUpUsed().Add(Engyn::Action<QPResourcesUtils::ResourceType>::Keyed(
              statistics.get(), "power_up_counter",
              [statistics](QPResourcesUtils::ResourceType type) { statistics->OnPowerUpUsed(type); }));
      });
}

void MainMenuController::PlayUsingSagaMap() {
  SoundPlayer::Play("btn_main");
  auto stack = RootServices::TryResolve<UIStackController>();
  Engyn::Ref<MapViewController> prefab = MapViewController::LoadPrefab();
  if (!stack || !prefab) return;
  Engyn::Ref<MapViewController> map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
      *stack, prefab, [background = BackgroundSprite()](MapViewController& view) {
        view.SetupView(false, background, false);
      });
  if (map && _player && GameFlowHelper::IsFastPlayActive(_player.get()))
    map->PushLevel(_player->HighestLevelNotCompleted(), false);
}
