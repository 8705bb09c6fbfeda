/*
 * Keeps at most one section per key by scanning the list; a null section is ignored.
 */
#include "game/model/PlayerSections.hpp"

void PlayerSections::Register(std::shared_ptr<IPlayerSection> section) {
  if (!section) return;
  for (auto& registered : _sections)
    if (registered->Key() == section->Key()) {
      registered = std::move(section);
      return;
    }
  _sections.push_back(std::move(section));
}
