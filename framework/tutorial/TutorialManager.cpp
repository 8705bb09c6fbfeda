/*
 * Turns the configured tutorials into live ones and follows them through their callbacks. Start
 * fills two parallel lists, tutorials and names, and gives the scheduler a forwarder that leads to
 * Update; the manager attaches itself to each listed tutorial as an observer. A trigger makes one
 * tutorial active and resets the others, and its completion removes it and starts the remaining
 * ones again. Progress goes to the player's model, and the callbacks are passed on to the outside
 * observers.
 */
#include "framework/tutorial/TutorialManager.hpp"

#include <algorithm>

#include "framework/tutorial/TutorialConfig.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Tutorial {

// What the scheduler holds: the manager detaches it when it goes, so a pass that still holds it
// calls nothing.
class TutorialManager::Forwarder final : public Utils::IDeltaUpdateable<float> {
 public:
  explicit Forwarder(TutorialManager* target) : _target(target) {}
  void Update(float elapsed) override {
    if (_target) _target->Update(elapsed);
  }
  void Detach() { _target = nullptr; }

 private:
  TutorialManager* _target;
};

TutorialManager::TutorialManager() : _forwarder(std::make_shared<Forwarder>(this)) {}

// The handlers bound to this object are removed while it still exists. Detaching last covers a
// forwarder that the scheduler still shares.
TutorialManager::~TutorialManager() {
  ResetManager();
  SetAppEvents(nullptr);
  _forwarder->Detach();
}

void TutorialManager::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  if (_appEvents) {
    // Remove gets freshly bound actions, so it depends on the same object and method matching what
    // Add was given. This must run before the pointer is replaced.
    _appEvents->GameWasLoaded().Remove(Engyn::Action<>::Bind(this, &TutorialManager::OnGameWasLoaded));
    _appEvents->GameWillRestart().Remove(Engyn::Action<>::Bind(this, &TutorialManager::OnGameWillRestart));
  }
  _appEvents = std::move(appEvents);
  if (!_appEvents) return;
  _appEvents->GameWasLoaded().Add(0, Engyn::Action<>::Bind(this, &TutorialManager::OnGameWasLoaded));
  _appEvents->GameWillRestart().Add(0, Engyn::Action<>::Bind(this, &TutorialManager::OnGameWillRestart));
}

void TutorialManager::OnGameWillRestart() {
  // Leaves the manager stopped, so the next game-was-loaded builds the tutorials anew instead of
  // returning early from Start.
  if (_running) ResetManager();
}

std::shared_ptr<ITutorialManagerConfig> TutorialManager::Config() const {
  return _configSource ? _configSource->TutorialManagerConfig() : nullptr;
}

std::shared_ptr<ITutorialManagerModel> TutorialManager::Model() const {
  return _modelSource ? _modelSource->TutorialManagerModel() : nullptr;
}

bool TutorialManager::SaveCompleted() const {
  auto config = Config();
  // Without a configuration the flag counts as set; SaveCheckpoints follows the same rule.
  return !config || config->SaveCompletedTutorials();
}

bool TutorialManager::SaveCheckpoints() const {
  auto config = Config();
  return !config || config->SaveTutorialCheckpoints();
}

// With saving off no tutorial counts as finished, even one whose name is already in the record.
bool TutorialManager::GatedCompleted(const std::string& name) const {
  if (!SaveCompleted()) return false;
  auto model = Model();
  return model && model->HasCompletedTutorial(name);
}

std::string TutorialManager::GatedCheckpoint(const std::string& name) const {
  if (!SaveCheckpoints()) return {};
  auto model = Model();
  return model ? model->GetTutorialCheckpoint(name) : std::string();
}

void TutorialManager::RecordCompleted(const std::string& name) {
  if (!SaveCompleted()) return;
  if (auto model = Model()) model->AddCompletedTutorial(name);
}

// A tutorial that cannot run counts as completed: for a name that is not configured, or is
// disabled, canRun is false and the result is true even with an empty record.
bool TutorialManager::HasCompletedTutorial(const std::string& tutorialName) const {
  auto config = Config();
  auto* tutorials = config ? config->Tutorials() : nullptr;
  const bool canRun = tutorials && std::any_of(tutorials->begin(), tutorials->end(), [&](const auto& t) {
                        return t && t->Enabled() && t->Name() == tutorialName;
                      });
  return !canRun || GatedCompleted(tutorialName);
}

