#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"

// The tables the game cannot start without: a campaign language in "languages" and the saga
// map's rows in "map_v3" (each holding its levels). A configuration without them would start a
// game with no language, no levels and a map button that opens nothing, so it is refused whole
// and the next source is used.
class ConfigRequirements {
 public:
  // "" when the game-data document holds them; otherwise the first missing or damaged one,
  // naming its field.
  static std::string Missing(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& document);
};
