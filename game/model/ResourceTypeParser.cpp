#include "game/model/ResourceTypeParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

ResourceType ResourceTypeParser::Parse(const AttrPtr<Attr>& data) {
  if (!data) return {};
  AttrPtr<AttrDic> dic = data->AsDic();
  return ResourceType{dic->GetValue("id")->ToString(), dic->GetValue("name")->ToString(),
                      dic->GetValue("store_id")->ToString()};
}
