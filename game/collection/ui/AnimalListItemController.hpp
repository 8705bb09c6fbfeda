/*
 * Holds the state of one list tile: widgets bound by serialized name, injected services, the bound
 * animal and the progress of its entrance. The owner sets the tap callback with InitEvent, binds
 * an animal with UpdateView and starts the entrance with PlayAppear. Progress, Animal,
 * AppearAnimationFinished and Spinner expose the results without changing them.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ProgressState.hpp"
#include "game/shell/ui/CustomBlurRawImage.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/RawImage.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class AnimalDataModel;
class AnimalInfoPopupController;
class AnimalProgressPopupController;
class PlayerModel;
class ToastMessageManager;
namespace Engyn {
class Texture2D;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// One animal's tile in the animal list: a rescued animal shows its name, picture and points, the
// one being rescued opens its jigsaw, the others show an unknown name over a blurred picture.
class AnimalListItemController : public Engyn::Behaviour {
  ENGYN_TYPE(AnimalListItemController, (Engyn::Behaviour))
 public:
  static constexpr const char* TAP = "Tap";
  // Share of the avatar's height given to the spinner.
  static constexpr float factorScale = 0.5f;
  // Seconds between the entrances of neighbouring tiles.
  static constexpr float kAppearStep = 0.1f;
  static constexpr const char* kLockToastKey = "toast_message_animal_lock_click";
  // Localization keys, not display texts; UpdateView uses the first one.
  static constexpr std::array<const char*, 5> _unknowName = {
      "animal_name_unknow", "animal_name_guess_who", "animal_name_undiscovered", "animal_name_unidentified",
      "animal_name_secret"};

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    // These strings are the serialized names of the widgets, so a changed key no longer finds the
    // value stored under the old one.
    v("_imageBackground", _imageBackground);
    v("_imageRescuePoint", _imageRescuePoint);
    v("_imageInprogress", _imageInprogress);
    v("_alertIcon", _alertIcon);
    v("_textAnimalName", _textAnimalName);
    v("_textRescuePoint", _textRescuePoint);
    v("_textUnknow", _textUnknow);
    v("_blurRawImage", _blurRawImage);
    v("_rawAnimalAvatar", _rawAnimalAvatar);
    v("_buttonAnimal", _buttonAnimal);
    v("_animator", _animator);
    v("_animalInfoPopup", _animalInfoPopup);
    v("_animalProgressPopup", _animalProgressPopup);
  }
  template <class M>
  static void Methods(M& m) {
    // Registered by name, so these two can be called from outside the C++ code; a rename must keep
    // the strings.
    m("OnClickAnimal", &AnimalListItemController::OnClickAnimal);
    m("OnAppearAnimationFinished", &AnimalListItemController::OnAppearAnimationFinished);
  }

  void UpdateView(const std::shared_ptr<AnimalDataModel>& dataModel, const Engyn::Color& regionColor,
                  int itemIndex, int maxVisibleItemWhenStart, const std::vector<std::string>& newAnimals);
  void OnClickAnimal();
  void PlayAppear(int index);
  void StopAppearDelay();
  void OnAppearAnimationFinished();
  void CheckItemAppearedState();
  void CreateSpinner();
  // Replaces any earlier callback. It receives the animal's id at the end of an accepted tap.
  void InitEvent(std::function<void(const std::string&)> onClick) { _onClickAnimal = std::move(onClick); }
  void InitDependencies();
  void OnSuccess(const Engyn::Ref<Engyn::Texture2D>& texture);

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<AnimalListItemController>& d);

  ProgressState Progress() const { return _progressState; }
  // Null until the first UpdateView with a model; hiding the tile with a null model doesn't reset
  // it.
  const std::shared_ptr<AnimalDataModel>& Animal() const { return _animalDataModel; }
  bool AppearAnimationFinished() const { return _appearAnimationFinished; }
  const Engyn::Ref<Engyn::SceneObject>& Spinner() const { return _spinner; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engyn::Routine AppearAfter(float delay);
  Engyn::Routine HighlightAfter(float delay);
  void SetTrigger(const char* trigger);

  Engyn::Ref<Engyn::Image> _imageBackground;
  Engyn::Ref<Engyn::Image> _imageRescuePoint;
  Engyn::Ref<Engyn::Image> _imageInprogress;
  Engyn::Ref<Engyn::Image> _alertIcon;
  Engyn::Ref<Engyn::TextLabel> _textAnimalName;
  Engyn::Ref<Engyn::TextLabel> _textRescuePoint;
  Engyn::Ref<Engyn::TextLabel> _textUnknow;
  Engyn::Ref<CustomBlurRawImage> _blurRawImage;
  Engyn::Ref<Engyn::RawImage> _rawAnimalAvatar;
  Engyn::Ref<Engyn::Button> _buttonAnimal;
  Engyn::Ref<Engyn::Animator> _animator;
  // Templates: a tap pushes a new instance onto the stack and leaves these untouched.
  Engyn::Ref<AnimalInfoPopupController> _animalInfoPopup;
  Engyn::Ref<AnimalProgressPopupController> _animalProgressPopup;

  // The injected services are optional and may be null. Without _playerModel each bound animal
  // counts as locked.
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<ToastMessageManager> _toastMessageManager;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<AnimalDataModel> _animalDataModel;
  std::function<void(const std::string&)> _onClickAnimal;
  // Isn't reset when another animal is bound, so a reused tile doesn't repeat its entrance.
  bool _appearAnimationFinished = false;
  // NONE lasts until the first bind; UpdateView then picks one of the other three states.
  ProgressState _progressState = ProgressState::NONE;
  int _itemIndex = 0;
  // Number of tiles visible when the list opens; 0 or less means no limit, and
  // CheckItemAppearedState then skips no entrance.
  int _maxVisibleItemWhenStart = 0;
  Engyn::Routine _appearDelay;
  // Tells whether _appearDelay still refers to a waiting routine; StopAppearDelay stops it only
  // while this is true.
  bool _appearDelayRunning = false;
  // Created on demand by CreateSpinner, then switched on and off rather than recreated.
  Engyn::Ref<Engyn::SceneObject> _spinner;
  Engyn::Ref<Engyn::Image> _spinnerText;
  // Set before the injection runs, so a second call returns at once.
  bool _initialized = false;
  Engyn::Subscription _click;
};
