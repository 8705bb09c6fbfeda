/*
 * Turns a key and its parameters into display text: the public calls settle which manager to use,
 * then LocalizeWith recurses through the parameters with that same manager. The manager is cached
 * weakly, so a key does not keep it alive and resolves it again once it is gone.
 */
#include "framework/locale/LocalizeTextKey.hpp"

#include "framework/dependency/Services.hpp"

namespace Lanternfold::Locale {

std::shared_ptr<ILocalizationManager> LocalizeTextKey::ResolveManager() {
  try {
    return Dependency::Services::Resolve<ILocalizationManager>();
  } catch (const Engyn::InvalidOperationError&) {
    return nullptr;  // no services root yet (or any more)
  }
}

std::string LocalizeTextKey::Localize() {
  auto manager = _localizationManager.lock();
  if (!manager) {
    manager = ResolveManager();
    _localizationManager = manager;
  }
  if (!manager) return _key;
  return Localize(manager);
}

std::string LocalizeTextKey::Localize(const std::shared_ptr<ILocalizationManager>& localizationManager) {
  // A live cached manager stays cached even when this call uses another.
  if (_localizationManager.expired()) _localizationManager = localizationManager;
  if (!localizationManager) return _key;
  return LocalizeWith(*localizationManager);
}

std::string LocalizeTextKey::LocalizeWith(ILocalizationManager& manager) const {
  if (_key.empty()) return {};
  if (!_needLocalize) {
    if (_format.empty()) return _key;
    const Utils::FormatArg arg(_key);
    return Utils::Format(manager.CurrentCultureInfo().NumberFormat(), _format,
                         std::span<const Utils::FormatArg>(&arg, 1));
  }
  const auto& table = manager.GetLocalization();
  std::string text = table ? table->Get(_key) : _key;
  // Without parameters the text skips Format, so braces in it stay as written.
  if (_params.empty()) return text;
  std::vector<std::string> args;
  args.reserve(_params.size());
  // With the text "{1} {0}", a key giving "Gold" and the literal 150 make "150 Gold".
  for (const auto& param : _params) args.push_back(param.LocalizeWith(manager));
  return Utils::Format(text, args);
}

}  // namespace Lanternfold::Locale
