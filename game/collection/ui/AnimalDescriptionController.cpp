/*
 * Shows an animal's localized description in a label and reports when the view is closed. Awake
 * and OnDestroy pair the button listener, while Show stores the callback, resolves the
 * localization service, fills the label and only then activates the object. Close runs that
 * callback and hides the object, so the same instance can be shown again with a different animal.
 */
#include "game/collection/ui/AnimalDescriptionController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void AnimalDescriptionController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AnimalDescriptionController>& d) {
  d.Field(&AnimalDescriptionController::_localization, Lanternfold::Dependency::OptionalDependency());
}

void AnimalDescriptionController::Awake() {
  if (_closeButton)
    _closeButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &AnimalDescriptionController::Close));
}

void AnimalDescriptionController::OnDestroy() {
  if (_closeButton)
    _closeButton->OnClick().RemoveListener(Engyn::Action<>::Bind(this, &AnimalDescriptionController::Close));
}

void AnimalDescriptionController::Show(const AnimalDataModel& animal, std::function<void()> onClose) {
  _onClose = std::move(onClose);
  // Injection has to come before the text is set, because Localize is handed _localization.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_animalDescription)
    _animalDescription->SetText(
        Lanternfold::Locale::LocalizeTextKey(animal.Description).Localize(_localization));
  GetSceneObject().SetActive(true);
}

void AnimalDescriptionController::Close() {
  if (_onClose) _onClose();
  GetSceneObject().SetActive(false);
}
