#pragma once
#include <map>
#include <string>

#include "framework/attributes/Attr.hpp"

// The achievements table's "globals": rows {"key": text, "value": any}. A row with an empty key
// is skipped; a key given twice keeps the later value. Each value is a deep copy.
class AchievementsGlobalsParser {
 public:
  using Globals =
      std::map<std::string, Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>, std::less<>>;
  static Globals Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& globalsList);
};
