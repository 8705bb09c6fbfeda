#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextBase.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/tutorials/ui/TutorialStep.hpp"
#include "game/tutorials/ui/WordGuide.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

class Tile;
class TrackingManager;

// The guided first level: the screen darkened, the wheel and one target word's tiles lifted above
// it, the word named, a dotted guide between its letters and a hand tracing it. Only the target
// counts as a board word; each target found makes another unfound word the next, and the level's
// end puts everything back and completes.
class FirstLevelTutorialStep : public TutorialStep {
  ENGYN_TYPE(FirstLevelTutorialStep, (TutorialStep))
 public:
  static constexpr const char* _kFirstMessage = "tutorial_first_word_step";
  static constexpr const char* _kSecondMessage = "tutorial_second_word_step";
  static constexpr float kHandDelay = 1.f;
  static constexpr float kHandFade = 0.5f;
  static constexpr float kHandMove = 1.f;
  static constexpr float kHandPause = 0.2f;
  static constexpr float kOverlayFade = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_letterSelector", _letterSelector);
    v("_backgroundImage", _backgroundImage);
    v("_messageCanvasGroup", _messageCanvasGroup);
    v("_linesContainer", _linesContainer);
    v("_message", _message);
    v("_lineTemplate", _lineTemplate);
    v("_handImage", _handImage);
    v("_elementsCanvas", _elementsCanvas);
  }

  void OnWordValidated(WordValidationResult result) override;
  void OnLevelCompleted() override;

  // What a test reads of the guide.
  const std::string& Target() const { return _target; }
  const std::vector<std::string>& LevelWords() const { return _levelWords; }
  const std::vector<Engyn::Ref<Engyn::SceneObject>>& Lines() const { return _lines; }
  const std::shared_ptr<Engyn::tween::Sequence>& HandSequence() const { return _planeSequence; }
  bool Running() const { return _running; }

 protected:
  void CustomInit() override;
  void OnDestroy() override;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<FirstLevelTutorialStep>& d);

 private:
  void GetNextWord(const char* key);
  void GenerateWordGuidLines(const std::string& word);
  void BlockerAnimation(float alpha, float duration);
  void BringTilesToTheirParent();
  void OnStartWordLink();
  void KillHand();
  Engyn::Transform* ElementsTransform() const;

  Engyn::Ref<LetterSelector> _letterSelector;
  Engyn::Ref<Engyn::CanvasGroup> _backgroundImage;
  Engyn::Ref<Engyn::CanvasGroup> _messageCanvasGroup;
  Engyn::Ref<Engyn::CanvasGroup> _linesContainer;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextBase> _message;
  Engyn::Ref<Engyn::RectTransform> _lineTemplate;
  Engyn::Ref<Engyn::Image> _handImage;
  Engyn::Ref<Engyn::Canvas> _elementsCanvas;

  std::shared_ptr<TrackingManager> _trackingManager;
  WordGuide _guide;
  std::vector<std::string> _levelWords;
  std::string _target;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _lines;
  std::shared_ptr<Engyn::tween::Sequence> _planeSequence;
  // The current target's tiles, weakly: the board may destroy them (a reset) before the step.
  std::vector<Engyn::WeakRef<Tile>> _tiles;
  Engyn::WeakRef<Engyn::Transform> _previousParentTiles;
  Engyn::WeakRef<Engyn::Transform> _previousParentWheel;
  Engyn::Subscription _inputStart;
  bool _running = false;
};
