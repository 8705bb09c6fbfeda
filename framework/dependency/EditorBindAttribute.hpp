#pragma once
#include <string>
#include <vector>

#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency {

// Binds an installer to a type in the authors' tools; no class carries it in the app.
struct EditorBindAttribute {
  EditorBindAttribute(const Engyn::TypeInfo& type, std::string filter)
      : Type(&type), Filters{std::move(filter)} {}
  EditorBindAttribute(const Engyn::TypeInfo& type, std::vector<std::string> filters)
      : Type(&type), Filters(std::move(filters)) {}

  const Engyn::TypeInfo* Type;
  std::vector<std::string> Filters;
};

}  // namespace Lanternfold::Dependency
