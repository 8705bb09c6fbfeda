/*
 * Fills the list with the languages enabled for the campaign when the popup starts, then sizes it
 * so that only a long list scrolls. OnStart has to run first: it resolves the services, finds the
 * player and builds the selection that SizeList and Confirm read. Confirm stores a changed choice
 * before it swaps this popup for the loading one, and falls back to closing when that swap is not
 * possible.
 */
#include "game/model/ui/CampaignLanguageChoiceController.hpp"

#include <vector>

#include "framework/dependency/Services.hpp"
#include "game/model/IPlayerCampaignLanguage.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<CampaignLanguageChoiceController> CampaignLanguageChoiceController::LoadTemplate() {
  return Engyn::Resources::Load<CampaignLanguageChoiceController>(TemplateName);
}

void CampaignLanguageChoiceController::OnStart() {
  if (_confirmButton) {
    _confirmButton->OnClick().RemoveAllListeners();
    _confirmButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &CampaignLanguageChoiceController::Confirm));
  }
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &CampaignLanguageChoiceController::ClosePopup));
  }
  Lanternfold::Dependency::Services::Inject(_services);
  _player = _services.PlayerLanguage();
  const std::string current = _player ? _player->CampaignLanguage() : std::string();
  // Two passes over the same table put the player's language on top and keep the table's order for
  // the rest. A current id that is not enabled for the campaign gets no row.
  std::vector<std::shared_ptr<LanguageModel>> languages;
  if (auto table = _services.ConfiguredLanguages()) {
    for (const auto& [id, language] : table->LanguageModels())
      if (language && language->EnabledCampaign && language->Id == current) languages.push_back(language);
    for (const auto& [id, language] : table->LanguageModels())
      if (language && language->EnabledCampaign && language->Id != current) languages.push_back(language);
  }
  Engyn::Ref<LanguageChoiceWidget> first = _firstWidget;
  Engyn::Transform* container = _widgetContainer ? _widgetContainer.Get() : nullptr;
  // Further rows are clones of the first one under the container; with no first row the factory
  // returns null.
  _selection = std::make_unique<SelectedLanguageChoiceWidget>(
      first, [first, container] { return first ? Engyn::Instantiate(first, container, false) : nullptr; },
      current, languages, _player.get());
  SizeList();
  UIViewController::OnStart();
}

void CampaignLanguageChoiceController::SizeList() {
  if (!_scrollView || !_selection) return;
  Engyn::Ref<Engyn::RectTransform> row = _selection->SelectedRectTransform();
  if (!row) return;
  const float rowHeight = row->GetRect().height;
  // With the default 7.5 and rows 100 high the view is 750 high: 8 rows need 800 and move into the
  // scrolling content, while 7 rows need 700, so the scroll view is switched off and the rows stay
  // in their own container.
  const float height = _scrollLanguagePanelCount * rowHeight;
  if (auto scrollRect = _scrollView->GetSceneObject().GetComponent<Engyn::RectTransform>())
    scrollRect->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Vertical, height);
  const float rowsHeight = rowHeight * static_cast<float>(_selection->Widgets().size());
  if (height < rowsHeight) {
    Engyn::RectTransform* content = _scrollContent ? _scrollContent.Get() : _scrollView->Content().Get();
    if (_widgetContainer && content) _widgetContainer->SetParent(content, false);
  } else {
    _scrollView->GetSceneObject().SetActive(false);
  }
}

void CampaignLanguageChoiceController::Confirm() {
  auto selected = _selection ? _selection->SelectedLanguageModel() : nullptr;
  if (!selected) return;
  if (!_player || selected->Id == _player->CampaignLanguage()) {
    Close();
    return;
  }
  // From here on the choice is kept even if no loader can be shown. The social side is told after
  // the player's data has changed.
  _player->SetCampaignLanguage(selected->Id);
  if (_services.SocialUsers) _services.SocialUsers->CampaignLanguageChanged(selected->Id);
  auto stack = UIStackControllerExtension::StackOf(*this);
  if (!stack || !_languageLoaderPopupTemplate) {
    Close();
    return;
  }
  UIStackControllerExtension::InstantiateAndSwitchTopView<LanguageLoaderPopup>(
      *stack, _languageLoaderPopupTemplate, [selected](LanguageLoaderPopup& popup) { popup.Init(selected); });
}

void CampaignLanguageChoiceController::ClosePopup() {
  SoundPlayer::Play(CloseSound);
  Close();
}
