/*
 * Turns log errors, exceptions and the crashes of earlier runs into JSON files on disk, then posts
 * those files and deletes each one when the server has taken it. An exception goes from the log
 * callback through a duplicate check into its store, and a timer or the return to the foreground
 * posts a batch. A crash is first announced to the event tracker, then stored, then posted.
 * Preferences carry the state from run to run: the enabled and background flags, the last memory
 * warning, the last version and a retry count for each crash. Both stores are null until the paths
 * are loaded, so their users check for that.
 */
#include "framework/crash/BaseCrashReporter.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "framework/crash/CrashLogs.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/storage/FileAttrStorage.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/StepCallbackBuilder.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace Lanternfold::Crash {

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::FileAttrStorage;
using Attributes::MakeAttr;

namespace {

Engyn::Prefs& Prefs() {
  return Engyn::Prefs::Current();
}
// Each write is kept at once, not at the frame's end: the next run reads what this one left,
// however it ends.
void SaveNow() {
  // A failed save is only logged, so the caller's next steps, such as writing breadcrumbs after a
  // memory warning, still run.
  try {
    Prefs().SaveNow();
  } catch (const std::exception& e) {
    Base::Log::w("Crash reporter could not save its preferences: " + std::string(e.what()));
  }
}
// Every key set here reads as 0 when it is absent: a 0 for an absent key is not written.
void SetInt(const std::string& key, int32_t value, bool save = true) {
  // A 0 over a key that exists is written: a retry count going from 1 to 0 must replace the old 1.
  if (value == 0 && !Prefs().HasKey(key)) return;
  Prefs().SetInt(key, value);
  if (save) SaveNow();
}

// An error object with code 0 and no text counts as success; code 0 with a text is a failure.
bool Succeeded(const std::optional<Base::Error>& error) {
  return !error || (error->Code == 0 && error->Msg.empty());
}

uint64_t UniqueKey(std::string_view log, std::string_view stackTrace) {
  // The text followed directly by the stack, hashed so the set stays small.
  const uint64_t a = std::hash<std::string_view>{}(log);
  const uint64_t b = std::hash<std::string_view>{}(stackTrace);
  // The shifts make the two hashes play different parts, so swapping text and stack gives another
  // key. A collision would make RecordException drop a new exception as already seen. The key is
  // kept in memory only, so the hash need not be the same in another build.
  return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2)) ^ (log.size() << 32);
}

// Sorting makes a batch depend on the names alone. Exception files are named by generated uuids,
// so their order says nothing about age.
std::vector<std::string> SortedKeys(FileAttrStorage& store) {
  std::vector<std::string> keys = store.StoredKeys();
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Removes a stored file by the name its folder listing gave, also one the store refuses as a key.
// True when there was one.
bool Forget(FileAttrStorage& store, const std::string& key) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::path(store.Root()) / key;
  // A key with a slash could point outside the store's folder, so it is refused before anything is
  // removed. A path that cannot be checked counts as absent.
  if (key.empty() || key.find('/') != std::string::npos || !std::filesystem::exists(path, ec)) return false;
  try {
    store.Remove(key);
  } catch (const std::exception&) {
    // The store would not remove this name, so the file is deleted directly and the store is told
    // that its folder changed behind it.
    std::filesystem::remove(path, ec);
    store.Invalidate();
  }
  return true;
}

