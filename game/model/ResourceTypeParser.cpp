/*
 * Copies three text fields of a configuration row into a ConfigResourceType; a null row gives a
 * default one instead of failing.
 */
#include "game/model/ResourceTypeParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

ConfigResourceType ResourceTypeParser::Parse(const AttrPtr<Attr>& data) {
  if (!data) return {};
  AttrPtr<AttrDic> dic = data->AsDic();
  return ConfigResourceType{dic->GetValue("id")->ToString(), dic->GetValue("name")->ToString(),
                            dic->GetValue("store_id")->ToString()};
}
