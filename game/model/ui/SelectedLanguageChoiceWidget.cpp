#include "game/model/ui/SelectedLanguageChoiceWidget.hpp"

#include "game/model/GameModel.hpp"
#include "game/model/ILanguageContentLoader.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

SelectedLanguageChoiceWidget::SelectedLanguageChoiceWidget(
    const Engyn::Ref<LanguageChoiceWidget>& firstWidget, InstantiateWidget instantiateWidget,
    const std::string& currentLanguage, const std::vector<std::shared_ptr<LanguageModel>>& orderedLanguages,
    IPlayerCampaignLanguage* player) {
  Engyn::Ref<LanguageChoiceWidget> current;
  for (size_t i = 0; i < orderedLanguages.size(); ++i) {
    Engyn::Ref<LanguageChoiceWidget> row =
        i == 0 ? firstWidget : (instantiateWidget ? instantiateWidget() : nullptr);
    if (!row) continue;
    row->SetData(orderedLanguages[i], player);
    row->SetSelected(false);
    if (!current && orderedLanguages[i] && orderedLanguages[i]->Id == currentLanguage) current = row;
    _subscriptions.push_back(row->OnTryToSelect.Subscribe(
        Engyn::Action<LanguageChoiceWidget&>::Bind(this, &SelectedLanguageChoiceWidget::OnTryToSelect)));
    _widgets.push_back(row);
  }
  if (!current && !_widgets.empty()) current = _widgets.front();
  if (current) SetSelectedWidget(current);
}

void SelectedLanguageChoiceWidget::SetSelectedWidget(const Engyn::Ref<LanguageChoiceWidget>& widget) {
  if (_selected) _selected->SetSelected(false);
  _selected = widget;
  if (_selected) _selected->SetSelected(true);
}

void SelectedLanguageChoiceWidget::OnTryToSelect(LanguageChoiceWidget& widget) {
  if (_selected && _selected.Get() == &widget) return;
  for (const auto& row : _widgets)
    if (row.Get() == &widget) SetSelectedWidget(row);
}

std::shared_ptr<LanguageModel> SelectedLanguageChoiceWidget::SelectedLanguageModel() const {
  return _selected ? _selected->LanguageModel : nullptr;
}

Engyn::Ref<Engyn::RectTransform> SelectedLanguageChoiceWidget::SelectedRectTransform() const {
  return _selected ? _selected->GetSceneObject().GetComponent<Engyn::RectTransform>() : nullptr;
}

std::shared_ptr<LanguageModelCollection> SelectedLanguageChoiceWidget::ConfiguredLanguages() {
  if (auto game = RootServices::TryResolve<GameModel>(); game && game->LanguageModelCollection())
    return game->LanguageModelCollection();
  return RootServices::TryResolve<LanguageModelCollection>();
}

std::shared_ptr<IPlayerCampaignLanguage> SelectedLanguageChoiceWidget::Player() {
  if (auto player = RootServices::TryResolve<IPlayerCampaignLanguage>()) return player;
  return RootServices::TryResolve<PlayerModel>();
}

std::shared_ptr<ILanguageContentLoader> SelectedLanguageChoiceWidget::LevelManager() {
  if (auto loader = RootServices::TryResolve<ILanguageContentLoader>()) return loader;
  return RootServices::TryResolve<::LevelManager>();
}
