#pragma once
#include <memory>

#include "platform/engyn/core/Object.hpp"

// The timed offers' configuration; empty until the offers are read.
class OffersModel : public Engyn::Object {};

class IOffersModelProvider {
 public:
  virtual ~IOffersModelProvider() = default;
  virtual const std::shared_ptr<OffersModel>& Offers() const = 0;
};