// An exception log must outlive a crash of the app that follows it, which a rename of the written
// file gives; not a power cut, whose flush would cost a disk round trip for every exception.
void SaveUnflushed(FileAttrStorage& store, const std::string& key, const AttrPtr<Attributes::Attr>& attr) {
  FileAttrStorage::CheckKey(key);
  const std::filesystem::path folder = store.Root();
  // An error here counts only if the folder is not there afterwards.
  if (std::error_code ec = Engyn::AtomicFile::CreateFolders(folder);
      ec && !std::filesystem::is_directory(folder))
    throw Engyn::IOError("Could not make the folder " + folder.string() + ": " + ec.message());
  const std::string bytes = Attributes::JsonAttrSerializer().SerializeString(attr);
  const std::string random = Utils::RandomUtils::GetUuid("N").substr(0, 6);
  // The temporary file lies in the same folder as the target, since a rename cannot cross file
  // systems. Key "ab" with random "1f2e3d" gives "ab.1f2e3d" between the prefix and the suffix.
  const std::filesystem::path temporary =
      folder / (std::string(Engyn::AtomicFile::TemporaryNamePrefix) + key + "." + random +
                std::string(Engyn::AtomicFile::TemporaryNameSuffix));
  // O_EXCL makes the open fail if the name is taken, so two writers cannot share one temporary
  // file. Only the owner may read or write it.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw Engyn::IOError("Could not write " + temporary.string() + ": " + std::strerror(errno));
  const char* at = bytes.data();
  size_t left = bytes.size();
  // One write may take only part of the bytes: if 4096 of 10000 go out, the next call starts 4096
  // further on with 5904 left. An interrupted call is repeated; another failure leaves the loop
  // with `left` above 0.
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    at += n;
    left -= static_cast<size_t>(n);
  }
  ::close(fd);
  std::error_code ec;
  // Only a completely written file gets the real name, so a reader of that name does not see half
  // a log. After a short write or a failed rename the temporary file is removed and the caller
  // gets an exception.
  if (left == 0) std::filesystem::rename(temporary, folder / key, ec);
  if (left != 0 || ec) {
    std::filesystem::remove(temporary, ec);
    throw Engyn::IOError("Could not write " + (folder / key).string());
  }
  store.Invalidate();
}

std::vector<uint8_t> Json(const AttrPtr<Attributes::Attr>& attr) {
  return Attributes::JsonAttrSerializer().Serialize(attr);
}

}  // namespace

void BaseCrashReporter::DescribeDependencies(Dependency::InjectionDescriptor<BaseCrashReporter>& d) {
  d.Field(&BaseCrashReporter::BreadcrumbManager, Dependency::RequiredDependency());
  d.Field(&BaseCrashReporter::DeviceInfo, Dependency::RequiredDependency());
  d.Field(&BaseCrashReporter::HttpClient, Dependency::RequiredDependency());
  d.Field(&BaseCrashReporter::LoginEndpoint, Dependency::RequiredDependency());
  d.Field(&BaseCrashReporter::UserService, Dependency::OptionalDependency());
  d.Field(&BaseCrashReporter::UpdateScheduler, Dependency::RequiredDependency());
  // Injected through the setter, not as a plain field, because setting the events must also attach
  // the handlers.
  d.Property(&BaseCrashReporter::AppEvents, &BaseCrashReporter::SetAppEvents,
             Dependency::RequiredDependency());
  // Without a tracker, TrackCrash finishes at once and leaves the report where it is, neither
  // stored nor sent.
  d.Field(&BaseCrashReporter::EventTracker, Dependency::OptionalDependency());
}

BaseCrashReporter::BaseCrashReporter() {
  // Read here, before Enable sets the enabled flag to 1 and the app events change the background
  // flag. Enabled 1 with background 0 gives true; enabled 1 with background 1 gives false, as that
  // run was last seen in the background.
  _wasActiveInLastRun = Prefs().GetInt(AppGoneBackgroundKey) > 0 ? false : Prefs().GetInt(EnabledKey) > 0;
  // The paths may arrive after this object is destroyed, so the callback asks the guard before it
  // touches any member.
  LifeGuard alive = _life.Guard();
  IO::PathsManager::CallOnLoaded([this, alive] {
    if (alive.Alive()) CreateStores();
  });
}

BaseCrashReporter::~BaseCrashReporter() {
  // Revoked first, so that an answer coming in from here on finds the guard dead and leaves the
  // members alone.
  _life.Revoke();
  _logSubscription.Reset();
  _sceneSubscription.Reset();
  if (_registration) _registration->Detach();
  DetachAppEvents();  // the lists would keep calling a reporter that is gone
}

void BaseCrashReporter::CreateStores() {
  const std::string& root = IO::PathsManager::AppPersistentDataPath();
  if (root.empty()) throw Engyn::ArgumentError(InvalidPathText);
  _exceptionStore = std::make_unique<FileAttrStorage>(IO::PathsManager::Combine(root, ExceptionsFolder));
  _crashStore = std::make_unique<FileAttrStorage>(IO::PathsManager::Combine(root, CrashesFolder));
  // Counted once here, then kept in step with each save and removal.
  _storedExceptions = _exceptionStore->StoredKeys().size();
}

// Passing null only detaches, since AttachAppEvents returns without events.
void BaseCrashReporter::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> events) {
  DetachAppEvents();
  _appEvents = std::move(events);
  AttachAppEvents();
}

