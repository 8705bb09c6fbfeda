#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextBase.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/shell/Tid.hpp"
#include "game/tutorials/ui/AnimationHelper.hpp"
#include "game/tutorials/ui/TutorialStep.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"

class ICollectible;
class Tile;
namespace Lanternfold::GUIControl {
class UILayersController;
}

// One item's tile shown above the darkened board with a bobbing arrow and an explanation, closed
// by its button. With the forced word (the squirrel), the player then writes the word through the
// tile with every tile and the wheel above the overlay. The bomb's and the squirrel's tutorials
// share it; their initializer sets the tile, the text and the mode before each start.
class SpecialTileTutorial : public TutorialStep {
  ENGYN_TYPE(SpecialTileTutorial, (TutorialStep))
 public:
  static constexpr const char* _kForceWordTid = "tutorial_force_word";
  static constexpr float kFade = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_letterSelector", _letterSelector);
    v("_arrowPrefab", _arrowPrefab);
    v("_background", _background);
    v("_maximumContentTileDistanceBeforeInversingArrow", _maximumContentTileDistanceBeforeInversingArrow);
    v("_minimumContentTileDistance", _minimumContentTileDistance);
    v("_tutoExplanation", _tutoExplanation);
    v("_button", _button);
    v("_textContainer", _textContainer);
    v("_posTextTop", _posTextTop);
    v("_posTextBot", _posTextBot);
    v("_elementsCanvas", _elementsCanvas);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &SpecialTileTutorial::Close);
  }

  // The initializer's part: the tile, its explanation and the mode, before the step starts.
  void CustomInit(Tile& tile, const Tid& tid, bool secondStepForceWord);
  // The close button.
  void Close();
  void OnWordValidated(WordValidationResult result) override;
  void OnLevelCompleted() override {}

  // Where the arrow and the text went (a test reads them).
  AnimationHelper::ArrowDock Dock() const { return _dock; }
  const Engyn::Ref<Engyn::SceneObject>& Arrow() const { return _arrow; }
  const std::string& ForcedWord() const { return _forcedWord; }
  bool Forcing() const { return _forcing; }
  bool Finished() const { return _finished; }

 protected:
  void CustomInit() override;
  void OnDestroy() override;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SpecialTileTutorial>& d);

 private:
  void StartTutorial();
  void OnFadedIn();
  void SetTextContainer(bool repositionTextContainer);
  void ForceWord();
  void FinishTutorial();
  Engyn::Routine AfterAFrame(WordValidationResult result);
  Tile* CurrentTile() const;
  void RefreshCameras() const;
  std::shared_ptr<Lanternfold::GUIControl::UILayersController> _layersController;
  Engyn::Transform* ElementsTransform() const;

  Engyn::Ref<LetterSelector> _letterSelector;
  Engyn::Ref<Engyn::SceneObject> _arrowPrefab;
  Engyn::Ref<Engyn::RectTransform> _background;
  float _maximumContentTileDistanceBeforeInversingArrow = 0.f;
  float _minimumContentTileDistance = 0.f;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextBase> _tutoExplanation;
  Engyn::Ref<Engyn::SceneObject> _button;
  Engyn::Ref<Engyn::RectTransform> _textContainer;
  Engyn::Ref<Engyn::RectTransform> _posTextTop;
  Engyn::Ref<Engyn::RectTransform> _posTextBot;
  Engyn::Ref<Engyn::Canvas> _elementsCanvas;

  // Run time; the board's pieces held weakly, as the board may destroy them first.
  Engyn::WeakRef<Engyn::Component> _tile;
  Engyn::WeakRef<Engyn::SceneObject> _collectibleObject;
  Engyn::Ref<Engyn::SceneObject> _arrow;
  Engyn::WeakRef<Engyn::Transform> _tileParent;
  std::vector<Engyn::WeakRef<Engyn::Component>> _tiles;
  Engyn::WeakRef<Engyn::Transform> _previousParentWheel;
  Engyn::WeakRef<Engyn::Transform> _previousParentTiles;
  Engyn::Vector3 _tileWorldPosition;
  AnimationHelper::ArrowDock _dock = AnimationHelper::ArrowDock::TOP;
  std::string _forcedWord;
  bool _secondStepForceWord = false;
  bool _forcing = false;
  bool _finished = false;
  bool _waitingForEntry = false;
};
