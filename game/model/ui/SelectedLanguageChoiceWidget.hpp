#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/ui/LanguageChoiceWidget.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

class GameModel;
class IGameSocialUserManager;
class ILanguageContentLoader;
class LevelManager;
class PlayerModel;
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// What the language popups work with, given by member injection when a popup opens (each may be
// none). A bound interface wins over the game's own model.
struct LanguageChoiceServices : Engyn::Object {
  std::shared_ptr<GameModel> Game;
  std::shared_ptr<LanguageModelCollection> Languages;
  std::shared_ptr<IPlayerCampaignLanguage> CampaignPlayer;
  std::shared_ptr<PlayerModel> Player;
  std::shared_ptr<ILanguageContentLoader> ContentLoader;
  std::shared_ptr<::LevelManager> Levels;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> Localization;
  std::shared_ptr<IGameSocialUserManager> SocialUsers;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LanguageChoiceServices>& d);
  // The game model's language table, else a bound one.
  std::shared_ptr<LanguageModelCollection> ConfiguredLanguages() const;
  // The player, as its campaign-language side.
  std::shared_ptr<IPlayerCampaignLanguage> PlayerLanguage() const;
  // What loads a language's levels: the level manager unless another loader is bound.
  std::shared_ptr<ILanguageContentLoader> ContentLoaderOrLevels() const;
};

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

 private:
  void OnTryToSelect(LanguageChoiceWidget& widget);

  std::vector<Engyn::Ref<LanguageChoiceWidget>> _widgets;
  std::vector<Engyn::Subscription> _subscriptions;
  Engyn::Ref<LanguageChoiceWidget> _selected;
};
