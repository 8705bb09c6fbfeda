#pragma once
#include <memory>

#include "game/social/InviteHistoryModel.hpp"

class InviteHistoryModelParser {
 public:
  std::shared_ptr<InviteHistoryModel> Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const {
    auto model = std::make_shared<InviteHistoryModel>();
    model->Section = RawPlayerSection(data);
    return model;
  }
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const InviteHistoryModel& model) const {
    return model.Section.Value();
  }
};
