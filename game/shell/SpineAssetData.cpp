/*
 * Reads the names of a Spine animation's parts from a dictionary; absent keys leave the members as
 * they were initialised.
 */
#include "game/shell/SpineAssetData.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

SpineAssetData::SpineAssetData(const AttrDic& data) {
  if (data.ContainsKey("json")) Json = data.GetValue("json")->ToString();
  if (data.ContainsKey("atlas")) Atlas = data.GetValue("atlas")->ToString();
  AttrPtr<Attr> textures = data.Get("textures");
  // A single name given outside a list is not accepted.
  if (!textures || !textures->IsList()) return;
  // Items that are not plain values are skipped, so positions can shift.
  for (const auto& page : *textures->AsList())
    if (page && page->IsValue()) Textures.push_back(page->AsValue()->ToString());
}
