/*
 * Declares the scene component behind a milestone row, which exposes its references by name
 * through Fields and writes a row's data into them through SetData.
 */
#pragma once
#include <vector>

#include "game/multiplayer/ui/MilestoneCellData.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One milestone row: its trophies, whether it is done, the next one or still ahead, and the
// rewards of those not done.
class MilestoneCellController : public Engyn::Behaviour {
  ENGYN_TYPE(MilestoneCellController, (Engyn::Behaviour))
 public:
  // Hands each reference to the visitor under a fixed string, after those of the base. A new
  // reference has to be added here to be visited, and renaming a member does not change its key.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_text", _text);
    v("_completedContainer", _completedContainer);
    v("_toCompleteContainer", _toCompleteContainer);
    v("_currentMilestoneBackground", _currentMilestoneBackground);
    v("_nextMilestoneBackground", _nextMilestoneBackground);
    v("_resources", _resources);
  }

  void SetData(const MilestoneCellData& cell);

 private:
  Engyn::Ref<Engyn::TextLabel> _text;
  Engyn::Ref<Engyn::SceneObject> _completedContainer;
  Engyn::Ref<Engyn::SceneObject> _toCompleteContainer;
  Engyn::Ref<Engyn::SceneObject> _currentMilestoneBackground;
  Engyn::Ref<Engyn::SceneObject> _nextMilestoneBackground;
  // Paired with the rewards by position, so its size caps how many are shown.
  std::vector<Engyn::Ref<SimpleResourceWidget>> _resources;
};
