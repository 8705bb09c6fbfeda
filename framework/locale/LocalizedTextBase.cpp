#include "framework/locale/LocalizedTextBase.hpp"

#include "framework/base/Log.hpp"
#include "framework/locale/TextUnescape.hpp"

namespace Lanternfold::Locale {

namespace {
Engyn::Action<> ChangeLanguageHandler(LocalizedTextBase* text) {
  return Engyn::Action<>::Bind(text, &LocalizedTextBase::OnChangeLanguage);
}
}  // namespace

const std::shared_ptr<LocalizeTextKey>& LocalizedTextBase::GetLocalizedTextKey() {
  if (!_localizeTextKey) InitLocalizedKey();
  return _localizeTextKey;
}

void LocalizedTextBase::InitLocalizedKey() {
  _localizeTextKey = std::make_shared<LocalizeTextKey>(_key, true);
  for (const auto& parameter : _parameters) _localizeTextKey->AddParamKey(parameter);
}

void LocalizedTextBase::SetTextKey(std::string key) {
  _localizeTextKey = std::make_shared<LocalizeTextKey>(std::move(key), true);
  LocalizeText();
}

void LocalizedTextBase::SetLocalizedTextKey(std::shared_ptr<LocalizeTextKey> key) {
  _localizeTextKey = std::move(key);
  LocalizeText();
}

void LocalizedTextBase::Awake() {
  if (!_localizeTextKey) InitLocalizedKey();
  _initialized = true;
}

void LocalizedTextBase::Start() {
  _localizationManager = LocalizeTextKey::ResolveManager();
  if (!_localizationManager) {
    SetText(_key);
    return;
  }
  if (!_localizationManager->UseAlwaysDeviceLanguage()) {
    _localizationManager->Loaded().Add(ChangeLanguageHandler(this));
    _subscribed = true;
  }
  LocalizeText();
}

void LocalizedTextBase::LocalizeText() {
  if (!_initialized || !_localizeTextKey) return;
  if (!_localizationManager) {
    SetText(_localizeTextKey->Key());
    return;
  }
  bool malformed = false;
  std::string text = TextUnescape::Unescape(_localizeTextKey->Localize(_localizationManager), &malformed);
  if (malformed) {
    Base::Log::w("Localization", [&] { return "A malformed escape was shown as it stands: " + text; });
  }
  SetText(std::move(text));
}

void LocalizedTextBase::OnDestroy() {
  if (_localizationManager && _subscribed) _localizationManager->Loaded().Remove(ChangeLanguageHandler(this));
  _subscribed = false;
}

}  // namespace Lanternfold::Locale
