/*
 * Runs the loading steps one after another in a coroutine and reports progress, message and
 * completion. Each run rebuilds the list: crash reports, login, the game's own steps, then the
 * scene group. Steps with asynchronous work keep a weak handle to themselves and finish when the
 * answer arrives, while the sequence polls the current one each frame. Login failures come through
 * the login service's error event, which opens a popup whose answer usually restarts the sequence;
 * a successful login may first show an upgrade or maintenance notice.
 */
#include "framework/game-loading/LoadingManager.hpp"

#include <string_view>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/login/LoginErrorsManager.hpp"
#include "framework/utils/TextCase.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::GameLoading {

// Setting each service to null detaches the handlers bound to this object, since the services are
// shared and can outlive it.
LoadingManager::~LoadingManager() {
  SetLoginService(nullptr);
  SetLinkingService(nullptr);
  SetAppEvents(nullptr);
}

// The old service is detached before the pointer is replaced. Setting the same service twice
// removes and re-adds the handler, so an error still opens one popup. The handler made here must
// match the one added earlier, so both use the same object and method.
void LoadingManager::SetLoginService(std::shared_ptr<Login::ILoginService> service) {
  auto handler =
      Engyn::Action<Login::ErrorType, const Base::Error&, const Attributes::AttrPtr<Attributes::Attr>&>::Bind(
          this, &LoadingManager::OnLoginServiceError);
  if (_loginService) _loginService->ErrorEvent() -= handler;
  _loginService = std::move(service);
  if (_loginService) _loginService->ErrorEvent() += handler;
}

void LoadingManager::SetLinkingService(std::shared_ptr<Login::ILinkingService> service) {
  auto handler = Login::ConfirmLinkEvent::Handler::Bind(this, &LoadingManager::OnConfirmLinkEvent);
  if (_linkingService) _linkingService->ConfirmLink() -= handler;
  _linkingService = std::move(service);
  if (_linkingService) _linkingService->ConfirmLink() += handler;
}

// The subscription is to this manager's own completion event, not to the service, and exists just
// while there is a service to notify.
void LoadingManager::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  auto handler = AllOperationsLoadedEvent::Handler::Bind(this, &LoadingManager::OnAllOperationsLoaded);
  if (_appEvents) _allOperationsLoaded -= handler;
  _appEvents = std::move(appEvents);
  if (_appEvents) _allOperationsLoaded += handler;
}

void LoadingManager::StartLoading() {
  if (!_coroutineRunner) throw Engyn::InvalidOperationError("The loading sequence needs a coroutine runner");
  // A restart stops the running sequence first; two at once would both advance the same index and
  // step list.
  if (_coroutineHandler) {
    _coroutineRunner->StopCoroutine(_coroutineHandler);
    _coroutineHandler = nullptr;
  }
  _coroutineHandler = _coroutineRunner->StartCoroutine(Sequence());
}

// Nulls are dropped, so a null from CurrentOperation can mean just "past the end". Every run
// clears the list when it begins, so steps needed in each run belong in the game operations
// source.
void LoadingManager::RegisterOperation(std::shared_ptr<ILoadingOperation> operation) {
  if (operation) _operations.push_back(std::move(operation));
}

// The list owns the step, so the pointer is good until the next reset and should not be kept
// across frames.
ILoadingOperation* LoadingManager::CurrentOperation() const {
  if (_currentOperationIndex < 0 || static_cast<size_t>(_currentOperationIndex) >= _operations.size())
    return nullptr;
  return _operations[static_cast<size_t>(_currentOperationIndex)].get();
}

float LoadingManager::Progress() const {
  if (_operations.empty()) return 0.f;
  ILoadingOperation* current = CurrentOperation();
  float finish = current && current->HasFinished() ? _opFinishProgress : 0.f;
  // Finished steps, plus the current step's share, over the step count. With 4 steps, index 1 and
  // the current step half done, this is 1.5 / 4 = 0.375; past the last step it is 4 / 4 = 1. The
  // empty list is handled above to avoid dividing by zero.
  return (static_cast<float>(_currentOperationIndex) + _opRealProgress + finish) /
         static_cast<float>(_operations.size());
}

std::string LoadingManager::Message() const {
  ILoadingOperation* current = CurrentOperation();
  return current ? current->Message() : std::string();
}

LoadingManager::OperationPtr LoadingManager::MakeOperation(
    void (LoadingManager::*work)(const OperationPtr&)) {
  // The step's callback needs the step's own handle for callbacks that outlive the start.
  auto self = std::make_shared<std::weak_ptr<LoadingOperation>>();
  // The handle does not exist yet when the callback is made, so the callback gets a shared slot
  // that is filled in afterwards. The slot is weak, as a strong one would make the step own
  // itself.
  auto op = std::make_shared<LoadingOperation>(
      0.f, LoadingOperation::StartCallback([this, self, work](LoadingOperation&) {
        if (auto me = self->lock()) (this->*work)(me);
      }));
  *self = op;
  return op;
}

