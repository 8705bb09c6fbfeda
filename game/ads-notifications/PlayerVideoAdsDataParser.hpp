#pragma once
#include <memory>

#include "game/ads-notifications/PlayerVideoAdsData.hpp"

class PlayerVideoAdsDataParser {
 public:
  std::shared_ptr<PlayerVideoAdsData> Deserialize(const Lanternfold::Attributes::AttrDic& data) const {
    auto model = std::make_shared<PlayerVideoAdsData>("", 0);
    model->Section = RawPlayerSection(static_cast<const Lanternfold::Attributes::Attr&>(data));
    return model;
  }
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const PlayerVideoAdsData& model) const {
    return model.Section.Value();
  }
};
