/*
 * Drives one tile through binding, picture loading, its appear animation and taps. UpdateView
 * derives the progress state from the player's rescue data, and that state then decides which
 * labels show, whether the picture is blurred and what a tap opens. The thumbnail arrives later
 * through OnSuccess, which works on whatever animal the tile holds by then.
 * _appearAnimationFinished gates taps and is set by the animation callback, by the visibility
 * check or by disabling the tile.
 */
#include "game/collection/ui/AnimalListItemController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/AnimalInfoPopupController.hpp"
#include "game/collection/ui/AnimalProgressPopupController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// Used both to request the thumbnail and to check the name of the texture that comes back, so the
// two uses must stay the same.
constexpr const char* kThumbnailSuffix = "_thumbnail";
constexpr const char* kPictureExtension = "_png";

void SetShown(const Engyn::Component* component, bool shown) {
  if (component) component->GetSceneObject().SetActive(shown);
}

}  // namespace

void AnimalListItemController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AnimalListItemController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&AnimalListItemController::_localizationManager, OptionalDependency());
  d.Field(&AnimalListItemController::_playerModel, OptionalDependency());
  d.Field(&AnimalListItemController::_toastMessageManager, OptionalDependency());
  // Held weakly, so a tile doesn't keep the UI stack alive; OnClickAnimal locks it and opens no
  // popup if it is gone.
  d.WeakField(&AnimalListItemController::_stack, OptionalDependency());
}

// Runs the injection once. Both Start and UpdateView call it, since a tile may be filled before
// its Start has run.
void AnimalListItemController::InitDependencies() {
  if (_initialized) return;
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

void AnimalListItemController::Start() {
  InitDependencies();
  if (_buttonAnimal)
    _buttonAnimal->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &AnimalListItemController::OnClickAnimal));
}

void AnimalListItemController::OnDestroy() {
  if (_buttonAnimal)
    _buttonAnimal->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &AnimalListItemController::OnClickAnimal));
  Behaviour::OnDestroy();
}

// Binds the tile to an animal. A null model hides the tile but leaves the previous animal stored.
// Passing the same model object again returns early, so a change in rescue progress or in
// newAnimals isn't picked up that way.
void AnimalListItemController::UpdateView(const std::shared_ptr<AnimalDataModel>& dataModel,
                                          const Engyn::Color& regionColor, int itemIndex,
                                          int maxVisibleItemWhenStart,
                                          const std::vector<std::string>& newAnimals) {
  GetSceneObject().SetActive(dataModel != nullptr);
  if (!dataModel || dataModel == _animalDataModel) return;
  InitDependencies();
  _animalDataModel = dataModel;
  const SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  const AnimalDataModel& animal = *dataModel;
  // The animal being rescued is tested first, so it counts as in progress even if it is also
  // listed as rescued. The empty check keeps an unset rescue id from matching an animal with an
  // empty id. Without a player model the tile ends up locked.
  if (rescue && !rescue->AnimalId.empty() && rescue->AnimalId == animal.AnimalId)
    _progressState = ProgressState::IN_PROGRESS;
  else if (rescue && rescue->IsAnimalRescued(animal.AnimalId))
    _progressState = ProgressState::COMPLETE;
  else
    _progressState = ProgressState::LOCK;
  const bool rescued = _progressState == ProgressState::COMPLETE;
  const bool inProgress = _progressState == ProgressState::IN_PROGRESS;

  if (_imageBackground) _imageBackground->SetColor(regionColor);
  SetShown(_imageInprogress.Get(), inProgress);
  SetShown(_textUnknow.Get(), inProgress);
  SetShown(_textAnimalName.Get(), !inProgress);
  bool isNew = false;
  for (const auto& id : newAnimals) isNew = isNew || id == animal.AnimalId;
  // The alert depends only on the id being in newAnimals, not on the progress state.
  SetShown(_alertIcon.Get(), isNew);

  using Lanternfold::Locale::LocalizeTextKey;
  // Not-yet-rescued tiles use the first key. It goes into both labels: a locked tile shows it in
  // _textAnimalName, one in progress in _textUnknow.
  const std::string unknown = LocalizeTextKey(_unknowName[0]).Localize(_localizationManager);
  if (_textAnimalName)
    _textAnimalName->SetText(rescued ? LocalizeTextKey(animal.DisplayName).Localize(_localizationManager)
                                     : unknown);
  if (_textUnknow) _textUnknow->SetText(unknown);
  if (_textRescuePoint) _textRescuePoint->SetText(std::to_string(animal.Score));

  CreateSpinner();
  // The blurred copy shows once there is a picture to blur; until then it would draw plain white.
  if (_blurRawImage) _blurRawImage->GetSceneObject().SetActive(false);
  // White with zero alpha hides the avatar while the thumbnail loads; OnSuccess fades it back in.
  if (_rawAnimalAvatar) _rawAnimalAvatar->SetColor(Engyn::Color(1.f, 1.f, 1.f, 0.f));
  // The download can finish after the tile is gone, so the callback holds a weak reference and
  // does nothing if it can't be locked.
  Engyn::WeakRef<AnimalListItemController> self(Engyn::Ref<AnimalListItemController>(this));
  const std::string bundle = animal.PictureBundle;
  // The loader refuses unsafe names: the tile then keeps its spinner.
  BundleDownloader<Engyn::Texture2D>(
      bundle + kThumbnailSuffix, kPictureExtension,
      [self](const Engyn::Ref<Engyn::Texture2D>& texture) {
        if (auto tile = self.Lock()) tile->OnSuccess(texture);
      },
      [bundle] { Engyn::Debug::LogError("Can not download picture bundle from path " + bundle); });

  SetShown(_textRescuePoint.Get(), rescued);
  SetShown(_imageRescuePoint.Get(), rescued);
  GetSceneObject().SetName(itemIndex == 0 && rescued ? "AnimalListItem_Completed"
                                                     : "AnimalListItem_InProgress");
  _itemIndex = itemIndex;
  _maxVisibleItemWhenStart = maxVisibleItemWhenStart;
  // Must follow the assignment of the index and the limit, which the check reads.
  CheckItemAppearedState();
}

