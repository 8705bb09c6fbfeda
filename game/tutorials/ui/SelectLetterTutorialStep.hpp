#pragma once
#include "game/tutorials/ui/TutorialStep.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn {
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace Engyn
class Tile;

// The select-letter power-up: an arrow on the power-up button, then, once it is pressed, the
// first unrevealed intersection tile (else the first unrevealed tile) lifted above the overlay
// with an arrow under it; selecting it ends the step. Without the power-up the step ends at
// once, counted as done.
class SelectLetterTutorialStep : public TutorialStep {
  ENGYN_TYPE(SelectLetterTutorialStep, (TutorialStep))
 public:
  static constexpr const char* kNoPowerUpError =
      "Trying to show the Select Letter tutorial but the user doesnt have the power up resource";
  static constexpr const char* kNoTileError = "Trying to stop highlighting a tile but there isnt any";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_selectPowerUpMsg", _selectPowerUpMsg);
    v("_selectTileMsg", _selectTileMsg);
    v("_blocker", _blocker);
    v("_powerUpButton", _powerUpButton);
    v("_powerUpArrow", _powerUpArrow);
    v("_animationVector", _animationVector);
    v("_duration", _duration);
    v("_arrowPrefab", _arrowPrefab);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnSelectLetterPowerUp", &SelectLetterTutorialStep::OnSelectLetterPowerUp);
  }

  void OnSelectLetterPowerUp();
  void OnTileSelected();
  void OnWordValidated(WordValidationResult) override {}
  void OnLevelCompleted() override {}

  Tile* ForcedTile() const;
  const Engyn::Ref<Engyn::SceneObject>& TileArrow() const { return _tileArrow; }

 protected:
  void CustomInit() override;

 private:
  Engyn::Routine AnimatePowerUpArrowLater();
  void Finish();
  void StopHighlightingTile();
  static void FadeOut(const Engyn::Ref<Engyn::CanvasGroup>& group);

  Engyn::Ref<Engyn::CanvasGroup> _selectPowerUpMsg;
  Engyn::Ref<Engyn::CanvasGroup> _selectTileMsg;
  Engyn::Ref<Engyn::Image> _blocker;
  Engyn::Ref<Engyn::SceneObject> _powerUpButton;
  Engyn::Ref<Engyn::Image> _powerUpArrow;
  Engyn::Vector3 _animationVector{0.f, 1.f, 0.f};
  float _duration = 1.f;
  Engyn::Ref<Engyn::SceneObject> _arrowPrefab;
  // Run time.
  Engyn::WeakRef<Engyn::Component> _forcedTile;
  Engyn::Ref<Engyn::SceneObject> _tileArrow;
  Engyn::Subscription _tileSelected;
  bool _arrowAnimating = false;
};
