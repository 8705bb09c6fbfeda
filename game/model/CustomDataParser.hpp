#pragma once
#include "framework/attributes/Attr.hpp"

// A reader of its own part of the login's game-data document; none (an offline start) is ignored.
class CustomDataParser {
 public:
  virtual ~CustomDataParser() = default;
  virtual void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& gameData) = 0;
};
