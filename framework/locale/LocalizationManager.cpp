#include "framework/locale/LocalizationManager.hpp"

#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/locale/LocalizationFileReader.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Locale {

using Base::Log;
using IO::FileUtils;

namespace {
constexpr const char* kTag = "Localization";
constexpr const char* kDefaultLanguage = "en";
}  // namespace

LocalizationManager::~LocalizationManager() = default;

void LocalizationManager::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  _loadedHook.Reset();
  _appEvents = std::move(appEvents);
  _loadedHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWasLoaded, 0,
                                         [this] { OnGameWasLoaded(); });
}

const std::unordered_map<std::string, std::string>& LocalizationManager::ConfiguredFallbackLanguages() const {
  return _mapping->ConfiguredFallbackLanguages();
}

const std::vector<std::string>& LocalizationManager::SupportedLanguages() const {
  return _mapping->SupportedLanguages();
}

CultureInfo LocalizationManager::GetCultureInfo(std::string_view lang) {
  using L = LanguageCode;
  switch (Utils::EnumUtils<LanguageCode>::FromDescription(lang)) {
    case L::SpanishIdentifier:
    case L::GalicianIdentifier:
    case L::BasqueIdentifier:
    case L::CatalanIdentifier:
      return CultureInfo(SpanishESIdentifier);
    case L::GermanIdentifier:
      return CultureInfo(GermanDEIdentifier);
    case L::FrenchIdentifier:
      return CultureInfo(FrenchFRIdentifier);
    case L::TurkishIdentifier:
      return CultureInfo(TurkishTRIdentifier);
    case L::ItalianIdentifier:
      return CultureInfo(ItalianITIdentifier);
    case L::PortugueseIdentifier:
      return CultureInfo(PortuguesePTIdentifier);
    case L::RussianIdentifier:
      return CultureInfo(RussianRUIdentifier);
    case L::JapaneseIdentifier:
      return CultureInfo(JapaneseJPIdentifier);
    case L::KoreanIdentifier:
      return CultureInfo(KoreanKRIdentifier);
    case L::SimplifiedChineseServerIdentifier:
    case L::TraditionalChineseServerIdentifier:
    case L::SimplifiedChineseIdentifier:
    case L::TraditionalChineseIdentifier:
      return CultureInfo(ChineseCNIdentifier);
    case L::BrasilianIdentifier:
      return CultureInfo(PortugueseBRIdentifier);
    case L::SimplifiedChineseIdentifierCountry:
    case L::TraditionalChineseIdentifierCountry:
    case L::TraditionalHongKongChineseIdentifierCountry:
      return CultureInfo();  // the platform's current culture
    case L::EnglishIdentifier:
      break;
  }
  return CultureInfo(EnglishUSIdentifier);
}

std::string LocalizationManager::GetSupportedLanguage(std::string_view lang) {
  std::string language(lang);
  std::string withCountry;
  if (lang.empty() && _appInfo) {
    language = _appInfo->Language();
    std::string country = _appInfo->Country();
    if (!country.empty()) withCountry = language + "-" + country;
  }
  _selectedLanguage = withCountry.empty() ? language : withCountry;
  _selectedCultureInfo = GetCultureInfo(_selectedLanguage);
  std::optional<std::string> result = _mapping->FindFallback(withCountry);
  if (!result) result = _mapping->FindFallback(language);
  std::string chosen = result ? *result : std::string(kDefaultLanguage);
  _currentCultureInfo = GetCultureInfo(chosen);
  return chosen;
}

