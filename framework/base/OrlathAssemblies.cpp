/*
 * Keeps a process-wide registry of modules with their types and walks it. Modules are registered
 * first; a walk then takes a filter, and giving it an action runs it at once over whatever is
 * registered.
 */
#include "framework/base/OrlathAssemblies.hpp"

#include <algorithm>

namespace Lanternfold::Base {

namespace {
// Modules are held by pointer, so references handed out by AddModule survive growth of the vector.
std::vector<std::unique_ptr<OrlathAssemblies::Module>>& Modules() {
  static std::vector<std::unique_ptr<OrlathAssemblies::Module>> modules;
  return modules;
}
}  // namespace

// Types are matched by TypeInfo address; a repeat keeps the first entry.
OrlathAssemblies::Module& OrlathAssemblies::Module::Add(const TypeEntry& entry) {
  // Registering a module twice adds nothing.
  for (const auto& t : _types)
    if (t.Type == entry.Type) return *this;
  _types.push_back(entry);
  return *this;
}

OrlathAssemblies::Module& OrlathAssemblies::AddModule(std::string_view name) {
  for (const auto& m : Modules())
    if (m->Name() == name) return *m;
  Modules().push_back(std::make_unique<Module>(std::string(name)));
  return *Modules().back();
}

OrlathAssemblies OrlathAssemblies::Select(Selector selector) {
  OrlathAssemblies walk;
  walk._selector = std::move(selector);
  return walk;
}

void OrlathAssemblies::Do(ProcessAction processAction) {
  _action = std::move(processAction);
  Run();
}

bool OrlathAssemblies::IsSupportedAssembly(const Module& assembly) {
  const std::string& name = assembly.Name();
  // "Orlath.Dependency" passes and "Orlath.Dependency.Tests" does not, unless AssembliesToInspect
  // lists that exact name.
  bool framework = name.starts_with(OrlathAssembly) && !name.ends_with(TestsSuffix);
  return framework ||
         std::find(AssembliesToInspect.begin(), AssembliesToInspect.end(), name) != AssembliesToInspect.end();
}

bool OrlathAssemblies::MatchTypeRequirements(const TypeEntry& type) const {
  // Abstract types are refused before the selector sees them.
  if (type.IsAbstract) return false;
  return !_selector || _selector(type);
}

void OrlathAssemblies::Run() {
  // Modules registered while walking are not walked this time.
  const auto& modules = Modules();
  for (size_t m = 0, count = modules.size(); m < count; ++m) {
    const Module& module = *modules[m];
    if (!IsSupportedAssembly(module)) continue;
    // The size is read again each round, so types the action adds to this module are still
    // visited.
    for (size_t i = 0; i < module.Types().size(); ++i) {
      TypeEntry type = module.Types()[i];  // a copy: the action may register more
      if (MatchTypeRequirements(type) && _action) _action(type);
    }
  }
}

}  // namespace Lanternfold::Base
