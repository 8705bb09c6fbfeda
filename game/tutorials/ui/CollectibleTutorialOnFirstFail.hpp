/*
 * Declares the step's scene references, its running state and what it must remember to put the
 * board back. The references come in through Fields and the rest is filled by CustomInit. Tiles,
 * parents and the collectible are held weakly because the board owns their lifetime, while the
 * guide's line objects are held by strong references. Two flags mark the phases:
 * _isTriggerTutorial while the word is awaited, _closed once completion has been reported.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/locale/LocalizedTextBase.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/model/BaseCollectibleModel.hpp"
#include "game/tutorials/ui/TutorialStep.hpp"
#include "game/tutorials/ui/WordGuide.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

class ICollectible;
class Tile;

// After a failed word while a bomb waits: the bomb's word and the wheel above the darkening, the
// word named and its guide drawn, and the bomb no longer loses tries in this level. It ends when
// the player writes the word.
class CollectibleTutorialOnFirstFail : public TutorialStep {
  ENGYN_TYPE(CollectibleTutorialOnFirstFail, (TutorialStep))
 public:
  static constexpr const char* _kFirstMessage = "tutorial_first_word_step";
  static constexpr float kOverlayFade = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_collectibleType", _collectibleType);
    v("_letterSelector", _letterSelector);
    v("_backgroundImage", _backgroundImage);
    v("_messageCanvasGroup", _messageCanvasGroup);
    v("_linesContainer", _linesContainer);
    v("_lineTemplate", _lineTemplate);
    v("_elementsCanvas", _elementsCanvas);
    v("_message", _message);
  }

  void OnWordValidated(WordValidationResult result) override;
  void OnLevelCompleted() override {}

  // Empty until CustomInit finds a word; it keeps its value after the step has finished.
  const std::string& Word() const { return _word; }
  const std::vector<Engyn::Ref<Engyn::SceneObject>>& Lines() const { return _lines; }
  // True only between the end of a full CustomInit and FinishTutorial or OnDestroy.
  bool Running() const { return _isTriggerTutorial; }

 protected:
  void CustomInit() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HighlightWord();
  void MoveElementsToTheFront();
  void BlockerAnimation(float alpha, float duration);
  void FinishTutorial();
  void CloseTutorial();
  Engyn::Transform* ElementsTransform() const;

  BaseCollectibleModel::CollectibleType _collectibleType = BaseCollectibleModel::CollectibleType::BOMB;
  // Each scene reference down to _message is tested before use, so one left unset drops its own
  // part of the display without stopping the step.
  Engyn::Ref<LetterSelector> _letterSelector;
  Engyn::Ref<Engyn::CanvasGroup> _backgroundImage;
  Engyn::Ref<Engyn::CanvasGroup> _messageCanvasGroup;
  Engyn::Ref<Engyn::CanvasGroup> _linesContainer;
  Engyn::Ref<Engyn::RectTransform> _lineTemplate;
  Engyn::Ref<Engyn::Canvas> _elementsCanvas;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextBase> _message;

  Engyn::WeakRef<ICollectible> _collectible;
  Engyn::WeakRef<Engyn::Component> _collectibleTile;
  // The whole word's tiles, including the collectible's own, which is listed but not lifted.
  std::vector<Engyn::WeakRef<Engyn::Component>> _tiles;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _lines;
  WordGuide _guide;
  std::string _word;
  // One parent serves all the tiles: it is taken from the first and used for each on the way back.
  Engyn::WeakRef<Engyn::Transform> _previousParentTiles;
  Engyn::WeakRef<Engyn::Transform> _previousParentWheel;
  // Update reapplies this scale and position while the step runs, and FinishTutorial applies them
  // a last time.
  Engyn::Vector3 _previousWheelScale;
  Engyn::Vector3 _previousWheelPosition;
  int _previousWheelIndex = 0;
  bool _isTriggerTutorial = false;
  bool _closed = false;
  Engyn::Subscription _inputStart;
};
