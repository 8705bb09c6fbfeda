/*
 * Drives the screen that celebrates a completed region. Init takes the region, the board and the
 * continuation, and works out both ends of the points counter; OnAppeared then starts the Intro
 * coroutine or, on a return, jumps to the intro's end state. Intro prepares and plays the
 * timeline, whose end comes back through OnIntroFinished and OnDirectorStopped. The next button
 * just sets _isClickedNextButton and closes the screen; OnDisappeared reads that flag and opens
 * the region choice, or goes straight on when the popup cannot be pushed.
 */
#include "game/collection/ui/RegionCompleteController.hpp"

#include <string>
#include <utility>

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/RegionListItemDataModel.hpp"
#include "game/collection/ui/RescueRoad.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
constexpr const char* kWinSound = "stg_mp_win";
constexpr const char* kRegionCompleteSound = "stg_fernhaven_region_complete";
constexpr const char* kPointsSound = "sfx_travel_points";
constexpr const char* kDefaultBackground = "homescreen";

// An empty animator gives an empty object, so Intro can bind a track without dereferencing an item
// whose animator is missing.
Engyn::Ref<Engyn::SceneObject> ObjectOf(const Engyn::Ref<Engyn::Animator>& animator) {
  return animator ? Engyn::Ref<Engyn::SceneObject>(&animator->GetSceneObject())
                  : Engyn::Ref<Engyn::SceneObject>();
}
}  // namespace

using namespace RegionCompleteValues;

void RegionCompleteController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionCompleteController>& d) {
  using namespace Lanternfold::Dependency;
  // All four are optional: a screen without a player or game model still opens, with points
  // counted from 0 and the buttons left as they are.
  d.Field(&RegionCompleteController::_playerModel, OptionalDependency());
  d.Field(&RegionCompleteController::_gameModel, OptionalDependency());
  d.Field(&RegionCompleteController::_iLocalization, OptionalDependency());
  d.Field(&RegionCompleteController::_stackController, OptionalDependency());
}

void RegionCompleteController::InitDependencies() {
  // Both OnAwake and Init come here, in whichever order they run. Without the flag the Stopped
  // listener would be added twice and OnDirectorStopped would run twice for one stop.
  if (_initialized) return;
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
  if (_parts.director)
    _parts.director->Stopped().Add(
        Engyn::Action<Engyn::Director&>::Bind(this, &RegionCompleteController::OnDirectorStopped));
}

void RegionCompleteController::OnAwake() {
  UIViewController::OnAwake();
  InitDependencies();
}

void RegionCompleteController::OnStart() {
  UIViewController::OnStart();
  // OnDestroy removes these listeners by building the same object and method pair again, so a
  // change of handler here has to be made there too.
  if (_parts.buttonNext)
    _parts.buttonNext->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &RegionCompleteController::OnClickButtonNext));
  if (_parts.buttonSpecies)
    _parts.buttonSpecies->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &RegionCompleteController::OnClickButtonSpecies));
}

void RegionCompleteController::OnDestroy() {
  if (_parts.buttonNext)
    _parts.buttonNext->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &RegionCompleteController::OnClickButtonNext));
  if (_parts.buttonSpecies)
    _parts.buttonSpecies->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &RegionCompleteController::OnClickButtonSpecies));
  // This one was added in InitDependencies, not in OnStart, but it has to go with the others
  // before the object does.
  if (_parts.director)
    _parts.director->Stopped().Remove(
        Engyn::Action<Engyn::Director&>::Bind(this, &RegionCompleteController::OnDirectorStopped));
  UIViewController::OnDestroy();
}

