#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/AnimalDescriptionController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/PuzzlePieceGenerator.hpp"
#include "game/collection/ui/RegionCompleteController.hpp"
#include "game/progression/DailyGoalType.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BannerAdsManager;
class BaseBoardController;
class GameModel;
class PlayerModel;
class RegionManager;
class TrackingManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Hardware {
class IDeviceInfo;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::Tutorial {
class ITutorialManager;
}

namespace GetAnimalPopupValues {
inline constexpr const char* kImageSource = "animal_puzzle_pieces";
inline constexpr const char* kProgressKey = "get_animal_popup_progress_txt";
inline constexpr int32_t kRatePriority = 20;
inline constexpr float kCountSeconds = 0.5f;
}  // namespace GetAnimalPopupValues

// The rescue's points counters: from before, to after.
struct GetAnimalRescuePoints {
  int64_t before = 0, after = 0;
};

// Where a continue of the get-animal popup leads, once the popup has left the stack.
enum class GetAnimalRoute { GoOn, SameRegion, ChooseRegion, RegionComplete };

// The end-of-level popup of the rescue: the animal's jigsaw with the pieces the level earned
// dropping in, its progress counting up, and the rescue once the picture is full. Its continue
// leads to the next region's choice or straight on, and goes on exactly once.
class GetAnimalPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GetAnimalPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The template's views.
  struct Parts {
    Engyn::Ref<Engyn::TextLabel> title;
    Engyn::Ref<Engyn::Button> continueButton;
    Engyn::Ref<Engyn::Button> rescueContinueButton;
    Engyn::Ref<Engyn::TextLabel> rescueContinueText;
    Engyn::Ref<Engyn::Button> collectionButton;
    Engyn::Ref<PuzzlePieceGenerator> generator;
    Engyn::Ref<Engyn::Canvas> canvas;
    Engyn::Ref<Engyn::Canvas> topLayer;
    Engyn::Ref<Engyn::RectTransform> progressBar;
    Engyn::Ref<Engyn::RectTransform> progressContainer;
    Engyn::Ref<Engyn::TextLabel> progressText;
    Engyn::Ref<Engyn::TextLabel> rescuedText;
    Engyn::Ref<Engyn::TextLabel> nextLevelText;
    Engyn::Ref<Engyn::TextLabel> rescuePointText;
    Engyn::Ref<Engyn::TextLabel> animalName;
    Engyn::Ref<Engyn::TextLabel> animalDescription;
    Engyn::Ref<Engyn::ScrollView> descriptionScroll;
    Engyn::Ref<Engyn::CanvasGroup> descriptionGroup;
    Engyn::Ref<Engyn::Button> descriptionButton;
    Engyn::Ref<AnimalDescriptionController> descriptionPanel;
    Engyn::Ref<Engyn::Image> fullAnimalImage;
    Engyn::Ref<Engyn::Image> animalImage;
    Engyn::Ref<Engyn::Image> gradientImage;
    Engyn::Ref<Engyn::Director> puzzleComplete;
    Engyn::Ref<ChooseRegionPopupController> chooseRegionPrefab;
    Engyn::Ref<RegionCompleteController> regionCompletePrefab;
    Engyn::Ref<AnimalsListPopupController> animalListPrefab;
    Engyn::Ref<Engyn::SceneObject> dailyGoalProgressPrefab;
    Engyn::Ref<Engyn::SceneObject> dailyGoalPrefab;
    Engyn::Ref<Engyn::SceneObject> tutorialArrow;
    Engyn::Ref<Engyn::Canvas> tutorialArrowCanvas;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textTitle", _parts.title);
    v("_btnContinue", _parts.continueButton);
    v("_btnRescueContinue", _parts.rescueContinueButton);
    v("_txtRescueContinue", _parts.rescueContinueText);
    v("_btnCollection", _parts.collectionButton);
    v("_puzzlePieceGenerator", _parts.generator);
    v("_canvas", _parts.canvas);
    v("_canvasTopLayer", _parts.topLayer);
    v("_rectProgressBar", _parts.progressBar);
    v("_rectProgressContainer", _parts.progressContainer);
    v("_txtProgress", _parts.progressText);
    v("_txtRescued", _parts.rescuedText);
    v("_txtNextLevel", _parts.nextLevelText);
    v("_txtRescuePoint", _parts.rescuePointText);
    v("_txtAnimalName", _parts.animalName);
    v("_txtAnimalDescription", _parts.animalDescription);
    v("_scrollDescription", _parts.descriptionScroll);
    v("_canvasGroupDescription", _parts.descriptionGroup);
    v("_btnAnimalDescription", _parts.descriptionButton);
    v("_animalDescriptionPanel", _parts.descriptionPanel);
    v("_imgFullAnimal", _parts.fullAnimalImage);
    v("_imgAnimal", _parts.animalImage);
    v("_imgGradient", _parts.gradientImage);
    v("_puzzleCompleteDirector", _parts.puzzleComplete);
    v("_chooseRegionPopupPrefab", _parts.chooseRegionPrefab);
    v("_regionCompletePrefab", _parts.regionCompletePrefab);
    v("_animalListPopupPrefab", _parts.animalListPrefab);
    v("_dailyGoalProgressPopupPrefab", _parts.dailyGoalProgressPrefab);
    v("_dailyGoalPopupPrefab", _parts.dailyGoalPrefab);
    v("_tutorialArrow", _parts.tutorialArrow);
    v("_tutorialArrowCanvas", _parts.tutorialArrowCanvas);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnAnimationCompleted", &GetAnimalPopupController::OnAnimationCompleted);
    m("PlayRescuePointIncreaseSound", &GetAnimalPopupController::PlayRescuePointIncreaseSound);
    m("PlayAnimalShowFullImageSound", &GetAnimalPopupController::PlayAnimalShowFullImageSound);
    m("ShowTutorialArrow", &GetAnimalPopupController::ShowTutorialArrow);
    m("StartTweenDescription", &GetAnimalPopupController::StartTweenDescription);
    m("StopAutoScroll", &GetAnimalPopupController::StopAutoScroll);
  }