void BaseCrashReporter::AttachAppEvents() {
  if (!_appEvents) return;
  // The owner and the text together identify a handler. DetachAppEvents removes it with an empty
  // action under the same pair, so a text changed here must be changed there too.
  _appEvents->AddReceivedMemoryWarning(
      Engyn::Action<>::Keyed(this, "crash.memory", [this] { OnMemoryWarning(); }));
  _appEvents->WillGoBackground().Add(
      0, Engyn::Action<>::Keyed(this, "crash.background", [] { SetInt(AppGoneBackgroundKey, 1); }));
  _appEvents->WasOnBackground().Add(0, Engyn::Action<>::Keyed(this, "crash.foreground", [this] {
                                      SetInt(AppGoneBackgroundKey, 0);
                                      SendStoredExceptions();
                                    }));
  _appEvents->GameWasLoaded().Add(
      0, Engyn::Action<>::Keyed(this, "crash.loaded", [this] { SendCrashesAfterLogin(nullptr); }));
  // An old breadcrumb is one of the conditions under which Enable infers a low-memory kill, so an
  // orderly quit drops the breadcrumb data.
  _appEvents->AddApplicationQuit(Engyn::Action<>::Keyed(this, "crash.quit", [this] {
    if (BreadcrumbManager) BreadcrumbManager->RemoveData();
  }));
}

void BaseCrashReporter::DetachAppEvents() {
  if (!_appEvents) return;
  _appEvents->RemoveReceivedMemoryWarning(Engyn::Action<>::Keyed(this, "crash.memory", [] {}));
  _appEvents->WillGoBackground().Remove(Engyn::Action<>::Keyed(this, "crash.background", [] {}));
  _appEvents->WasOnBackground().Remove(Engyn::Action<>::Keyed(this, "crash.foreground", [] {}));
  _appEvents->GameWasLoaded().Remove(Engyn::Action<>::Keyed(this, "crash.loaded", [] {}));
  _appEvents->RemoveApplicationQuit(Engyn::Action<>::Keyed(this, "crash.quit", [] {}));
}

void BaseCrashReporter::OnMemoryWarning() {
  // The time is saved before the breadcrumbs are touched, as the system may kill the app at any
  // moment after the warning. The flag set below keeps SendCrashes from resetting this time to "0"
  // in the same run.
  Prefs().SetString(LastMemoryWarningKey, std::to_string(Utils::TimeUtils::Timestamp()));
  SaveNow();
  _memoryWarningInThisRun = true;
  if (BreadcrumbManager) {
    BreadcrumbManager->Log("Memory Warning");
    BreadcrumbManager->DumpToFile();
  }
}

void BaseCrashReporter::ForceCrash() {
  throw Engyn::NullReferenceError("Forced crash");
}

// Reads the saved flag, which outlives the process, while IsEnabled tells whether the reporter
// runs now.
bool BaseCrashReporter::WasEnabled() const {
  return Prefs().GetInt(EnabledKey) > 0;
}

uint64_t BaseCrashReporter::UserId() {
  const uint64_t id = UserService ? UserService->UserId() : 0;
  if (id != 0) _storedUserId = id;
  return _storedUserId;
}

