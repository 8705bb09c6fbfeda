#pragma once
#include <cstdint>

#include "game/board/IBoardLayout.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/board/ui/IBoardTopBarHolder.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class LegacyAnimation;
class RectTransform;
class SceneObject;
}  // namespace Engyn
class BaseBoardController;

// The screen's parts the board drives, read from the board's settings (none each without them),
// and the layout the modes' views read. A part of the board controller, which owns it.
class BoardLayoutParts : public IBoardLayout {
 public:
  explicit BoardLayoutParts(const BaseBoardController& board) : _board(board) {}
  BoardLayoutParts(const BoardLayoutParts&) = delete;
  BoardLayoutParts& operator=(const BoardLayoutParts&) = delete;

  // The screen's top bar, through what the board asks of it.
  Engyn::Ref<IBoardTopBarHolder> TopBarController() const;
  Engyn::Ref<IBoardTopBar> TopBarView() const;
  Engyn::Ref<Engyn::RectTransform> BoardFxContainer() const;
  Engyn::Ref<Engyn::RectTransform> OutScreenLeft() const;
  Engyn::Ref<Engyn::RectTransform> OutScreenRight() const;
  Engyn::Ref<Engyn::RectTransform> OutScreenTop() const;
  Engyn::Ref<Engyn::RectTransform> OutScreenBot() const;
  Engyn::Ref<Engyn::LegacyAnimation> BottomLabelAnimation() const;
  void SetLetterSelectorEnabled(bool enabled) const;

  int32_t TileSeparation() const override;
  Engyn::Ref<Engyn::RectTransform> DefaultBackBoard() const override;
  Engyn::Ref<Engyn::SceneObject> FrontBoard() const override;

 private:
  const BaseBoardController& _board;
};
