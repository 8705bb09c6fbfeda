/*
 * Builds the platform's app-events component on a new scene object and forwards calls to it for as
 * long as the Ref holds. The constructor picks the component by platform and gives the same Ref to
 * a runner for the spare routine list. The forwarding methods test the Ref anew at each call, so
 * this object may outlive its component. A list reference should be fetched again for each use,
 * because it belongs to whichever side answered at that moment. Dispose ends the forwarding at
 * once.
 */
#include "framework/app-events/LanternfoldAppEvents.hpp"

#include "framework/app-events/AndroidAppEvents.hpp"
#include "framework/app-events/EngynAppEvents.hpp"
#include "framework/app-events/IosAppEvents.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::AppEvents {

namespace {
// The spare routine list's runner: the component's while it lives.
class ComponentRunner final : public Utils::ICoroutineRunner {
 public:
  explicit ComponentRunner(Engyn::Ref<BaseAppEvents> component) : _component(std::move(component)) {}
  // Once the component is gone the answer is a null routine, and the one passed in is dropped
  // without being started.
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override {
    return _component ? _component->StartCoroutine(std::move(routine)) : nullptr;
  }
  void StopCoroutine(const Engyn::Routine& routine) override {
    if (_component) _component->StopCoroutine(routine);
  }

 private:
  // A Ref of its own: the Reset in LanternfoldAppEvents::Dispose does not touch it, so this one
  // ends with the component itself.
  Engyn::Ref<BaseAppEvents> _component;
};

Engyn::Ref<BaseAppEvents> CreateComponent(Engyn::Transform* parent) {
  // Not the lasting name on the iPhone, where IosAppEvents renames the object in its Awake.
  const std::string& name = Engyn::TypeOf<LanternfoldAppEvents>().FullName();
  Engyn::Ref<Engyn::SceneObject> object =
      parent ? Engyn::SceneObject::Create(name, *parent) : Engyn::SceneObject::Create(name);
  // A child goes wherever its parent goes, so only an object at the root needs the mark.
  if (!parent) Engyn::KeepAcrossSceneLoads(object);
  switch (Engyn::App::Current().Platform()) {
    case Engyn::RuntimePlatform::Android:
      return object->AddComponent<AndroidAppEvents>();
    case Engyn::RuntimePlatform::IPhonePlayer:
      return object->AddComponent<IosAppEvents>();
    // Leaves the switch for the return below it, which also takes any platform value that has no
    // case here.
    case Engyn::RuntimePlatform::LinuxPlayer:
      break;
  }
  return object->AddComponent<EngynAppEvents>();
}
}  // namespace

// Members are initialised in the order the class declares them, and each step here uses the one
// before: the runner copies _appEvents, and the spare routine list takes the runner. Moving the
// declarations would hand over members not yet built.
LanternfoldAppEvents::LanternfoldAppEvents(Engyn::Transform* parent)
    : _appEvents(CreateComponent(parent)),
      _runner(std::make_shared<ComponentRunner>(_appEvents)),
      _defaultCoroutine(_runner) {}

Utils::PriorityAction<>& LanternfoldAppEvents::WillGoBackground() {
  // An action put on the spare list is not run by this class's triggers, which reach the component
  // or do nothing. Since the plain lists share that one spare, an action added through one of them
  // also shows up in the others.
  return _appEvents ? _appEvents->WillGoBackground() : _default;
}
Utils::PriorityAction<>& LanternfoldAppEvents::WasOnBackground() {
  return _appEvents ? _appEvents->WasOnBackground() : _default;
}
Utils::PriorityAction<>& LanternfoldAppEvents::GameWasLoaded() {
  return _appEvents ? _appEvents->GameWasLoaded() : _default;
}
Utils::PriorityCoroutineAction<>& LanternfoldAppEvents::AfterGameWasLoaded() {
  return _appEvents ? _appEvents->AfterGameWasLoaded() : _defaultCoroutine;
}
Utils::PriorityAction<>& LanternfoldAppEvents::MainTutorialFinished() {
  return _appEvents ? _appEvents->MainTutorialFinished() : _default;
}
Utils::PriorityAction<>& LanternfoldAppEvents::GameWillRestart() {
  return _appEvents ? _appEvents->GameWillRestart() : _default;
}

void LanternfoldAppEvents::AddWasCovered(const Engyn::Action<>& listener) {
  if (_appEvents) _appEvents->AddWasCovered(listener);
}
void LanternfoldAppEvents::RemoveWasCovered(const Engyn::Action<>& listener) {
  if (_appEvents) _appEvents->RemoveWasCovered(listener);
}
void LanternfoldAppEvents::AddReceivedMemoryWarning(const Engyn::Action<>& listener) {
  if (_appEvents) _appEvents->AddReceivedMemoryWarning(listener);
}
void LanternfoldAppEvents::RemoveReceivedMemoryWarning(const Engyn::Action<>& listener) {
  if (_appEvents) _appEvents->RemoveReceivedMemoryWarning(listener);
}
void LanternfoldAppEvents::AddOpenedFromSource(const Engyn::Action<const AppSource&>& listener) {
  if (_appEvents) _appEvents->AddOpenedFromSource(listener);
}
void LanternfoldAppEvents::RemoveOpenedFromSource(const Engyn::Action<const AppSource&>& listener) {
  if (_appEvents) _appEvents->RemoveOpenedFromSource(listener);
}
void LanternfoldAppEvents::AddApplicationQuit(const Engyn::Action<>& listener) {
  if (_appEvents) _appEvents->AddApplicationQuit(listener);
}
void LanternfoldAppEvents::RemoveApplicationQuit(const Engyn::Action<>& listener) {
  if (_appEvents) _appEvents->RemoveApplicationQuit(listener);
}
std::optional<AppSource> LanternfoldAppEvents::Source() const {
  return _appEvents ? _appEvents->Source() : std::nullopt;
}

void LanternfoldAppEvents::TriggerMemoryWarning() {
  if (_appEvents) _appEvents->TriggerMemoryWarning();
}
void LanternfoldAppEvents::TriggerApplicationQuit() {
  if (_appEvents) _appEvents->TriggerApplicationQuit();
}
void LanternfoldAppEvents::TriggerWillGoBackground() {
  if (_appEvents) _appEvents->TriggerWillGoBackground();
}
void LanternfoldAppEvents::TriggerWasOnBackground() {
  if (_appEvents) _appEvents->TriggerWasOnBackground();
}
void LanternfoldAppEvents::TriggerGameWasLoaded() {
  if (_appEvents) _appEvents->TriggerGameWasLoaded();
}
void LanternfoldAppEvents::TriggerGameWillRestart() {
  if (_appEvents) _appEvents->TriggerGameWillRestart();
}

void LanternfoldAppEvents::Dispose() {
  // Makes a second Dispose do nothing, and keeps Owner from being asked of an empty Ref.
  if (!_appEvents) return;
  // The whole scene object goes, not just the component. It has to be looked up through the Ref
  // before the Reset below empties it.
  Engyn::Destroy(_appEvents.Owner().get());
  _appEvents.Reset();  // the wrapper lets go at once; the engine removes the component at frame end
}

}  // namespace Lanternfold::AppEvents
