/*
 * Keeps the registered defaults in four maps, one for each kind of value, which RuntimeSettings
 * and ScopedRuntimeSettings both reach through All(). Reads go through Find and registrations
 * through Put. As the maps are separate, one name can hold a default of each kind at the same
 * time, and reading it as another kind gives the fallback. A scope works by swapping the whole set
 * of maps out and back.
 */
#include "framework/base/RuntimeSettings.hpp"

#include <map>
#include <utility>

#include "framework/base/ScopedRuntimeSettings.hpp"

namespace Lanternfold::Base {

namespace {
// The transparent std::less<> lets find take a string_view without building a std::string.
template <class V>
using Defaults = std::map<std::string, V, std::less<>>;

struct Tables {
  Defaults<std::string> _defaultStringSettings;
  Defaults<int32_t> _defaultIntSettings;
  Defaults<float> _defaultFloatSettings;
  Defaults<bool> _defaultBoolSettings;
};
// Built on first use, so defaults can be registered even during static initialisation.
Tables& All() {
  static Tables tables;
  return tables;
}

// Returns a pointer so that a registered 0, false or empty text stays distinct from no entry. It
// points into the map, so callers copy the value out before returning.
template <class V>
const V* Find(const Defaults<V>& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}
// The key is copied only for a new name; an existing entry keeps its key and has its value
// replaced.
template <class V>
void Put(Defaults<V>& map, std::string_view key, V value) {
  auto it = map.find(key);
  if (it == map.end())
    map.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}
}  // namespace

std::string RuntimeSettings::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find(All()._defaultStringSettings, key);
  return v ? *v : std::string(defaultValue);
}
int32_t RuntimeSettings::GetInt(std::string_view key, int32_t defaultValue) {
  const int32_t* v = Find(All()._defaultIntSettings, key);
  return v ? *v : defaultValue;
}
float RuntimeSettings::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find(All()._defaultFloatSettings, key);
  return v ? *v : defaultValue;
}
bool RuntimeSettings::GetBool(std::string_view key, bool defaultValue) {
  const bool* v = Find(All()._defaultBoolSettings, key);
  return v ? *v : defaultValue;
}

std::optional<std::string> RuntimeSettings::GetDefaultString(std::string_view key) {
  const std::string* v = Find(All()._defaultStringSettings, key);
  return v ? std::optional<std::string>(*v) : std::nullopt;
}
int32_t RuntimeSettings::GetDefaultInt(std::string_view key) {
  return GetInt(key, 0);
}
float RuntimeSettings::GetDefaultFloat(std::string_view key) {
  return GetFloat(key, 0.f);
}
bool RuntimeSettings::GetDefaultBool(std::string_view key) {
  return GetBool(key, false);
}

void RuntimeSettings::SetDefaultString(std::string_view key, std::string value) {
  Put(All()._defaultStringSettings, key, std::move(value));
}
void RuntimeSettings::SetDefaultInt(std::string_view key, int32_t value) {
  Put(All()._defaultIntSettings, key, value);
}
void RuntimeSettings::SetDefaultFloat(std::string_view key, float value) {
  Put(All()._defaultFloatSettings, key, value);
}
void RuntimeSettings::SetDefaultBool(std::string_view key, bool value) {
  Put(All()._defaultBoolSettings, key, value);
}

void RuntimeSettings::SetString(std::string_view, std::string_view) {}
void RuntimeSettings::SetInt(std::string_view, int32_t) {}
void RuntimeSettings::SetFloat(std::string_view, float) {}
void RuntimeSettings::SetBool(std::string_view, bool) {}

struct ScopedRuntimeSettings::Saved {
  Tables tables;
};

// The new tables in _saved are empty, so one swap both clears the live defaults and stores the
// earlier ones.
ScopedRuntimeSettings::ScopedRuntimeSettings() : _saved(std::make_unique<Saved>()) {
  std::swap(_saved->tables, All());
}

// Defaults registered inside the scope move into _saved and are destroyed with it. Nested scopes
// must end in reverse order, as locals do.
ScopedRuntimeSettings::~ScopedRuntimeSettings() {
  std::swap(_saved->tables, All());
}

}  // namespace Lanternfold::Base
