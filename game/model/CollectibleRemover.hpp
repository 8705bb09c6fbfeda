#pragma once
#include <cstdint>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/Vector2Int.hpp"

class ICollectible;
class TileState;

// The items a player already took on the level being progressed, so that a replay does not offer
// them again. Stored under "collectible_remover".
class CollectibleRemover : public Engyn::Object {
 public:
  static constexpr const char* kKey = "collectible_remover";

  CollectibleRemover() = default;
  // Reads "collectible_remover" of the document when present.
  explicit CollectibleRemover(const Lanternfold::Attributes::AttrDic& document);

  // A further level forgets the positions (false); on the remembered level, whether the tile's
  // position was taken.
  bool ShouldRemoveCollectible(const TileState& tile, int32_t levelPlaying, int32_t nextLevelToProgress);
  void OnCollectingCollectible(int32_t levelPlaying, Engyn::Vector2Int position);
  void OnCollectingCollectible(const ICollectible& collectible, int32_t levelPlaying);
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

  int32_t HighestLevelSaved() const { return _highestLevelSaved; }
  const std::vector<Engyn::Vector2Int>& Positions() const { return _positions; }

 private:
  int32_t _highestLevelSaved = 0;
  std::vector<Engyn::Vector2Int> _positions;
};
