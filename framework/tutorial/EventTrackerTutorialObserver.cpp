/*
 * Turns the moments of a tutorial into funnel events. Each handler rejects null arguments, stops
 * quietly when no event tracker is found, asks the current data source for an operation and hands
 * the result to Track. The current source is state shared between the handlers: a step whose
 * action carries tracking data replaces it, later moments read it, and completion drops it so that
 * the default applies again.
 */
#include "framework/tutorial/EventTrackerTutorialObserver.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/tutorial/ITrackingDataTutorialComponent.hpp"
#include "framework/tutorial/ITutorialStep.hpp"
#include "framework/tutorial/StringAdditionalDataSource.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Tutorial {

namespace {
void Check(const void* argument, const char* name) {
  if (!argument) throw Engyn::ArgumentNullError("cannot be null (Parameter '" + std::string(name) + "')");
}
}  // namespace

EventTrackerTutorialObserver::EventTrackerTutorialObserver()
    : _additionalDataSource(std::make_shared<StringAdditionalDataSource>()) {}

const std::shared_ptr<IAdditionalTrackingDataSource>&
EventTrackerTutorialObserver::CurrentAdditionalDataSource() const {
  // Both arms are members, so the reference never points at a temporary. The result can still be
  // null when SetAdditionalDataSource was given null, which is why the handlers test it.
  return _currentAdditionalDataSource ? _currentAdditionalDataSource : _additionalDataSource;
}

const std::shared_ptr<ServerSync::IEventTracker>& EventTrackerTutorialObserver::EventTracker() {
  // Observers live in configuration data, which the container does not make.
  if (!_eventTracker) _eventTracker = Dependency::Services::Find<ServerSync::IEventTracker>();
  return _eventTracker;
}

// Uses `_eventTracker` unchecked, so a handler must first call EventTracker() and stop on null.
void EventTrackerTutorialObserver::Track(const std::optional<ServerSync::FunnelOperation>& op) {
  if (op) _eventTracker->TrackFunnel(*op);
}

void EventTrackerTutorialObserver::OnStepStarted(ITutorial* tutorial, ITutorialStep* step) {
  Check(tutorial, "tutorial");
  Check(step, "step");
  if (!EventTracker()) return;
  // Done before tracking, so the step that carries the data is itself tracked with it. A step
  // without an action, or with another kind of action, leaves the source alone; a cleared or null
  // source brings back the default.
  if (auto* data = dynamic_cast<ITrackingDataTutorialComponent*>(step->Action().get())) {
    _currentAdditionalDataSource =
        data->ClearAdditionalTrackingData() ? nullptr : data->AdditionalTrackingDataSource();
  }
  if (const auto& source = CurrentAdditionalDataSource()) Track(source->OnStepStarted(tutorial, step));
}

void EventTrackerTutorialObserver::OnStepCompleted(ITutorial* tutorial, ITutorialStep* step) {
  Check(tutorial, "tutorial");
  Check(step, "step");
  if (!EventTracker()) return;
  if (const auto& source = CurrentAdditionalDataSource()) Track(source->OnStepCompleted(tutorial, step));
}

void EventTrackerTutorialObserver::OnCheckpointReached(ITutorial* tutorial, const std::string& checkpoint) {
  Check(tutorial, "tutorial");
  if (!EventTracker()) return;
  if (const auto& source = CurrentAdditionalDataSource())
    Track(source->OnCheckpointReached(tutorial, checkpoint));
}

void EventTrackerTutorialObserver::OnTriggered(ITutorial* tutorial) {
  Check(tutorial, "tutorial");
  if (!EventTracker()) return;
  if (const auto& source = CurrentAdditionalDataSource()) Track(source->OnTriggered(tutorial));
}

void EventTrackerTutorialObserver::OnCompleted(ITutorial* tutorial) {
  Check(tutorial, "tutorial");
  if (!EventTracker()) return;
  if (const auto& source = CurrentAdditionalDataSource()) Track(source->OnCompleted(tutorial));
  // Dropped only after tracking, because the completion still belongs to the current source.
  _currentAdditionalDataSource = nullptr;
}

void EventTrackerTutorialObserver::OnReset(ITutorial* tutorial) {
  Check(tutorial, "tutorial");
  if (!EventTracker()) return;
  if (const auto& source = CurrentAdditionalDataSource()) Track(source->OnReset(tutorial));
}

}  // namespace Lanternfold::Tutorial
