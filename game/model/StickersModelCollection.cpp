/*
 * Loads the stickers from the configuration; a missing or wrongly typed section leaves the
 * collection empty.
 */
#include "game/model/StickersModelCollection.hpp"

#include "framework/attributes/AttrList.hpp"

using namespace Lanternfold::Attributes;

StickersModelCollection::StickersModelCollection(const AttrDic& configuration) {
  AttrPtr<Attr> section = configuration.Get("stickers_v2");
  if (!section || !section->IsDic()) return;
  AttrPtr<Attr> rows = section->AsDic()->Get("stickers");
  if (!rows || !rows->IsList()) return;
  // Rows that are not dictionaries are skipped, so later stickers move up an index.
  for (const auto& row : *rows->AsList())
    if (row && row->IsDic()) _stickers.push_back(std::make_shared<const StickerModel>(*row->AsDic()));
}
