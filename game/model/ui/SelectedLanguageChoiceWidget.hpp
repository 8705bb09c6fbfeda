#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/LanguageModelCollection.hpp"
#include "game/model/ui/LanguageChoiceWidget.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

class ILanguageContentLoader;

// The rows of one language list, exactly one of them selected.
class SelectedLanguageChoiceWidget {
 public:
  // Makes one more row in the list's container.
  using InstantiateWidget = std::function<Engyn::Ref<LanguageChoiceWidget>()>;

  // The first language uses `firstWidget`, every other one a row from the factory. The row of
  // `currentLanguage` is selected; when no row has it, the first row is.
  SelectedLanguageChoiceWidget(const Engyn::Ref<LanguageChoiceWidget>& firstWidget,
                               InstantiateWidget instantiateWidget, const std::string& currentLanguage,
                               const std::vector<std::shared_ptr<LanguageModel>>& orderedLanguages,
                               IPlayerCampaignLanguage* player);
  SelectedLanguageChoiceWidget(const SelectedLanguageChoiceWidget&) = delete;
  SelectedLanguageChoiceWidget& operator=(const SelectedLanguageChoiceWidget&) = delete;

  const Engyn::Ref<LanguageChoiceWidget>& SelectedWidget() const { return _selected; }
  void SetSelectedWidget(const Engyn::Ref<LanguageChoiceWidget>& widget);
  std::shared_ptr<LanguageModel> SelectedLanguageModel() const;
  Engyn::Ref<Engyn::RectTransform> SelectedRectTransform() const;
  const std::vector<Engyn::Ref<LanguageChoiceWidget>>& Widgets() const { return _widgets; }

  // What the language popups read from the services: the game model's language table (else a
  // bound one), the player (as its campaign-language side) and the level manager.
  static std::shared_ptr<LanguageModelCollection> ConfiguredLanguages();
  static std::shared_ptr<IPlayerCampaignLanguage> Player();
  static std::shared_ptr<ILanguageContentLoader> LevelManager();

 private:
  void OnTryToSelect(LanguageChoiceWidget& widget);

  std::vector<Engyn::Ref<LanguageChoiceWidget>> _widgets;
  std::vector<Engyn::Subscription> _subscriptions;
  Engyn::Ref<LanguageChoiceWidget> _selected;
};
