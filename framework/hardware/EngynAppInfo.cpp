#include "framework/hardware/EngynAppInfo.hpp"

#include "framework/utils/DateTime.hpp"
#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Hardware {

namespace {
void Two(std::string& out, int v) {
  out += static_cast<char>('0' + (v / 10) % 10);
  out += static_cast<char>('0' + v % 10);
}
}  // namespace

std::string EngynAppInfo::Id() {
  if (!_id) _id = Engyn::App::Current().Identifier();
  return *_id;
}

std::string EngynAppInfo::Version() {
  if (_version) return *_version;
  const Utils::DateTime now = Utils::DateTime::UtcNow();
  std::string out;
  Two(out, now.Year() % 100);
  Two(out, now.Month());
  Two(out, now.Day());
  Two(out, now.Hour());
  Two(out, now.Minute());
  return out;
}

std::string EngynAppInfo::ShortVersion() {
  if (!_shortVersion) _shortVersion = Engyn::App::Current().Version();
  return *_shortVersion;
}

void EngynAppInfo::ReadLocale() {
  DeviceLocale locale = DeviceLocale::FromEnvironment(_getEnv);
  if (!_language) _language = locale.Language;
  if (!_country) _country = locale.Country;
}

std::string EngynAppInfo::Language() {
  if (!_language) ReadLocale();
  return *_language;
}

std::string EngynAppInfo::Country() {
  if (!_country) ReadLocale();
  return *_country;
}

}  // namespace Lanternfold::Hardware
