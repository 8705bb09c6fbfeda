#pragma once
#include <vector>

#include "game/board/ui/ComboScoreAnimator.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// The combo score display: one visual per step of a run (the last stays for longer runs, without
// the combo label), brought in by the intro and sent off by the exit or the break animation.
class ComboScoreController : public Engyn::Behaviour {
  ENGYN_TYPE(ComboScoreController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_visualsContainer", _visualsContainer);
    v("_comboLabel", _comboLabel);
    v("_scoreVisualImages", _scoreVisualImages);
    v("_comboScoreAnimator", _comboScoreAnimator);
  }

  void Init(bool comboEnabled);
  void OnCombo(int combo);
  void OnComboStop(bool comboBreak);
  void ResetCombo(bool comboBreak);
  // The points a word of a run is worth at most: the number of visuals.
  int MaxComboScore() const { return static_cast<int>(_scoreVisualImages.size()); }

  bool ComboEnabled() const { return _comboEnabled; }
  bool ComboActive() const { return _comboActive; }
  // The visual shown, -1 for none.
  int VisualState() const { return _visualState; }
  const Engyn::Ref<ComboScoreAnimator>& Animator() const { return _comboScoreAnimator; }
  const Engyn::Ref<Engyn::SceneObject>& VisualsContainer() const { return _visualsContainer; }
  const Engyn::Ref<Engyn::SceneObject>& ComboLabel() const { return _comboLabel; }
  const std::vector<Engyn::Ref<Engyn::SceneObject>>& ScoreVisuals() const { return _scoreVisualImages; }

 private:
  // Without visuals no state shows (logged once).
  void SetVisualState(int index);

  bool _comboEnabled = false;
  bool _comboActive = false;
  Engyn::Ref<Engyn::SceneObject> _visualsContainer;
  Engyn::Ref<Engyn::SceneObject> _comboLabel;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _scoreVisualImages;
  Engyn::Ref<ComboScoreAnimator> _comboScoreAnimator;
  int _visualState = -1;
  bool _loggedNoVisual = false;
};
