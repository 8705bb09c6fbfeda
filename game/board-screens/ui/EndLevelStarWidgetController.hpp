#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/shell/ui/StarWidget.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The stars won on a daily puzzle's end popup: one mark per container of the template, filled
// one after the other.
class EndLevelStarWidgetController : public Engyn::Behaviour {
  ENGYN_TYPE(EndLevelStarWidgetController, (Engyn::Behaviour))
 public:
  static constexpr float kStarInterval = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_starContainers", _starContainers);
    v("_starWidgetPrefab", _starWidgetPrefab);
  }

  // The marks made when not yet made, all empty.
  void Init(int32_t achievedStars);
  // Fills the marks up to the star count, 0.5 s apart, starting at once.
  void StartAnimation();
  // One mark per container, when none is made yet.
  void InstantiateStars();
  void DeleteStars();

  int32_t AchievedStars() const { return _achievedStars; }
  // The marks; empty before they are made.
  const std::vector<Engyn::Ref<StarWidget>>& StarWidgets() const;
  void SetStarContainers(std::vector<Engyn::Ref<Engyn::RectTransform>> containers) {
    _starContainers = std::move(containers);
  }
  void SetStarWidgetPrefab(Engyn::Ref<StarWidget> prefab) { _starWidgetPrefab = std::move(prefab); }

 protected:
  void OnDestroy() override;

 private:
  int32_t _achievedStars = 0;
  std::vector<Engyn::Ref<Engyn::RectTransform>> _starContainers;
  Engyn::Ref<StarWidget> _starWidgetPrefab;
  std::optional<std::vector<Engyn::Ref<StarWidget>>> _starWidgets;
};
