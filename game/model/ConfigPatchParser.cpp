/*
 * Looks up the patch list at the top level of the game-data document; null data, a non-dictionary
 * root and a value that is no list yield an empty patch, not null.
 */
#include "game/model/ConfigPatchParser.hpp"

#include "framework/attributes/AttrDic.hpp"

using namespace Lanternfold::Attributes;

std::shared_ptr<ConfigPatch> ConfigPatchParser::Parse(const AttrPtr<Attr>& data) {
  AttrPtr<Attr> patches =
      data && data->IsDic() ? StaticAttrCast<AttrDic>(data)->Get("config_patches") : nullptr;
  if (!patches || !patches->IsList()) return std::make_shared<ConfigPatch>(nullptr);
  return std::make_shared<ConfigPatch>(StaticAttrCast<AttrList>(patches));
}
