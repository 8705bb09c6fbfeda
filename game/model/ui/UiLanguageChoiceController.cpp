/*
 * Fills the language popup when it starts and applies the choice when it is confirmed. OnStart
 * wires the buttons, injects the services, gathers the languages and builds the selection from
 * them. Confirm reads that selection back, while ClosePopup leaves the language as it was.
 */
#include "game/model/ui/UiLanguageChoiceController.hpp"

#include <vector>

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "game/model/IPlayerCampaignLanguage.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void UiLanguageChoiceController::OnStart() {
  if (_confirmButton) {
    // Clearing first keeps a repeated start from stacking a second listener, which would confirm
    // twice per click.
    _confirmButton->OnClick().RemoveAllListeners();
    _confirmButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &UiLanguageChoiceController::Confirm));
  }
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &UiLanguageChoiceController::ClosePopup));
  }
  // Injection has to come first: the localization manager, language table and player below are all
  // read from _services.
  Lanternfold::Dependency::Services::Inject(_services);
  _localizationManager = _services.Localization;
  std::vector<std::shared_ptr<LanguageModel>> languages;
  if (auto table = _services.ConfiguredLanguages())
    for (const auto& [id, language] : table->LanguageModels())
      if (language && language->EnabledUi) languages.push_back(language);
  // The rows get only a raw pointer from this; _services goes on owning the player after this
  // local ends.
  auto player = _services.PlayerLanguage();
  Engyn::Ref<LanguageChoiceWidget> first = _firstWidget;
  Engyn::Transform* container = _widgetContainer ? _widgetContainer.Get() : nullptr;
  _selection = std::make_unique<SelectedLanguageChoiceWidget>(
      first, [first, container] { return first ? Engyn::Instantiate(first, container, false) : nullptr; },
      _localizationManager ? _localizationManager->CurrentLanguage() : std::string(), languages,
      player.get());
  UIViewController::OnStart();
}

void UiLanguageChoiceController::Confirm() {
  auto selected = _selection ? _selection->SelectedLanguageModel() : nullptr;
  // Without a selected language the popup stays open and nothing is raised.
  if (!selected) return;
  if (_localizationManager) _localizationManager->SetCurrentLanguage(selected->Id);
  // Raised after the language is set and before closing, so listeners already find the new
  // language.
  Confirmed.Raise();
  Close();
}

void UiLanguageChoiceController::ClosePopup() {
  SoundPlayer::Play(CloseSound);
  Close();
}
