#pragma once
#include <string_view>

namespace Lanternfold::Base::Attributes {

// Marks for the authors' menu of framework tools; nothing in the app carries them.
struct OrlathMenuAttribute {
 protected:
  OrlathMenuAttribute() = default;
};

struct OrlathMenuEntryAttribute : OrlathMenuAttribute {
  std::string_view Name;
  std::string_view Icon;
  std::string_view ValidatorMethod;
};

struct OrlathMenuEntryMethodAttribute : OrlathMenuEntryAttribute {
  std::string_view Method;
};

struct OrlathMenuEntryAssetAttribute : OrlathMenuEntryAttribute {
  std::string_view Path;
};

struct OrlathMenuTreeAttribute : OrlathMenuAttribute {
  std::string_view TreeMethod;
};

}  // namespace Lanternfold::Base::Attributes
