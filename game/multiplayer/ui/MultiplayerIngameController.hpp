#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class MatchInfo;
class MultiplayerGameManager;
namespace Engyn {
class Image;
class SceneObject;
}  // namespace Engyn

// The duel's HUD on the board screen: the two sides' panels with their names and scores, which
// follow the match manager's score events. A panel is where that side's letters fly.
class MultiplayerIngameController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerIngameController, (Engyn::Behaviour))
 public:
  static constexpr const char* _kYouTid = "multiplayer_you";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_playerPanel", _panels[0]);
    v("_opponentPanel", _panels[1]);
    v("_playerName", _names[0]);
    v("_opponentName", _names[1]);
    v("_playerScore", _scores[0]);
    v("_opponentScore", _scores[1]);
    v("_playerBackground", _backgrounds[0]);
    v("_opponentBackground", _backgrounds[1]);
  }

  // Shows the panels for the match and follows the manager's scores until it stops.
  void Init(const MatchInfo& matchInfo, MultiplayerGameManager& gameManager);
  void OnScoreModified(int32_t index, int32_t score);
  // That side's panel (this object without one).
  Engyn::Ref<Engyn::SceneObject> GetScoreObject(int32_t index);
  const std::array<Engyn::Ref<Engyn::TextLabel>, 2>& ScoreLabels() const { return _scores; }

 private:
  std::array<Engyn::Ref<Engyn::SceneObject>, 2> _panels;
  std::array<Engyn::Ref<Engyn::TextLabel>, 2> _names;
  std::array<Engyn::Ref<Engyn::TextLabel>, 2> _scores;
  std::array<Engyn::Ref<Engyn::Image>, 2> _backgrounds;
  std::shared_ptr<Engyn::Subscription> _scoreSubscription;
};
