#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"

class IPlayerParser;

// One section of the player document kept as it was read and written back unchanged, for a
// feature whose own data is not built yet: a save then loses nothing of it.
class PlayerSectionStorage {
 public:
  explicit PlayerSectionStorage(std::string key) : _key(std::move(key)) {}
  virtual ~PlayerSectionStorage();
  PlayerSectionStorage(const PlayerSectionStorage&) = delete;
  PlayerSectionStorage& operator=(const PlayerSectionStorage&) = delete;

  const std::string& Key() const { return _key; }
  // Reads and writes the section through this parser from now on (a later call moves over).
  void SubscribeTo(const std::shared_ptr<IPlayerParser>& parser);
  // The section of the last parse; none when the document had none.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Section() const { return _section; }

 private:
  void OnParsing(const Lanternfold::Attributes::AttrDic& document);
  void OnSerializing(Lanternfold::Attributes::AttrDic& document);
  void Unsubscribe();

  std::string _key;
  std::weak_ptr<IPlayerParser> _parser;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _section;
};
