#pragma once
#include <memory>
#include <vector>

#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {
class Button;
}
class BaseBoardController;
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
    v("BonusWordsButton", _bonusWordsButton);
    v("BackButton", BackButton);
    v("DictionaryButton", DictionaryButton);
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
  // The dictionary button's entrance: nothing (the button shows with the words found).
  void MakeDictionaryAppear() {}
  void MakeDictionaryDisappear(bool instant = false);
  // Kept hidden until the bonus-words popup it opens exists; none when the bar has none.
  const Engyn::Ref<Engyn::Button>& BonusWordsButton() const { return _bonusWordsButton; }

  Engyn::Ref<Engyn::Button> BackButton;
  Engyn::Ref<Engyn::Button> DictionaryButton;
  // The back button reacts.
  bool BackButtonEnabled = true;
  // The board the bar belongs to, while one is in play; the board screen sets it.
  BaseBoardController* BaseBoard = nullptr;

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
  Engyn::Ref<Engyn::Button> _bonusWordsButton;
  std::vector<HomePlace> _homes;
  std::shared_ptr<PlayerModel> _player;
  Engyn::Subscription _modified;
  bool _interactable = true;
};
