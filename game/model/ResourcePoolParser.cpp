/*
 * Reads a pool from an attribute dictionary and writes it back; anything but a dictionary, null
 * included, gives an empty pool.
 */
#include "game/model/ResourcePoolParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/SaturatingMath.hpp"

using namespace Lanternfold::Attributes;

ResourcePool ResourcePoolParser::Parse(const AttrPtr<Attr>& data) {
  ResourcePool pool;
  if (!data || !data->IsDic()) return pool;
  for (const auto& [name, node] : *data->AsDic()) {
    int64_t amount = node ? node->AsValue()->ToLong() : 0;
    // Set is used because Add by name would accept a negative sum.
    pool.Set(name, SaturatingMath::Add(pool.Get(name), amount));
  }
  return pool;
}

AttrPtr<Attr> ResourcePoolParser::Serialize(const ResourcePool& pool) {
  auto dic = MakeAttr<AttrDic>();
  for (const auto& [name, amount] : pool) dic->SetValue(name, amount);
  return dic;
}
