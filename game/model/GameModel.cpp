#include "game/model/GameModel.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModelRewardStacks.hpp"
#include "game/model/RankedRewards.hpp"

using namespace Lanternfold::Attributes;

GameModel::GameModel() : _config(std::make_shared<ConfigModel>()) {}

GameModel::~GameModel() = default;

void GameModel::Parse(const AttrPtr<Attr>& data) {
  AttrPtr<AttrDic> document = data && data->IsDic() ? StaticAttrCast<AttrDic>(data) : MakeAttr<AttrDic>();
  _rewardStacks = std::make_shared<::GameModelRewardStacks>(*document);
  _rankedRewards = std::make_shared<::RankedRewards>(*document);
}

void GameModel::Dispose() {
  _config->Dispose();
}
