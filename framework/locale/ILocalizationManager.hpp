#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/locale/CultureInfo.hpp"
#include "framework/locale/Localization.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Locale {

// The language of the interface and its table of texts.
class ILocalizationManager : public virtual Engyn::IDisposable {
 public:
  using LocaleMap = std::map<std::string, std::shared_ptr<Localization>>;
  using LanguageFlags = std::map<std::string, bool>;

  // When set the player's choice is neither read from nor written to storage.
  virtual bool UseAlwaysDeviceLanguage() const = 0;
  virtual const std::unordered_map<std::string, std::string>& ConfiguredFallbackLanguages() const = 0;
  virtual const std::vector<std::string>& SupportedLanguages() const = 0;
  // The language whose table is loaded.
  virtual const std::string& CurrentLanguage() const = 0;
  // Switches language: the value is resolved onto the supported languages (empty: the device's);
  // after the game has loaded, the new texts are downloaded before they load.
  virtual void SetCurrentLanguage(std::string_view language) = 0;
  // What was asked for: the stored choice, the device language with country, or the value set.
  virtual const std::string& SelectedLanguage() const = 0;
  virtual const CultureInfo& CurrentCultureInfo() const = 0;
  virtual const CultureInfo& SelectedCultureInfo() const = 0;
  // The shared table every load goes into.
  virtual const std::shared_ptr<Localization>& GetLocalization() const = 0;
  // The tables loaded so far, by language.
  virtual const LocaleMap& Locales() const = 0;
  // Raised after a language's table was loaded, and after a load found no file.
  virtual Engyn::Event<>& Loaded() = 0;
  virtual Engyn::Event<>& LoadFailed() = 0;
  // Why the start found no table for any language it tried, the file named; empty once a table
  // is loaded. Without a table every text would show its key, so the game's start refuses it.
  virtual const std::string& StartFailure() const {
    static const std::string none;
    return none;
  }
  // Each downloadable language: does its shipped file exist (refilled on every read).
  virtual const LanguageFlags& LanguagesInBundle() = 0;
  // Each downloadable language: is a downloaded file kept for the current environment.
  virtual const LanguageFlags& LanguagesInCache() = 0;
  virtual const std::string& GetFallback(std::string_view lang) const = 0;
  // Downloads every downloadable language and loads those not loaded yet; `finish` may be empty.
  virtual void DownloadSupportedLanguages(std::function<void()> finish) = 0;
};

}  // namespace Lanternfold::Locale
