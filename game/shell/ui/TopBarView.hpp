#pragma once
#include <memory>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

class PlayerModel;

// The view of a screen's top bar: its resource counters (gold, travel points), which follow the
// player's wallet.
class TopBarView : public Engyn::Behaviour {
  ENGYN_TYPE(TopBarView, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_resourceContainers", _resourceContainers);
    v("_levelLabel", _levelLabel);
  }

  static constexpr const char* LevelKey = "campaign_language_level";
  static constexpr const char* LevelRandomKey = "campaign_language_level_random";
  // The level label: "campaign_language_level" with the level number, or the random level's
  // "campaign_language_level_random". Nothing when the bar has no label.
  void UpdateLevel(int32_t level);
  void UpdateLevelRandom();
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelLabel() const { return _levelLabel; }
  void SetLevelLabel(Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> label) { _levelLabel = std::move(label); }

  // The counter of a resource type; none when the bar shows none for it.
  const ResourceContainer* GetResourceContainer(QPResourcesUtils::ResourceType type) const;
  // Every counter back under the bar where it was.
  void RestoreAllContainersParent();
  // Enables or disables the bar's input.
  void SetInteractable(bool interactable);
  bool Interactable() const { return _interactable; }
  // Writes the wallet's amounts into the counters.
  void RefreshCounters();
  // The dictionary button's entrance and exit: this bar has no dictionary button yet.
  void MakeDictionaryAppear() {}
  void MakeDictionaryDisappear() {}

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
  std::vector<HomePlace> _homes;
  std::shared_ptr<PlayerModel> _player;
  Engyn::Subscription _modified;
  bool _interactable = true;
};
