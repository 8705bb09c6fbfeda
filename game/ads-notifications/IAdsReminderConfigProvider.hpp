#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"

// The remove-ads reminder's settings.
class IAdsReminderConfigProvider {
 public:
  virtual ~IAdsReminderConfigProvider() = default;
  // From the "globals"/"ads_reminder" key–value tab.
  virtual void Parse(const Lanternfold::Attributes::AttrDic& config) = 0;
  // The store product id of the remove-ads pack.
  virtual std::string ShopOfferId() const = 0;
};
