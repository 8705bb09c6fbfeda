/*
 * Builds the rows of a language list, keeps one of them marked as selected, and picks the services
 * the language popups use. The constructor gives each language a row and subscribes to that row's
 * selection request. A request arrives in OnTryToSelect, which finds the matching row and passes
 * it to SetSelectedWidget, the one place that changes _selected. The service lookups choose
 * between two injected sources and return null when neither is there.
 */
#include "game/model/ui/SelectedLanguageChoiceWidget.hpp"

#include "framework/locale/ILocalizationManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/ILanguageContentLoader.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

SelectedLanguageChoiceWidget::SelectedLanguageChoiceWidget(
    const Engyn::Ref<LanguageChoiceWidget>& firstWidget, InstantiateWidget instantiateWidget,
    const std::string& currentLanguage, const std::vector<std::shared_ptr<LanguageModel>>& orderedLanguages,
    IPlayerCampaignLanguage* player) {
  Engyn::Ref<LanguageChoiceWidget> current;
  for (size_t i = 0; i < orderedLanguages.size(); ++i) {
    // Three languages use the given row once and call the factory twice. A missing factory or a
    // null result skips that language, so _widgets can be shorter than the language list.
    Engyn::Ref<LanguageChoiceWidget> row =
        i == 0 ? firstWidget : (instantiateWidget ? instantiateWidget() : nullptr);
    if (!row) continue;
    row->SetData(orderedLanguages[i], player);
    // Each row starts cleared, so the one picked after the loop is the only one marked.
    row->SetSelected(false);
    // The first match wins, so a duplicate id further down does not move the selection. A null
    // language still gets a row but can't match.
    if (!current && orderedLanguages[i] && orderedLanguages[i]->Id == currentLanguage) current = row;
    // The callback is bound to this object's address, so the object must stay in place while the
    // rows can raise the event.
    _subscriptions.push_back(row->OnTryToSelect.Subscribe(
        Engyn::Action<LanguageChoiceWidget&>::Bind(this, &SelectedLanguageChoiceWidget::OnTryToSelect)));
    _widgets.push_back(row);
  }
  // Falls back to the first row that was really made; with no rows at all the selection stays
  // null.
  if (!current && !_widgets.empty()) current = _widgets.front();
  if (current) SetSelectedWidget(current);
}

// The old row is cleared before the new one is marked, so passing the selected row again leaves it
// marked. Null just clears the selection.
void SelectedLanguageChoiceWidget::SetSelectedWidget(const Engyn::Ref<LanguageChoiceWidget>& widget) {
  if (_selected) _selected->SetSelected(false);
  _selected = widget;
  if (_selected) _selected->SetSelected(true);
}

void SelectedLanguageChoiceWidget::OnTryToSelect(LanguageChoiceWidget& widget) {
  // A request from the row that is already selected changes nothing.
  if (_selected && _selected.Get() == &widget) return;
  // The event hands over a plain reference, so the owning Ref is found by address; a widget
  // outside the list is ignored.
  for (const auto& row : _widgets)
    if (row.Get() == &widget) SetSelectedWidget(row);
}

std::shared_ptr<LanguageModel> SelectedLanguageChoiceWidget::SelectedLanguageModel() const {
  return _selected ? _selected->LanguageModel : nullptr;
}

Engyn::Ref<Engyn::RectTransform> SelectedLanguageChoiceWidget::SelectedRectTransform() const {
  return _selected ? _selected->GetSceneObject().GetComponent<Engyn::RectTransform>() : nullptr;
}

// Every service is optional, which is why the lookups below test each pointer before using it.
void LanguageChoiceServices::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<LanguageChoiceServices>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&LanguageChoiceServices::Game, OptionalDependency());
  d.Field(&LanguageChoiceServices::Languages, OptionalDependency());
  d.Field(&LanguageChoiceServices::CampaignPlayer, OptionalDependency());
  d.Field(&LanguageChoiceServices::Player, OptionalDependency());
  d.Field(&LanguageChoiceServices::ContentLoader, OptionalDependency());
  d.Field(&LanguageChoiceServices::Levels, OptionalDependency());
  d.Field(&LanguageChoiceServices::Localization, OptionalDependency());
  d.Field(&LanguageChoiceServices::SocialUsers, OptionalDependency());
}

std::shared_ptr<LanguageModelCollection> LanguageChoiceServices::ConfiguredLanguages() const {
  // A game without a table falls through to Languages, just as no game does.
  if (Game && Game->LanguageModelCollection()) return Game->LanguageModelCollection();
  return Languages;
}

std::shared_ptr<IPlayerCampaignLanguage> LanguageChoiceServices::PlayerLanguage() const {
  if (CampaignPlayer) return CampaignPlayer;
  return Player;
}

std::shared_ptr<ILanguageContentLoader> LanguageChoiceServices::ContentLoaderOrLevels() const {
  if (ContentLoader) return ContentLoader;
  // The conversion to the interface pointer shares ownership and needs LevelManager's full
  // definition, hence its include above.
  return Levels;
}
