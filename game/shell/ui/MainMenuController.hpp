#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/progression/ui/DailyGoalButtonController.hpp"
#include "game/shell/ui/BackgroundLogoController.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/MainMenuParts.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Renderer.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BoardSceneController;
class ChooseRegionPopupController;
class DailyGoalButtonController;
class DailyGoalManager;
class GameCrossPromotionManager;
class GameConnectionManager;
class GameModel;
class IAchievementsModel;
class LevelManager;
class PlayerModel;
class RestartManager;
class VanityManager;
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
class LocalizedTextMesh;
}  // namespace Lanternfold::Locale
namespace Lanternfold::Login {
class IUserAgreementService;
}
namespace Engyn {
class CanvasGroup;
class Canvas;
class Director;
class Image;
class Renderer;
class RectTransform;
class SceneObject;
class Sprite;
class TextLabel;
}  // namespace Engyn

// The title screen, the first screen the loading screen pushes and the one the player comes back
// to. Each appearance picks the normal or the consent look, lays out the side columns, plays the
// entry timeline, queues the start-up popups (run once the side buttons are ready and no tutorial
// runs) and notes which local notifications were delivered and whether one opened the app.
//
// Its behaviour is in parts it owns, each with its own state and held by value under its name
// (MainMenuParts.hpp):
//   Look         the normal or the consent look, and the agreement
//   Rescue       the rescue-point counter and the entry timeline
//   SideButtons  the side columns of feature buttons and the daily-goal button's place
//   Launch       the level, the region's choice and the saga map; the board read ahead
//   StartPopups  the start-up popups and the delivered notifications
// The template's button methods stay on the screen and forward to their part.
class MainMenuController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MainMenuController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kLevelButtonKey = "btn_text_level";
  static constexpr const char* kLevelButtonDefault = "Level {0}";
  // The home screen plays the map's music.
  static constexpr const char* kMusicPlaylist = "map";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_boardScenePrefab", Templates.BoardScenePrefab);
    v("_levelText", LookArea.LevelText);
    v("_backgroundImage", LookArea.BackgroundImage);
    v("_dailyGoalButton", ButtonArea.DailyGoalButton);
    v("_dailyGoalRect", ButtonArea.DailyGoalRect);
    v("_normalState", LookArea.NormalState);
    v("_normalLogo", LookArea.NormalLogo);
    v("_gdprState", LookArea.GdprState);
    v("_gdprLogo", LookArea.GdprLogo);
    v("_chooseRegionPopupPrefab", Templates.ChooseRegionPopupPrefab);
    v("_middleButtonGroup", LookArea.MiddleButtonGroup);
    v("_rescuePointText", RescueArea.RescuePointText);
    v("_normalTimeline", RescueArea.NormalTimeline);
    v("_rescuePointImpactRenderer", RescueArea.RescuePointImpactRenderer);
    v("_screenCanvas", Canvases.ScreenCanvas);
    v("_rescuePointCanvas", Canvases.RescuePointCanvas);
    v("_buttonsCanvas", Canvases.ButtonsCanvas);
    v("_dailyGoalCanvas", Canvases.DailyGoalCanvas);
    v("_logoCanvasGroup", LookArea.LogoCanvasGroup);
    v("_crossPromotionButton", ButtonArea.CrossPromotionButton);
    v("_buttonContainerPrefab", ButtonArea.ButtonContainerPrefab);
    v("_backgroundLogoController", LookArea.BackgroundLogo);
  }
  template <class M>
  static void Methods(M& m) {
    m("Play", &MainMenuController::Play);
    m("AcceptGdprAndPlay", &MainMenuController::AcceptGdprAndPlay);
    m("PlayUsingSagaMap", &MainMenuController::PlayUsingSagaMap);
    m("OnRescuePointClick", &MainMenuController::OnRescuePointClick);
    m("OnClickMoreGameBtn", &MainMenuController::OnClickMoreGameBtn);
    m("OnIntroFinished", &MainMenuController::OnIntroFinished);
    m("OnClickDailyGoal", &MainMenuController::OnClickDailyGoal);
    m("PlayEnterAnimation", &MainMenuController::PlayEnterAnimation);
    m("PlayIdleAnimation", &MainMenuController::PlayIdleAnimation);
  }

  MainMenuController();
  ~MainMenuController() override;

  void OnLoad() override;
  void OnAppeared() override;
  void OnDisappeared() override;
  void OnDestroyed() override;

  // The main button: the next campaign level, or first the choice of a rescue region.
  void Play() { Launch.Play(); }
  void PlayDirectlyToGameBoard() { Play(); }
  // The consent look's button: records the agreement, then plays.
  void AcceptGdprAndPlay();
  // The map button: the saga map over the title; in fast play the player's level opens over it.
  void PlayUsingSagaMap() { Launch.PlayUsingSagaMap(); }
  void OnRescuePointClick() { Rescue.OnClick(); }
  void OnClickMoreGameBtn();
  void OnIntroFinished();
  void OnClickDailyGoal() {}
  void PlayEnterAnimation() {}
  void PlayIdleAnimation() {}
  void OnAnimalImagePreloaded() {}

  // The static background's picture, none without one.
  Engyn::Ref<Engyn::Sprite> BackgroundSprite() const;
  // The level button's text: the level Play would play.
  void UpdateLevelText();
  // Opens the daily-goal popup from its button, as an automatic opening; none when none opened.
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> TryShowDailyGoalPopup();
  void OnChangeRegionBackground(const std::string& regionId);
  bool Loaded() const { return _loaded; }
  // The consent look applies (the player's agreement is older than the configuration's).
  bool ConsentLook() const { return Look.ConsentLook(); }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelText() const { return LookArea.LevelText; }

  // The template's scene parts, by the part of the screen they belong to (the template names
  // each by its own field name).
  struct LookParts {
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> LevelText;
    Engyn::Ref<Engyn::Image> BackgroundImage;
    Engyn::Ref<Engyn::SceneObject> NormalState;
    Engyn::Ref<Engyn::SceneObject> NormalLogo;
    Engyn::Ref<Engyn::SceneObject> GdprState;
    Engyn::Ref<Engyn::SceneObject> GdprLogo;
    Engyn::Ref<Engyn::CanvasGroup> MiddleButtonGroup;
    Engyn::Ref<Engyn::CanvasGroup> LogoCanvasGroup;
    Engyn::Ref<::BackgroundLogoController> BackgroundLogo;
  } LookArea;
  struct RescueParts {
    Engyn::Ref<Engyn::TextLabel> RescuePointText;
    Engyn::Ref<Engyn::Director> NormalTimeline;
    Engyn::Ref<Engyn::Renderer> RescuePointImpactRenderer;
  } RescueArea;
  struct ButtonParts {
    Engyn::Ref<DailyGoalButtonController> DailyGoalButton;
    Engyn::Ref<Engyn::RectTransform> DailyGoalRect;
    Engyn::Ref<Engyn::SceneObject> CrossPromotionButton;
    Engyn::Ref<ButtonContainerController> ButtonContainerPrefab;
  } ButtonArea;
  struct CanvasParts {
    Engyn::Ref<Engyn::Canvas> ScreenCanvas;
    Engyn::Ref<Engyn::Canvas> RescuePointCanvas;
    Engyn::Ref<Engyn::Canvas> ButtonsCanvas;
    Engyn::Ref<Engyn::Canvas> DailyGoalCanvas;
  } Canvases;
  struct TemplateParts {
    // Read when first needed: the board's templates are no part of the start.
    Engyn::AssetRef<BoardSceneController> BoardScenePrefab;
    Engyn::Ref<ChooseRegionPopupController> ChooseRegionPopupPrefab;
  } Templates;

  // The screen's parts (see above).
  TitleLook Look;
  TitleRescueCounter Rescue;
  TitleSideButtons SideButtons;
  TitleLaunch Launch;
  TitleStartPopups StartPopups;

  // The services given at the load, which the parts read.
  const TitleServices& Given() const { return _services; }
  // The stack, which holds this title: looked up at each use, never kept.
  static std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack();
  // Whether a title on the stack has its side buttons ready (the features' tutorials wait for it).
  static bool SideButtonsReadyOn(const Lanternfold::GUIControl::UIStackController* stack);
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<MainMenuController>& d);

 protected:
  void Update() override;

 private:
  void SetSortingOrders();
  void QueueBundleDownloads();
  void TrackFirstVisit();
  void StartMusic();

  int32_t _lastDailyGoalCheckMinute = 0;
  bool _loaded = false;
  TitleServices _services;
  // Taken off with the title, so a title destroyed without its disappear step (a restart's clear)
  // leaves neither entry behind.
  Lanternfold::AppEvents::AppEventsHook _backgroundHook, _loadedHook;
  Engyn::Subscription _languageChanged;
};
