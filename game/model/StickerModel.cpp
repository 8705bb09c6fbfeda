/*
 * Reads a sticker from its dictionary. The fields are initialised in the order the header declares
 * them, whatever the order here.
 */
#include "game/model/StickerModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;

StickerModel::StickerModel(const AttrDic& data)
    : Id(data.GetValue("id")->ToString()),
      Cost(data.GetValue("cost")->ToInt()),
      Reward(ResourcePoolParser().Parse(data.Get("reward"))),
      TextureId(data.GetValue("texture")->ToString()) {}
