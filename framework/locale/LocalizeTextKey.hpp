#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/Format.hpp"
#include "framework/locale/ILocalizationManager.hpp"

namespace Lanternfold::Locale {

// A localisation key with parameters, which are keys or literal values themselves and fill the
// placeholders {0}, {1}... of the looked-up text:
//
//   LocalizeTextKey("tid_reward").AddParamKey("tid_gold").AddParamValue(150).Localize(manager);
class LocalizeTextKey {
 public:
  // A key (looked up) or, with needLocalize false, a literal text; `format`, for a literal only,
  // is a composite format with the literal as argument 0.
  explicit LocalizeTextKey(std::string key = {}, bool needLocalize = true, std::string format = {})
      : _key(std::move(key)), _needLocalize(needLocalize), _format(std::move(format)) {}

  bool IsEmpty() const { return _key.empty(); }
  bool HasParameters() const { return !_params.empty(); }
  const std::string& Key() const { return _key; }
  const std::string& Format() const { return _format; }
  bool NeedLocalize() const { return _needLocalize; }
  const std::vector<LocalizeTextKey>& Params() const { return _params; }

  LocalizeTextKey& AddParam(LocalizeTextKey paramTextKey) {
    _params.push_back(std::move(paramTextKey));
    return *this;
  }
  LocalizeTextKey& AddParamKey(std::string paramKey) {
    return AddParam(LocalizeTextKey(std::move(paramKey), true));
  }
  LocalizeTextKey& AddParamText(std::string paramText) {
    return AddParam(LocalizeTextKey(std::move(paramText), false));
  }
  // A literal holding the value's text (an integer's decimal digits, a text itself) and `format`.
  template <class T>
  LocalizeTextKey& AddParamValue(const T& value, std::string format = {}) {
    return AddParam(LocalizeTextKey(Utils::FormatValue(Utils::FormatArg(value)), false, std::move(format)));
  }
  LocalizeTextKey& ClearParams() {
    _params.clear();
    return *this;
  }

  // Through the manager of the services root, cached on first use; the key unchanged when none is
  // bound.
  std::string Localize();
  // An empty key gives ""; a literal itself (or its format filled with it); a key its text, the
  // key itself when missing, formatted with the parameters' own texts. A placeholder past the
  // parameters is a FormatError.
  std::string Localize(const std::shared_ptr<ILocalizationManager>& localizationManager);

  // The manager bound in the services root; none without a root or a binding.
  static std::shared_ptr<ILocalizationManager> ResolveManager();

 private:
  std::string LocalizeWith(ILocalizationManager& manager) const;

  std::string _key;
  bool _needLocalize = true;
  std::string _format;
  std::vector<LocalizeTextKey> _params;
  std::weak_ptr<ILocalizationManager> _localizationManager;
};

}  // namespace Lanternfold::Locale
