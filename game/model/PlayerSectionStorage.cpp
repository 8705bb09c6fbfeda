/*
 * Carries one section through load and save as a private copy.
 */
#include "game/model/PlayerSectionStorage.hpp"

#include "game/model/PlayerSaveOrder.hpp"

using namespace Lanternfold::Attributes;

PlayerSectionStorage::PlayerSectionStorage(std::string key)
    : _key(std::move(key)), _saveOrder(PlayerSaveOrder::Of(_key)) {}

PlayerSectionStorage::~PlayerSectionStorage() = default;

void PlayerSectionStorage::Read(const AttrDic& document) {
  AttrPtr<Attr> node;
  // Each read replaces the copy; a missing or null node clears it, so Write then adds no key.
  _section = document.TryGet(_key, node) && node ? node->Clone() : nullptr;
}

void PlayerSectionStorage::Write(AttrDic& document) const {
  if (_section) document.Set(_key, _section->Clone());
}
