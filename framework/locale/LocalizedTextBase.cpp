#include "framework/locale/LocalizedTextBase.hpp"

#include "framework/base/Log.hpp"
#include "framework/locale/TextUnescape.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Locale {

namespace {
Engyn::Action<> ChangeLanguageHandler(LocalizedTextBase* text) {
  return Engyn::Action<>::Bind(text, &LocalizedTextBase::OnChangeLanguage);
}

// The template a label was made from: the nearest copy among its object and parents (a popup's
// copy sits under the stack that shows it), else its root; without the copy's mark.
std::string TemplateName(const Engyn::Component& label) {
  constexpr std::string_view clone = "(Clone)";
  const Engyn::Transform* t = &label.GetTransform();
  while (t->Parent() && !t->GetSceneObject().Name().ends_with(clone)) t = t->Parent();
  std::string name = t->GetSceneObject().Name();
  if (name.ends_with(clone)) name.resize(name.size() - clone.size());
  return name;
}
}  // namespace

void LocalizedTextBase::WarnIfMissing(const ILocalizationManager& manager) const {
  const auto& table = manager.GetLocalization();
  // An empty table did not load, which its load reports; shown keys are asked for.
  if (!table || table->Strings().empty() || table->ShowKeys()) return;
  const LocalizeTextKey& key = *_localizeTextKey;
  if (!key.NeedLocalize() || key.IsEmpty() || table->ContainsKey(key.Key())) return;
  if (!table->NoteMissing(key.Key())) return;
  Base::Log::w("Localization", "The localisation key " + key.Key() + " of " + GetSceneObject().Name() +
                                   " in " + TemplateName(*this) + " is not in the texts of " +
                                   table->Language());
}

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
  // A key set between Awake and Start is shown translated in the frame drawn before Start.
  if (!_localizationManager) _localizationManager = LocalizeTextKey::ResolveManager();
  if (!_localizationManager) {
    SetText(_localizeTextKey->Key());
    return;
  }
  WarnIfMissing(*_localizationManager);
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