// The order matters: crash reports go out before login, and the game's steps can rely on a
// completed login. Missing services simply leave out their step. With all present and two game
// steps, the run has five. Clearing the list also releases old steps, so late answers to their
// weak handles are ignored.
void LoadingManager::ResetOperations() {
  _currentOperationIndex = 0;
  _operations.clear();
  _opRealProgress = _opFinishProgress = 0.f;
  if (_crashReporter)
    _operations.push_back(MakeOperation(&LoadingManager::DoSendCrashesBeforeLoginOperation));
  if (_loginService) _operations.push_back(MakeOperation(&LoadingManager::DoLogin));
  if (_gameOperationsSource) {
    for (auto& op : _gameOperationsSource()) RegisterOperation(std::move(op));
  }
  if (SceneGroup) _operations.push_back(MakeOperation(&LoadingManager::DoLoadSceneGroup));
}

Engyn::Routine LoadingManager::Sequence() {
  ResetOperations();
  if (ILoadingOperation* first = CurrentOperation()) first->Start();
  while (true) {
    // Fetched anew each frame, because the index may have moved on since the last one.
    ILoadingOperation* current = CurrentOperation();
    if (!current) {
      // Reached one frame after the last step ends, so listeners first get a progress of 1. An
      // empty list comes here at once, with no progress event.
      _allOperationsLoaded.Raise();
      co_return;
    }
    float dt =
        _deltaTime ? _deltaTime() : (Engyn::Engine::CurrentOrNull() ? Engyn::Time::smoothDeltaTime() : 0.f);
    current->Update(dt);
    if (current->HasFinished()) {
      _opFinishProgress += dt * OperationFinishSpeed;
      // Fills the rest of a finished step's share smoothly. With speed 1, frames of 0.25 s and a
      // last progress of 0.5, the sum is 0.75 after one frame and 1 after two, and then the next
      // step starts. A speed of 0 or less moves on at once.
      if (OperationFinishSpeed <= 0 || _opFinishProgress + _opRealProgress >= 1.f) {
        ++_currentOperationIndex;
        _opFinishProgress = _opRealProgress = 0.f;
        // Starts in the same frame but gets its first Update in the next one.
        if (ILoadingOperation* next = CurrentOperation()) next->Start();
      }
    } else {
      _opRealProgress = current->Progress();
    }
    _messageChanged.Raise(Message());
    _progressChanged.Raise(Progress());
    co_yield nullptr;
  }
}

void LoadingManager::DoSendCrashesBeforeLoginOperation(const OperationPtr& op) {
  op->SetMessage(SendingCrashesMessage);
  // The weak handle lets a report that completes after a restart fall away instead of finishing a
  // step of the new run.
  std::weak_ptr<LoadingOperation> weak = op;
  _crashReporter->SendCrashesBeforeLogin([weak] {
    if (auto o = weak.lock()) o->Finish();
  });
}

void LoadingManager::DoLogin(const OperationPtr& op) {
  op->SetMessage(LoggingInMessage);
  std::weak_ptr<LoadingOperation> weak = op;
  _loginService->Login([this, weak](const std::optional<Base::Error>& err) {
    // An answer from an abandoned login finds its step gone and is dropped, so it cannot open
    // notices over the new run.
    if (auto o = weak.lock()) OnLoginEnd(o, err);
  });
}

std::shared_ptr<const Login::GenericData> LoadingManager::GenericData() const {
  return _loginService ? _loginService->Data() : nullptr;
}

// On failure the step stays unfinished, which holds the sequence at login until the popup's answer
// restarts it. On success the linked accounts log in and the failure count returns to zero.
void LoadingManager::OnLoginEnd(const OperationPtr& op, const std::optional<Base::Error>& err) {
  if (!Base::Error::IsNullOrEmpty(err)) {
    // The error event has opened its popup already; the sequence goes on through a restart.
    op->SetMessage(LoginErrorMessage);
    return;
  }
  if (_linkingService) _linkingService->LoginLinks(nullptr);
  _currentRetriesToShowSupportButton = 0;

  auto data = GenericData();
  std::weak_ptr<LoadingOperation> weak = op;
  // At most one notice is shown: a suggested upgrade goes before maintenance when both are
  // present. Without an error handler neither is shown and the step finishes directly.
  if (data && data->Upgrade && data->Upgrade->Type == Login::UpgradeType::Suggested && _errorHandler) {
    op->SetMessage(SuggestingUpgradeMessage);
    // Both answers finish the step, so choosing Later continues loading.
    _errorHandler->ShowUpgrade(&*data->Upgrade, [this, weak](bool upgrade) {
      if (upgrade) OpenUpgrade();
      if (auto o = weak.lock()) o->Finish();
    });
  } else if (data && data->Maintenance && _errorHandler) {
    op->SetMessage(MaintenanceMessage);
    _errorHandler->ShowMaintenance(&*data->Maintenance, [weak] {
      if (auto o = weak.lock()) o->Finish();
    });
  } else {
    // No popup to wait for: a notice of another kind must not hold the sequence.
    op->Finish();
  }
}

