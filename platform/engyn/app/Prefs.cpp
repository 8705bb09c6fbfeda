#include "platform/engyn/app/Prefs.hpp"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Far beyond any real preferences; a larger file is damage, not data.
constexpr std::uintmax_t MaxFileBytes = 16u << 20;

// Holders of a SaveCoalescing; main thread only, as the store is.
int g_coalescing = 0;

std::shared_ptr<Prefs>& CurrentSlot() {
  static auto* slot = new std::shared_ptr<Prefs>(std::make_shared<Prefs>());
  return *slot;
}

// JSON has no NaN or infinities; those floats are stored as these texts.
json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(f);
}

bool FloatFromJson(const json& j, float& out) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN")
      out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "Infinity")
      out = std::numeric_limits<float>::infinity();
    else if (s == "-Infinity")
      out = -std::numeric_limits<float>::infinity();
    else
      return false;
    return true;
  }
  if (!j.is_number()) return false;
  double d = j.get<double>();
  // A cast of a double outside the float range is undefined.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return false;
  out = static_cast<float>(d);
  return true;
}

bool IntFromJson(const json& j, int32_t& out) {
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(u);
    return true;
  }
  if (!j.is_number_integer()) return false;
  auto i = j.get<int64_t>();
  if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(i);
  return true;
}

}  // namespace

std::shared_ptr<Prefs> Prefs::Open(const fs::path& folder) {
  auto prefs = std::make_shared<Prefs>();
  prefs->_file = folder / FileName;
  prefs->Load();
  return prefs;
}

Prefs& Prefs::Current() {
  return *CurrentSlot();
}

std::shared_ptr<Prefs> Prefs::SetCurrent(std::shared_ptr<Prefs> prefs) {
  if (!prefs) prefs = std::make_shared<Prefs>();
  CurrentSlot()->WritePending(true);
  return std::exchange(CurrentSlot(), std::move(prefs));
}

Prefs::SaveCoalescing::SaveCoalescing() {
  ++g_coalescing;
}

Prefs::SaveCoalescing::~SaveCoalescing() {
  if (--g_coalescing == 0) Current().WritePending(true);
}

bool Prefs::SavesCoalesced() {
  return g_coalescing > 0;
}

Prefs::~Prefs() {
  WritePending(true);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = _values.find(key);
  if (it != _values.end())
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(defaultValue);
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = _values.find(key);
  if (it != _values.end())
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
  return defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  auto it = _values.find(key);
  if (it != _values.end())
    if (auto* f = std::get_if<float>(&it->second)) return *f;
  return defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  _values.insert_or_assign(std::string(key), Value(std::string(value)));
  _unsaved.erase(std::string(key));
}
void Prefs::SetUnsavedString(std::string_view key, std::string_view value) {
  _values.insert_or_assign(std::string(key), Value(std::string(value)));
  _unsaved.insert(std::string(key));
}
void Prefs::SetInt(std::string_view key, int32_t value) {
  _values.insert_or_assign(std::string(key), Value(value));
  _unsaved.erase(std::string(key));
}
void Prefs::SetFloat(std::string_view key, float value) {
  _values.insert_or_assign(std::string(key), Value(value));
  _unsaved.erase(std::string(key));
}

bool Prefs::HasKey(std::string_view key) const {
  return _values.find(key) != _values.end();
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it != _values.end()) _values.erase(it);
  _unsaved.erase(std::string(key));
}

void Prefs::DeleteAll() {
  _values.clear();
  _unsaved.clear();
}

std::string Prefs::Serialize() const {
  json strings = json::object(), ints = json::object(), floats = json::object();
  for (const auto& [key, value] : _values) {
    if (_unsaved.contains(key)) continue;
    if (auto* s = std::get_if<std::string>(&value))
      strings[key] = *s;
    else if (auto* i = std::get_if<int32_t>(&value))
      ints[key] = *i;
    else
      floats[key] = FloatToJson(std::get<float>(value));
  }
  json root = {{"strings", std::move(strings)}, {"ints", std::move(ints)}, {"floats", std::move(floats)}};
  // Texts that are not UTF-8 are written with U+FFFD rather than failing the save.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void Prefs::Save() {
  if (_file.empty()) return;
  // Each write is flushed to the disk twice over, and the start alone asks for a dozen.
  if (SavesCoalesced()) {
    _saveAsked = true;
    _flushFailed = false;
    return;
  }
  SaveNow();
}

bool Prefs::FlushSaves() noexcept {
  return WritePending(false);
}