// Creates the spinner under the avatar on first use and reuses it for later animals, so a rebound
// tile doesn't collect spinners. With no avatar or no template there is none, and the other
// methods test for that.
void AnimalListItemController::CreateSpinner() {
  if (!_spinner && _rawAnimalAvatar) {
    if (Engyn::Ref<Engyn::SceneObject> tpl = TextureLoadManager::SpinnerTemplate()) {
      _spinner = Engyn::Instantiate(tpl, &_rawAnimalAvatar->GetTransform(), true);
      _spinner->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
      _spinner->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
      _spinnerText = _spinner->GetComponent<Engyn::Image>();
    }
  }
  if (!_spinner) return;
  if (_rawAnimalAvatar && _spinnerText && _spinnerText->GetRectTransform()) {
    const float height =
        _rawAnimalAvatar->GetRectTransform() ? _rawAnimalAvatar->GetRectTransform()->GetRect().height : 0.f;
    // Sized from the avatar: a height of 200 gives a spinner 100 high with a factorScale of 0.5.
    _spinnerText->GetRectTransform()->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Vertical,
                                                                factorScale * height);
  }
  _spinner->SetActive(true);
}

// Receives the loaded thumbnail. The spinner is switched off before the null checks, so a missing
// texture doesn't leave it turning. The branch follows the tile's present state, not the state at
// the time of the request.
void AnimalListItemController::OnSuccess(const Engyn::Ref<Engyn::Texture2D>& texture) {
  if (_spinner) _spinner->SetActive(false);
  if (!_animalDataModel || !texture) return;
  if (_rawAnimalAvatar) Engyn::tween::Fade(*_rawAnimalAvatar, 1.f, 0.2f);
  if (_progressState == ProgressState::COMPLETE) {
    if (_blurRawImage) {
      // A tile that earlier showed a blurred picture may now hold a rescued animal, so the blur is
      // cleared and switched off before the sharp texture is set.
      _blurRawImage->ResetTexture();
      _blurRawImage->SetEnabled(false);
      _blurRawImage->GetSceneObject().SetActive(false);
    }
    // A late answer for the tile's previous animal is not shown.
    if (_rawAnimalAvatar && texture->Name() == _animalDataModel->PictureBundle + kThumbnailSuffix)
      _rawAnimalAvatar->SetTexture(texture);
    return;
  }
  // For an animal not yet rescued, the texture goes to the blur component alone and the avatar
  // gets no texture here.
  if (_blurRawImage) {
    _blurRawImage->GetSceneObject().SetActive(true);
    _blurRawImage->SetEnabled(true);
    _blurRawImage->DoBlur(texture);
  }
}

