#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/base/LocalizationKeyAttribute.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Base {

// A walk over the types of the framework's modules ("Orlath.*", test modules left out) and of
// the modules listed in AssembliesToInspect (the game's main module). There is no run-time
// reflection to list a module's types, so each module registers them at start-up:
//   OrlathAssemblies::AddModule("Orlath.Dependency").Add<Services>().Add<IInstaller>();
// in its RegisterTypes function, in declaration order.
class OrlathAssemblies {
 public:
  static constexpr std::string_view OrlathAssembly = "Orlath.";
  static constexpr std::string_view TestsSuffix = ".Tests";
  static constexpr std::string_view GameAssembly = "Mossglyphs";
  // Further modules to walk: the game's main module.
  static inline std::vector<std::string> AssembliesToInspect{std::string(GameAssembly)};

  struct TypeEntry {
    const Engyn::TypeInfo* Type = nullptr;
    // Interfaces, abstract classes and classes of static members only.
    bool IsAbstract = false;
    // The class's marked localisation-key constants, or none.
    std::span<const Attributes::LocalizationKeyField> (*LocalizationKeyFields)() = nullptr;
  };

  class Module {
   public:
    explicit Module(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    const std::vector<TypeEntry>& Types() const { return _types; }

    template <class T>
    Module& Add() {
      return Add(Entry<T>(std::is_abstract_v<T>));
    }
    // A class holding static members only; walked as abstract.
    template <class T>
    Module& AddStatic() {
      return Add(Entry<T>(true));
    }

   private:
    template <class T>
    static TypeEntry Entry(bool isAbstract) {
      TypeEntry e{&Engyn::TypeOf<T>(), isAbstract, nullptr};
      if constexpr (requires { T::LocalizationKeyFields(); })
        e.LocalizationKeyFields = &T::LocalizationKeyFields;
      return e;
    }
    Module& Add(const TypeEntry& entry);

    std::string _name;
    std::vector<TypeEntry> _types;
  };

  using Selector = std::function<bool(const TypeEntry&)>;
  using ProcessAction = std::function<void(const TypeEntry&)>;

  // The module of that name, registered on first use; modules are walked in registration order.
  static Module& AddModule(std::string_view name);

  // A new walk whose type filter is `selector` (none walks every type).
  static OrlathAssemblies Select(Selector selector);
  // Runs the walk at once, calling `processAction` for each selected type. An exception from
  // the filter or the action ends the walk and reaches the caller.
  void Do(ProcessAction processAction);

 private:
  static bool IsSupportedAssembly(const Module& assembly);
  bool MatchTypeRequirements(const TypeEntry& type) const;
  void Run();

  Selector _selector;
  ProcessAction _action;
};

}  // namespace Lanternfold::Base
