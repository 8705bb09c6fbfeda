#pragma once
#include <memory>

#include "game/tutorials/TutorialPopupsHistoryModel.hpp"

class TutorialPopupsHistoryModelParser {
 public:
  std::shared_ptr<TutorialPopupsHistoryModel> Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const {
    auto model = std::make_shared<TutorialPopupsHistoryModel>();
    model->Section = RawPlayerSection(data);
    return model;
  }
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const TutorialPopupsHistoryModel& model) const {
    return model.Section.Value();
  }
};
