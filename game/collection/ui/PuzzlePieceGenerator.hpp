/*
 * Declares the scene behaviour that lays out a jigsaw from two piece prefabs and keeps the
 * resulting pieces in lists that callers can read. Init receives the animal's saved state, a
 * sorting order and the callback for the end of the drop. The appear and disappear hooks forward
 * to the same fade methods that callers can use directly, so both routes share one implementation.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/collection/ui/PuzzlePieceController.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class GetAnimalPopupController;
class LastSavingAnimalModel;

// The jigsaw of an animal's picture: earned pieces show their part of it, missing ones an empty
// slot, and the pieces just earned drop in one after another.
class PuzzlePieceGenerator : public Engyn::Behaviour {
  ENGYN_TYPE(PuzzlePieceGenerator, (Engyn::Behaviour))
 public:
  // Opaque dark brown: the channels are 60, 47 and 32 out of 255.
  static constexpr Engyn::Color ANIMAL_PROGRESS_EMPTY_PIECE_COLOR{0.23529412f, 0.18431373f, 0.1254902f, 1.f};

  // Base fields are visited first. The string keys are independent of the member names, so
  // renaming a member leaves its key unchanged.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_piecePrefab", _piecePrefab);
    v("_emptyPiecePrefab", _emptyPiecePrefab);
    v("PieceParentTransform", PieceParentTransform);
    v("pieceScale", pieceScale);
    v("sortOrderValue", sortOrderValue);
    v("pieceSize", pieceSize);
    v("puzzleMaxSize", puzzleMaxSize);
    v("fadeTime", fadeTime);
  }

  void Init(const LastSavingAnimalModel& lastSavingAnimalModel, int sortingOrder,
            std::function<void()> OnPieceDropComplete, bool isAnimation, bool isFake,
            GetAnimalPopupController* getAnimalPopupController);
  // Hands out the member itself, not a copy, so a change to the list can invalidate a caller's
  // iterators.
  const std::vector<Engyn::Ref<PuzzlePieceController>>& ListPieceControllers() const {
    return _listPieceControllers;
  }
  const std::vector<Engyn::Ref<PuzzlePieceController>>& AnimationPieces() const { return _animationPieces; }
  void FadeInPieces(float endValue, bool appearedAgain);
  void FadeOutPieces();
  // Passes 0.4 as the end value, whereas direct callers of FadeInPieces choose their own.
  void OnAppearedAgain() { FadeInPieces(0.4f, true); }
  void OnDisappearing() { FadeOutPieces(); }
  void OnDisappeared();
  void SetPiecesAlpha(float alpha);
  void ResetAnimationPieceSortingOrder();
  int Side() const { return _n; }

  Engyn::Ref<PuzzlePieceController> _piecePrefab;
  Engyn::Ref<PuzzlePieceController> _emptyPiecePrefab;
  Engyn::Ref<Engyn::Transform> PieceParentTransform;
  Engyn::Vector3 pieceScale{193.f, 193.f, 1.f};
  int sortOrderValue = 1;
  float pieceSize = 65.f;
  float puzzleMaxSize = 200.f;
  float fadeTime = 0.2f;

 protected:
  void OnDisable() override;

 private:
  Engyn::Ref<PuzzlePieceController> Make(const Engyn::Ref<PuzzlePieceController>& prefab);
  Engyn::Routine CompleteAfter(float delay);
  void SetEmptyColor(const Engyn::Color& color);
  void ShowPicture(const Engyn::Ref<Engyn::Texture2D>& texture);

  std::vector<Engyn::Ref<PuzzlePieceController>> _listPieceControllers;
  std::vector<Engyn::Ref<PuzzlePieceController>> _animationPieces;
  std::vector<Engyn::Ref<PuzzlePieceController>> _emptySlots;
  // May hold an empty function; invoking one throws std::bad_function_call.
  std::function<void()> _onPieceDropComplete;
  int _sortingOrder = 0;
  int _n = 0;
  Engyn::Routine _completion;
  bool _completionRunning = false;
  Engyn::Ref<Engyn::Texture2D> _picture;
};
