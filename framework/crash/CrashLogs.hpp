#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrPtr.hpp"

namespace Lanternfold::Hardware {
class IDeviceInfo;
}

namespace Lanternfold::Crash {

class Report;

// The report formats shared with the back end: a common head ("platform", "ts", "user_id",
// "device", "client") and then "crash" or "exception". Texts that may carry secrets go through
// the redaction rule before they are stored, and every free text has a bound.
class CrashLogs {
 public:
  // An exception's "log" and "stacktrace", and a crash's "logcat", each.
  static constexpr size_t MaxFieldBytes = 16 * 1024;
  static constexpr std::string_view CutMarker = "[cut]";
  // Bounds of a stored file as read back; a larger one is not read.
  static constexpr size_t MaxExceptionFileBytes = 64 * 1024;
  static constexpr size_t MaxCrashFileBytes = 2 * 1024 * 1024;

  // What the head says of the device and the app, taken once per log.
  struct Head {
    std::string platform;
    int64_t ts = 0;
    uint64_t userId = 0;
    std::string os, model, language;
    std::string version, bundleVersion, clientLanguage;
  };
  // Reads the device's facts now (none reads as empty texts).
  static Head MakeHead(Hardware::IDeviceInfo* device, uint64_t userId);

  static Attributes::AttrPtr<Attributes::AttrDic> HeadDic(const Head& head);
  static Attributes::AttrPtr<Attributes::AttrDic> ExceptionLog(const Head& head, std::string_view uuid,
                                                               std::string_view log,
                                                               std::string_view stackTrace,
                                                               std::string_view loadedLevel, bool handled);
  static Attributes::AttrPtr<Attributes::AttrDic> CrashLog(const Head& head, const Report& report,
                                                           const std::optional<std::string>& breadcrumb);

  // At most `max` bytes: the start, cut at a character boundary, then the marker.
  static std::string CutStart(std::string_view text, size_t max = MaxFieldBytes);
  // At most `max` bytes: the marker, then the end.
  static std::string CutEnd(std::string_view text, size_t max = MaxFieldBytes);

  // A stored exception log as read back: none when it is not one (not a dictionary, no
  // "exception" dictionary); its free texts cut to their bounds.
  static Attributes::AttrPtr<Attributes::AttrDic> CheckExceptionLog(
      const Attributes::AttrPtr<Attributes::Attr>& log);
  // A stored crash log as read back: none when it is not one.
  static Attributes::AttrPtr<Attributes::AttrDic> CheckCrashLog(
      const Attributes::AttrPtr<Attributes::Attr>& log);
};

}  // namespace Lanternfold::Crash