void BaseCrashReporter::Enable() {
  // A second call while running must not get further: it would raise the retry counts again for
  // the same start.
  if (_running) return;
  // The app's version against the last run's.
  const std::string current =
      DeviceInfo && DeviceInfo->AppInfo() ? DeviceInfo->AppInfo()->Version() : std::string();
  const std::string last = Prefs().GetString(LastAppVersionKey);
  // On a first start there is no last version, which does not count as an update. "1.2" followed
  // by "1.3" does.
  _appWasUpdated = !last.empty() && last != current;
  if (BreadcrumbManager) {
    BreadcrumbManager->Log("App Version: " + current);
    if (_appWasUpdated) BreadcrumbManager->Log("App Was Updated. Last Version: " + last);
  }
  // What this start sets is written once, at the end, before any crash is sent.
  Prefs().SetString(LastAppVersionKey, current);

  _pending = GetPendingCrashes();
  for (const auto& report : _pending) AddRetry(report->Uuid(), false);
  // A low-memory kill leaves no report of its own, so it is inferred only when nothing else
  // explains the end: no crash report was found, the version is the same, breadcrumbs remain, and
  // the last run was enabled and not in the background.
  if (_pending.empty() && !_appWasUpdated && BreadcrumbManager && BreadcrumbManager->HasOldBreadcrumb() &&
      _wasActiveInLastRun) {
    int64_t warning = 0;
    const std::string text = Prefs().GetString(LastMemoryWarningKey, "0");
    // Text that is not a number leaves the warning at 0, the same as the stored "0".
    std::from_chars(text.data(), text.data() + text.size(), warning);
    auto report = std::make_shared<OutOfMemoryReport>(warning, current);
    _pending.push_back(report);
    AddRetry(report->Uuid(), false);
  }
  // Logs stored by earlier runs that were not sent successfully count this start as one more try
  // as well.
  if (_crashStore)
    for (const std::string& key : SortedKeys(*_crashStore)) AddRetry(key, false);

  // This call saves, and with it go the version and the retry counts that were set above without
  // saving.
  SetInt(EnabledKey, 1);
  _logSubscription = Engyn::Debug::LogMessageReceived().Subscribe(
      Engyn::Action<const std::string&, const std::string&, Engyn::LogType>::Bind(
          this, &BaseCrashReporter::OnLogMessage));
  if (Engyn::Engine::CurrentOrNull())
    _sceneSubscription = Engyn::SceneManager::SceneLoaded().Subscribe(
        [this](Engyn::Scene&, Engyn::LoadSceneMode) { ClearUniqueExceptions(); });
  // The forwarder is kept over Disable, so a later Enable registers the same one again.
  if (!_registration) _registration = std::make_shared<Utils::UpdateableForwarder>(this);
  if (UpdateScheduler)
    UpdateScheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled, SendInterval);
  _running = true;
  OnEnable();
}

void BaseCrashReporter::Disable() {
  // The saved 0 also keeps the next run from inferring a low-memory kill. The app event handlers
  // stay attached until Dispose or the destructor.
  SetInt(EnabledKey, 0);
  _logSubscription.Reset();
  _sceneSubscription.Reset();
  if (UpdateScheduler && _registration) UpdateScheduler->Remove(_registration.get());
  _running = false;
  OnDisable();
}

void BaseCrashReporter::Dispose() {
  Disable();
  DetachAppEvents();
  OnDestroy();
}

void BaseCrashReporter::ClearUniqueExceptions() {
  // Both containers hold the same keys and must be cleared together, or the eviction in
  // RecordException would go wrong.
  _unique.clear();
  _uniqueOrder.clear();
}

// --- Exceptions ----------------------------------------------------------------------------

void BaseCrashReporter::OnLogMessage(const std::string& message, const std::string& stackTrace,
                                     Engyn::LogType type) {
  if (type != Engyn::LogType::Error && type != Engyn::LogType::Exception) return;
  // Other threads only leave a copy behind, because the stores and the duplicate set have no lock.
  // When 64 entries wait, further ones are dropped.
  if (!Engyn::detail::OnMainThread()) {
    std::lock_guard lock(_queueMutex);
    if (_queued.size() < MaxQueuedEntries) _queued.push_back({message, stackTrace, type});
    return;
  }
  // Entries that waited are recorded before this newer one.
  DrainQueued();
  if (type == Engyn::LogType::Error) {
    if (_errorLogActive) RecordException(message, stackTrace, true);
  } else if (_exceptionLogActive) {
    RecordException(message, stackTrace, false);
  }
}

void BaseCrashReporter::DrainQueued() {
  std::vector<QueuedEntry> queued;
  {
    // The lock covers only the swap. Recording writes to disk, which would hold up logging
    // threads, and an error logged on this thread meanwhile would come back here and lock the same
    // mutex again.
    std::lock_guard lock(_queueMutex);
    queued.swap(_queued);
  }
  for (const auto& entry : queued) {
    // The switches count as they stand now, not as they stood when the entry was queued.
    if (entry.type == Engyn::LogType::Error ? _errorLogActive : _exceptionLogActive)
      RecordException(entry.message, entry.stackTrace, entry.type == Engyn::LogType::Error);
  }
}

void BaseCrashReporter::ReportHandledException(const std::exception& e) {
  // There is no stack here, so two handled exceptions with the same text count as one until the
  // duplicate set is cleared.
  RecordException(Engyn::ExceptionText(e), "", true);
}

