#pragma once
#include <array>
#include <cstdint>
#include <vector>

class LastSavingAnimalModel;

// The connector shape of each side of a jigsaw piece: 2 on a straight border, else 0 or 1, and
// two neighbours always carry opposite values on the side they share.
struct PieceMasks {
  int32_t Left = 2;
  int32_t Right = 2;
  int32_t Top = 2;
  int32_t Bottom = 2;
  bool operator==(const PieceMasks&) const = default;
};

// The outline sprite (of the four) and its rotation, in degrees, for one mask combination.
struct PieceOutline {
  int32_t Sprite = -1;  // -1: the template's own sprite, unturned
  std::array<float, 3> Euler{0.f, 0.f, 0.f};
};

// What one cell of the grid shows.
enum class PuzzleCellKind : int32_t {
  Empty = 0,     // not earned: an empty slot
  Piece = 1,     // earned earlier: the picture's window
  Animated = 2,  // just earned: an empty slot with a piece dropping onto it
};

struct PuzzleCell {
  int32_t Index = 0;   // column * n + row, as the earned-pieces lists count
  int32_t Row = 0;     // grows to the right
  int32_t Column = 0;  // grows upwards
  float OffsetX = 0.f;
  float OffsetY = 0.f;
  PuzzleCellKind Kind = PuzzleCellKind::Empty;
  float AppearDelay = 0.f;  // animated pieces only
  PieceMasks Masks;
};

// The jigsaw grid of an animal's picture, worked out before anything is drawn: which cells show
// the picture, which drop in and when, and the connector shapes.
class PuzzleGridLayout {
 public:
  static constexpr float kAppearStep = 0.3f;
  static constexpr float kCompletionTail = 0.6f;

  // n: the whole part of the square root; 0 for a record that asks for no piece.
  static int32_t Side(int32_t requiredPieces);
  static PieceMasks Masks(int32_t row, int32_t column, int32_t n);
  static PieceOutline Outline(const PieceMasks& masks);
  // Visiting order: column by column, row by row within a column. Earned indexes at or beyond
  // n * n (non-square counts, old saves) have no cell and are not drawn.
  static std::vector<PuzzleCell> Cells(const LastSavingAnimalModel& record, float pieceSize);
  // When the completion runs, counted from the build.
  static float CompletionDelay(int32_t addedPieces);
  // The parent's scale that makes the grid span `maxSize`.
  static float ParentScale(float maxSize, float pieceSize, int32_t n);
  // The picture window three cells wide around a cell: the bottom-left, bottom-right, top-left
  // and top-right UVs.
  static std::array<std::array<float, 2>, 4> UvWindow(int32_t row, int32_t column, float uvWidth,
                                                      float uvHeight);
};
