/*
 * Builds the jigsaw for one saving record and reports through a callback when it is complete. Init
 * discards the old pieces, lays out new ones from PuzzleGridLayout::Cells, and either reports at
 * once or waits in a coroutine for the drops. The picture downloads separately and may arrive
 * before or after the pieces, so it is kept in _picture and handed out from both sides. The fade
 * methods act on the lists Init filled.
 */
#include "game/collection/ui/PuzzlePieceGenerator.hpp"

#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void PuzzlePieceGenerator::Init(const LastSavingAnimalModel& record, int sortingOrder,
                                std::function<void()> OnPieceDropComplete, bool isAnimation, bool isFake,
                                GetAnimalPopupController* getAnimalPopupController) {
  _onPieceDropComplete = std::move(OnPieceDropComplete);
  _sortingOrder = sortingOrder;
  // A fake build starts no download and keeps the picture already held, which the new pieces then
  // receive.
  if (!isFake) {
    // Dropped before the request, so pieces of a new animal don't show the previous one's picture
    // while the download runs.
    _picture = {};
    if (record.AnimalData) {
      // The download may finish after the generator is destroyed, hence the weak reference.
      Engyn::WeakRef<PuzzlePieceGenerator> self(Engyn::Ref<PuzzlePieceGenerator>(this));
      // A failed or refused download leaves the pieces without a picture.
      BundleDownloader<Engyn::Texture2D>(record.AnimalData->PictureBundle, "_png",
                                         [self](const Engyn::Ref<Engyn::Texture2D>& texture) {
                                           if (auto generator = self.Lock()) generator->ShowPicture(texture);
                                         },
                                         {});
    }
  }
  _n = PuzzleGridLayout::Side(record.RequiredPieces);
  // Between them these two lists hold each piece that was built, so clearing them removes the
  // whole previous grid.
  for (auto* list : {&_listPieceControllers, &_animationPieces}) {
    for (const auto& piece : *list)
      if (piece) Engyn::Destroy(&piece->GetSceneObject());
    list->clear();
  }
  // Slots are also in _listPieceControllers and were destroyed with it; here only the extra
  // references go.
  _emptySlots.clear();

  // The share of the picture one cell covers: n = 4 gives 0.25. The fallback of 1 avoids dividing
  // by zero.
  const float uv = _n > 0 ? 1.f / static_cast<float>(_n) : 1.f;
  for (const PuzzleCell& cell : PuzzleGridLayout::Cells(record, pieceSize)) {
    // A just-earned cell gets two objects: an empty slot here and, further down, the piece that
    // drops onto it.
    const bool slot = cell.Kind != PuzzleCellKind::Piece;
    Engyn::Ref<PuzzlePieceController> piece = Make(slot ? _emptyPiecePrefab : _piecePrefab);
    const Engyn::Vector3 offset{cell.OffsetX, cell.OffsetY, 0.f};
    if (piece) {
      _listPieceControllers.push_back(piece);
      if (slot) _emptySlots.push_back(piece);
      piece->Init(offset, cell.Row, cell.Column, sortOrderValue + _sortingOrder, pieceScale, uv, uv, _n,
                  false, nullptr);
      piece->SetMasks(cell.Masks);
      piece->UpdateOutlineImage(cell.Masks.Left, cell.Masks.Right, cell.Masks.Top, cell.Masks.Bottom);
      // Slots never receive the picture, so they stay plain.
      if (_picture && !slot) piece->SetPicture(_picture);
    }
    if (cell.Kind != PuzzleCellKind::Animated) continue;
    Engyn::Ref<PuzzlePieceController> animated = Make(_piecePrefab);
    if (!animated) continue;
    _animationPieces.push_back(animated);
    // The offset of 7 is the base order; after landing the quad sits at _sortingOrder + 2.
    animated->Init(offset, cell.Row, cell.Column, _sortingOrder + 7, pieceScale, uv, uv, _n, isAnimation,
                   getAnimalPopupController);
    animated->SetMasks(cell.Masks);
    animated->UpdateOutlineImage(cell.Masks.Left, cell.Masks.Right, cell.Masks.Top, cell.Masks.Bottom);
    if (_picture) animated->SetPicture(_picture);
    // Comes last, when masks, outline and any available picture are set, as the drop shows
    // whatever the piece has by then.
    animated->PlayAppearAnimation(cell.AppearDelay, 0.f);
  }
  if (PieceParentTransform) {
    // For example, three cells of size 100 in a maximum of 600 give a scale of 2.
    const float scale = PuzzleGridLayout::ParentScale(puzzleMaxSize, pieceSize, _n);
    PieceParentTransform->SetLocalScale({scale, scale, scale});
  }

  // A record that asks for no piece has no grid to wait for.
  if (_n == 0) {
    // A wait left from an earlier build is stopped, so it can't report a second time for this one.
    if (_completionRunning) StopCoroutine(_completion);
    _completionRunning = false;
    if (_onPieceDropComplete) _onPieceDropComplete();
    return;
  }
  if (isAnimation) {
    // Passing false leaves the dropping pieces out, because their own Appear coroutine brings them
    // in.
    FadeInPieces(0.4f, false);
    if (_completionRunning) StopCoroutine(_completion);
    _completionRunning = false;
    if (GetSceneObject().ActiveInHierarchy()) {
      _completionRunning = true;
      // Counts the pieces actually created: two give 2 * 0.3 + 0.6 = 1.2 s, while the second lands
      // at about 0.8 s.
      _completion = StartCoroutine(
          CompleteAfter(PuzzleGridLayout::CompletionDelay(static_cast<int32_t>(_animationPieces.size()))));
    }
    return;
  }
  // White goes to the whole list, slots included, so the empty colour has to be set after it.
  for (const auto& piece : _listPieceControllers)
    if (piece && piece->Quad()) piece->Quad()->SetColor(Engyn::Color::white());
  SetEmptyColor(ANIMAL_PROGRESS_EMPTY_PIECE_COLOR);
  if (_onPieceDropComplete) _onPieceDropComplete();
}

