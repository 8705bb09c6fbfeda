/*
 * Shows a giant board inside a pinchable scroll view and moves that view for the player. The
 * constructor hooks up the panel, the mode's start event, the scene update and the letter
 * selection; Initialize then sizes the content, places tiles and items and sets the zoom limits.
 * Pans and hint waits are stored as pending data which Update advances frame by frame, and a
 * letter selection cancels the pan and holds the waiting hints until it stops. The scroll view,
 * front board and tile parent are put back by stop actions added to the mode.
 */
#include "game/modes/giant/ui/GiantViewController.hpp"

#include <algorithm>
#include <cmath>

#include "framework/gui/PinchableScrollRect.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/giant/GiantGameModeManager.hpp"
#include "game/modes/giant/ui/GiantEnterLevelTileAnimation.hpp"
#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::UIComponents::PinchableScrollRect;

namespace {

struct WorldRect {
  Engyn::Vector2 min;
  Engyn::Vector2 max;
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
};

WorldRect WorldRectOf(const Engyn::RectTransform& rect) {
  // Starts inside out, so the first corner sets both bounds. Taking the extremes of the corners
  // gives upright bounds even for a rotated rectangle.
  WorldRect out{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const Engyn::Vector3& corner : rect.GetWorldCorners()) {
    out.min = {std::min(out.min.x, corner.x), std::min(out.min.y, corner.y)};
    out.max = {std::max(out.max.x, corner.x), std::max(out.max.y, corner.y)};
  }
  return out;
}

Engyn::RectTransform* RectOf(Engyn::Component& component) {
  return dynamic_cast<Engyn::RectTransform*>(&component.GetTransform());
}

void Show(const Engyn::Ref<Engyn::Image>& image, bool shown) {
  if (image) image->GetSceneObject().SetActive(shown);
}

}  // namespace

GiantViewController::GiantViewController(GiantGameModeManager& mode, ::BaseBoardController& board)
    : GameModeView(board.Model()), _mode(mode), _board(board), _config(board.Config()) {
  if (Engyn::Ref<GiantPanelController> panel = Panel()) {
    panel->GetSceneObject().SetActive(true);
    panel->Init(mode, *this);
  }
  // The tiles are laid out when the board reaches the giant stage, not while the mode is being
  // made.
  _initialized = mode.OnInitialized().Subscribe([this] { Initialize(); });
  if (::BoardSceneController* screen = board.BoardSceneController())
    _sceneUpdate = screen->OnSceneUpdate().Subscribe([this] { Update(Engyn::Time::deltaTime()); });
  _selectionStarted =
      board.Hints.OnLetterSelectionStarted().Subscribe([this] { OnLetterSelectionStarted(); });
  _selectionStopped =
      board.Hints.OnLetterSelectionStopped().Subscribe([this] { OnLetterSelectionStopped(); });
  // Held weakly, as the stop action may run when the panel is already gone. Dropping the scene
  // update there keeps a pending pan or hint wait from advancing after the stop.
  Engyn::WeakRef<GiantPanelController> weakPanel = Panel();
  mode.AddOnStopAction([this, weakPanel] {
    _sceneUpdate.Reset();
    if (auto panel = weakPanel.Lock()) panel->GetSceneObject().SetActive(false);
  });
}

GiantViewController::~GiantViewController() {
  if (Engyn::Ref<GiantPanelController> panel = Panel()) panel->Release(*this);
}

Engyn::Ref<GiantPanelController> GiantViewController::Panel() const {
  return _config ? _config->GiantPanelController : Engyn::Ref<GiantPanelController>();
}

Engyn::Ref<PinchableScrollRect> GiantViewController::ScrollRect() const {
  Engyn::Ref<GiantPanelController> panel = Panel();
  return panel ? panel->GiantScrollRect : Engyn::Ref<PinchableScrollRect>();
}

