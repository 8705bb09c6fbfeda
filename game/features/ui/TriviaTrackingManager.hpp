/*
 * Reports moments of the trivia event, from the main screen opening to a claimed milestone, as
 * named analytics events. Callers use the typed Track methods, which choose the event name and
 * fields and then go through the general Track. Nothing is sent until the injected app events
 * announce that the game has loaded, so calls made earlier have no effect.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/ui/IFeaturePopupInstantiator.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// What the player chose on the continue popup of a timed-out question.
enum class TriviaContinueAction { Close, PayResource, WatchVideo };

// The trivia event's analytics: each event's data gets the schedule's time left and the milestone
// points, wrapped under "trivia". Only between the game's load and its restart.
class TriviaTrackingManager : public Engyn::Object, public IFeatureComponent<TriviaFeature> {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;
  static constexpr const char* kMainScreenOpenEvent = "trivia.main_screen_open";
  static constexpr const char* kQuestionTimeOutEvent = "trivia.question_time_out";
  static constexpr const char* kBucketCompletedEvent = "trivia.questions_bucket_completed";
  static constexpr const char* kWheelSpinEvent = "trivia.wheel_spin";
  static constexpr const char* kMilestoneClaimedEvent = "trivia.milestone_claimed";
  // The single top-level key of the sent data; an event's own fields sit one level below it.
  static constexpr const char* kWrapKey = "trivia";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TriviaTrackingManager>& d);

  TriviaTrackingManager() = default;
  // Revoked before the members are destroyed, so a hook firing during teardown finds the guard
  // already withdrawn.
  ~TriviaTrackingManager() override { _life.Revoke(); }
  // The hooks and the popup subscription are bound to this object's address, so a copy would hold
  // callbacks that lead back to the original.
  TriviaTrackingManager(const TriviaTrackingManager&) = delete;
  TriviaTrackingManager& operator=(const TriviaTrackingManager&) = delete;

  void InitWithConfig(const AttrDic&) override {}

  // Accepts null trackData; a dictionary that is given gets the shared fields written into it.
  void Track(const std::string& eventId, const Lanternfold::Attributes::AttrPtr<AttrDic>& trackData);
  void TrackMainScreenOpen(const std::string& source);
  void TrackQuestionTimeOut(const TriviaLevelModel& question, TriviaContinueAction action);
  // The milestone may be null, and so may entries of questions.
  void TrackQuestionsBucketCompleted(const FeatureMilestoneData* milestone, int32_t bucketId,
                                     const std::vector<std::shared_ptr<TriviaLevelModel>>& questions);
  void TrackWheelSpin(const FeatureMilestoneData* milestone);
  void TrackMilestoneClaimed(const FeatureMilestoneData& milestone);

  // Returns a string literal, so the pointer stays valid and nobody frees it.
  static const char* ActionName(TriviaContinueAction action);
  const Liveness& Life() const { return _life; }

 private:
  void OnDependencyReady();
  void OnGameLoaded();
  void OnGameWillRestart();

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  std::shared_ptr<FeatureScheduleManager<TriviaFeature>> _scheduleManager;
  std::shared_ptr<TriviaBucketManager> _bucketManager;
  std::shared_ptr<IFeaturePopupInstantiator<TriviaFeature>> _popupInstantiator;
  // While false, Track returns without sending.
  bool _gameReadyToTrack = false;
  Engyn::Subscription _popupOpen;
  // Both hooks stay empty when no app events service was injected, and the flag above then never
  // becomes true.
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  Liveness _life;
};