// Reacts to a tap according to the progress state. Taps are ignored until the tile has an animal
// and its appear animation is over. The toast for a locked animal needs exactly two children under
// the tile, so adding a permanent child to the layout would silence it.
void AnimalListItemController::OnClickAnimal() {
  if (!_animalDataModel || !_appearAnimationFinished) return;
  SetTrigger(TAP);
  using Lanternfold::Locale::LocalizeTextKey;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stack.Lock();
  SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  // Read back from the label, so the popup repeats what UpdateView wrote. For an animal in
  // progress that is the unknown name, although this label is hidden then.
  const std::string name = _textAnimalName ? _textAnimalName->Text() : "";
  if (_progressState == ProgressState::IN_PROGRESS) {
    if (stack && _animalProgressPopup) {
      auto popup = UIStackControllerExtension::InstantiateAndPushView<AnimalProgressPopupController>(
          *stack, _animalProgressPopup);
      // The popup may outlive the tile, hence the weak reference. Its close callback goes through
      // OnAppearAnimationFinished to set the Highlight trigger again after the tap.
      Engyn::WeakRef<AnimalListItemController> self(Engyn::Ref<AnimalListItemController>(this));
      if (popup)
        popup->Init(
            _animalDataModel,
            [self] {
              if (auto tile = self.Lock()) tile->OnAppearAnimationFinished();
            },
            name);
    }
  } else if (_progressState == ProgressState::COMPLETE) {
    // Marks the animal as viewed in the player's data; the alert icon is then hidden directly,
    // because no rebind follows here.
    if (rescue) rescue->ViewAnimal(_animalDataModel->AnimalId);
    SetShown(_alertIcon.Get(), false);
    if (stack && _animalInfoPopup) {
      auto popup = UIStackControllerExtension::InstantiateAndPushView<AnimalInfoPopupController>(
          *stack, _animalInfoPopup);
      if (popup)
        popup->Init(name, _textRescuePoint ? _textRescuePoint->Text() : "",
                    LocalizeTextKey(_animalDataModel->Description).Localize(_localizationManager),
                    _animalDataModel->PictureBundle);
    }
  } else if (GetTransform().ChildCount() == 2 && _toastMessageManager) {
    // One toast at a time: the tile holds it while it shows.
    _toastMessageManager->Init(false, &GetTransform(),
                               LocalizeTextKey(kLockToastKey).Localize(_localizationManager), 2.f, false,
                               false);
  }
  // Runs for all three outcomes above, even if no popup or toast could be shown.
  if (_onClickAnimal) _onClickAnimal(_animalDataModel->AnimalId);
  SoundPlayer::Play("btn_close");
}

// Starts the staggered entrance. A tile that has already appeared, or is inactive in the
// hierarchy, skips the delay and goes straight to its finished state.
void AnimalListItemController::PlayAppear(int index) {
  if (_appearAnimationFinished || !GetSceneObject().ActiveInHierarchy()) {
    OnAppearAnimationFinished();
    return;
  }
  StopAppearDelay();
  _appearDelayRunning = true;
  // With a step of 0.1, index 0 starts after 0 seconds and index 3 after 0.3. The earlier delay
  // was stopped first, so two calls don't set the trigger twice.
  _appearDelay = StartCoroutine(AppearAfter(static_cast<float>(index) * kAppearStep));
}

Engyn::Routine AnimalListItemController::AppearAfter(float delay) {
  co_yield Engyn::WaitForSeconds{delay};
  SetTrigger("Appear");
  _appearDelayRunning = false;
  // Without an animator no animation ends it.
  if (!_animator) OnAppearAnimationFinished();
}

void AnimalListItemController::StopAppearDelay() {
  if (_appearDelayRunning) StopCoroutine(_appearDelay);
  _appearDelayRunning = false;
}

// Ends the entrance and unlocks taps. It is also registered by name and used as the progress
// popup's close callback, so it must tolerate repeated calls.
void AnimalListItemController::OnAppearAnimationFinished() {
  _appearAnimationFinished = true;
  if (_progressState == ProgressState::IN_PROGRESS) SetTrigger("Highlight");
}

// Tiles past the initially visible ones skip the entrance. With a limit of 6, index 6 goes to
// Default and can be tapped at once, while index 5 waits for PlayAppear. A limit of 0 or less
// turns this off.
void AnimalListItemController::CheckItemAppearedState() {
  if (!_initialized || _appearAnimationFinished) return;
  if (_maxVisibleItemWhenStart > 0 && _itemIndex >= _maxVisibleItemWhenStart) {
    SetTrigger("Default");
    _appearAnimationFinished = true;
  }
}

// A tile that finished its entrance before being disabled returns to Default instead of animating
// in again. The highlight follows 0.1 seconds later, so the two triggers aren't set together.
void AnimalListItemController::OnEnable() {
  Behaviour::OnEnable();
  if (!_appearAnimationFinished) return;
  SetTrigger("Default");
  if (_progressState == ProgressState::IN_PROGRESS) StartCoroutine(HighlightAfter(0.1f));
}

Engyn::Routine AnimalListItemController::HighlightAfter(float delay) {
  co_yield Engyn::WaitForSeconds{delay};
  SetTrigger("Highlight");
}

// If an initially visible tile is disabled before its entrance ends, the entrance counts as
// finished; otherwise taps would stay blocked when it returns. This is the counterpart of
// CheckItemAppearedState, which covers indexes from the limit upwards.
void AnimalListItemController::OnDisable() {
  _appearDelayRunning = false;
  if (!_appearAnimationFinished && _maxVisibleItemWhenStart > 0 && _itemIndex < _maxVisibleItemWhenStart)
    _appearAnimationFinished = true;
  Behaviour::OnDisable();
}

void AnimalListItemController::SetTrigger(const char* trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}