Engyn::Ref<Engyn::RectTransform> GiantViewController::BackBoard() const {
  Engyn::Ref<GiantPanelController> panel = Panel();
  return panel ? panel->GiantTileParent : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::SceneObject> GiantViewController::FrontBoard() const {
  Engyn::Ref<GiantPanelController> panel = Panel();
  if (!panel || !panel->GiantFrontBoard) return {};
  return Engyn::Ref<Engyn::SceneObject>(&panel->GiantFrontBoard->GetSceneObject());
}

void GiantViewController::Initialize() {
  Engyn::Ref<GiantPanelController> panel = Panel();
  Engyn::Ref<PinchableScrollRect> scroll = ScrollRect();
  if (!panel || !scroll) return;
  // The scroll view takes the board, which starts with its ordinary margins.
  scroll->GetSceneObject().SetActive(true);
  scroll->SetEnabled(true);
  scroll->SetPinchPivot(PinchableScrollRect::PinchPivotMode::ORIGIN);
  _board.Layout.SetLetterSelectorEnabled(true);
  if (::BoardSceneController* screen = _board.BoardSceneController()) screen->Blocker.UnblockBoard(0.f);
  ::BoardGenerator& layout = _board.Tiles.BoardGenerator();
  layout.ResetMargins();

  // The front board lies over the scroll view, at its scale.
  if (Engyn::Ref<Engyn::RectTransform> front = panel->GiantFrontBoard) {
    front->GetSceneObject().SetActive(true);
    const Engyn::Transform& view = scroll->GetTransform();
    front->SetPosition(view.Position());
    front->SetRotation(view.Rotation());
    const Engyn::Vector3 viewScale = view.LossyScale();
    const Engyn::Vector3 parentScale =
        front->Parent() ? front->Parent()->LossyScale() : Engyn::Vector3::one();
    // A child's world scale is its parent's times its own, so dividing gives the local scale that
    // matches the view: 2 under a parent of 0.5 needs 4. A zero parent scale is not divided by.
    auto ratio = [](float a, float b) { return b != 0.f ? a / b : a; };
    front->SetLocalScale({ratio(viewScale.x, parentScale.x), ratio(viewScale.y, parentScale.y),
                          ratio(viewScale.z, parentScale.z)});
    Engyn::WeakRef<Engyn::RectTransform> weakFront = front;
    _mode.AddOnStopAction([weakFront] {
      if (auto f = weakFront.Lock()) f->GetSceneObject().SetActive(false);
    });
  }

  // The content spans the outermost tiles.
  const Engyn::Vector2 tileSize = layout.FinalSize();
  const TileState* minRow = nullptr;
  const TileState* maxRow = nullptr;
  const TileState* minColumn = nullptr;
  const TileState* maxColumn = nullptr;
  for (const auto& tile : _board.Model().TileList()) {
    if (!tile) continue;
    const Engyn::Vector2Int at = tile->BoardPosition();
    if (!minRow || at.x < minRow->BoardPosition().x) minRow = tile.Get();
    if (!maxRow || at.x > maxRow->BoardPosition().x) maxRow = tile.Get();
    if (!minColumn || at.y < minColumn->BoardPosition().y) minColumn = tile.Get();
    if (!maxColumn || at.y > maxColumn->BoardPosition().y) maxColumn = tile.Get();
  }
  float width = tileSize.x;
  float height = tileSize.y;
  // The first tile sets all four pointers, so testing one is enough. The difference runs between
  // matching points of two tiles, hence the extra tile: ten columns of 100 span 900 between the
  // outer ones and 1000 in all. Rows run downwards, so the lowest row number has the greatest y.
  if (minRow) {
    width = layout.GetTilePosition(*maxColumn).x - layout.GetTilePosition(*minColumn).x + tileSize.x;
    height = layout.GetTilePosition(*minRow).y - layout.GetTilePosition(*maxRow).y + tileSize.y;
  }
  // The size before padding; half of the growth on each axis becomes the margin. A height going
  // from 500 to 1000 gives a vertical margin of 250.
  const float oldWidth = width;
  const float oldHeight = height;

  // Padded to the viewport's proportions: a board wider than the viewport's proportion grows
  // in height, a narrower one in width, so the padding never cuts tiles off.
  Engyn::RectTransform* viewRect = RectOf(*scroll);
  const Engyn::Rect viewport = viewRect ? viewRect->GetRect() : Engyn::Rect();
  if (width > 0.f && height > 0.f && viewport.width > 0.f && viewport.height > 0.f) {
    // Content of 1000 x 500 in a square viewport gives r = 2, so the height becomes 1000; content
    // of 500 x 1000 gives r = 0.5, and the width becomes 1000. Either way the content ends with
    // the viewport's proportions.
    const float r = (width / height) / (viewport.width / viewport.height);
    if (r <= 1.f)
      width = width / r;
    else
      height = height * r;
  }

  // The margins centre the tiles in the padded content.
  layout.SetMargins(Engyn::Vector2((width - oldWidth) / 2.f, (height - oldHeight) / 2.f));
  Engyn::Ref<Engyn::RectTransform> tileParent = panel->GiantTileParent;
  if (tileParent) {
    // The next level lays its tiles out in the tile parent as the template made it.
    Engyn::WeakRef<Engyn::RectTransform> weakParent = tileParent;
    _mode.AddOnStopAction([weakParent, size = tileParent->SizeDelta(), pivot = tileParent->Pivot(),
                           at = tileParent->AnchoredPosition(), scale = tileParent->LocalScale()] {
      if (auto parent = weakParent.Lock()) {
        parent->SetSizeDelta(size);
        parent->SetPivot(pivot);
        parent->SetAnchoredPosition(at);
        parent->SetLocalScale(scale);
      }
    });
    tileParent->SetSizeDelta(Engyn::Vector2(width, height));
  }

  // The tiles in the tile parent, about its centre; the items on their tiles.
  const Engyn::Vector2 shift(-(width - tileSize.x) / 2.f, (height - tileSize.y) / 2.f);
  // `shift` turns layout positions into ones measured from the content's centre: with content of
  // 1000 x 1000 and tiles of 100 it is (-450, 450), which takes layout position (0, 0) to the
  // middle of the upper left cell.
  const auto& tiles = _board.Model().TileList();
  for (size_t i = 0; i < tiles.size(); ++i) {
    Tile* tile = _board.Tiles.TileView(tiles[i]);
    if (!tile || !tiles[i]) continue;
    Engyn::RectTransform* rect = RectOf(*tile);
    if (!rect) continue;
    // Parented first, because anchors and anchored position are relative to the parent.
    if (tileParent) rect->SetParent(tileParent.Get(), true);
    rect->SetAnchorMin(Engyn::Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(Engyn::Vector2(0.5f, 0.5f));
    rect->SetAnchoredPosition(layout.GetTilePosition(*tile) + shift);
    if (!tile->HasCollectible()) continue;
    if (Engyn::Ref<Engyn::SceneObject> item = tile->Collectible()->CollectibleObject()) {
      Engyn::Transform& itemTransform = item->GetTransform();
      if (tileParent) itemTransform.SetParent(tileParent.Get(), true);
      const Engyn::Vector3 at = rect->LocalPosition();
      itemTransform.SetLocalPosition(Engyn::Vector3(at.x, at.y, itemTransform.LocalPosition().z));
    }
  }

  // Opened with the whole board in view.
  _minPinch = 1.f;
  // The smaller ratio makes both axes fit: content of 1000 x 1000 in a viewport of 800 x 800 opens
  // at 0.8. Without a size on either axis the zoom stays 1.
  if (width > 0.f && height > 0.f) _minPinch = std::min(viewport.width / width, viewport.height / height);
  scroll->SetZoomLimits(_minPinch, 1.f);
  scroll->SetCurrentZoom(_minPinch);

  // Stopping the mode hides the scroll view again.
  Engyn::WeakRef<PinchableScrollRect> weakScroll = scroll;
  _mode.AddOnStopAction([weakScroll] {
    if (auto s = weakScroll.Lock()) {
      s->GetSceneObject().SetActive(false);
      s->SetEnabled(false);
    }
  });
}

float GiantViewController::InitiatePauseBeforeTileTravelAnimation(const WordData& wordData) const {
  Engyn::Ref<PinchableScrollRect> scroll = ScrollRect();
  Engyn::Ref<Engyn::RectTransform> tileParent = BackBoard();
  Engyn::RectTransform* viewRect = scroll ? RectOf(*scroll) : nullptr;
  if (!viewRect || !tileParent) return 0.f;
  const WorldRect view = WorldRectOf(*viewRect);
  Engyn::Vector2 offset(0.f, 0.f);
  for (const auto& state : _board.Model().GetWordTiles(wordData)) {
    Tile* tile = _board.Tiles.TileView(state);
    Engyn::RectTransform* rect = tile && state ? RectOf(*tile) : nullptr;
    if (!rect) continue;
    const WorldRect t = WorldRectOf(*rect);
    // Keeps the smallest shift that brings the tiles seen so far into view. In a view from 0 to
    // 800, a tile at 850 to 950 asks for -150, and the next at 950 to 1050 changes that to -250.
    // When a word does not fit, the later tiles win.
    offset.x = std::min(std::max(offset.x, view.min.x - t.min.x), view.max.x - t.max.x);
    offset.y = std::min(std::max(offset.y, view.min.y - t.min.y), view.max.y - t.max.y);
  }
  const float duration = std::sqrt(offset.x * offset.x + offset.y * offset.y) / kPanSpeed;
  // No shift means the word is already in view: no pan is stored, which also keeps Update from
  // dividing by a zero duration.
  if (!(duration > 0.f)) return duration;
  // An axis on which the content is not larger than the view does not scroll.
  const WorldRect content = WorldRectOf(*tileParent);
  const float hiddenX = content.Width() - view.Width();
  const float hiddenY = content.Height() - view.Height();
  // The normalized position runs over the hidden part of the content and rises as the content
  // moves left or down. With 200 hidden, a shift of -150 is -0.75 units, so a start of 0.2 ends at
  // 0.95.
  const Engyn::Vector2 units(hiddenX > 0.f ? offset.x / hiddenX : 0.f,
                             hiddenY > 0.f ? offset.y / hiddenY : 0.f);
  const Engyn::Vector2 start = scroll->NormalizedPosition();
  const Engyn::Vector2 end(Engyn::Mathf::Clamp01(start.x - units.x),
                           Engyn::Mathf::Clamp01(start.y - units.y));
  _panData = PanData{start, end, duration, 0.f};
  return duration;
}

void GiantViewController::DisplayEnterLevelTileAnimation(const std::function<void()>& onFinishedCallBack,
                                                         const std::function<void()>&) {
  _enterAnimation = std::make_shared<GiantEnterLevelTileAnimation>(onFinishedCallBack, _board);
  _enterAnimation->Play();
}

void GiantViewController::InitiatePauseHintTilePowerUp(const std::function<void(float)>& endPauseCallback) {
  Engyn::Ref<PinchableScrollRect> scroll = ScrollRect();
  if (!scroll) {
    GameModeView::InitiatePauseHintTilePowerUp(endPauseCallback);
    return;
  }
  if (_unPinchData) {
    // A wait is already running: the new callback joins it and is answered at the same moment.
    _unPinchData->EndPauseCallbacks.push_back(endPauseCallback);
    return;
  }
  // Read before the next line overwrites it, as the wait grows with the distance from `_minPinch`.
  // At `_minPinch` already, the duration is 0 and the next Update can answer the hint.
  const float zoom = scroll->CurrentZoom();
  scroll->SetCurrentZoom(_minPinch);
  _unPinchData =
      UnPinchData{_minPinch, _minPinch, (zoom - _minPinch) * kUnpinchTime, 0.f, {endPauseCallback}};
}

void GiantViewController::Update(float deltaTime) {
  Engyn::Ref<PinchableScrollRect> scroll = ScrollRect();
  if (!scroll) return;
  if (_panData) {
    PanData& pan = *_panData;
    pan.Timer += deltaTime;
    const float t = std::min(pan.Timer / pan.Duration, 1.f);
    scroll->SetNormalizedPosition(pan.Start * (1.f - t) + pan.End * t);
    if (pan.Timer >= pan.Duration) _panData.reset();
  }
  if (_unPinchData) {
    UnPinchData& unPinch = *_unPinchData;
    // Tested before the timer advances, so the branch that divides by `Duration` is reached only
    // while it is above zero. The callbacks also wait until the scroll view reports the final
    // zoom.
    if (unPinch.Timer >= unPinch.Duration) {
      if (std::abs(scroll->CurrentZoom() - unPinch.End) <= kZoomTolerance) {
        // Moved out and reset before the calls: a callback that asks for another pause then starts
        // a new wait rather than adding to the list being walked.
        std::vector<std::function<void(float)>> callbacks = std::move(unPinch.EndPauseCallbacks);
        _unPinchData.reset();
        for (const auto& callback : callbacks)
          if (callback) callback(kHintZoomPause);
      }
    } else {
      unPinch.Timer += deltaTime;
      const float t = std::min(std::min(unPinch.Timer, unPinch.Duration) / unPinch.Duration, 1.f);
      scroll->SetCurrentZoom(unPinch.Start * (1.f - t) + unPinch.End * t);
    }
  }
}

void GiantViewController::OnBoardMoved(Engyn::Vector2) {
  if (_enterAnimation && _enterAnimation->IsAnimating()) return;
  Engyn::Ref<GiantPanelController> panel = Panel();
  Engyn::Ref<PinchableScrollRect> scroll = ScrollRect();
  if (!panel || !scroll) return;
  // At an edge the position carries rounding noise: it counts as the edge.
  const Engyn::Vector2 at = scroll->NormalizedPosition();
  // Horizontally 0 is the left edge and 1 the right, vertically 0 is the bottom and 1 the top; an
  // arrow shows while there is board left on its side.
  Show(panel->RightArrow, at.x < 1.f - kEdgeTolerance);
  Show(panel->LeftArrow, at.x > kEdgeTolerance);
  Show(panel->TopArrow, at.y < 1.f - kEdgeTolerance);
  Show(panel->BottomArrow, at.y > kEdgeTolerance);
}

void GiantViewController::MoveItemsTo(Engyn::Transform* parent) {
  if (!parent) return;
  for (const auto& item : _board.Model().Collectibles()) {
    if (!item) continue;
    if (Engyn::Ref<Engyn::SceneObject> object = item->CollectibleObject())
      object->GetTransform().SetParent(parent, true);
  }
}

void GiantViewController::OnLetterSelectionStarted() {
  _panData.reset();
  // Waiting hints are moved aside before their data is dropped, so they are not lost;
  // OnLetterSelectionStopped asks for them again.
  if (_unPinchData)
    for (auto& callback : _unPinchData->EndPauseCallbacks) _heldHints.push_back(std::move(callback));
  _unPinchData.reset();
  // With scrolling off, a drag over the letters does not move the board; the items go to the front
  // board for the time of the selection.
  if (Engyn::Ref<PinchableScrollRect> scroll = ScrollRect()) scroll->SetEnabled(false);
  if (Engyn::Ref<Engyn::SceneObject> front = FrontBoard()) MoveItemsTo(&front->GetTransform());
}

void GiantViewController::OnLetterSelectionStopped() {
  if (Engyn::Ref<PinchableScrollRect> scroll = ScrollRect()) scroll->SetEnabled(true);
  if (Engyn::Ref<Engyn::RectTransform> parent = BackBoard()) MoveItemsTo(parent.Get());
  // Taken out first, so the list is empty before the hints are asked for again. With a scroll
  // view, the first starts a new wait and the others join it.
  std::vector<std::function<void(float)>> held = std::move(_heldHints);
  _heldHints.clear();
  for (const auto& hint : held) InitiatePauseHintTilePowerUp(hint);
}
