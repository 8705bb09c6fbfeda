#pragma once
#include <cstdint>

#include "game/store/IRule.hpp"

using CompareFunc = bool (*)(int64_t toCompare, int64_t value);

// A rule comparing one of the player's values with the configured one.
class ValueCompareRule : public IRule {
 public:
  ValueCompareRule(int64_t value, CompareFunc func) : _func(func), _value(value) {}
  bool Validate(const Offer&) const override { return _func && _func(ValueToCompare(), _value); }
  virtual int64_t ValueToCompare() const = 0;

 private:
  CompareFunc _func;
  int64_t _value;
};

// A rule comparing a value that depends on the offer with the configured one.
class ValueCompareOfferRule : public IRule {
 public:
  ValueCompareOfferRule(int64_t value, CompareFunc func) : _func(func), _value(value) {}
  bool Validate(const Offer& offer) const override {
    return _func && _func(GetValueToCompare(offer), _value);
  }
  virtual int64_t GetValueToCompare(const Offer& offer) const = 0;

 private:
  CompareFunc _func;
  int64_t _value;
};
