/*
 * Keeps the widgets of one side's score panel together with the last score given to it. Fields
 * fills in the widgets, Init sets the opening state and SetScore moves the number on.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One side's panel above the duel board: its colour, portrait and score, which shines as it
// changes.
class MultiplayerIngamePanelController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerIngamePanelController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_background", _background);
    v("_effectToTrigger", _effectToTrigger);
    v("_portrait", _portrait);
    v("_score", _score);
  }

  // Belongs before the match's first SetScore, as it puts the score back to 0.
  void Init(const std::string& playerName, const Engyn::Color& color,
            const Engyn::Ref<Engyn::Texture2D>& picture, const std::string& pictureUrl,
            const std::string& avatarId);
  int32_t Score() const { return _value; }
  void SetScore(int32_t score);

  // Each of these references is empty when its widget is not set.
  const Engyn::Ref<Engyn::Image>& Background() const { return _background; }
  const Engyn::Ref<MultiplayerPortraitController>& Portrait() const { return _portrait; }
  const Engyn::Ref<Engyn::TextLabel>& ScoreLabel() const { return _score; }

 private:
  Engyn::Ref<Engyn::Image> _background;
  // Shown again at each score: its clips play from the start.
  Engyn::Ref<Engyn::SceneObject> _effectToTrigger;
  Engyn::Ref<MultiplayerPortraitController> _portrait;
  Engyn::Ref<Engyn::TextLabel> _score;
  // Kept apart from the label, so Score needs no parsing and is right even without a label.
  int32_t _value = 0;
};
