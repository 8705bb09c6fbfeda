#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"

class AchievementModel;

// Reads one entry of the achievements table into an initialised achievement.
class IAchievementTypeParser {
 public:
  virtual ~IAchievementTypeParser() = default;
  // None for a missing entry.
  virtual std::shared_ptr<AchievementModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) = 0;
};