void RegionCompleteController::Init(std::shared_ptr<RegionDataModel> regionDataModel,
                                    ::BaseBoardController* baseBoardController,
                                    std::function<void()> goOnNextLevel) {
  // Init can come before OnAwake, and the text and points below already need the injected
  // services.
  InitDependencies();
  _regionDataModel = std::move(regionDataModel);
  _baseBoardController = baseBoardController;
  _goOnNextLevel = std::move(goOnNextLevel);
  // A missing region counts as a score of 0, so both ends of the counter are equal and the name
  // stays empty.
  const int64_t score = _regionDataModel ? _regionDataModel->Score : 0;
  if (_parts.textRegionName)
    _parts.textRegionName->SetText(
        _regionDataModel
            ? Lanternfold::Locale::LocalizeTextKey(_regionDataModel->DisplayName).Localize(_iLocalization)
            : std::string());
  // The level already credited the region's score: the screen shows it arriving.
  _rescuePoint =
      _playerModel ? QPResourcesUtils::GetResource(_playerModel.get(), ResourceType::TRAVEL_POINTS) : 0;
  // With 1250 points held and a region score of 200, the label starts at 1050 and the intro counts
  // it up to 1250.
  _startRescuePoint = _rescuePoint - score;
  if (_parts.textRescuePoint) _parts.textRescuePoint->SetText(std::to_string(_startRescuePoint));
  if (_parts.animalList) {
    _parts.animalList->InitDependencies();
    _parts.animalList->Init(_regionDataModel);
  }
  if (_parts.textRegionScore) _parts.textRegionScore->SetText(Lanternfold::Utils::Format("+{0}", score));
}

// The board's stack comes first, so popups open where the board's own views live; the injected one
// is the fallback. The result can still be null, and both callers test it.
std::shared_ptr<Lanternfold::GUIControl::UIStackController> RegionCompleteController::Stack() const {
  if (_baseBoardController && _baseBoardController->StackController())
    return _baseBoardController->StackController();
  return _stackController;
}

void RegionCompleteController::OnAppeared() {
  UIViewController::OnAppeared();
  if (_parts.backgroundImage && _regionDataModel) {
    // The picture may arrive after the screen has gone. The callback holds a weak reference and
    // locks it, so a late load does nothing.
    Engyn::WeakRef<RegionCompleteController> self(Engyn::Ref<RegionCompleteController>(this));
    TextureLoadManager::LoadTexture(
        _regionDataModel->BackgroundBundle, _parts.backgroundImage, ShowSpinner::TRUE, 0.5f,
        [self] {
          if (auto screen = self.Lock()) screen->OnBackgroundLoadSuccess();
        },
        {}, false, kDefaultBackground);
  }
  const SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  if (_parts.goAlertIcon) _parts.goAlertIcon->SetActive(rescue && rescue->ShouldShowRegionListAlert());
  if (_isAnimFinished) {
    // Back from the animal list: the end of the intro, not the intro again.
    if (_parts.director && _parts.director->PlayableAsset()) {
      // The jump moves the timeline to its marker, and Evaluate applies that moment to the views
      // without playing it again.
      PlayableDirectorExtensions::JumpTo(*_parts.director, kMarkerTrack);
      _parts.director->Evaluate();
    }
    if (_parts.animalList) {
      // The list is told directly: this screen's own OnIntroFinished has already run, which is
      // what set _isAnimFinished.
      _parts.animalList->OnIntroFinished();
      _parts.animalList->SetDragActive(true);
    }
    RaiseRescuePointLayers();
  } else {
    if (_parts.vfxLightRescuePoint) _parts.vfxLightRescuePoint->SetActive(false);
    // The list stays transparent while Intro waits for its scroll to be set up, and Intro brings
    // the alpha back to 1 once the items can be shown.
    if (_parts.animalListCanvasGroup) _parts.animalListCanvasGroup->SetAlpha(0.f);
    // A press kept from an earlier showing would otherwise send OnDisappeared onward and make
    // OnClickButtonNext ignore the new press.
    _isClickedNextButton = false;
    StartCoroutine(Intro());
  }
  PlaceButtons();
}

void RegionCompleteController::PlaceButtons() {
  if (!_gameModel || !_gameModel->Config()) return;
  const ConfigModel& config = *_gameModel->Config();
  // Without the key both buttons stay as the template has them.
  if (!config.HasTutorialGlobal(_kEnableAnimalButtonInRegionComplete)) return;
  auto node = config.GetTutorialGlobal(_kEnableAnimalButtonInRegionComplete);
  if (!node || !node->AsValue()) return;
  const bool species = node->AsValue()->ToBool();
  if (_parts.buttonSpecies) _parts.buttonSpecies->GetSceneObject().SetActive(species);
  // With the animal button shown, next moves aside to x = 263; without it, next sits alone at x =
  // 0.
  if (_parts.buttonNext)
    _parts.buttonNext->GetTransform().SetLocalPosition({species ? kNextWithSpecies : 0.f, 0.f, 0.f});
}

