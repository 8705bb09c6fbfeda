/*
 * Keeps a version as four numbers plus a text, and converts between the two. Reading goes through
 * ParseVersionString, which fills the numbers only for a well-formed text; a failure resets the
 * object to the zero version. Constructing from numbers, or setting one, goes the other way and
 * writes the text from the numbers. Comparison, equality and hashing look at the numbers alone, so
 * two equal versions may have different texts.
 */
#include "framework/base/AppVersion.hpp"

#include <charconv>
#include <limits>

namespace Lanternfold::Base {

namespace {
constexpr std::string_view ZeroText = "0.0";

// The longest int32_t, -2147483648, takes 11 characters, so 16 are enough. to_chars writes no
// terminating zero, hence the append by end pointer.
void AppendNumber(std::string& out, int32_t value) {
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  out.append(buf, res.ptr);
}
}  // namespace

// Built on the first call, so it can be used while other static objects are being initialised.
const AppVersion& AppVersion::Zero() {
  static const AppVersion zero;
  return zero;
}

AppVersion::AppVersion() : _versionStr(ZeroText) {}

AppVersion::AppVersion(std::string_view versionStr) {
  InitVersionFromString(versionStr);
}

AppVersion::AppVersion(int32_t major, int32_t minor, int32_t revision, int32_t build) {
  if (major < 0 || minor < 0 || revision < 0 || build < 0) {
    InitZeroVersion();
    return;
  }
  InitVersionWithNumbers(major, minor, revision, build);
  _versionStr = CreateVersionString(major, minor, revision, build);
}

// For a malformed text the returned reference is to the shared Zero(), not to this object, though
// both then hold the same value.
const AppVersion& AppVersion::Parse(std::string_view versionStr) {
  return InitVersionFromString(versionStr);
}

// The text as read is lost: "01.2" becomes "3.2" after SetMajor(3). Unlike the constructor, the
// setters do not turn a negative number into the zero version.
void AppVersion::SetMajor(int32_t value) {
  _major = value;
  _versionStr = CreateVersionString(_major, _minor, _revision, _build);
}

void AppVersion::SetMinor(int32_t value) {
  _minor = value;
  _versionStr = CreateVersionString(_major, _minor, _revision, _build);
}

void AppVersion::SetRevision(int32_t value) {
  _revision = value;
  _versionStr = CreateVersionString(_major, _minor, _revision, _build);
}

void AppVersion::SetBuild(int32_t value) {
  _build = value;
  _versionStr = CreateVersionString(_major, _minor, _revision, _build);
}

int AppVersion::CompareTo(const AppVersion* value) const {
  if (!value) return 1;
  const int32_t mine[4] = {_major, _minor, _revision, _build};
  const int32_t theirs[4] = {value->_major, value->_minor, value->_revision, value->_build};
  for (int i = 0; i < 4; ++i) {
    if (mine[i] != theirs[i]) return mine[i] > theirs[i] ? 1 : -1;
  }
  return 0;
}

bool AppVersion::Equals(const AppVersion* other) const {
  return other && _major == other->_major && _minor == other->_minor && _revision == other->_revision &&
         _build == other->_build;
}

bool AppVersion::Equals(std::string_view versionStr) const {
  const AppVersion other(versionStr);
  return Equals(other);
}

int32_t AppVersion::GetHashCode() const {
  const uint32_t hash =
      (static_cast<uint32_t>(_major) << 28) | ((static_cast<uint32_t>(_minor) & 0xFF) << 20) |
      ((static_cast<uint32_t>(_revision) & 0xFF) << 12) | (static_cast<uint32_t>(_build) & 0xFF);
  return static_cast<int32_t>(hash);
}

std::string AppVersion::CreateVersionString(int32_t major, int32_t minor, int32_t revision, int32_t build) {
  std::string text;
  text.reserve(24);
  AppendNumber(text, major);
  text += '.';
  AppendNumber(text, minor);
  if (revision > 0 || build > 0) {
    text += '.';
    AppendNumber(text, revision);
  }
  if (build > 0) {
    text += '.';
    AppendNumber(text, build);
  }
  return text;
}

bool AppVersion::ParseVersionString(std::string_view versionStr, int32_t& major, int32_t& minor,
                                    int32_t& revision, int32_t& build) {
  // The outputs are cleared first and written again only after the whole text has passed, so every
  // early return leaves them at 0.
  major = minor = revision = build = 0;
  int32_t parts[4] = {0, 0, 0, 0};
  int part = 0;
  int64_t acc = 0;
  for (char c : versionStr) {
    if (c == '.') {
      // A fourth dot would start a fifth part, so this test also keeps the index inside the array.
      if (part == 3) return false;
      parts[part++] = static_cast<int32_t>(acc);
      acc = 0;
    } else if (c >= '0' && c <= '9') {
      acc = acc * 10 + (c - '0');
      // Checked per digit, so the accumulator never grows past 11 digits.
      if (acc > std::numeric_limits<int32_t>::max()) return false;
    } else {
      return false;
    }
  }
  // No dot was seen, so the empty text and a lone number such as "5" are malformed. "1." passes as
  // 1.0, and "1..3" as 1.0.3.
  if (part == 0) return false;
  parts[part] = static_cast<int32_t>(acc);
  major = parts[0];
  minor = parts[1];
  revision = parts[2];
  build = parts[3];
  return true;
}

const AppVersion& AppVersion::InitVersionFromString(std::string_view versionStr) {
  int32_t major, minor, revision, build;
  if (!ParseVersionString(versionStr, major, minor, revision, build)) {
    InitZeroVersion();
    return Zero();
  }
  _versionStr.assign(versionStr);
  InitVersionWithNumbers(major, minor, revision, build);
  return *this;
}

// Leaves the text alone when it succeeds, so the caller must set it; only the zero path writes
// both.
AppVersion& AppVersion::InitVersionWithNumbers(int32_t major, int32_t minor, int32_t revision,
                                               int32_t build) {
  if (major < 0 || minor < 0 || revision < 0 || build < 0) return InitZeroVersion();
  _major = major;
  _minor = minor;
  _revision = revision;
  _build = build;
  return *this;
}

AppVersion& AppVersion::InitZeroVersion() {
  _versionStr.assign(ZeroText);
  _major = _minor = _revision = _build = 0;
  return *this;
}

}  // namespace Lanternfold::Base