void LoadingManager::DoLoadSceneGroup(const OperationPtr& op) {
  _coroutineRunner->StartCoroutine(LoadSceneGroup(op, SceneGroup));
}

// The step and the group are taken by value because the coroutine suspends; references to the
// caller's variables could be gone when it resumes.
Engyn::Routine LoadingManager::LoadSceneGroup(OperationPtr op,
                                              Engyn::Ref<ScenesManagement::SceneGroup> group) {
  op->SetMessage(LoadingScenesMessage);
  if (group) {
    // Must come first: Single mode replaces the loaded scenes, so it would throw out additive
    // scenes loaded before it.
    Engyn::SceneManager::LoadScene(group->MainScene().Name(), Engyn::LoadSceneMode::Single);
    // A copy, so a change to the group while the loop is suspended does not disturb the iteration.
    const auto names = group->SceneNames;
    for (const auto& scene : names) {
      auto load = Engyn::SceneManager::LoadSceneAsync(scene.Name(), Engyn::LoadSceneMode::Additive);
      // Waits for each scene before asking for the next. A load that gives no operation is
      // skipped.
      if (load) co_yield std::static_pointer_cast<Engyn::AsyncOperation>(load);
    }
  }
  // Also reached with an empty group, so the sequence is not held up.
  op->Finish();
}

bool LoadingManager::IsOpenableStoreUrl(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme = Utils::TextCase::ToLower(url.substr(0, colon));
  if (scheme == "http" || scheme == "https")
    return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
  return scheme == StoreScheme;
}

// Tries the server's store address first. An empty or refused address falls through to the native
// route, and with neither available it throws.
void LoadingManager::OpenUpgrade() {
  auto data = GenericData();
  if (data && !data->StoreUrl.empty() && IsOpenableStoreUrl(data->StoreUrl)) {
    Engyn::App::Current().OpenURL(data->StoreUrl);
  } else if (_nativeUtils) {
    _nativeUtils->OpenUpgrade();
  } else {
    throw Engyn::InvalidOperationError("Could not show upgrade");
  }
}

void LoadingManager::OnLoginServiceError(Login::ErrorType type, const Base::Error& err,
                                         const Attributes::AttrPtr<Attributes::Attr>& data) {
  Base::Log::e([&] {
    return Utils::Format("Login Error {0} {1} {2}", Login::ToString(type), err.ToString(),
                         data ? data->ToString() : "");
  });
  if (!_errorHandler) return;
  // Set before any popup is built, because the handler reads the signature at that moment.
  _errorHandler->SetSignature(Login::LoginErrorsManager::GetSignature(data));
  auto restart = [this] { Restart(); };
  // Kept in a local so that the notice pointers taken from it stay valid during the Show calls.
  auto generic = GenericData();
  switch (type) {
    case Login::ErrorType::Upgrade: {
      // Without a notice the upgrade is taken as forced, with the default text.
      const Login::UpgradeData* upgrade = generic && generic->Upgrade ? &*generic->Upgrade : nullptr;
      // Does not restart: the player is sent to the store and the sequence stays at the login
      // step.
      _errorHandler->ShowUpgrade(upgrade, [this](bool yes) {
        if (yes) OpenUpgrade();
      });
      break;
    }
    case Login::ErrorType::Connection:
      _errorHandler->ShowConnection(err, restart);
      break;
    case Login::ErrorType::MaintenanceMode:
      _errorHandler->ShowMaintenance(generic && generic->Maintenance ? &*generic->Maintenance : nullptr,
                                     restart);
      break;
    case Login::ErrorType::InvalidSecurityToken:
      _errorHandler->ShowInvalidSecurityToken(restart);
      break;
    case Login::ErrorType::LoginRequired:
      _errorHandler->ShowLoginRequired(err, restart);
      break;
    default:
      // The count is tested before it goes up. With a limit of 3 and a count of 0, the first three
      // failures see 0, 1 and 2 and offer no support; the fourth sees 3 and does. Just this kind
      // of error adds to the count, and it survives restarts until a login succeeds.
      _errorHandler->ShowLogin(err, restart,
                               _currentRetriesToShowSupportButton >= RetriesToShowSupportButton);
      ++_currentRetriesToShowSupportButton;
      break;
  }
}

void LoadingManager::OnConfirmLinkEvent(const std::shared_ptr<Login::ILink>& link,
                                        Login::LinkConfirmType type,
                                        const Attributes::AttrPtr<Attributes::Attr>& data,
                                        const Login::ConfirmBackLinkDelegate& cbk) {
  // The decision goes straight from the popup to the linking service's delegate; the manager keeps
  // no state about it.
  if (_errorHandler) _errorHandler->ShowLink(link, type, data, cbk);
}

void LoadingManager::OnAllOperationsLoaded() {
  if (_appEvents) _appEvents->TriggerGameWasLoaded();
}

}  // namespace Lanternfold::GameLoading
