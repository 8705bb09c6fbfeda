#pragma once
#include <string>

namespace Lanternfold::Hardware {

// A home-screen shortcut; the app neither sets nor reads any.
struct ShortcutItem {
  std::string Type;
  std::string Title;
  std::string Subtitle;
  std::string Icon;
};

}  // namespace Lanternfold::Hardware