void LocalizationManager::UpdateDefaultLanguage() {
  if (!_useAlwaysDeviceLanguage && _storage && _storage->Has(LanguageSettingsKey)) {
    auto stored = _storage->Load(LanguageSettingsKey);
    std::string text = stored ? stored->AsValue()->ToString() : std::string();
    if (!text.empty()) {
      _selectedLanguage = text;
      _currentLanguage = text;
      if (LoadCurrent(false)) return;
      // Without a table every label would show its key for good: take the device language,
      // keeping the stored choice for a later version that ships it.
      Log::w(kTag,
             [&] { return "The stored language " + text + " has no texts; using the device language"; });
    }
  }
  _currentLanguage = GetSupportedLanguage({});
  if (_currentLanguage != kDefaultLanguage) {
    if (LoadCurrent(false)) return;
    // A supported language without a readable table: English rather than keys.
    Log::w(kTag,
           [&] { return "The language " + _currentLanguage + " has no texts; using " + kDefaultLanguage; });
    _currentLanguage = kDefaultLanguage;
    _currentCultureInfo = GetCultureInfo(_currentLanguage);
  }
  // English is the last fallback: without it the start has no texts at all.
  if (!LoadCurrentLanguage()) _startFailure = _lastLoadError;
}

Network::EnvironmentType LocalizationManager::RuntimeEnvironment() const {
  return _backendEnvironment ? _backendEnvironment->GetEnvironment().Type
                             : Network::EnvironmentType::Production;
}

bool LocalizationManager::LoadCurrentLanguage() {
  return LoadCurrent(true);
}

bool LocalizationManager::LoadCurrent(bool raiseFailed) {
  if (_localization && LoadLocalizationData(RuntimeEnvironment(), *_localization, _currentLanguage)) {
    _startFailure.clear();
    _locales[_currentLanguage] = _localization;
    _loaded.Raise();
    if (_localizationValidator) _localizationValidator->Validate(*_localization);
    return true;
  }
  if (raiseFailed) _loadFailed.Raise();
  return false;
}

namespace {
// `path` read into a table of its own, so a damaged file never reaches the shared table;
// false, with the error logged, when it cannot be read.
bool ReadAside(const std::string& path, const std::string& what, Localization& read, std::string& error) {
  try {
    LocalizationFileReader::ReadFile(path, read);
    return true;
  } catch (const std::exception& e) {
    error = what + ": " + Engyn::ExceptionText(e) + " ('" + path + "')";
    Log::e(kTag, error);
    return false;
  }
}

void TakeTable(Localization& table, const std::string& lang, Localization& read) {
  table.Clear();
  table.SetLanguage(lang);
  table.Strings().swap(read.Strings());
}
}  // namespace

bool LocalizationManager::ReadDownloaded(const std::string& path, Localization& table,
                                         const std::string& lang) {
  // A truncated or foreign file (an error page) is deleted.
  Localization read;
  if (!ReadAside(path, "The downloaded texts of " + lang + " could not be read and were deleted", read,
                 _lastLoadError) ||
      read.Strings().empty()) {
    FileUtils::DeleteFile(path);
    return false;
  }
  TakeTable(table, lang, read);
  return true;
}

bool LocalizationManager::LoadLocalizationData(Network::EnvironmentType environmentType, Localization& table,
                                               const std::string& lang) {
  _lastLoadError = "The texts of " + lang + " have no file to load from";
  if (!_localizationDownloader) return false;
  const std::string downloaded = _localizationDownloader->FindLocalizationFile(lang, environmentType);
  bool loaded =
      !downloaded.empty() && FileUtils::ExistsFile(downloaded) && ReadDownloaded(downloaded, table, lang);
  if (!loaded) {
    // No usable download: the shipped file.
    const std::string shipped = _localizationDownloader->GetLocalizationPath(lang);
    if (shipped.empty() || !FileUtils::ExistsFile(shipped)) {
      // Said by the caller when it matters: a language without a table of its own is normal.
      _lastLoadError = "The shipped texts of " + lang + " are missing: '" + shipped + "'";
      return false;
    }
    Localization read;
    if (!ReadAside(shipped, "The shipped texts of " + lang + " could not be read", read, _lastLoadError))
      return false;
    TakeTable(table, lang, read);
  }
  if (lang == _currentLanguage) SetTimeLabels(table);
  return true;
}

