/*
 * Keeps the enabled keyword names in a list held by the current engine, fetched anew on each call.
 */
#include "platform/engyn/assets/GlobalKeywords.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

namespace {
struct KeywordSet {
  explicit KeywordSet(Engine&) {}
  std::vector<std::string> names;
};
std::vector<std::string>& Names() {
  return Engine::Current().Module<KeywordSet>().names;
}
}  // namespace

void GlobalKeywords::Enable(std::string_view name) {
  // Adding only absent names keeps the list free of duplicates, so one Disable undoes repeated
  // Enable calls.
  if (!IsEnabled(name)) Names().emplace_back(name);
}

void GlobalKeywords::Disable(std::string_view name) {
  std::erase(Names(), name);
}

bool GlobalKeywords::IsEnabled(std::string_view name) {
  const auto& names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace Engyn
