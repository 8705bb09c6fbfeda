/*
 * Declares the sequence that takes the game from start to loaded: crash sending, login, then the
 * steps that a game-supplied source returns. The steps are shared objects: start code finishes
 * them, at once or on a later frame, while the routine polls the current one and moves on when it
 * has finished. A step left unfinished therefore holds the whole sequence, which is how login
 * popups keep it waiting. Login failures arrive both at the login step and at a service error
 * handler, and the latter picks the popup. A null crash reporter, login service or game source
 * just leaves its steps out.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/crash/ICrashReporter.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/game-loading/IGlobalErrorHandler.hpp"
#include "framework/game-loading/ILoadingManager.hpp"
#include "framework/game-loading/LoadingOperation.hpp"
#include "framework/gui/SceneGroup.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "framework/login/ILinkingService.hpp"
#include "framework/login/ILoginService.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::GameLoading {

// Runs the loading operations one at a time, as a routine stepped once per frame, reporting
// the overall progress and the current message after every step. Login errors open the global
// popups; most of their buttons start the whole sequence again.
class LoadingManager : public Engyn::Object, public ILoadingManager {
 public:
  static constexpr const char* SendingCrashesMessage = "sending crashes before login...";
  static constexpr const char* LoggingInMessage = "logging in...";
  static constexpr const char* LoginErrorMessage = "login finished with error";
  static constexpr const char* SuggestingUpgradeMessage = "suggesting upgrade...";
  static constexpr const char* MaintenanceMessage = "showing maintenance message...";
  static constexpr const char* LoadingScenesMessage = "Loading Scenes...";

  // The first three go through their setters, the last four are written straight into their
  // fields, so logic added to SetCrashReporter or its neighbours would not run for injected
  // values.
  static void DescribeDependencies(Dependency::InjectionDescriptor<LoadingManager>& d) {
    using Dependency::RequiredDependency;
    d.Property(&LoadingManager::LoginService, &LoadingManager::SetLoginService, RequiredDependency());
    d.Property(&LoadingManager::LinkingService, &LoadingManager::SetLinkingService, RequiredDependency());
    d.Property(&LoadingManager::AppEvents, &LoadingManager::SetAppEvents, RequiredDependency());
    d.Field(&LoadingManager::_crashReporter, RequiredDependency());
    d.Field(&LoadingManager::_errorHandler, RequiredDependency());
    d.Field(&LoadingManager::_nativeUtils, RequiredDependency());
    d.Field(&LoadingManager::_coroutineRunner, RequiredDependency());
  }

  LoadingManager() = default;
  ~LoadingManager() override;

  // Share of a step filled per second once it has finished, so the bar does not jump. At 1.5, a
  // step that finishes at 0.4 needs 0.6 / 1.5 = 0.4 s to fill. With 0 there is no filling and the
  // next step starts at once.
  float OperationFinishSpeed = 1.5f;

  // ILoadingManager
  void StartLoading() override;
  // The source is called again for each run, so it must return new operations: finished ones from
  // an earlier run would be skipped through.
  void SetGameOperationsSource(GameOperationsSourceFunc source) override {
    _gameOperationsSource = std::move(source);
  }
  // Within a step the message event comes before the progress event, so a listener can pair the
  // two. AllOperationsLoaded follows one frame after the full bar.
  ProgressChangedEvent& ProgressChanged() override { return _progressChanged; }
  MessageChangedEvent& MessageChanged() override { return _messageChanged; }
  AllOperationsLoadedEvent& AllOperationsLoaded() override { return _allOperationsLoaded; }

  void Restart() { StartLoading(); }
  // Appends to the current run; none is ignored.
  void RegisterOperation(std::shared_ptr<ILoadingOperation> operation);
  // None when the sequence is past its end.
  ILoadingOperation* CurrentOperation() const;
  // Each step has an equal share of the bar, whatever its duration: the third of three steps at
  // 0.5 gives (2 + 0.5) / 3, about 0.83.
  float Progress() const;
  std::string Message() const;
  size_t OperationCount() const { return _operations.size(); }
  int CurrentOperationIndex() const { return _currentOperationIndex; }

  const std::shared_ptr<Login::ILoginService>& LoginService() const { return _loginService; }
  void SetLoginService(std::shared_ptr<Login::ILoginService> service);
  const std::shared_ptr<Login::ILinkingService>& LinkingService() const { return _linkingService; }
  void SetLinkingService(std::shared_ptr<Login::ILinkingService> service);
  const std::shared_ptr<AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);

  // Number of generic login failures shown without the support button: with 3, the fourth popup is
  // the first to offer it.
  int RetriesToShowSupportButton = 3;
  Engyn::Ref<ScenesManagement::SceneGroup> SceneGroup;

  void SetCrashReporter(std::shared_ptr<Crash::ICrashReporter> v) { _crashReporter = std::move(v); }
  void SetErrorHandler(std::shared_ptr<IGlobalErrorHandler> v) { _errorHandler = std::move(v); }
  void SetNativeUtils(std::shared_ptr<Hardware::INativeUtils> v) { _nativeUtils = std::move(v); }
  void SetCoroutineRunner(std::shared_ptr<Utils::ICoroutineRunner> v) { _coroutineRunner = std::move(v); }
  // The frame time the sequence steps with; the engine's smoothed frame time by default.
  void SetDeltaTimeSource(std::function<float()> source) { _deltaTime = std::move(source); }

  // Opens the store address given at login when it is a web or store link, else the
  // platform's own upgrade page.
  void OpenUpgrade();
  // Schemes a store address may use besides http and https.
  static constexpr const char* StoreScheme = "market";
  // An address such as "javascript:alert(1)" is refused here, which makes OpenUpgrade fall back to
  // the platform's page.
  static bool IsOpenableStoreUrl(const std::string& url);

 private:
  void ResetOperations();
  Engyn::Routine Sequence();
  // Both parameters are taken by value because the routine goes on after its caller has returned;
  // a reference to a caller's local would dangle by then.
  Engyn::Routine LoadSceneGroup(std::shared_ptr<LoadingOperation> op,
                                Engyn::Ref<ScenesManagement::SceneGroup> group);
  using OperationPtr = std::shared_ptr<LoadingOperation>;
  // A step of duration 0 whose start calls `work` with the step itself.
  [[nodiscard]] OperationPtr MakeOperation(void (LoadingManager::*work)(const OperationPtr&));
  void DoSendCrashesBeforeLoginOperation(const OperationPtr& op);
  void DoLogin(const OperationPtr& op);
  // An error leaves the step unfinished, so the sequence waits for a popup to restart it. After a
  // success, a suggested upgrade or a maintenance notice also holds the step until it is answered.
  void OnLoginEnd(const OperationPtr& op, const std::optional<Base::Error>& err);
  void DoLoadSceneGroup(const OperationPtr& op);
  // Kinds without a popup of their own, such as UserParse, fall to the generic login popup and
  // count towards the support button. A "signature" entry in the data becomes the error handler's
  // signature.
  void OnLoginServiceError(Login::ErrorType type, const Base::Error& err,
                           const Attributes::AttrPtr<Attributes::Attr>& data);
  void OnConfirmLinkEvent(const std::shared_ptr<Login::ILink>& link, Login::LinkConfirmType type,
                          const Attributes::AttrPtr<Attributes::Attr>& data,
                          const Login::ConfirmBackLinkDelegate& cbk);
  void OnAllOperationsLoaded();
  std::shared_ptr<const Login::GenericData> GenericData() const;

  std::vector<std::shared_ptr<ILoadingOperation>> _operations;
  // Goes back to zero on a successful login, so only failures since then count.
  int _currentRetriesToShowSupportButton = 0;
  int _currentOperationIndex = 0;
  GameOperationsSourceFunc _gameOperationsSource;
  float _opRealProgress = 0.f;
  float _opFinishProgress = 0.f;
  std::shared_ptr<Login::ILoginService> _loginService;
  std::shared_ptr<Login::ILinkingService> _linkingService;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Crash::ICrashReporter> _crashReporter;
  std::shared_ptr<IGlobalErrorHandler> _errorHandler;
  std::shared_ptr<Hardware::INativeUtils> _nativeUtils;
  std::shared_ptr<Utils::ICoroutineRunner> _coroutineRunner;
  // Handle of the current run: a new start has to stop the old routine, or two would step the same
  // operations.
  Engyn::Routine _coroutineHandler;
  std::function<float()> _deltaTime;
  ProgressChangedEvent _progressChanged;
  MessageChangedEvent _messageChanged;
  AllOperationsLoadedEvent _allOperationsLoaded;
};

}  // namespace Lanternfold::GameLoading