bool Prefs::WritePending(bool evenAfterFailure) noexcept {
  if (!_saveAsked) return true;
  // A disk that refused the last write is not asked again every frame: the next Save() or the
  // store's last flush tries again.
  if (_flushFailed && !evenAfterFailure) return false;
  try {
    SaveNow();
    return true;
  } catch (const std::exception& e) {
    _flushFailed = true;
    try {
      Debug::LogError("The preferences could not be written to '" + _file.string() + "': " + e.what());
    } catch (...) {
    }
    return false;
  }
}

void Prefs::SaveNow() {
  if (_file.empty()) {
    _saveAsked = false;
    return;
  }
  std::string bytes = Serialize();
  // A save that changes nothing skips its write.
  std::error_code ec;
  if (bytes != _onDisk || !fs::exists(_file, ec)) {
    _onDisk.clear();
    AtomicFile::Write(_file, bytes, fs::perms::owner_read | fs::perms::owner_write, _beforeRename);
    _onDisk = std::move(bytes);
  }
  // Only a save that reached the disk ends the one asked for: a failed one is tried again.
  _saveAsked = false;
  _flushFailed = false;
}

void Prefs::SetAside() const {
  // "prefs.json.corrupt.N", N counting up; the oldest beyond the last few go.
  const std::string stem = _file.filename().string() + ".corrupt.";
  const fs::path folder = _file.parent_path();
  std::error_code ec;
  std::map<uint64_t, fs::path> numbered;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(stem) || name.size() == stem.size() || name.size() - stem.size() > 9) continue;
    uint64_t n = 0;
    bool digits = true;
    for (char c : std::string_view(name).substr(stem.size())) {
      digits = digits && c >= '0' && c <= '9';
      n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    if (digits) numbered.emplace(n, it->path());
  }
  const uint64_t next = numbered.empty() ? 1 : numbered.rbegin()->first + 1;
  fs::path aside = _file;
  aside += ".corrupt." + std::to_string(next);
  fs::rename(_file, aside, ec);
  if (ec) return;
  numbered.emplace(next, aside);
  while (numbered.size() > KeptCorruptFiles) {
    fs::remove(numbered.begin()->second, ec);
    numbered.erase(numbered.begin());
  }
}

void Prefs::Load() {
  std::error_code ec;
  // Temporary files left by a crash before their rename hold nothing the target lacks.
  AtomicFile::RemoveStaleTemporaries(_file.parent_path());

  if (!fs::exists(_file, ec)) return;

  // Reasons name no content: the file holds secrets.
  std::string reason;
  json root;
  auto size = fs::file_size(_file, ec);
  if (ec)
    reason = ec.message();
  else if (size > MaxFileBytes)
    reason = "too large";
  else {
    std::ifstream in(_file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size)))
      reason = "cannot be read";
    else {
      root = json::parse(text, nullptr, /*allow_exceptions=*/false);
      if (root.is_discarded())
        reason = "not valid JSON";
      else if (!root.is_object())
        reason = "not a JSON object";
      else
        for (const char* section : {"strings", "ints", "floats"})
          if (root.contains(section) && !root[section].is_object())
            reason = std::string(section) + " is not an object";
    }
  }
  if (!reason.empty()) {
    Debug::LogError("Preferences file '" + _file.string() + "' is unusable (" + reason +
                    "); starting with empty preferences");
    SetAside();  // kept for inspection; the next Save would overwrite it otherwise
    return;
  }

  size_t skipped = 0;
  if (auto it = root.find("strings"); it != root.end())
    for (const auto& [key, value] : it->items()) {
      if (value.is_string())
        _values.insert_or_assign(key, Value(value.get<std::string>()));
      else
        ++skipped;
    }
  if (auto it = root.find("ints"); it != root.end())
    for (const auto& [key, value] : it->items()) {
      int32_t i;
      if (IntFromJson(value, i))
        _values.insert_or_assign(key, Value(i));
      else
        ++skipped;
    }
  if (auto it = root.find("floats"); it != root.end())
    for (const auto& [key, value] : it->items()) {
      float f;
      if (FloatFromJson(value, f))
        _values.insert_or_assign(key, Value(f));
      else
        ++skipped;
    }
  if (skipped > 0)
    Debug::LogWarning("Preferences file '" + _file.string() + "': " + std::to_string(skipped) +
                      " entries of the wrong kind were dropped");
  else if ((fs::status(_file, ec).permissions() & (fs::perms::group_all | fs::perms::others_all)) ==
               fs::perms::none &&
           !ec)
    _onDisk = Serialize();  // a file open to others is rewritten at the next save, for the user alone
}

}  // namespace Engyn