void RegionCompleteController::RaiseRescuePointLayers() {
  // The effects draw one step above the screen's canvas: a canvas at order 5 puts them at 6, and a
  // missing canvas puts them at 1. The points canvas then gets the fixed order 100, which is
  // higher as long as the screen's own order is below 99.
  const int order = _parts.canvas ? _parts.canvas->SortingOrder() + 1 : 1;
  for (const auto& renderer : _parts.rendererVfxRescuePoint)
    if (renderer) renderer->SetSortingOrder(order);
  if (_parts.rescuePointCanvas) _parts.rescuePointCanvas->SetSortingOrder(kRescuePointOrder);
}

// Waits frame by frame for the carousel, because the three items are fetched from it afterwards.
// Without a list there is nothing to wait for and only the lead time passes.
Engyn::Routine RegionCompleteController::Intro() {
  while (_parts.animalList && !_parts.animalList->IsScrollInited()) co_yield Engyn::NextFrame{};
  co_yield Engyn::WaitForSeconds{kIntroLead};
  SoundPlayer::Play(kWinSound);
  Engyn::Ref<RegionCompleteAnimalItem> left, center, right;
  if (_parts.animalList) {
    // Any of the three may come back empty, so the bindings below test each one and pass an empty
    // object instead.
    left = _parts.animalList->GetItem(0);
    center = _parts.animalList->GetItem(1);
    right = _parts.animalList->GetItem(2);
  }
  RaiseRescuePointLayers();
  if (_parts.animalListCanvasGroup) _parts.animalListCanvasGroup->SetAlpha(1.f);
  if (!_parts.director || !_parts.director->PlayableAsset()) {
    // No timeline to run: the intro ends at once.
    SoundPlayer::Play(kRegionCompleteSound);
    OnIntroFinished();
    // No run means no Stopped event, which is what otherwise turns dragging on.
    if (_parts.animalList) _parts.animalList->SetDragActive(true);
    co_return;
  }
  using Ext = PlayableDirectorExtensions;
  Engyn::Director& director = *_parts.director;
  // OnIntroFinished leaves these tracks muted, so they are switched back on before a run.
  for (const char* track : {TRACK_ITEM_LEFT, TRACK_ITEM_CENTER, TRACK_ITEM_RIGHT})
    Ext::MuteTrack(director, track, false);
  // The counters take doubles, which hold whole numbers exactly up to 2^53, so totals below that
  // are not rounded.
  const auto start = static_cast<double>(_startRescuePoint);
  const auto target = static_cast<double>(_rescuePoint);
  const auto score = static_cast<double>(_regionDataModel ? _regionDataModel->Score : 0);
  auto tick = [] { SoundPlayer::Play(kPointsSound); };
  // Start and end are equal here, so this counter stands still while the target one climbs. With
  // 1050, 1250 and 200, the three show 1050, 1050 to 1250, and "+200"; the bonus has no tick
  // sound.
  Ext::SetInkwellCounter(director, TRACK_RESCUE_POINT_CURRENT_VALUE, start, start, "{0}", tick);
  Ext::SetInkwellCounter(director, TRACK_RESCUE_POINT_TARGET_VALUE, start, target, "{0}", tick);
  Ext::SetInkwellCounter(director, TRACK_RESCUE_POINT_BONUS_VALUE, score, score, "+{0}", {});
  Ext::Bind(director, TRACK_ITEM_LEFT, left ? ObjectOf(left->Animator()) : Engyn::Ref<Engyn::SceneObject>());
  Ext::Bind(director, TRACK_ITEM_CENTER,
            center ? ObjectOf(center->Animator()) : Engyn::Ref<Engyn::SceneObject>());
  Ext::Bind(director, TRACK_ITEM_RIGHT,
            right ? ObjectOf(right->Animator()) : Engyn::Ref<Engyn::SceneObject>());
  // The centre item carries every effect, its trails included.
  Ext::Bind(director, TRACK_ITEM_CENTER_VFX_STAR,
            center ? center->VfxStar() : Engyn::Ref<Engyn::SceneObject>());
  Ext::Bind(director, TRACK_ITEM_CENTER_VFX_GLOW,
            center ? center->VfxGlow() : Engyn::Ref<Engyn::SceneObject>());
  Ext::Bind(director, TRACK_ITEM_RIGHT_VFX_TRAIL_GEM,
            center ? center->VfxTrailGem() : Engyn::Ref<Engyn::SceneObject>());
  Ext::Bind(director, TRACK_ITEM_RIGHT_VFX_TRAIL_SQUARE,
            center ? center->VfxTrailSquare() : Engyn::Ref<Engyn::SceneObject>());
  // The graph is rebuilt once mutes, counters and bindings are all set, and before Play, so the
  // run uses them.
  director.RebuildGraph();
  director.SetWrapMode(Engyn::DirectorWrapMode::None);
  Ext::Play(director, 0.0, true);
  SoundPlayer::Play(kRegionCompleteSound);
}

