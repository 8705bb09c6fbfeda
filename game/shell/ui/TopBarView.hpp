#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn {
class Button;
}
class BaseBoardController;
class BonusWordsPopupController;
namespace Engyn {
class SceneObject;
}  // namespace Engyn
class PlayerModel;

// The view of a screen's top bar: its resource counters (gold, travel points), which follow the
// player's wallet.
class TopBarView : public Engyn::Behaviour {
  ENGYN_TYPE(TopBarView, (Engyn::Behaviour))
 public:
  static constexpr float kDictionaryDisappearDuration = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_resourceContainers", _resourceContainers);
    v("BonusWordsButton", BonusWordsButton);
    v("BackButton", BackButton);
    v("DictionaryButton", DictionaryButton);
    v("ButterflyPointsContainer", _butterflyPointsContainer);
    v("_levelLabel", _levelLabel);
    v("SettingsButton", SettingsButton);
    v("SettingsButtonBis", SettingsButtonBis);
    v("EventTimer", EventTimer);
    v("EventTimerBackground", EventTimerBackground);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnBackPressed", &TopBarView::OnBackPressed);
    m("OnBonusWordsPressed", &TopBarView::OnBonusWordsPressed);
    m("OnBuyButtonPressed", &TopBarView::OnBuyButtonPressed);
    m("OnCalendarStarsPressed", &TopBarView::OnCalendarStarsPressed);
  }

  static constexpr const char* LevelKey = "campaign_language_level";
  static constexpr const char* LevelRandomKey = "campaign_language_level_random";
  // The level label: "campaign_language_level" with the level number, or the random level's
  // "campaign_language_level_random". Nothing when the bar has no label.
  void UpdateLevel(int32_t level);
  void UpdateLevelRandom();
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelLabel() const { return _levelLabel; }
  void SetLevelLabel(Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> label) {
    _levelLabel = std::move(label);
  }

  // The counter of a resource type; none when the bar shows none for it.
  const ResourceContainer* GetResourceContainer(QPResourcesUtils::ResourceType type) const;
  // Every counter back under the bar where it was.
  void RestoreAllContainersParent();
  // Enables or disables the bar's input.
  void SetInteractable(bool interactable);
  bool Interactable() const { return _interactable; }
  // Writes the wallet's amounts into the counters.
  void RefreshCounters();
  // The dictionary button back (grown over the same time as it shrinks, and pressable again):
  // the board calls it once a word is found, so the button leads to the definitions.
  void MakeDictionaryAppear();
  void MakeDictionaryDisappear(bool instant = false);

  // The back button (and the back key): on a board whose level is not being won, the level is
  // left at once, player-driven; with a life system outside the daily puzzle it would first ask.
  void OnBackPressed();
  // The calendar's stars: the calendar's tutorial popup pushed.
  void OnCalendarStarsPressed();
  // Run when the bar's calendar-stars animation (its appearance) has finished; none by default.
  std::function<void()> onCalendarButtonAnimationFinished;
  void CalendarButtonAnimationFinished();
  // The buy action: pushes the store popup, opened from the top bar.
  void OnBuyButtonPressed();
  // The bar fades in, and out (its input off while out).
  static constexpr float kAppearDuration = 0.2f;
  void OnAppear();
  void OnDisappear();
  // The board's bar: no second settings button, no language button.
  void PrepareGameplayState();
  bool GameplayState() const { return _gameplayState; }
  const Engyn::Ref<Engyn::SceneObject>& ButterflyPointsContainer() const { return _butterflyPointsContainer; }

  Engyn::Ref<Engyn::Button> BackButton;
  Engyn::Ref<Engyn::Button> SettingsButton;
  // The settings button of an event's map, in the main one's stead.
  Engyn::Ref<Engyn::Button> SettingsButtonBis;
  // The countdown to an event's end on its map, and the picture behind it; none when the bar has none.
  Engyn::Ref<CounterComponent> EventTimer;
  Engyn::Ref<Engyn::Image> EventTimerBackground;
  Engyn::Ref<Engyn::Button> DictionaryButton;
  // The back button reacts.
  bool BackButtonEnabled = true;
  // The board the bar belongs to, while one is in play; the board screen sets it.
  BaseBoardController* BaseBoard = nullptr;
  // Shown on the boards that collect bonus words; none when the bar has none.
  Engyn::Ref<Engyn::Button> BonusWordsButton;
  // The bonus-words button: the popup pushed, unless it is on top already, for the saved level
  // (or the highest level not completed, variant 0); the shown event raised with it.
  void OnBonusWordsPressed();
  Engyn::Event<BonusWordsPopupController&> OnBonusWordsPopupShown;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct HomePlace {
    Engyn::Ref<Engyn::RectTransform> container;
    Engyn::Ref<Engyn::Transform> parent;
    int siblingIndex = 0;
    Engyn::Vector3 localPosition{};
  };

  std::vector<ResourceContainer> _resourceContainers;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _levelLabel;
  Engyn::Ref<Engyn::SceneObject> _butterflyPointsContainer;
  bool _gameplayState = false;
  std::vector<HomePlace> _homes;
  std::shared_ptr<PlayerModel> _player;
  Engyn::Subscription _modified;
  bool _interactable = true;
};
