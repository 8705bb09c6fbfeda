#pragma once
#include <memory>
#include <vector>

#include "game/model/IPlayerSection.hpp"

// The features' sections of the player document, as their installers registered them.
class PlayerSections {
 public:
  // A section of a key already registered replaces that one, at its place in the list.
  void Register(std::shared_ptr<IPlayerSection> section);
  // In registration order.
  const std::vector<std::shared_ptr<IPlayerSection>>& All() const { return _sections; }
  // The first registered section of that type; null when none is.
  template <class T>
  T* Get() const {
    for (const auto& section : _sections)
      if (auto* found = dynamic_cast<T*>(section.get())) return found;
    return nullptr;
  }
  // The same, shared, for a holder that keeps it past the call.
  template <class T>
  std::shared_ptr<T> GetShared() const {
    for (const auto& section : _sections)
      if (auto found = std::dynamic_pointer_cast<T>(section)) return found;
    return nullptr;
  }

 private:
  std::vector<std::shared_ptr<IPlayerSection>> _sections;
};
