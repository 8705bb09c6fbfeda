// Crash files and stored reports as the next start finds them: a folder of made-up names and
// contents in the crashes folder, the stored exception logs and the stored crash logs. The listing
// never throws and keeps its bounds, every report reads within its bounds, and one send empties
// the stores (what does not read is deleted, never sent).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/crash/CrashLogs.hpp"
#include "framework/crash/DeviceCrashReporter.hpp"
#include "framework/crash/EmptyBreadcrumbManager.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/utils/Base64.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/plugins/FakeNativePlugins.hpp"

namespace fs = std::filesystem;
using namespace Lanternfold;

namespace {

// Turns the input into files in three report folders and runs a DeviceCrashReporter over them,
// with fakes for the device, HTTP and app events. Root sets up the process-wide services once,
// while the folders and preferences are reset for every input. Pending crashes are read first,
// then Enable and Update run and the recorded request bodies are checked. The crash send comes
// last, after which both log stores must hold no reports.
class Endpoint : public Engyn::Object, public Login::ILoginEndpoint {
 public:
  // Must hold a value whenever a request is set up, because SetupHttpRequest dereferences it.
  std::optional<std::string> Url = std::string("https://backend.test/");
  const std::optional<std::string>& BaseUrl() const override { return Url; }
  void SetBaseUrl(std::optional<std::string> url) override { Url = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    req.SetMethod(Network::HttpRequest::MethodType::POST);
    req.SetUrl(*Url + uri);
  }
};

class Quiet : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry&) override {}
};

const fs::path& Root() {
  // The initialiser runs once per process. The process id keeps parallel runs in separate folders,
  // and the folder is wiped first because an id can be reused.
  static const fs::path root = [] {
    fs::path r = fs::temp_directory_path() / ("mg-fuzz-crash-" + std::to_string(::getpid()));
    fs::remove_all(r);
    fs::create_directories(r);
    Engyn::App::SetCurrent(Engyn::App::Headless(r));
    Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
    Engyn::Plugins::NativePlugins::Set(std::make_shared<Engyn::Plugins::FakeNativePlugins>());
    Engyn::Debug::SetSink(std::make_shared<Quiet>());
    IO::PathsManager::Init();
    return r;
  }();
  return root;
}

// A name the file system takes: no separator, no NUL, not "." or "..".
std::string FileName(std::string_view raw) {
  std::string name;
  for (char c : raw) name += (c == '/' || c == '\0') ? '_' : c;
  // An empty name would join to the folder itself, and the dot names refer to directories; ".."
  // becomes "..x".
  if (name.empty() || name == "." || name == "..") name += "x";
  return name;
}

// No stored report left: the store's own files (temporaries, the lock) are not reports.
bool NoReports(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!Engyn::AtomicFile::IsTemporaryName(name) && name != Engyn::DataFolderLock::FileName) {
      std::fprintf(stderr, "left: %s\n", name.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& root = Root();
  // Removes only the report folders, because the services set up in Root keep using the root
  // itself. A file left from the previous input would otherwise be counted against this one.
  for (const char* dir : {"crashes", "logs"}) fs::remove_all(root / dir);
  // Each input is a first start: no retry counts or versions from the one before.
  Engyn::Prefs::Current().DeleteAll();
  const fs::path folders[] = {root / "crashes", root / "logs/exceptions", root / "logs/crashes"};
  for (const auto& f : folders) fs::create_directories(f);

  // Entries: folder (1 byte), name length (1), name, content length (2), content.
  size_t at = 0, files = 0;
  // Four bytes is the smallest entry: two header bytes, an empty name and two length bytes.
  while (at + 4 <= size && files < 12) {
    // The same byte picks the folder and the suffix. A value of 5 gives 5 % 3 = 2, the stored
    // crash logs, and its bit 4 adds ".crash"; with 12 both suffix bits are set and ".crash" wins.
    const fs::path& folder = folders[data[at] % 3];
    const size_t nameLength = data[at + 1] % 40;
    at += 2;
    // Guarantees that the name and both length bytes lie inside the input, so the reads below need
    // no further check.
    if (at + nameLength + 2 > size) break;
    const std::string name =
        FileName(std::string_view(reinterpret_cast<const char*>(data) + at, nameLength)) +
        (data[at - 2] & 4 ? ".crash" : (data[at - 2] & 8 ? ".logcat" : ""));
    at += nameLength;
    // The low byte comes first: 0x34 0x12 means 4660. A length beyond the input is cut to what
    // remains, which also ends the loop.
    size_t length = static_cast<size_t>(data[at]) | static_cast<size_t>(data[at + 1]) << 8;
    at += 2;
    length = std::min(length, size - at);
    // The temporary stream closes at the end of the statement, so the content is on file before
    // the reporter looks. A repeated name in the same folder truncates the earlier file but still
    // counts towards the 12.
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data) + at, static_cast<std::streamsize>(length));
    at += length;
    ++files;
  }

  auto device = std::make_shared<Hardware::FakeDeviceInfo>();
  device->App = std::make_shared<Hardware::EngynAppInfo>();
  auto http = std::make_shared<Network::FakeHttpClient>();
  http->On("https://backend.test/", 200, "{}");
  auto reporter = std::make_shared<Crash::DeviceCrashReporter>();
  reporter->BreadcrumbManager = std::make_shared<Crash::EmptyBreadcrumbManager>();
  reporter->DeviceInfo = device;
  reporter->HttpClient = http;
  reporter->LoginEndpoint = std::make_shared<Endpoint>();
  reporter->SetAppEvents(std::make_shared<AppEvents::FakeAppEvents>());

  for (const auto& report : reporter->GetPendingCrashes()) {
    const std::string stack = report->StackTrace();
    const auto dump = Utils::Base64::TryDecode(stack);
    FuzzCheck(dump.has_value(), "a dump that is not Base64");
    // The bound applies to the decoded bytes, as Base64 text is about a third longer than the dump
    // it carries.
    FuzzCheck(dump->size() <= Crash::DeviceCrashReporter::MaxDumpBytes, "a dump over its bound");
    FuzzCheck(report->Log().size() <= Crash::CrashLogs::MaxFieldBytes + 64, "a device log over its bound");
  }

  reporter->Enable();
  reporter->Update();
  // Runs before the crash send, so only requests made up to Update are held to the shape of an
  // exceptions list.
  for (const auto& request : http->Requests()) {
    Attributes::JsonAttrParser parser;
    auto body = parser.Parse(*request->Body());
    FuzzCheck(body && body->IsList(), "the exceptions body is not a list");
    for (const auto& log : *body->AsList()) {
      auto exception = log->AsDic()->Get("exception")->AsDic();
      for (const char* key : {"log", "stacktrace"})
        FuzzCheck(exception->GetValue(key)->ToString().size() <= Crash::CrashLogs::MaxFieldBytes,
                  "a sent text over its bound");
    }
  }
  // A counter rather than a flag, so a callback that runs twice fails as well as one that never
  // runs. It is compared right after the call, so the callback has to run before
  // SendCrashesAfterLogin returns.
  int called = 0;
  reporter->SendCrashesAfterLogin([&] { ++called; });
  FuzzCheck(called == 1, "the crash send did not end once");
  FuzzCheck(NoReports(root / "logs/crashes"), "a stored crash log stayed after a 200");
  FuzzCheck(NoReports(root / "logs/exceptions"), "a stored exception log stayed after a 200");
  reporter->Dispose();
  return 0;
}
