/*
 * Declares the piece that a grid builder instantiates once per drawn layer, and holds its scene
 * references beside the state Init fills. The call order is Init, SetMasks, UpdateOutlineImage,
 * optionally SetPicture, then PlayAppearAnimation for a dropping piece. SetPicture may also come
 * later, once a texture arrives.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "game/collection/ui/PuzzleGridLayout.hpp"
#include "game/collection/ui/PuzzlePieceShape.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"

// A forward declaration is enough, as the type is used only as a pointer.
class GetAnimalPopupController;

// One jigsaw piece (or empty slot) of an animal's picture: its window of the picture cut by its
// connector masks, its outline and glow, and, for a piece just earned, its drop onto the grid.
class PuzzlePieceController : public Engyn::Behaviour {
  ENGYN_TYPE(PuzzlePieceController, (Engyn::Behaviour))
 public:
  // Seconds; serves both as the length of the slide and as the wait before landing, so the two
  // stay in step.
  static constexpr float kDropTime = 0.2f;
  // Distance on x and y, in the piece's local units, from which the quad slides to zero.
  static constexpr float kDropOffset = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_director", _director);
    v("_animator", _animator);
    v("_outlineSprites", _outlineSprites);
    v("_glowSprites", _glowSprites);
    v("_outlineRenderer", _outlineRenderer);
    v("_glowRenderer", _glowRenderer);
    v("_quad", _quad);
    v("_outlineShape", _outlineShape);
    v("_glowShape", _glowShape);
  }
  template <class M>
  static void Methods(M& m) {
    m("DropDown_SetSortingOrder", &PuzzlePieceController::DropDown_SetSortingOrder);
  }

  // The row count is the grid side n, not a piece count. isAnimating decides the glow, the spread
  // of sorting orders and the timeline bindings.
  void Init(const Engyn::Vector3& offset, int row, int column, int sortingOrder, const Engyn::Vector3& scale,
            float uvWidth, float uvHeight, int puzzleRowCount, bool isAnimating,
            GetAnimalPopupController* getAnimalPopupController);
  void SetMasks(const PieceMasks& masks);
  // Takes the masks as left, right, top, bottom, and applies one sprite index and rotation to both
  // outline and glow.
  void UpdateOutlineImage(int leftMask, int rightMask, int topMask, int botMask);
  void SetPicture(const Engyn::Ref<Engyn::Texture2D>& texture);
  // Only the delay, in seconds, affects the animation; the total time is ignored.
  void PlayAppearAnimation(float delay, float totalAppearTime);
  void SetGlowActive(bool active);
  void FadeInGlow();
  void SetSortingOrder(int sortOrder) { _quadSortingOrder = sortOrder; }
  void ResetSortingOrder(int sortOrder) { _outlineSortingOrder = sortOrder; }
  // Relative to the base order, so repeated calls give the same result: a base of 7 lands at 2.
  void DropDown_SetSortingOrder() { _quadSortingOrder = _sortingOrder - 5; }
  void FadeIn();
  void FadeOut();
  void OnDropComplete();
  void OnDropCompleteForAnimatingObject() { OnDropComplete(); }

  int Row() const { return _row; }
  int Column() const { return _column; }
  bool IsAnimating() const { return _isAnimating; }
  int SortingOrder() const { return _sortingOrder; }
  int QuadSortingOrder() const { return _quadSortingOrder; }
  int OutlineSortingOrder() const { return _outlineSortingOrder; }
  const Engyn::Ref<PuzzlePieceShape>& Quad() const { return _quad; }
  const std::vector<Engyn::Vector3>& UvWindow() const { return _uvWindow; }
  bool GlowShown() const;
  // What the timeline was last asked to play; "" before.
  const std::string& LastGroup() const { return _lastGroup; }

 private:
  Engyn::Routine Appear(float delay);
  void PlayGroup(const char* group);

  // These references may be empty.
  Engyn::Ref<Engyn::Director> _director;
  Engyn::Ref<Engyn::Animator> _animator;
  // Indexed by PieceOutline::Sprite, 0 to 3; a shorter list leaves the current sprite in place for
  // the missing indexes.
  std::vector<Engyn::Ref<Engyn::Sprite>> _outlineSprites;
  std::vector<Engyn::Ref<Engyn::Sprite>> _glowSprites;
  // The outline and glow can each exist as a rotated image, as a shape cut by masks, or both; the
  // fades treat the two forms alike.
  Engyn::Ref<Engyn::Image> _outlineRenderer;
  Engyn::Ref<Engyn::Image> _glowRenderer;
  Engyn::Ref<PuzzlePieceShape> _quad;
  Engyn::Ref<PuzzlePieceShape> _outlineShape;
  Engyn::Ref<PuzzlePieceShape> _glowShape;

  // The base passed to Init, unchanged afterwards; the quad and outline orders below start from it
  // and may then differ.
  int _sortingOrder = 0;
  int _quadSortingOrder = 0;
  int _outlineSortingOrder = 0;
  int _row = 0;
  int _column = 0;
  int _n = 0;
  bool _isAnimating = false;
  // Four corners in the order bottom-left, bottom-right, top-left, top-right, with z at 0.
  std::vector<Engyn::Vector3> _uvWindow;
  std::string _lastGroup;
};
