/*
 * Reads the tries and the board position that item models share.
 */
#include "game/model/BaseCollectibleModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

void BaseCollectibleModel::Init(const AttrDic& data, CollectibleType type) {
  Tries = -1;
  Type = type;
  if (data.ContainsKey("tries")) Tries = data.GetValue("tries")->ToInt();
  AttrPtr<Attr> pos = data.Get("pos");
  // The count is checked before indexing: [3, 5] gives row 3, column 5, while [3] or [3, 5, 1]
  // turns the item into NONE.
  if (pos && pos->IsList() && pos->AsList()->Count() == 2) {
    AttrPtr<AttrList> list = pos->AsList();
    Position = Engyn::Vector2Int(list->GetValue(0)->ToInt(), list->GetValue(1)->ToInt());
  } else {
    Position = Engyn::Vector2Int(0, 0);
    Type = CollectibleType::NONE;
  }
}
