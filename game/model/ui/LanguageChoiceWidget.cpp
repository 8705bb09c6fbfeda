/*
 * Fills a language row from its model and recolours it when its selection changes. The parts of
 * the row are optional: one that the template leaves out is skipped.
 */
#include "game/model/ui/LanguageChoiceWidget.hpp"

#include <string>

#include "game/model/IPlayerCampaignLanguage.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {
void Tint(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text, const Engyn::Color& color) {
  if (text && text->Label()) text->Label()->SetColor(color);
}
}  // namespace

void LanguageChoiceWidget::Awake() {
  if (_button) _button->OnClick().AddListener(Engyn::Action<>::Bind(this, &LanguageChoiceWidget::OnClick));
}

void LanguageChoiceWidget::SetData(std::shared_ptr<::LanguageModel> languageModel,
                                   IPlayerCampaignLanguage* player) {
  // Stored even when null; the texts then keep what they showed before.
  LanguageModel = std::move(languageModel);
  if (!LanguageModel) return;
  if (_languageText) _languageText->SetTextKey(LanguageModel->Tid);
  if (_levelText && player) {
    const int32_t level =
        player->GetLanguagesProgressionData().GetLanguageStoredData(LanguageModel->Id)->Level;
    // Old parameters are cleared first, so filling the row again replaces the level instead of
    // adding a second one. Level 12 becomes the text "12".
    _levelText->GetLocalizedTextKey()->ClearParams().AddParamText(std::to_string(level));
    _levelText->LocalizeText();
  }
}

void LanguageChoiceWidget::SetSelected(bool selected) {
  _selected = selected;
  if (_background) _background->SetColor(selected ? _selectedBackgroundColor : _notSelectedBackgroundColor);
  const Engyn::Color& text = selected ? _selectedTextColor : _notSelectedTextColor;
  Tint(_languageText, text);
  Tint(_levelText, text);
  // The image takes the opposite text colour, so it stands out from the texts beside it whenever
  // the two colours differ.
  if (_levelImage) _levelImage->SetColor(selected ? _notSelectedTextColor : _selectedTextColor);
}
