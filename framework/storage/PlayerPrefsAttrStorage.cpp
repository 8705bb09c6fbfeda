/*
 * Keeps attributes as serialized text in the engine's preferences. Prefs::Current() is asked on
 * each call, so a preferences object replaced meanwhile is used from then on.
 */
#include "framework/storage/PlayerPrefsAttrStorage.hpp"

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "platform/engyn/app/Prefs.hpp"

namespace Lanternfold::Attributes {

// Prefix is set by the owner after construction. It is joined to the key on each call, so changing
// it later hides entries saved under the old one.
PlayerPrefsAttrStorage::PlayerPrefsAttrStorage()
    : Serializer(std::make_shared<JsonAttrSerializer>()), Parser(std::make_shared<JsonAttrParser>()) {}

AttrPtr<Attr> PlayerPrefsAttrStorage::Load(const std::string& key) {
  std::string text = Engyn::Prefs::Current().GetString(Prefix + key);
  if (text.empty()) return nullptr;
  return Parser->ParseString(text);
}

void PlayerPrefsAttrStorage::Save(const std::string& key, const AttrPtr<Attr>& attr) {
  Engyn::Prefs& prefs = Engyn::Prefs::Current();
  prefs.SetString(Prefix + key, Serializer->SerializeString(attr));
  prefs.Save();
}

void PlayerPrefsAttrStorage::Remove(const std::string& key) {
  Engyn::Prefs::Current().DeleteKey(Prefix + key);
}

bool PlayerPrefsAttrStorage::Has(const std::string& key) {
  return Engyn::Prefs::Current().HasKey(Prefix + key);
}

}  // namespace Lanternfold::Attributes
