#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/multiplayer/ui/MultiplayerIngamePanelController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

class MatchInfo;
class MultiplayerGameManager;

// The duel's HUD on the board screen: the bar of the two sides' panels, which slides in as it is
// shown and out a while after the match ends, and whose scores follow the match manager. A
// panel is where that side's letters and items fly.
class MultiplayerIngameController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerIngameController, (Engyn::Behaviour))
 public:
  static constexpr const char* _kYouTid = "multiplayer_you";
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kSlideInDelay = 0.1f;
  static constexpr float kSlideOutDelay = 2.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_playerPanel", _panels[0]);
    v("_opponentPanel", _panels[1]);
    v("_toDeactivate", _toDeactivate);
    v("_toMove", _toMove);
    v("_tweeningTargetIn", _tweeningTargetIn);
    v("_tweeningTargetOut", _tweeningTargetOut);
  }

  // Shows the panels for the match and follows the manager's scores and end until it stops.
  void Init(const MatchInfo& matchInfo, MultiplayerGameManager& gameManager);
  void OnScoreModified(int32_t index, int32_t score);
  // The bar slides out after a while.
  void OnFinished();
  // That side's panel (this object without one).
  Engyn::Ref<Engyn::SceneObject> GetScoreObject(int32_t index);
  const std::array<Engyn::Ref<MultiplayerIngamePanelController>, 2>& Panels() const { return _panels; }
  const Engyn::Ref<Engyn::Transform>& ToMove() const { return _toMove; }

 protected:
  void OnEnable() override;

 private:
  void Slide(const Engyn::Ref<Engyn::Transform>& target, Engyn::Ease ease, float delay);

  std::array<Engyn::Ref<MultiplayerIngamePanelController>, 2> _panels;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _toDeactivate;
  Engyn::Ref<Engyn::Transform> _toMove;
  Engyn::Ref<Engyn::Transform> _tweeningTargetIn;
  Engyn::Ref<Engyn::Transform> _tweeningTargetOut;
  std::shared_ptr<Engyn::tween::Tween> _slide;
  std::shared_ptr<Engyn::Subscription> _scoreSubscription;
  std::shared_ptr<Engyn::Subscription> _finishedSubscription;
};