  void Init(std::function<void()> goOnNextLevel, ::BaseBoardController* board);

  void OnClickContinue();
  void Close() override;
  bool OnBeforeClose() override { return false; }
  void OnAnimationCompleted();
  void PlayRescuePointIncreaseSound();
  void PlayAnimalShowFullImageSound();
  void OnClickCollection();
  // The animal's description panel over the jigsaw; the jigsaw comes back when it closes.
  void OnClickAnimalDesription();
  void ShowTutorialArrow();
  // The rescue's description rolls up into its view, the view held still until it is in place.
  void StartTweenDescription();
  void StopAutoScroll();
  // The animal-complete tutorial's hooks: the popup has nothing of its own to do for them.
  struct TutorialHooks {
    static void OnAnimalCompleteTutorialStart() {}
    static void OnAnimalCompleteTutorialCompleted() {}
    static void UpdateContinueButtonForTutorial() {}
  };
  // The generator's report that the pieces are in place.
  void OnPieceDropComplete();

  void OnAppeared() override;
  void OnDisappearing() override;
  void OnDisappeared() override;

  // Where a continue now leads (read before the record is cleared).
  GetAnimalRoute ContinueRoute() const;
  bool CanContinue() const { return _puzzleAnimalAnimCompleted; }
  bool IsRescued() const { return _isRescued; }
  bool AnimationCompleted() const { return _animationCompleted; }
  // The points the rescue counters run between: before both scores, and the total without the
  // region's score.
  const GetAnimalRescuePoints& Points() const { return _points; }
  // Where the description's roll starts (0 until the rescue has prepared it).
  float StartDescriptionPosY() const { return _startDescriptionPosY; }
  // The record shown; none when the player's rescue had none.
  const LastSavingAnimalModel* Record() const { return _hasRecord ? &_lastSaveAnimal : nullptr; }
  ::PopupPool& PopupPool() { return _popupPool; }
  const Parts& View() const { return _parts; }
  ::BaseBoardController* BaseBoardController() const { return _board; }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GetAnimalPopupController>& d);

 protected:
  void OnAwake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void SetUI();
  void CountProgress();
  // After the pieces have dropped: the daily goal's step first when it counts them.
  Engyn::Routine DropSequence();
  void ShowProgress();
  void PlayRescue();
  void OnPuzzleAnimalStopped(Engyn::Director& director);
  void TrackFailedPicture();
  // The board's stack, else the root's.
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack() const;
  // Records the continue: the route, the region and the cleared record.
  void TakeContinue();

  Parts _parts;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<::RegionManager> _regions;
  std::shared_ptr<GameModel> _game;
  std::shared_ptr<TrackingManager> _tracking;
  std::shared_ptr<Lanternfold::Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  std::shared_ptr<Lanternfold::Tutorial::ITutorialManager> _tutorials;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<BannerAdsManager> _banners;

  std::function<void()> _goOnNextLevel;
  Guarded<::BaseBoardController> _board;
  LastSavingAnimalModel _lastSaveAnimal;
  bool _hasRecord = false;
  ::PopupPool _popupPool;
  std::string lastRegionId;
  int32_t _lastPieceEarned = 0;
  GetAnimalRescuePoints _points;
  float _startDescriptionPosY = 0.f;
  bool _isRescued = false;
  bool isClickContinueButton = false;
  bool puzzleGeneratorInitialized = false;
  bool _animationCompleted = false;
  bool isOpenFromEndLevel = false;
  bool _puzzleAnimalAnimCompleted = false;
  bool _pictureFailureTracked = false;
  GetAnimalRoute _route = GetAnimalRoute::GoOn;
};