void TutorialManager::Start() {
  if (_running) return;
  auto config = Config();
  auto* tutorials = config ? config->Tutorials() : nullptr;
  if (!tutorials) throw Engyn::InvalidOperationError("Could not load tutorial config");
  // Clears what an earlier Start left in the lists if it threw partway, since _running is still
  // false then.
  ResetManager();
  if (const auto* observers = config->Observers())
    for (const auto& observer : *observers)
      if (observer) AddObserver(observer->Observer());
  // A copy: the list is the configuration's, which a tutorial's observer could extend.
  const auto configs = *tutorials;
  for (const auto& tutorial : configs)
    if (tutorial) AddTutorial(*tutorial);
  // Reached only when no tutorial threw, so a failed start is neither scheduled nor marked as
  // running.
  if (_scheduler) _scheduler->Add(_forwarder, Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
  _running = true;
}

void TutorialManager::ResetManager() {
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  // The lists are emptied before the tutorials are reset, and the manager stops observing each one
  // first, so the resets are not relayed. The outside observers stay registered.
  const auto tutorials = std::move(_tutorials);
  _tutorials.clear();
  _tutorialNames.clear();
  _activeTutorial = nullptr;
  _running = false;
  for (const auto& tutorial : tutorials) {
    tutorial->RemoveObserver(this);
    tutorial->Reset();
  }
}

void TutorialManager::AddTutorial(const ITutorialConfig& config) {
  if (!_tutorialFactory)
    throw Engyn::InvalidOperationError("tutorial manager does not have a tutorial factory");
  std::shared_ptr<ITutorial> tutorial = _tutorialFactory->Create(config);
  if (!tutorial) throw Engyn::InvalidOperationError("tutorial was not created from tutorial config");
  const std::string name = tutorial->Name();
  if (name.empty()) throw Engyn::InvalidOperationError("tutorial without name");
  if (std::find(_tutorialNames.begin(), _tutorialNames.end(), name) != _tutorialNames.end())
    throw Engyn::InvalidOperationError("multiple tutorials with name '" + name + "'");
  if (!tutorial->Repeatable() && GatedCompleted(name)) return;
  // Observed and listed before it starts, because a tutorial may trigger within Start and
  // OnTriggered looks it up in _tutorials.
  tutorial->AddObserver(Self());
  _tutorials.push_back(tutorial);
  _tutorialNames.push_back(name);
  const std::string checkpoint = GatedCheckpoint(name);
  if (checkpoint.empty())
    tutorial->Start();
  else
    tutorial->Run(checkpoint);
}

bool TutorialManager::Run(const std::string& tutorialName, const std::string& stepName) {
  Start();
  // While a tutorial is active only that one can be sent to a step; asking for another name
  // returns false and leaves the active one alone.
  if (_activeTutorial) return _activeTutorial->Name() == tutorialName && _activeTutorial->Run(stepName);
  auto it = std::find(_tutorialNames.begin(), _tutorialNames.end(), tutorialName);
  if (it == _tutorialNames.end()) return false;
  // Held: the run may complete it, which drops it from the lists.
  const auto tutorial = _tutorials[static_cast<size_t>(it - _tutorialNames.begin())];
  return tutorial->Run(stepName);
}

void TutorialManager::AddObserver(std::shared_ptr<ITutorialObserver> observer) {
  if (!observer) return;
  auto same = [&](const auto& o) { return o.get() == observer.get(); };
  // Compared by pointer, so an observer that a later Start adds again is not called twice per
  // event.
  if (std::none_of(_observers.begin(), _observers.end(), same)) _observers.push_back(std::move(observer));
}

void TutorialManager::RemoveObserver(const ITutorialObserver* observer) {
  std::erase_if(_observers, [&](const auto& o) { return o.get() == observer; });
}

// Drops a listed tutorial without running it to its end: no OnCompleted is relayed from here, and
// the name is recorded only if completed tutorials are saved.
bool TutorialManager::ForceComplete(const std::string& tutorialName) {
  auto it = std::find(_tutorialNames.begin(), _tutorialNames.end(), tutorialName);
  if (it == _tutorialNames.end()) return false;
  const size_t index = static_cast<size_t>(it - _tutorialNames.begin());
  _tutorials[index]->RemoveObserver(this);
  RecordCompleted(tutorialName);
  _tutorials.erase(_tutorials.begin() + static_cast<std::ptrdiff_t>(index));
  _tutorialNames.erase(it);
  return true;
}

void TutorialManager::ForceAddTutorial(const ITutorialConfig& config) {
  // Otherwise AddTutorial would skip a finished tutorial that is not repeatable. A stored
  // checkpoint is kept, so the tutorial may resume from there.
  if (auto model = Model()) model->RemoveCompletedTutorial(config.Name());
  AddTutorial(config);
}

void TutorialManager::Update(float elapsed) {
  if (_activeTutorial) {
    // This copy keeps the tutorial alive through its own Update, as OnCompleted drops it from the
    // members.
    const auto active = _activeTutorial;
    active->Update(elapsed);
    return;
  }
  // By index: a tutorial that triggers or completes here may change the lists.
  for (size_t i = 0; i < _tutorials.size(); ++i) {
    ITutorial* tutorial = _tutorials[i].get();
    tutorial->Update(elapsed);
    if (_activeTutorial) return;
  }
}

template <class F>
void TutorialManager::Relay(F&& f) {
  // A copy lets an observer add or remove observers during its call; such changes take effect from
  // the next event.
  const auto observers = _observers;
  for (const auto& observer : observers) f(*observer);
}

void TutorialManager::OnTriggered(ITutorial* tutorial) {
  auto it =
      std::find_if(_tutorials.begin(), _tutorials.end(), [&](const auto& t) { return t.get() == tutorial; });
  // Set before the relay, so observers already see HasActive as true.
  _activeTutorial = it != _tutorials.end() ? *it : nullptr;
  Relay([&](ITutorialObserver& o) { o.OnTriggered(tutorial); });
  // The others stay in the lists, only unobserved and reset, so that OnCompleted can attach to
  // them and start them again.
  const auto others = _tutorials;
  for (const auto& other : others) {
    if (other.get() == tutorial) continue;
    other->RemoveObserver(this);
    other->Reset();
  }
}

void TutorialManager::OnCompleted(ITutorial* tutorial) {
  RecordCompleted(tutorial->Name());
  Relay([&](ITutorialObserver& o) { o.OnCompleted(tutorial); });
  if (!_activeTutorial || _activeTutorial.get() != tutorial) return;
  // Cleared before the others restart, because one of them may trigger at once and become the
  // active tutorial. The local pointer keeps the finished one alive after it leaves the list.
  const auto finished = std::exchange(_activeTutorial, nullptr);
  auto it = std::find(_tutorials.begin(), _tutorials.end(), finished);
  if (it != _tutorials.end()) {
    // The name goes first: its index is computed from `it`, which erasing from _tutorials
    // invalidates.
    _tutorialNames.erase(_tutorialNames.begin() + (it - _tutorials.begin()));
    _tutorials.erase(it);
  }
  const auto remaining = _tutorials;
  for (const auto& other : remaining) {
    other->AddObserver(Self());
    other->Start();
  }
}

void TutorialManager::OnCheckpointReached(ITutorial* tutorial, const std::string& checkpoint) {
  if (SaveCheckpoints())
    if (auto model = Model()) model->SetTutorialCheckpoint(tutorial->Name(), checkpoint);
  Relay([&](ITutorialObserver& o) { o.OnCheckpointReached(tutorial, checkpoint); });
}

void TutorialManager::OnStepStarted(ITutorial* tutorial, ITutorialStep* step) {
  Relay([&](ITutorialObserver& o) { o.OnStepStarted(tutorial, step); });
}

void TutorialManager::OnStepCompleted(ITutorial* tutorial, ITutorialStep* step) {
  Relay([&](ITutorialObserver& o) { o.OnStepCompleted(tutorial, step); });
}

void TutorialManager::OnReset(ITutorial* tutorial) {
  Relay([&](ITutorialObserver& o) { o.OnReset(tutorial); });
}

}  // namespace Lanternfold::Tutorial
