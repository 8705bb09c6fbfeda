/*
 * Builds the dictionaries sent for exceptions and crashes, and checks those read back from
 * storage. MakeHead takes the device facts once, HeadDic lays them out, and ExceptionLog or
 * CrashLog adds its own part under "exception" or "crash". Logged text is redacted first, then
 * made valid UTF-8, and cut last where a cut applies. An exception's texts keep their start and a
 * crash's log keeps its end.
 */
#include "framework/crash/CrashLogs.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/crash/Report.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/network/Redaction.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Crash {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {
// The length of the longest prefix of at most `limit` bytes that ends on a character boundary.
size_t Boundary(std::string_view text, size_t limit) {
  // This return also keeps text[n] below in range, since from here on limit is less than the size.
  if (text.size() <= limit) return text.size();
  size_t n = limit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  // Steps back over UTF-8 continuation bytes. With "aéb" and a limit of 2, byte 2 is the second
  // half of "é", so the result is 1 and only "a" is kept.
  return n;
}

std::string Tidy(std::string_view text) {
  return Engyn::Utf8::Sanitize(text);
}

// Cuts the named text of `dic` in place, the start kept.
void CutField(AttrDic& dic, std::string_view key) {
  // A missing key is not added, and a value within the bound keeps its type; only a longer one is
  // replaced by its cut text.
  if (!dic.ContainsKey(key)) return;
  const auto value = dic.GetValue(key);
  const std::string text = value ? value->ToString() : std::string();
  if (text.size() > CrashLogs::MaxFieldBytes) dic.SetValue(key, CrashLogs::CutStart(text));
}
}  // namespace

std::string CrashLogs::CutStart(std::string_view text, size_t max) {
  if (text.size() <= max) return std::string(text);
  // The marker counts towards the bound: with the default 16384 and its 5 bytes, 16379 bytes of
  // text are kept at most.
  const size_t keep = max > CutMarker.size() ? max - CutMarker.size() : 0;
  std::string out(text.substr(0, Boundary(text, keep)));
  out += CutMarker;
  return out;
}

std::string CrashLogs::CutEnd(std::string_view text, size_t max) {
  if (text.size() <= max) return std::string(text);
  const size_t keep = max > CutMarker.size() ? max - CutMarker.size() : 0;
  // For 20000 bytes and the default bound the end starts at byte 3621. The loop moves forward past
  // a split character, so it can only shorten the result.
  size_t start = text.size() - keep;
  while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
  std::string out(CutMarker);
  out += text.substr(start);
  return out;
}

CrashLogs::Head CrashLogs::MakeHead(Hardware::IDeviceInfo* device, uint64_t userId) {
  Head head;
  head.ts = Utils::TimeUtils::Timestamp();
  head.userId = userId;
  // Without a device the head still has its time and user id; the other texts stay empty.
  if (!device) return head;
  head.platform = device->Platform();
  head.os = device->PlatformVersion();
  head.model = device->Model();
  head.language = device->Language();
  if (auto app = device->AppInfo()) {
    head.version = app->Version();
    // A short version "1.2" and a version "345" give "1.2-345".
    head.bundleVersion = app->ShortVersion() + "-" + app->Version();
    head.clientLanguage = app->Language();
  }
  return head;
}

AttrPtr<AttrDic> CrashLogs::HeadDic(const Head& head) {
  auto log = MakeAttr<AttrDic>();
  log->SetValue("platform", head.platform);
  log->SetValue("ts", head.ts);
  // Stored as text, so an id above the signed 64-bit range keeps all its digits.
  log->SetValue("user_id", std::to_string(head.userId));
  auto device = MakeAttr<AttrDic>();
  device->SetValue("os", head.os);
  device->SetValue("model", head.model);
  device->SetValue("language", head.language);
  log->Set("device", device);
  auto client = MakeAttr<AttrDic>();
  client->SetValue("version", head.version);
  client->SetValue("bundle_version", head.bundleVersion);
  client->SetValue("language", head.clientLanguage);
  log->Set("client", client);
  return log;
}

AttrPtr<AttrDic> CrashLogs::ExceptionLog(const Head& head, std::string_view uuid, std::string_view log,
                                         std::string_view stackTrace, std::string_view loadedLevel,
                                         bool handled) {
  auto out = HeadDic(head);
  auto exception = MakeAttr<AttrDic>();
  exception->SetValue("uuid", uuid);
  // Logs carry whatever was logged: the secrets are masked before the text is kept.
  exception->SetValue("log", CutStart(Tidy(Network::Redaction::Redact(log))));
  // The order matters. Cutting first could split a secret so that the redaction no longer
  // recognises it, and replacing malformed bytes can lengthen the text, so the bound is applied
  // last.
  exception->SetValue("stacktrace", CutStart(Tidy(Network::Redaction::Redact(stackTrace))));
  exception->SetValue("loadedlevel", Tidy(loadedLevel));
  exception->SetValue("handled", handled);
  out->Set("exception", exception);
  return out;
}

AttrPtr<AttrDic> CrashLogs::CrashLog(const Head& head, const Report& report,
                                     const std::optional<std::string>& breadcrumb) {
  auto out = HeadDic(head);
  auto crash = MakeAttr<AttrDic>();
  crash->SetValue("uuid", report.Uuid());
  // The device reporter's trace is a dump in Base64, bounded where it is read.
  crash->SetValue("stacktrace", Tidy(report.StackTrace()));
  // The end is kept here, because the lines nearest to the crash come last.
  crash->SetValue("logcat", CutEnd(Tidy(Network::Redaction::Redact(report.Log()))));
  // Without a breadcrumb an empty text is stored, so the key is present in each crash log.
  crash->SetValue("breadcrumb", Tidy(Network::Redaction::Redact(breadcrumb.value_or(std::string()))));
  // A time of 0 and an empty version mean unknown: their keys are left out instead of being sent
  // with a false value.
  if (report.Timestamp() > 0) crash->SetValue("real_crash_time", report.Timestamp());
  if (const std::string version = report.CrashVersion(); !version.empty())
    crash->SetValue("crash_build_id", version);
  out->Set("crash", crash);
  return out;
}

AttrPtr<AttrDic> CrashLogs::CheckExceptionLog(const AttrPtr<Attributes::Attr>& log) {
  if (!log || !log->IsDic()) return nullptr;
  auto dic = log->AsDic();
  auto exception = dic->Get("exception");
  if (!exception || !exception->IsDic()) return nullptr;
  auto inner = exception->AsDic();
  // Cutting again does no harm: a text that ExceptionLog already cut is within the bound and stays
  // as it is.
  CutField(*inner, "log");
  CutField(*inner, "stacktrace");
  return dic;
}

// Checks the shape only; the texts inside come back as stored.
AttrPtr<AttrDic> CrashLogs::CheckCrashLog(const AttrPtr<Attributes::Attr>& log) {
  if (!log || !log->IsDic()) return nullptr;
  auto dic = log->AsDic();
  auto crash = dic->Get("crash");
  if (!crash || !crash->IsDic()) return nullptr;
  return dic;
}

}  // namespace Lanternfold::Crash
