#pragma once
#include <cstdint>
#include <vector>

#include "game/collection/ui/PuzzleGridLayout.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Graphic.hpp"

// A jigsaw piece cut from its connector masks: the cell in the middle third of the rectangle,
// each side straight (2), with a knob out (1) or a hole in (0). Drawn as a triangle fan with the
// picture's window, as a plain slot, or as a ring along the cut for the outline and the glow.
class PuzzlePieceShape final : public Engyn::Graphic {
  ENGYN_TYPE(PuzzlePieceShape, (Engyn::Graphic))
 public:
  static constexpr int kSideSteps = 16;
  static constexpr float kKnobHeight = 0.2f;  // of the cell
  static constexpr float kKnobWidth = 0.44f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("ringWidth", _ringWidth);
  }

  void SetMasks(const PieceMasks& masks);
  const PieceMasks& Masks() const { return _masks; }
  // The picture's window: the cell's UVs are (row, column) * the cell's UV size.
  void SetWindow(int32_t row, int32_t column, float uvWidth, float uvHeight);
  void SetTexture(const Engyn::Ref<Engyn::Texture2D>& texture);
  Engyn::Ref<Engyn::Texture2D> MainTexture() const override { return _texture; }
  // 0 fills the piece; above 0 draws a ring that wide (in cells) inside the cut.
  void SetRingWidth(float width);

  // The cut's outline in cell units, the cell's centre at 0, counter-clockwise from the
  // bottom-left corner.
  static std::vector<Engyn::Vector2> Outline(const PieceMasks& masks);

 protected:
  void OnPopulateMesh(const Engyn::Rect& rect, std::vector<Engyn::UIVertex>& out) override;

 private:
  PieceMasks _masks;
  int32_t _row = 0;
  int32_t _column = 0;
  float _uvWidth = 1.f;
  float _uvHeight = 1.f;
  float _ringWidth = 0.f;
  Engyn::Ref<Engyn::Texture2D> _texture;
};
