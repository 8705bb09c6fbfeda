#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Lanternfold::Base {

// A four-part version number, Major.Minor.Revision.Build, read from texts such as "1.4" or
// "2.0.3.17". Malformed input never throws: it gives the zero version 0.0.0.0 with the text "0.0".
// Reading and comparing use no shared scratch state, so any thread may use them.
class AppVersion {
 public:
  // 0.0.0.0, text "0.0".
  static const AppVersion& Zero();

  AppVersion();
  // A malformed text gives 0.0.0.0 with the text "0.0"; a valid one keeps the text as given.
  explicit AppVersion(std::string_view versionStr);
  // Any negative number gives 0.0.0.0 with the text "0.0".
  AppVersion(int32_t major, int32_t minor, int32_t revision = 0, int32_t build = 0);

  // Re-reads this version from the text: what the text denotes, or Zero() (and this version
  // reset to zero) for a malformed text.
  const AppVersion& Parse(std::string_view versionStr);

  int32_t Major() const { return _major; }
  int32_t Minor() const { return _minor; }
  int32_t Revision() const { return _revision; }
  int32_t Build() const { return _build; }
  // The setters store what they are given and write the text again from the numbers.
  void SetMajor(int32_t value);
  void SetMinor(int32_t value);
  void SetRevision(int32_t value);
  void SetBuild(int32_t value);

  // 1 for none; otherwise the first of Major, Minor, Revision, Build that differs decides (1 or -1).
  int CompareTo(const AppVersion* value) const;
  int CompareTo(const AppVersion& value) const { return CompareTo(&value); }
  // The numbers only: "1.2" equals "1.2.0.0". None is never equal.
  bool Equals(const AppVersion* other) const;
  bool Equals(const AppVersion& other) const { return Equals(&other); }
  // The text read as a version (malformed: 0.0.0.0), compared by value.
  bool Equals(std::string_view versionStr) const;
  int32_t GetHashCode() const;

  // The text as read ("01.2" stays "01.2"), or CreateVersionString of the numbers.
  const std::string& ToString() const { return _versionStr; }

  // major "." minor, then "." revision when revision > 0 or build > 0, then "." build when
  // build > 0. The revision is kept whenever a build follows, so the text reads back the same.
  [[nodiscard]] static std::string CreateVersionString(int32_t major, int32_t minor, int32_t revision,
                                                       int32_t build);
  // Digits and dots: two to four parts, an empty part reads 0, a part above 2147483647 is
  // malformed. False (all outputs 0) when malformed.
  [[nodiscard]] static bool ParseVersionString(std::string_view versionStr, int32_t& major, int32_t& minor,
                                               int32_t& revision, int32_t& build);

  friend bool operator==(const AppVersion& a, const AppVersion& b) { return a.Equals(b); }
  friend bool operator==(const AppVersion& a, std::string_view b) { return a.Equals(b); }
  friend std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b) {
    return a.CompareTo(b) <=> 0;
  }
  friend std::strong_ordering operator<=>(const AppVersion& a, std::string_view b) {
    return a.CompareTo(AppVersion(b)) <=> 0;
  }

 private:
  // Returns this version, or Zero() for a malformed text.
  const AppVersion& InitVersionFromString(std::string_view versionStr);
  AppVersion& InitVersionWithNumbers(int32_t major, int32_t minor, int32_t revision, int32_t build);
  AppVersion& InitZeroVersion();

  std::string _versionStr;
  int32_t _major = 0;
  int32_t _minor = 0;
  int32_t _revision = 0;
  int32_t _build = 0;
};

}  // namespace Lanternfold::Base

template <>
struct std::hash<Lanternfold::Base::AppVersion> {
  size_t operator()(const Lanternfold::Base::AppVersion& v) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode()));
  }
};
