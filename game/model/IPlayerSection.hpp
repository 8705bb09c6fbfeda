#pragma once
#include <cstdint>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"

// One section of the player document that a feature keeps: registered by the feature's installer
// (`container.Bind<IPlayerSection>().ToLookup<TheSection>()`), read at every parse and written at
// every save at its place among the document's keys.
class IPlayerSection {
 public:
  virtual ~IPlayerSection() = default;
  // Its key in the document.
  virtual std::string_view Key() const = 0;
  // Its place in the save order (PlayerSaveOrder): the document's keys are written by place, the
  // synchronisation's hash depends on it. Sections of the same place keep their registration order.
  virtual int32_t SaveOrder() const = 0;
  // Reads the section out of the whole document, which may lack it; after the parser's own keys,
  // before the player model's Init.
  virtual void Read(const Lanternfold::Attributes::AttrDic& document) = 0;
  // Writes the section into the document under its key; nothing to leave it out of the save.
  // A section that owns several keys writes each of them.
  virtual void Write(Lanternfold::Attributes::AttrDic& document) const = 0;
  // The place of one key the section writes: its SaveOrder() unless the section owns several
  // keys, each at its own place (PlayerSaveOrder::Of), as PlayerKeysSection places them.
  virtual int32_t SaveOrderOf(std::string_view key) const {
    (void)key;
    return SaveOrder();
  }
};