std::string BaseCrashReporter::LoadedLevel() const {
  if (!Engyn::Engine::CurrentOrNull()) return "";
  return Engyn::SceneManager::GetActiveScene().Name();
}

void BaseCrashReporter::RecordException(std::string_view log, std::string_view stackTrace, bool handled) {
  const uint64_t key = UniqueKey(log, stackTrace);
  // A duplicate is neither stored nor tracked.
  if (_unique.contains(key)) return;
  const std::string uuid = Utils::RandomUtils::GetUuid();
  auto entry = CrashLogs::ExceptionLog(CrashLogs::MakeHead(DeviceInfo.get(), UserId()), uuid, log, stackTrace,
                                       LoadedLevel(), handled);
  // A negative limit is raised to 0 first, as the cast would turn -1 into a huge number. With 200
  // files stored under the default limit, the next exception gets no file but is still tracked
  // below.
  if (_exceptionStore && _storedExceptions < static_cast<size_t>(std::max(MaxStoredExceptions, 0))) {
    try {
      SaveUnflushed(*_exceptionStore, uuid, entry);
      ++_storedExceptions;
    } catch (const std::exception& e) {
      Base::Log::w("Exception log could not be stored: " + std::string(e.what()));
    }
  }
  // Remembered even when the save failed, so an exception repeated in every frame does not hit a
  // failing disk each time.
  _unique.insert(key);
  _uniqueOrder.push_back(key);
  // The 1001st key pushes out the first; if that first exception occurs again, it is reported as
  // new.
  while (_uniqueOrder.size() > MaxUniqueExceptions) {
    _unique.erase(_uniqueOrder.front());
    _uniqueOrder.pop_front();
  }
  if (EventTracker) {
    auto inner = MakeAttr<AttrDic>();
    inner->SetValue("uuid", uuid);
    // Taken from the finished entry and not from `log`, so the event carries the same text as the
    // stored file.
    inner->SetValue("message", entry->Get("exception")->AsDic()->GetValue("log")->ToString());
    inner->SetValue("type", static_cast<int32_t>(handled ? 1 : 0));
    auto kind = MakeAttr<AttrDic>();
    kind->Set("engyn_exception", inner);
    auto data = MakeAttr<AttrDic>();
    data->Set("error", kind);
    EventTracker->TrackEvent(ExceptionEvent, data, nullptr);
  }
}

