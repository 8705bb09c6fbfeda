#pragma once

class Offer;

// One condition of an offer's rule list; it may only be shown while every rule holds.
class IRule {
 public:
  virtual ~IRule() = default;
  virtual bool Validate(const Offer& offer) const = 0;
};
