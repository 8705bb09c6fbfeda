#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::Locale {

// Shows a localisation key on a label and follows every load of the current language (unless
// the app always uses the device language). Subclasses give the label's text.
class LocalizedTextBase : public Engyn::Behaviour {
  ENGYN_TYPE(LocalizedTextBase, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_key", _key, Engyn::Alias{"Key"});
    v("_parameters", _parameters, Engyn::Alias{"Parameters"});
  }

  // The label's text.
  virtual std::string Text() const = 0;
  virtual void SetText(std::string text) = 0;

  // Built from the stored key and parameters when not built yet.
  const std::shared_ptr<LocalizeTextKey>& GetLocalizedTextKey();
  // A key without parameters.
  void SetTextKey(std::string key);
  // A prepared key, kept by reference.
  void SetLocalizedTextKey(std::shared_ptr<LocalizeTextKey> key);
  // A literal value (a number's digits, a text itself), with an optional format.
  template <class T>
  void SetTextValue(const T& value, std::string format = {}) {
    _localizeTextKey = std::make_shared<LocalizeTextKey>(Utils::FormatValue(Utils::FormatArg(value)), false,
                                                         std::move(format));
    LocalizeText();
  }

  // The stored key with each stored parameter as a key.
  void InitLocalizedKey();
  // Shows the current key: unescaped text through the manager, or the raw key without one.
  void LocalizeText();
  // The manager's Loaded handler.
  void OnChangeLanguage() { LocalizeText(); }

  const std::string& StoredKey() const { return _key; }
  void SetStoredKey(std::string key, std::vector<std::string> parameters = {}) {
    _key = std::move(key);
    _parameters = std::move(parameters);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // One warning per key the loaded table lacks, naming the label and its template.
  void WarnIfMissing(const ILocalizationManager& manager) const;

  std::string _key;
  std::vector<std::string> _parameters;
  std::shared_ptr<LocalizeTextKey> _localizeTextKey;
  std::shared_ptr<ILocalizationManager> _localizationManager;
  bool _initialized = false;
  bool _subscribed = false;
};

}  // namespace Lanternfold::Locale
