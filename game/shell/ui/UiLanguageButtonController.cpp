#include "game/shell/ui/UiLanguageButtonController.hpp"

#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/controls/Button.hpp"

void UiLanguageButtonController::Start() {
  _localizationManager = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>();
  _stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (auto game = RootServices::TryResolve<GameModel>()) _languages = game->LanguageModelCollection();
  if (!_languages) _languages = RootServices::TryResolve<LanguageModelCollection>();
  LoadFlag();
  if (auto button = GetComponent<Engyn::Button>()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &UiLanguageButtonController::OnClick));
  }
}

void UiLanguageButtonController::LoadFlag() {
  if (!_languageLabel || !_languages || !_localizationManager) return;
  auto language = _languages->Get(_localizationManager->CurrentLanguage());
  if (language)
    _languageLabel->SetLocalizedTextKey(
        std::make_shared<Lanternfold::Locale::LocalizeTextKey>(language->Tid));
}

void UiLanguageButtonController::OnClick() {
  if (_stack && _languagePopupTemplate) {
    Engyn::WeakRef<UiLanguageButtonController> self(Engyn::Ref<UiLanguageButtonController>(this));
    UIStackControllerExtension::InstantiateAndPushView<UiLanguageChoiceController>(
        *_stack, _languagePopupTemplate, [self](UiLanguageChoiceController& popup) {
          popup.Confirmed.Add(Engyn::Action<>::Keyed("language-name", [self] {
            if (auto button = self.Lock()) button->LoadFlag();
          }));
        });
  }
  SoundPlayer::Play("btn_close");
}
