#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/IPlayerSection.hpp"

// One section of the player document kept as it was read and written back unchanged, for a
// feature whose own data is not built yet: a save then loses nothing of it.
class PlayerSectionStorage : public IPlayerSection {
 public:
  // At the key's place in the save order.
  explicit PlayerSectionStorage(std::string key);
  ~PlayerSectionStorage() override;
  PlayerSectionStorage(const PlayerSectionStorage&) = delete;
  PlayerSectionStorage& operator=(const PlayerSectionStorage&) = delete;

  std::string_view Key() const override { return _key; }
  int32_t SaveOrder() const override { return _saveOrder; }
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override;
  // The section of the last parse; none when the document had none.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Section() const { return _section; }

 private:
  std::string _key;
  int32_t _saveOrder;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _section;
};
