/*
 * Defines the category marks of installers: a common interface, three fixed names and one name
 * chosen at construction.
 */
#pragma once
#include <string>
#include <string_view>

namespace Lanternfold::Dependency {

// The category an installer class is listed under by the authors' tools.
class InstallerCategoryAttribute {
 public:
  virtual ~InstallerCategoryAttribute() = default;
  // Returns a view, not a copy. The fixed categories return literals, which last for the whole
  // program, but a custom category's view points into its own string and must not outlive it.
  virtual std::string_view Name() const = 0;
};

class InstallerCoreCategoryAttribute final : public InstallerCategoryAttribute {
 public:
  std::string_view Name() const override { return "Core"; }
};

class InstallerGameCategoryAttribute final : public InstallerCategoryAttribute {
 public:
  std::string_view Name() const override { return "Game"; }
};

class InstallerExtensionCategoryAttribute final : public InstallerCategoryAttribute {
 public:
  std::string_view Name() const override { return "Extension"; }
};

class InstallerCustomCategoryAttribute final : public InstallerCategoryAttribute {
 public:
  explicit InstallerCustomCategoryAttribute(std::string category) : _name(std::move(category)) {}
  std::string_view Name() const override { return _name; }

 private:
  std::string _name;
};

}  // namespace Lanternfold::Dependency
