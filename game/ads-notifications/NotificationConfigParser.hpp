/*
 * Hands the attribute tree it is given to a new shared NotificationModel, whose constructor does
 * all the reading, so a null handle is passed on as well.
 */
#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/ads-notifications/NotificationModel.hpp"

// Reads the "globals"/"notifications" tab.
class NotificationConfigParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<NotificationModel>> {
 public:
  std::shared_ptr<NotificationModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override {
    return std::make_shared<NotificationModel>(data);
  }
};