Engyn::Ref<PuzzlePieceController> PuzzlePieceGenerator::Make(
    const Engyn::Ref<PuzzlePieceController>& prefab) {
  if (!prefab) return {};
  // Without a dedicated parent the pieces hang under the generator itself, and no scale is
  // applied.
  Engyn::Transform* parent = PieceParentTransform ? PieceParentTransform.Get() : &GetTransform();
  return Engyn::Instantiate(prefab, parent);
}

void PuzzlePieceGenerator::ShowPicture(const Engyn::Ref<Engyn::Texture2D>& texture) {
  // Kept as well as handed out, so a later fake build can reuse it.
  _picture = texture;
  for (const auto& piece : _listPieceControllers) {
    bool slot = false;
    // Slots share the list with earned pieces and are told apart by comparing references.
    for (const auto& empty : _emptySlots) slot = slot || empty == piece;
    if (piece && !slot) piece->SetPicture(texture);
  }
  for (const auto& piece : _animationPieces)
    if (piece) piece->SetPicture(texture);
}

Engyn::Routine PuzzlePieceGenerator::CompleteAfter(float delay) {
  co_yield Engyn::WaitForSeconds{delay};
  // Cleared before the callback, so code it runs doesn't see a finished wait as still pending.
  _completionRunning = false;
  for (auto* list : {&_listPieceControllers, &_animationPieces})
    for (const auto& piece : *list)
      if (piece) piece->OnDropCompleteForAnimatingObject();
  if (_onPieceDropComplete) _onPieceDropComplete();
}

void PuzzlePieceGenerator::SetEmptyColor(const Engyn::Color& color) {
  for (const auto& slot : _emptySlots)
    if (slot && slot->Quad()) slot->Quad()->SetColor(color);
}

void PuzzlePieceGenerator::FadeInPieces(float endValue, bool appearedAgain) {
  // Starts from full transparency, so the fade rises from 0 to endValue whatever the slots showed
  // before.
  SetEmptyColor({0.f, 0.f, 0.f, 0.f});
  for (const auto& slot : _emptySlots)
    if (slot && slot->Quad()) Engyn::tween::Fade(*slot->Quad(), endValue, fadeTime);
  // This list contains the slots too, so their outlines turn white along with those of earned
  // pieces.
  for (const auto& piece : _listPieceControllers)
    if (piece) piece->FadeIn();
  if (appearedAgain)
    for (const auto& piece : _animationPieces)
      if (piece) piece->FadeIn();
}

void PuzzlePieceGenerator::FadeOutPieces() {
  // Slot quads are faded here because a piece's own FadeOut tweens just its outline and glow.
  for (const auto& slot : _emptySlots)
    if (slot && slot->Quad()) Engyn::tween::Fade(*slot->Quad(), 0.f, fadeTime);
  for (auto* list : {&_listPieceControllers, &_animationPieces})
    for (const auto& piece : *list)
      if (piece) piece->FadeOut();
}

// Makes the quads transparent at once, without a tween; the objects stay alive until the next
// Init.
void PuzzlePieceGenerator::OnDisappeared() {
  for (auto* list : {&_listPieceControllers, &_animationPieces})
    for (const auto& piece : *list)
      if (piece && piece->Quad()) piece->Quad()->SetColor({0.f, 0.f, 0.f, 0.f});
}

void PuzzlePieceGenerator::SetPiecesAlpha(float /*alpha*/) {
  SetEmptyColor(ANIMAL_PROGRESS_EMPTY_PIECE_COLOR);
}

void PuzzlePieceGenerator::ResetAnimationPieceSortingOrder() {
  // Works from the current order, so each call lowers the quads by another 5: 7 becomes 2, then
  // -3.
  for (const auto& piece : _animationPieces)
    if (piece) piece->SetSortingOrder(piece->QuadSortingOrder() - 5);
}

void PuzzlePieceGenerator::OnDisable() {
  // Disabling cancels a pending completion, and its callback is not run. The flag tells whether
  // _completion still refers to a running wait, so it is reset along with it.
  if (_completionRunning) StopCoroutine(_completion);
  _completionRunning = false;
  Behaviour::OnDisable();
}
