#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BoardSceneController;
class GameConnectionManager;
class PlayerModel;
class RestartManager;
namespace Lanternfold::Locale {
class LocalizedTextMesh;
}
namespace Engyn {
class Image;
class Sprite;
}  // namespace Engyn

// The title screen, the first screen the loading screen pushes. Its level button shows the
// level to play and plays it in the board screen.
class MainMenuController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MainMenuController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kLevelButtonKey = "btn_text_level";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_boardScenePrefab", _boardScenePrefab);
    v("_levelText", _levelText);
    v("_backgroundImage", _backgroundImage);
  }
  template <class M>
  static void Methods(M& m) {
    m("Play", &MainMenuController::Play);
    m("PlayUsingSagaMap", &MainMenuController::PlayUsingSagaMap);
  }

  void OnLoad() override;
  void OnAppeared() override;
  void OnDestroyed() override;

  // The level button: the highest level not completed in the board screen.
  void Play();
  void PlayDirectlyToGameBoard() { Play(); }
  // The map button: the saga map over the title; in fast play the player's level opens over it.
  void PlayUsingSagaMap();
  // The title's background picture, none without one.
  Engyn::Ref<Engyn::Sprite> BackgroundSprite() const;
  // The level Play would play.
  int32_t LevelToPlay() const;
  void UpdateLevelText();

  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelText() const { return _levelText; }

 private:
  void PlayLevel(int32_t level);
  // Every campaign level is completed: the infinite content is played.
  bool PastCampaignEnd() const;

  Engyn::Ref<BoardSceneController> _boardScenePrefab;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _levelText;
  Engyn::Ref<Engyn::Image> _backgroundImage;

 public:
  // The services the title is given at each load (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<MainMenuController>& d);

 private:
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<RestartManager> _restartManager;
  // Bound only with a back end.
  std::shared_ptr<GameConnectionManager> _connection;
  bool _fromBoard = false;
  Engyn::Subscription _languageChanged;
};