void LocalizationManager::SetTimeLabels(const Localization& table) const {
  Utils::TimeUtils::DayLocalized = table.Get(TimeTids.DayIdentifier);
  Utils::TimeUtils::DaysLocalized = table.Get(TimeTids.DaysIdentifier);
  Utils::TimeUtils::HourLocalized = table.Get(TimeTids.HourIdentifier);
  Utils::TimeUtils::MinLocalized = table.Get(TimeTids.MinIdentifier);
  Utils::TimeUtils::SecLocalized = table.Get(TimeTids.SecIdentifier);
}

void LocalizationManager::OnGameWasLoaded() {
  if (_running) return;
  _running = true;
  UpdateCurrentLanguage();
}

void LocalizationManager::UpdateCurrentLanguage() {
  if (_running) {
    DownloadCurrentLanguage();
  } else {
    LoadCurrentLanguage();
  }
}

void LocalizationManager::DownloadCurrentLanguage() {
  if (!_localizationDownloader) {  // nothing to download with: the load reports what it finds
    LoadCurrentLanguage();
    return;
  }
  std::weak_ptr<LocalizationManager> weak = weak_from_this();
  const bool shared = !weak.expired();
  _localizationDownloader->DownloadLocalization(_currentLanguage, RuntimeEnvironment(), [this, weak, shared] {
    // An answer after the manager was let go changes nothing.
    auto self = weak.lock();
    if (shared && !self) return;
    LoadCurrentLanguage();
  });
}

void LocalizationManager::SetCurrentLanguage(std::string_view language) {
  const std::string previous = _currentLanguage;
  _currentLanguage = GetSupportedLanguage(language);
  if (_currentLanguage == previous) return;
  if (!_useAlwaysDeviceLanguage && _storage)
    _storage->Save(LanguageSettingsKey, Attributes::MakeAttr<Attributes::AttrString>(_currentLanguage));
  UpdateCurrentLanguage();
}

const ILocalizationManager::LanguageFlags& LocalizationManager::LanguagesInBundle() {
  _languagesInBundle.clear();
  for (const auto& lang : _mapping->DownloadableLanguagesList()) {
    const std::string path = _localizationDownloader->GetLocalizationPath(lang);
    _languagesInBundle[lang] = !path.empty() && FileUtils::ExistsFile(path);
  }
  return _languagesInBundle;
}

const ILocalizationManager::LanguageFlags& LocalizationManager::LanguagesInCache() {
  _languagesInCache.clear();
  const auto env = RuntimeEnvironment();
  for (const auto& lang : _mapping->DownloadableLanguagesList())
    _languagesInCache[lang] = !_localizationDownloader->FindLocalizationFile(lang, env).empty();
  return _languagesInCache;
}

void LocalizationManager::DownloadSupportedLanguages(std::function<void()> finish) {
  std::weak_ptr<LocalizationManager> weak = weak_from_this();
  const bool shared = !weak.expired();
  _localizationDownloader->DownloadSupportedLanguages(RuntimeEnvironment(),
                                                      [this, weak, shared, finish = std::move(finish)] {
                                                        auto self = weak.lock();
                                                        if (shared && !self) return;
                                                        OnLanguagesLoaded(finish);
                                                      });
}

void LocalizationManager::OnLanguagesLoaded(const std::function<void()>& finish) {
  const auto env = RuntimeEnvironment();
  for (const auto& lang : _mapping->DownloadableLanguagesList()) {
    if (_locales.count(lang)) continue;
    auto table = std::make_shared<Localization>();
    if (LoadLocalizationData(env, *table, lang)) _locales[lang] = std::move(table);
  }
  if (finish) finish();
}

void LocalizationManager::Dispose() {
  _running = false;
  _loadedHook.Reset();
}

}  // namespace Lanternfold::Locale