AttrPtr<Attributes::Attr> BaseCrashReporter::LoadStored(FileAttrStorage& store, const std::string& key,
                                                        size_t maxBytes) {
  try {
    const std::string path = store.GetPath(key);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before loading, so an oversized file is not read into memory. A file of
    // exactly `maxBytes` still passes.
    if (ec || size > maxBytes) return nullptr;
    return store.Load(key);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void BaseCrashReporter::Update() {
  // Drained first, so that entries from other threads are on disk before the batch is chosen.
  DrainQueued();
  SendStoredExceptions();
}

void BaseCrashReporter::SendStoredExceptions() {
  if (_exceptionStore && !_exceptionStore->StoredKeys().empty()) {
    std::vector<std::string> keys = SortedKeys(*_exceptionStore);
    // With 120 files and a batch size of 50, three successful ticks send 50, 50 and 20.
    if (keys.size() > static_cast<size_t>(std::max(ExceptionsBatchSize, 0)))
      keys.resize(static_cast<size_t>(std::max(ExceptionsBatchSize, 0)));
    if (!_sending) SendExceptions(keys);
  }
  if (BreadcrumbManager) {
    if (std::exception_ptr waiting = BreadcrumbManager->LogException()) {
      // Cleared before it is recorded; otherwise the same exception would be picked up again at
      // the next tick.
      BreadcrumbManager->SetLogException(nullptr);
      RecordException(Engyn::ExceptionText(waiting), "", true);
    }
  }
}

bool BaseCrashReporter::SendExceptions(const std::vector<std::string>& keys) {
  if (_sending) return false;
  if (!_exceptionStore || keys.empty()) return true;
  // Set before the request goes out, so a tick or a return to the foreground cannot send the same
  // files a second time.
  _sending = true;
  auto body = MakeAttr<AttrList>();
  for (const std::string& key : keys) {
    auto log =
        CrashLogs::CheckExceptionLog(LoadStored(*_exceptionStore, key, CrashLogs::MaxExceptionFileBytes));
    if (log) {
      body->Add(log);
    } else {
      // Gone at once: a failing send would otherwise read and report it again at every tick.
      Base::Log::w("Stored exception log " + key + " does not read; it is deleted unsent.");
      if (Forget(*_exceptionStore, key) && _storedExceptions > 0) --_storedExceptions;
    }
  }
  auto request = std::make_shared<Network::HttpRequest>();
  try {
    if (LoginEndpoint) LoginEndpoint->SetupHttpRequest(*request, ExceptionsPath);
  } catch (const std::exception& e) {
    Base::Log::x(e);
  }
  request->SetBody(Json(body));
  // Removed first, so that a content type set by SetupHttpRequest does not stay beside this one.
  request->RemoveHeader(Network::HttpRequest::ContentTypeHeader);
  request->AddHeader(Network::HttpRequest::ContentTypeHeader, "application/json");
  request->SetCompressBody(true);
  LifeGuard alive = _life.Guard();
  // Holds its own copy of the keys, as the answer may come after the caller's list is gone. For an
  // unreadable file already deleted above, Forget returns false, so the count is not lowered
  // twice.
  auto done = [this, alive, keys](const std::shared_ptr<Network::HttpResponse>& response) {
    if (!alive.Alive()) return;
    _sending = false;
    if (!response || response->HasError()) return;  // kept for a later tick
    for (const std::string& key : keys)
      if (Forget(*_exceptionStore, key) && _storedExceptions > 0) --_storedExceptions;
  };
  if (!HttpClient) {
    // No answer will come to reset the flag, and left set it would block later sends.
    _sending = false;
    return true;
  }
  HttpClient->Send(request, Network::HttpResponseDelegate(done));
  return true;
}

// --- Crashes -------------------------------------------------------------------------------

int32_t BaseCrashReporter::Retries(const std::string& uuid) const {
  return Prefs().GetInt(uuid + RetriesSuffix);
}

// Enable adds one at each start and a failed answer takes it back, so what adds up is the starts
// that ended before an answer came.
void BaseCrashReporter::AddRetry(const std::string& uuid, bool save) {
  SetInt(uuid + RetriesSuffix, Retries(uuid) + 1, save);
}

void BaseCrashReporter::SubtractRetry(const std::string& uuid) {
  SetInt(uuid + RetriesSuffix, std::max(Retries(uuid) - 1, 0));
}

// With the setting on and a threshold of 3, a count of 2 waits for the login and a count of 3 goes
// before it. With the setting off, every crash waits.
ReportSendType BaseCrashReporter::SendType(const std::string& uuid) const {
  return EnableSendingCrashesBeforeLogin && Retries(uuid) >= NumRetriesBeforeSendingCrashBeforeLogin
             ? ReportSendType::BeforeLogin
             : ReportSendType::AfterLogin;
}

void BaseCrashReporter::SendCrashesBeforeLogin(Callback callback) {
  SendCrashes(ReportSendType::BeforeLogin, std::move(callback));
}

void BaseCrashReporter::SendCrashesAfterLogin(Callback callback) {
  SendCrashes(ReportSendType::AfterLogin, std::move(callback));
}

void BaseCrashReporter::SendCrashes(ReportSendType type, Callback callback) {
  Utils::StepCallbackBuilder builder(Engyn::Action<>([callback] {
    if (callback) callback();
  }));
  // Stored logs go first, so a log that TrackCrash saves during this call is not sent by this loop
  // as well. The keys are a copy, since sending may delete files.
  if (_crashStore)
    for (const std::string& key : SortedKeys(*_crashStore))
      if (SendType(key) == type) SendCrashLog(key, builder.Add());
  for (const auto& report : std::vector<std::shared_ptr<Report>>(_pending)) {
    // The type is checked before the report is marked as tracked; the other way round, a report
    // meant for the other call would be marked here and then skipped there.
    if (SendType(report->Uuid()) != type) continue;
    if (!_tracked.insert(report->Uuid()).second) continue;  // once per process
    TrackCrash(report, builder.Add());
  }
  if (type == ReportSendType::AfterLogin) {
    // Absent, it reads as "0" too.
    if (!_memoryWarningInThisRun && Prefs().HasKey(LastMemoryWarningKey))
      Prefs().SetString(LastMemoryWarningKey, "0");
    // Not saved on its own: the SaveNow below writes it together with the warning time.
    SetInt(AppGoneBackgroundKey, 0, false);
    SaveNow();
  }
  // Comes after the last Add, when all the steps that the callback waits for are known.
  builder.Ready();
}

void BaseCrashReporter::TrackCrash(const std::shared_ptr<Report>& report, Engyn::Action<> done) {
  // Each way out of this method and of SendCrashLog calls `done` while the reporter lives, as the
  // caller's callback waits for it.
  if (!EventTracker) {
    done();
    return;
  }
  auto inner = MakeAttr<AttrDic>();
  inner->SetValue("uuid", report->Uuid());
  inner->SetValue("crash_timestamp", report->Timestamp());
  inner->SetValue("type", static_cast<int32_t>(report->OutOfMemory() ? 1 : 0));
  inner->SetValue("crash_build_id", report->CrashVersion());
  auto kind = MakeAttr<AttrDic>();
  kind->Set("mobile", inner);
  auto data = MakeAttr<AttrDic>();
  data->Set("error", kind);
  LifeGuard alive = _life.Guard();
  EventTracker->TrackEvent(
      CrashEvent, data, [this, alive, report, done](const std::optional<Base::Error>& error) {
        if (!alive.Alive()) return;
        if (!Succeeded(error)) {
          // The report stays in place for the next start. In this process it is not tried again,
          // as its uuid is in `_tracked`.
          SubtractRetry(report->Uuid());
          done();
          return;
        }
        auto log = CrashLogs::CrashLog(CrashLogs::MakeHead(DeviceInfo.get(), UserId()), *report,
                                       BreadcrumbManager ? BreadcrumbManager->OldBreadcrumb() : std::nullopt);
        bool stored = false;
        if (_crashStore) {
          try {
            _crashStore->Save(report->Uuid(), log);
            stored = true;
          } catch (const std::exception& e) {
            Base::Log::w("Crash log could not be stored: " + std::string(e.what()));
          }
        }
        // Without a stored log the report is the only record of the crash, so it is not removed.
        if (!stored) {
          done();
          return;
        }
        // Sends what was just saved, read back from the store. The report can go afterwards
        // whatever the answer is, because the stored log now stands for it in later starts.
        SendCrashLog(report->Uuid(), done);
        report->Remove();
      });
}

void BaseCrashReporter::SendCrashLog(const std::string& key, Engyn::Action<> done) {
  auto log = CrashLogs::CheckCrashLog(LoadStored(*_crashStore, key, CrashLogs::MaxCrashFileBytes));
  if (!log) {
    Base::Log::w("Stored crash log " + key + " does not read; it is deleted unsent.");
    Forget(*_crashStore, key);
    // The count goes with its file, so that keys of finished crashes do not pile up in the
    // preferences.
    Prefs().DeleteKey(key + RetriesSuffix);
    SaveNow();
    done();
    return;
  }
  auto request = std::make_shared<Network::HttpRequest>();
  try {
    if (LoginEndpoint) LoginEndpoint->SetupHttpRequest(*request, CrashPath);
  } catch (const std::exception& e) {
    Base::Log::x(e);
  }
  request->SetBody(Json(log));
  request->RemoveHeader(Network::HttpRequest::ContentTypeHeader);
  request->AddHeader(Network::HttpRequest::ContentTypeHeader, "application/json");
  request->AddQueryParam(PlatformParam, DeviceInfo ? DeviceInfo->Platform() : std::string());
  request->SetCompressBody(true);
  if (!HttpClient) {
    SubtractRetry(key);
    done();
    return;
  }
  LifeGuard alive = _life.Guard();
  HttpClient->Send(request,
                   Network::HttpResponseDelegate(
                       [this, alive, key, done](const std::shared_ptr<Network::HttpResponse>& response) {
                         // Only the work on the reporter depends on the guard. `done` runs even
                         // when the reporter is gone, so the caller is not left waiting.
                         if (alive.Alive()) {
                           if (response && !response->HasError()) {
                             Forget(*_crashStore, key);
                             Prefs().DeleteKey(key + RetriesSuffix);
                             SaveNow();
                           } else {
                             // The file stays for a later send. As the server or the client did
                             // answer, this start does not count towards sending before the login.
                             SubtractRetry(key);
                           }
                         }
                         done();
                       }));
}

}  // namespace Lanternfold::Crash
