/*
 * Builds a resources reward from its dictionary, leaving the amounts to the resource pool parser.
 */
#include "game/model/ResourcesRewardParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "game/model/ResourcesReward.hpp"

using namespace Lanternfold::Attributes;

std::shared_ptr<IResourcesReward> ResourcesRewardParser::Parse(const AttrPtr<Attr>& data) {
  // Null data is read as an empty dictionary, so the two lookups below still have one to work on.
  AttrPtr<AttrDic> dic = data ? data->AsDic() : MakeAttr<AttrDic>();
  return std::make_shared<ResourcesReward>(ResourcePoolParser().Parse(dic->Get("rewards")),
                                           dic->GetValue("enabled")->ToBool());
}
