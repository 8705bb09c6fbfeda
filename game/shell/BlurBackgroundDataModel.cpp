#include "game/shell/BlurBackgroundDataModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"

BlurBackgroundDataModel::BlurBackgroundDataModel(
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> data)
    : Data(std::move(data)) {
  if (!Data) return;
  if (auto enable = Data->GetValue("Enable")) Enable = enable->ToBool();
}

std::shared_ptr<BlurBackgroundDataModel> BlurBackgroundDataModel::FromConfig(const GameModel& gameModel) {
  if (!gameModel.Config()) return nullptr;
  auto node = gameModel.Config()->GetGlobal("blur_background");
  if (!node || !node->AsDic()) return nullptr;
  return std::make_shared<BlurBackgroundDataModel>(node->AsDic());
}
