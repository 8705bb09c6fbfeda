/*
 * Shows the current language on a label and opens the language popup on a click. Start injects the
 * services, fills the label and binds the button; a confirmed choice in the popup fills the label
 * again. The dependencies are optional, so each step checks for what it needs and is skipped
 * without it.
 */
#include "game/shell/ui/UiLanguageButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/controls/Button.hpp"

void UiLanguageButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<UiLanguageButtonController>& d) {
  using namespace Lanternfold::Dependency;
  // The game's languages (properties are visited before fields), else a bound collection.
  d.Property([](UiLanguageButtonController&) { return std::shared_ptr<GameModel>(); },
             [](UiLanguageButtonController& b, std::shared_ptr<GameModel> game) {
               if (game) b._languages = game->LanguageModelCollection();
             },
             OptionalDependency());
  d.Field(&UiLanguageButtonController::_localizationManager, OptionalDependency());
  d.Field(&UiLanguageButtonController::_stack, OptionalDependency());
  d.Field(&UiLanguageButtonController::_languages, OptionalDependency());
}

void UiLanguageButtonController::Start() {
  // Must come first: LoadFlag reads the injected languages and localization manager, and without
  // them leaves the label alone.
  Lanternfold::Dependency::Services::Inject(*this);
  LoadFlag();
  if (auto button = GetComponent<Engyn::Button>()) {
    // Drops the listeners added to the button in code before, so a click is not handled twice.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &UiLanguageButtonController::OnClick));
  }
}

void UiLanguageButtonController::LoadFlag() {
  if (!_languageLabel || !_languages || !_localizationManager) return;
  // A current language that the collection does not have leaves the label's text as it was.
  auto language = _languages->Get(_localizationManager->CurrentLanguage());
  if (language)
    _languageLabel->SetLocalizedTextKey(
        std::make_shared<Lanternfold::Locale::LocalizeTextKey>(language->Tid));
}

void UiLanguageButtonController::OnClick() {
  if (_stack && _languagePopupTemplate) {
    // The popup's handler may run after this button is gone, so it holds a weak reference and
    // locks it before use. The set-up runs before the push, so the handler is in place when the
    // stack receives the popup.
    Engyn::WeakRef<UiLanguageButtonController> self(Engyn::Ref<UiLanguageButtonController>(this));
    UIStackControllerExtension::InstantiateAndPushView<UiLanguageChoiceController>(
        *_stack, _languagePopupTemplate, [self](UiLanguageChoiceController& popup) {
          popup.Confirmed.Add(Engyn::Action<>::Keyed("language-name", [self] {
            if (auto button = self.Lock()) button->LoadFlag();
          }));
        });
  }
  // Played on every click, even when no popup could be opened.
  SoundPlayer::Play("btn_close");
}
