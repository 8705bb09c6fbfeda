/*
 * Declares the region-complete screen together with the track names and layout numbers it shares
 * with its timeline and template. The template fills Parts through Fields, the services are
 * injected, and Init supplies the region, the board and the continuation. From there the view's
 * lifecycle drives it: OnAppeared plays or skips the intro, and OnDisappeared moves the game on
 * once next has been pressed. Three flags carry the state between these calls: dependencies done,
 * intro finished, next pressed.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/RegionCompleteAnimalList.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Renderer.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BaseBoardController;
class ConfigModel;
class GameModel;
class PlayerModel;
class RegionDataModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}

namespace RegionCompleteValues {
// Tracks are looked up by these strings, so each must match a track's name in the timeline asset.
// The compiler cannot catch a mismatch.
inline constexpr const char* TRACK_ITEM_LEFT = "TrackItemLeft";
inline constexpr const char* TRACK_ITEM_CENTER = "TrackItemCenter";
inline constexpr const char* TRACK_ITEM_RIGHT = "TrackItemRight";
inline constexpr const char* TRACK_ITEM_CENTER_VFX_STAR = "TrackItemCenter_VFX_Star";
inline constexpr const char* TRACK_ITEM_CENTER_VFX_GLOW = "TrackItemCenter_VFX_Glow";
// Named after the right item, yet Intro binds the centre item's trail objects to this track and
// the next.
inline constexpr const char* TRACK_ITEM_RIGHT_VFX_TRAIL_GEM = "TrackItemRight_VFX_Trail_Gem";
inline constexpr const char* TRACK_ITEM_RIGHT_VFX_TRAIL_SQUARE = "TrackItemRight_VFX_Trail_Square";
// Holds still at the starting total while the target track counts from there to the new one.
inline constexpr const char* TRACK_RESCUE_POINT_CURRENT_VALUE = "TrackRescuePoint_Current";
inline constexpr const char* TRACK_RESCUE_POINT_TARGET_VALUE = "TrackRescuePoint_Target";
inline constexpr const char* TRACK_RESCUE_POINT_BONUS_VALUE = "TrackBonusPoint";
// Where OnAppeared jumps when the intro has already been seen.
inline constexpr const char* kMarkerTrack = "MarkerTrack";
// A config key read as a bool. When it is absent, PlaceButtons leaves both buttons untouched,
// which is not the same as false: false hides the animal button and centres next.
inline constexpr const char* _kEnableAnimalButtonInRegionComplete = "enable_animal_button_region_complete";
// Seconds between the carousel being ready and the win sound.
inline constexpr float kIntroLead = 0.5f;
// Local x of the next button when the animal button is shown beside it; otherwise x is 0.
inline constexpr float kNextWithSpecies = 263.f;
// Fixed order for the points canvas, meant to stay above the effects, which sit at the screen
// canvas's order plus one.
inline constexpr int32_t kRescuePointOrder = 100;
}  // namespace RegionCompleteValues

// Celebrates a completed region after the level that rescued its last animal: its animals in a
// carousel with an intro, and the rescue points counting up by the region's bonus. Next leads
// to the choice of the next region; the back key is refused.
class RegionCompleteController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(RegionCompleteController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The template's views.
  struct Parts {
    Engyn::Ref<Engyn::Canvas> canvas;
    Engyn::Ref<CustomBlurImage> customBlurBackground;
    Engyn::Ref<Engyn::Image> backgroundImage;
    Engyn::Ref<Engyn::TextLabel> textRegionName;
    // Init writes the total before the bonus here, so the old value is visible until the counters
    // run.
    Engyn::Ref<Engyn::TextLabel> textRescuePoint;
    Engyn::Ref<Engyn::TextLabel> textRegionScore;
    Engyn::Ref<Engyn::Button> buttonSpecies;
    Engyn::Ref<Engyn::Button> buttonNext;
    Engyn::Ref<Engyn::SceneObject> goAlertIcon;
    Engyn::Ref<RegionCompleteAnimalList> animalList;
    Engyn::Ref<AnimalsListPopupController> animalListPopupPrefab;
    Engyn::Ref<ChooseRegionPopupController> chooseRegionPopupPrefab;
    Engyn::Ref<Engyn::Director> director;
    Engyn::Ref<Engyn::Canvas> rescuePointCanvas;
    // Single entries may be empty too; RaiseRescuePointLayers skips those.
    std::vector<Engyn::Ref<Engyn::Renderer>> rendererVfxRescuePoint;
    Engyn::Ref<Engyn::SceneObject> vfxLightRescuePoint;
    Engyn::Ref<Engyn::CanvasGroup> animalListCanvasGroup;
  };

  // The strings are the names under which the template stores its views. Renaming one here without
  // the template leaves that view unfilled.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_canvas", _parts.canvas);
    v("_customBlurBackground", _parts.customBlurBackground);
    v("_backgroundImage", _parts.backgroundImage);
    v("_textRegionName", _parts.textRegionName);
    v("_textRescuePoint", _parts.textRescuePoint);
    v("_textRegionScore", _parts.textRegionScore);
    v("_buttonSpecies", _parts.buttonSpecies);
    v("_buttonNext", _parts.buttonNext);
    v("_goAlertIcon", _parts.goAlertIcon);
    v("_animalList", _parts.animalList);
    v("_animalListPopupPrefab", _parts.animalListPopupPrefab);
    v("_chooseRegionPopupPrefab", _parts.chooseRegionPopupPrefab);
    v("_director", _parts.director);
    v("_rescuePointCanvas", _parts.rescuePointCanvas);
    v("_rendererVfxRescuePoint", _parts.rendererVfxRescuePoint);
    v("_vfxLightRescuePoint", _parts.vfxLightRescuePoint);
    v("_animalListCanvasGroup", _parts.animalListCanvasGroup);
  }
  // The timeline's signal that the intro has finished.
  template <class M>
  static void Methods(M& m) {
    // Registered by name, so the timeline can call it without a compiled reference; the string has
    // to stay the same as in the signal.
    m("OnIntroFinished", &RegionCompleteController::OnIntroFinished);
  }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RegionCompleteController>& d);

  // Call it before the screen appears: OnAppeared takes its background, and Intro its counter
  // values, from what is stored here. A null region is accepted and gives an empty name and a
  // bonus of 0.
  void Init(std::shared_ptr<RegionDataModel> regionDataModel, ::BaseBoardController* baseBoardController,
            std::function<void()> goOnNextLevel);
  // Runs on each appearance, not only the first; _isAnimFinished picks between the intro and its
  // end state.
  void OnAppeared() override;
  void OnDisappeared() override;
  void OnIntroFinished();
  void OnDirectorStopped(Engyn::Director& director);
  void OnClickButtonSpecies();
  void OnClickButtonNext();
  void OnBackgroundLoadSuccess();
  // Refuses whatever asks before closing; the next button calls Close() itself.
  bool OnBeforeClose() override { return false; }

  const Parts& View() const { return _parts; }
  int64_t RescuePoint() const { return _rescuePoint; }
  int64_t StartRescuePoint() const { return _startRescuePoint; }
  bool IsAnimFinished() const { return _isAnimFinished; }
  const std::shared_ptr<RegionDataModel>& Region() const { return _regionDataModel; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Can be called repeatedly; only the first call injects and subscribes.
  void InitDependencies();
  Engyn::Routine Intro();
  void RaiseRescuePointLayers();
  void PlaceButtons();
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack() const;

  Parts _parts;
  std::shared_ptr<RegionDataModel> _regionDataModel;
  // Not owned here, so Stack() tests it before asking for its stack.
  Guarded<::BaseBoardController> _baseBoardController;
  // Emptied when it is used, so it runs at most once for one Init.
  std::function<void()> _goOnNextLevel;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _iLocalization;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  // The player's total with the region's score already in it, which is the counter's end.
  int64_t _rescuePoint = 0;
  // The total less the region's score, which is the counter's start.
  int64_t _startRescuePoint = 0;
  bool _initialized = false;
  // Tells OnDisappeared that the screen is leaving for good and not just being covered.
  bool _isClickedNextButton = false;
  // Set once and not cleared again in this class, so one instance plays its intro to the end a
  // single time.
  bool _isAnimFinished = false;
};