// Reached from the timeline by name, or from Intro when there is no timeline. Muting the item
// tracks takes the three items out of the timeline's hands before the list does its own finishing,
// and the flag makes later appearances skip the intro.
void RegionCompleteController::OnIntroFinished() {
  if (_parts.director && _parts.director->PlayableAsset())
    for (const char* track : {TRACK_ITEM_LEFT, TRACK_ITEM_CENTER, TRACK_ITEM_RIGHT})
      PlayableDirectorExtensions::MuteTrack(*_parts.director, track, true);
  _isAnimFinished = true;
  if (_parts.animalList) _parts.animalList->OnIntroFinished();
}

// Dragging waits for the real stop rather than for OnIntroFinished, so a signal placed before the
// timeline's end does not free the carousel while it is still running.
void RegionCompleteController::OnDirectorStopped(Engyn::Director&) {
  if (_parts.animalList) _parts.animalList->SetDragActive(true);
}

// The blur is made from the sprite just loaded, so it can only run after the load has succeeded.
void RegionCompleteController::OnBackgroundLoadSuccess() {
  if (_parts.customBlurBackground && _parts.backgroundImage)
    _parts.customBlurBackground->DoBlur(
        Fernhaven::Utils::TextureFromSprite(_parts.backgroundImage->GetSprite()));
}

void RegionCompleteController::OnClickButtonSpecies() {
  SoundPlayer::Play("btn_close");
  if (!_regionDataModel) return;
  // Set before the popup is created, so the id is already there when the list opens.
  AnimalsListPopupController::CacheOpeningRegionId = _regionDataModel->RegionId;
  const auto stack = Stack();
  if (stack && _parts.animalListPopupPrefab) {
    // The lambda copies this item, and with it a shared pointer that keeps the region alive until
    // the list has been initialised.
    const RegionListItemDataModel item{_regionDataModel, ProgressState::COMPLETE};
    UIStackControllerExtension::InstantiateAndPushView<AnimalsListPopupController>(
        *stack, _parts.animalListPopupPrefab, [item](AnimalsListPopupController& list) { list.Init(item); });
  }
  // With the flag clear, OnDisappeared returns early, so being covered by the animal list neither
  // continues the game nor uses up _goOnNextLevel.
  _isClickedNextButton = false;
}

void RegionCompleteController::OnClickButtonNext() {
  // Once: the choice follows the screen's leaving.
  if (_isClickedNextButton || State() != ViewState::Shown) return;
  SoundPlayer::Play("btn_close");
  // The flag has to be set before Close, since OnDisappeared reads it to tell leaving from being
  // covered.
  _isClickedNextButton = true;
  DestroyOnHide = true;
  Close();
}

void RegionCompleteController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (!_isClickedNextButton) return;
  // Taking the callback out leaves the member empty, so a second disappearance cannot continue the
  // game twice.
  std::function<void()> goOn = std::exchange(_goOnNextLevel, nullptr);
  const auto stack = Stack();
  const SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  const std::string lastRegion = rescue ? rescue->LastRegionId : std::string();
  // Without a stack or a popup there is no region to choose, and the game goes on directly.
  if (!stack || !_parts.chooseRegionPopupPrefab) {
    GoOnAfterLeaving(std::move(goOn));
    return;
  }
  ::BaseBoardController* board = _baseBoardController;
  // The lambda captures copies and not this screen, which has been marked for destruction on hide
  // by the time it leaves.
  UIStackControllerExtension::InstantiateAndPushView<ChooseRegionPopupController>(
      *stack, _parts.chooseRegionPopupPrefab, [goOn, lastRegion, board](ChooseRegionPopupController& popup) {
        popup.Init(goOn, lastRegion, board, false);
      });
}
