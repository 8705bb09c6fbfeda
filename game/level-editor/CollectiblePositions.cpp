/*
 * Keeps the editor's items as a flat list searched by position, and turns that list into the
 * level's JSON and back. Setting, removing and shifting change the list first and call the repaint
 * hook last, so a repaint sees the finished state. Loading checks one JSON entry at a time and
 * ends in SetCollectible, so a loaded item replaces an earlier one on the same cell just as a
 * placed one does. JSON gives a position as row then column, while the list holds column as x and
 * row as y.
 */
#include "game/level-editor/CollectiblePositions.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Format.hpp"
#include "framework/utils/StringExtensions.hpp"
#include "game/level-editor/BagCollectible.hpp"
#include "game/level-editor/BombCollectible.hpp"
#include "game/level-editor/EditorAttrs.hpp"
#include "game/level-editor/GoldCollectible.hpp"
#include "platform/engyn/core/Debug.hpp"

using namespace Lanternfold::Attributes;

namespace LevelEditor {

namespace {

void Skip(const std::string& why) {
  Engyn::Debug::LogWarning("Collectible skipped: " + why);
}

}  // namespace

void CollectiblePositions::SetCollectible(Engyn::Vector2Int position,
                                          std::shared_ptr<ICollectible> collectible) {
  bool replaced = false;
  // A replaced item keeps its place in the list and a new one goes to the end; GetData writes the
  // items in that order.
  for (auto& entry : _collectibles)
    if (entry.first == position) {
      entry.second = std::move(collectible);
      replaced = true;
      break;
    }
  if (!replaced) _collectibles.emplace_back(position, std::move(collectible));
  Repaint();
}

bool CollectiblePositions::TryGetCollectible(Engyn::Vector2Int pos,
                                             std::shared_ptr<ICollectible>& collectible) const {
  for (const auto& entry : _collectibles)
    if (entry.first == pos) {
      collectible = entry.second;
      return true;
    }
  // A miss clears the caller's pointer, so an item from an earlier lookup cannot be taken for this
  // cell's.
  collectible = nullptr;
  return false;
}

void CollectiblePositions::RemoveCollectibleAt(Engyn::Vector2Int pos) {
  for (auto it = _collectibles.begin(); it != _collectibles.end(); ++it)
    if (it->first == pos) {
      _collectibles.erase(it);
      break;
    }
  // The hooks run even when no item stood at the position.
  if (CleanCollectiblePos) CleanCollectiblePos(pos);
  Repaint();
}

void CollectiblePositions::RepositionAllCollectiblePos(int32_t x, int32_t y) {
  std::vector<Entry> moved;
  moved.reserve(_collectibles.size());
  for (auto& [pos, item] : _collectibles) {
    if (CleanCollectiblePos) CleanCollectiblePos(pos);
    // Every entry gets the same offset, so positions stay distinct and no search for duplicates is
    // needed: shifted by (1, 0), items at (0, 0) and (1, 0) end at (1, 0) and (2, 0).
    moved.emplace_back(Engyn::Vector2Int(pos.x + x, pos.y + y), std::move(item));
  }
  _collectibles = std::move(moved);
  Repaint();
}

AttrPtr<Attr> CollectiblePositions::GetData() const {
  if (_collectibles.empty()) return nullptr;
  std::string text = "[";
  for (size_t i = 0; i < _collectibles.size(); ++i) {
    if (i > 0) text += ',';
    // The commas are written here, so AppendData has to add exactly one JSON value for its item;
    // the finished text is parsed below and would not read otherwise.
    _collectibles[i].second->AppendData(text, _collectibles[i].first);
  }
  text += ']';
  return JsonAttrParser().ParseString(text);
}

std::optional<Engyn::Vector2Int> CollectiblePositions::CastPosition(const AttrDic& data) const {
  AttrPtr<Attr> pos = data.Get("pos");
  if (!pos || !pos->IsList() || pos->AsList()->Count() != 2) return std::nullopt;
  const auto row = ReadInt32(pos->AsList()->Get(0));
  const auto column = ReadInt32(pos->AsList()->Get(1));
  // Both optionals are tested before they are read. A "pos" of [2, 5] needs at least 3 rows and 6
  // columns and comes back as x = 5, y = 2.
  if (!row || !column || *row < 0 || *column < 0 || *row >= _rows || *column >= _columns) return std::nullopt;
  return Engyn::Vector2Int(*column, *row);
}

void CollectiblePositions::LoadAllCollectibles(const AttrPtr<Attr>& collectibles) {
  if (Attr::IsNullOrEmpty(collectibles)) return;
  if (collectibles->IsList()) {
    for (const auto& item : *collectibles->AsList())
      if (item)
        LoadCollectible(*item);
      else
        Skip("an empty entry");
    return;
  }
  LoadCollectible(*collectibles);
}

void CollectiblePositions::LoadCollectible(const Attr& collectible) {
  if (!collectible.IsDic() || collectible.AsDic()->Count() == 0) return Skip("not an object");
  const AttrDic& object = *collectible.AsDic();
  // The first key of the object names the kind and holds the item's data; further keys are not
  // looked at.
  const std::string kind((*object.begin()).first);
  AttrPtr<Attr> inner = object.Get(kind);
  if (kind != "bomb" && kind != "bag" && kind != "resource") return Skip("unknown kind \"" + kind + "\"");
  if (!inner || !inner->IsDic()) return Skip("\"" + kind + "\" is not an object");
  const AttrDic& data = *inner->AsDic();
  const auto pos = CastPosition(data);
  if (!pos) return Skip("\"" + kind + "\" has no \"pos\" of two integers inside the board");
  if (kind == "resource") return SetCollectible(*pos, std::make_shared<GoldCollectible>());
  const auto tries = ReadInt32(data.Get("tries"));
  if (!tries) return Skip("\"" + kind + "\" has no integer \"tries\"");
  if (kind == "bomb") return SetCollectible(*pos, std::make_shared<BombCollectible>(*tries));
  AttrPtr<Attr> reward = data.Get("reward");
  if (!reward || !reward->IsDic() || reward->AsDic()->Count() == 0) return Skip("the bag has no \"reward\"");
  // The reward's first key is the bag type and its value the quantity, so {"reward": {key: 3}} is
  // a bag of 3.
  const std::string rewardKey((*reward->AsDic()->begin()).first);
  const auto quantity = ReadInt32(reward->AsDic()->Get(rewardKey));
  BagType bagType;
  try {
    bagType = Lanternfold::Utils::StringExtensions::ToEnum<BagType>(rewardKey);
  } catch (const Engyn::ArgumentError&) {
    return Skip("the bag reward \"" + rewardKey + "\" is no bag type");
  }
  if (!quantity) return Skip("the bag reward has no integer quantity");
  SetCollectible(*pos, std::make_shared<BagCollectible>(*tries, bagType, *quantity));
}

}  // namespace LevelEditor
