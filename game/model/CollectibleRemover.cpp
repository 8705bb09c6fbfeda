/*
 * Remembers which board positions were taken on one level and tells whether a tile is among them.
 * The level number and the positions belong together: a pickup is recorded only for the remembered
 * level, and a further level empties the list. After loading, the remembered level moves only
 * inside ShouldRemoveCollectible, so that query has to run before pickups on a new level can be
 * recorded.
 */
#include "game/model/CollectibleRemover.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/TileState.hpp"

using namespace Lanternfold::Attributes;

CollectibleRemover::CollectibleRemover(const AttrDic& document) {
  AttrPtr<Attr> node = document.Get(kKey);
  if (!node || !node->IsDic()) return;
  AttrPtr<AttrDic> dic = node->AsDic();
  _highestLevelSaved = dic->GetValue("level")->ToInt();
  AttrPtr<Attr> positions = dic->Get("positions");
  if (!positions) return;
  AttrPtr<AttrList> list = positions->AsList();
  for (const auto& item : *list) {
    if (!item) continue;
    AttrPtr<AttrDic> pos = item->AsDic();
    _positions.emplace_back(pos->GetValue("row")->ToInt(), pos->GetValue("column")->ToInt());
  }
}

bool CollectibleRemover::ShouldRemoveCollectible(const TileState& tile, int32_t levelPlaying,
                                                 int32_t nextLevelToProgress) {
  // With level 4 remembered and 5 now next, the positions of 4 are dropped and 5 is remembered;
  // nothing has been taken there yet, hence false.
  if (nextLevelToProgress > _highestLevelSaved) {
    _positions.clear();
    _highestLevelSaved = nextLevelToProgress;
    return false;
  }
  // Replaying level 3 while 5 is next removes nothing, since the positions belong to another
  // level.
  if (levelPlaying != nextLevelToProgress) return false;
  return std::find(_positions.begin(), _positions.end(), tile.BoardPosition()) != _positions.end();
}

void CollectibleRemover::OnCollectingCollectible(int32_t levelPlaying, Engyn::Vector2Int position) {
  // A position may be stored twice without effect, as only membership is asked.
  if (levelPlaying == _highestLevelSaved) _positions.push_back(position);
}

void CollectibleRemover::OnCollectingCollectible(const ICollectible& collectible, int32_t levelPlaying) {
  Engyn::Ref<TileState> tile = collectible.GetTile();
  if (!tile) return;
  OnCollectingCollectible(levelPlaying, tile->BoardPosition());
}

void CollectibleRemover::Serialize(AttrDic& attrDic) const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue("level", _highestLevelSaved);
  auto positions = MakeAttr<AttrList>();
  for (const auto& p : _positions) {
    auto pos = MakeAttr<AttrDic>();
    // x is the row and y the column, matching the order in which the constructor reads them back.
    pos->SetValue("row", p.x);
    pos->SetValue("column", p.y);
    positions->Add(pos);
  }
  dic->Set("positions", positions);
  attrDic.Set(kKey, dic);
}
