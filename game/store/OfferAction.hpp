#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"

// One at-end action of an offer that ran out of time.
class OfferAction {
 public:
  virtual ~OfferAction() = default;
  virtual void LaunchAction() const = 0;
};

class OfferActionParser {
 public:
  virtual ~OfferActionParser() = default;
  virtual std::shared_ptr<OfferAction> Parse(const Lanternfold::Attributes::AttrDic& valueAsDic) const = 0;
};
