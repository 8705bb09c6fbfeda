/*
 * Supplies the fakes and the fixture that the linking and social-login tests run on. The fakes
 * record what they are asked and answer from public fields, so a test sets those fields and raises
 * the events itself. LinkingScreens holds them as shared pointers and binds the same objects into
 * the container, which lets a test steer what the screens see while they run. Its bindings are put
 * together in the constructor and applied when the container is built, with a hook for further
 * ones.
 */
#pragma once
// The account linking and the social-login screens over a real stack and the shipped templates:
// a scripted connection controller, an economy with or without the connect reward, a recording
// linking service and tutorial manager.
#include <memory>
#include <string>
#include <vector>

#include "framework/login/ILinkingService.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/sign-in/facebook/FacebookUser.hpp"
#include "framework/tutorial/ITutorialManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/tests/SocialScreensSupport.hpp"

namespace LinkingTest {

// The four events are real ones owned by the service and handed out by reference, so they are
// valid only as long as the service lives. Of the calls, just LoginLinks leaves a trace.
class RecordingLinkingService : public Engyn::Object, public Lanternfold::Login::ILinkingService {
 public:
  Lanternfold::Login::NewLinkEvent& NewLinkBeforeFriends() override { return _before; }
  Lanternfold::Login::NewLinkEvent& NewLinkAfterFriends() override { return _after; }
  Lanternfold::Login::ConfirmLinkEvent& ConfirmLink() override { return _confirm; }
  Lanternfold::Login::LinkErrorEvent& ErrorEvent() override { return _error; }
  void AddLink(std::shared_ptr<Lanternfold::Login::ILink>) override {}
  void AddLinkingRule(std::shared_ptr<Lanternfold::Login::ILinkingRule>) override {}
  // The error delegate is dropped without being called, so a caller gets neither success nor
  // failure back.
  void LoginLinks(Lanternfold::Base::ErrorDelegate) override { ++LoginLinksCalls; }
  void LoginLink(const std::shared_ptr<Lanternfold::Login::ILink>&,
                 Lanternfold::Base::ErrorDelegate) override {}
  int LoginLinksCalls = 0;

 private:
  Lanternfold::Login::NewLinkEvent _before;
  Lanternfold::Login::NewLinkEvent _after;
  Lanternfold::Login::ConfirmLinkEvent _confirm;
  Lanternfold::Login::LinkErrorEvent _error;
};

// The answers do not depend on the tutorial's name: one switch covers all of them. By default
// nothing is running and everything counts as completed.
class SwitchTutorials : public Engyn::Object, public Lanternfold::Tutorial::ITutorialManager {
 public:
  bool HasActive() const override { return Active; }
  bool HasCompletedTutorial(const std::string&) const override { return Completed; }
  bool Run(const std::string&, const std::string&) override { return false; }
  void AddObserver(std::shared_ptr<Lanternfold::Tutorial::ITutorialObserver>) override {}
  void RemoveObserver(const Lanternfold::Tutorial::ITutorialObserver*) override {}
  bool Active = false;
  bool Completed = true;
};

// Connected or not as the test says; logins and logouts recorded with their source, the
// registered callbacks kept so a test can answer them.
class ScriptedConnection : public Engyn::Object, public IGameSocialConnectionController {
 public:
  bool IsConnected() const override { return Connected; }
  bool HasConnectedBefore() const override { return ConnectedBefore; }
  void AddOnFirstTimeLogin(const Callback& callback) override { FirstTime.Add(callback); }
  void RemoveOnFirstTimeLogin(const Callback& callback) override { FirstTime.Remove(callback); }
  // Only notes the request. Connected does not change and no callback runs, so a test sets the
  // field and raises the event when it wants the login to have an outcome.
  void Login(FacebookActionSource source) override { Logins.push_back(source); }
  void Logout(FacebookActionSource source) override { Logouts.push_back(source); }
  void RegisterOnLoginCallback(Callback callback, Callback errorCallback) override {
    LoginCallbacks.Add(callback);
    LoginErrorCallbacks.Add(errorCallback);
    // A caller that registers while already connected is answered at once, during the registration
    // itself, and stays registered for later logins. Logout has no such shortcut.
    if (Connected) callback();
  }
  void UnregisterOnLoginCallback(const Callback& callback, const Callback& errorCallback) override {
    LoginCallbacks.Remove(callback);
    LoginErrorCallbacks.Remove(errorCallback);
  }
  void RegisterOnLogoutCallback(Callback callback, Callback errorCallback) override {
    LogoutCallbacks.Add(callback);
    LogoutErrorCallbacks.Add(errorCallback);
  }
  void UnregisterOnLogoutCallback(const Callback& callback, const Callback& errorCallback) override {
    LogoutCallbacks.Remove(callback);
    LogoutErrorCallbacks.Remove(errorCallback);
  }
  // Sums the four callback events, so registering for both login and logout counts 4, and 0 means
  // that everything was given back. First-time-login callbacks are not part of the sum.
  size_t Registered() const {
    return LoginCallbacks.Count() + LoginErrorCallbacks.Count() + LogoutCallbacks.Count() +
           LogoutErrorCallbacks.Count();
  }

  bool Connected = false;
  bool ConnectedBefore = false;
  std::vector<FacebookActionSource> Logins;
  std::vector<FacebookActionSource> Logouts;
  Engyn::Event<> FirstTime;
  Engyn::Event<> LoginCallbacks, LoginErrorCallbacks, LogoutCallbacks, LogoutErrorCallbacks;
};

// The connect reward of the configuration, or none.
class FixedEconomy : public Engyn::Object, public IEconomyManager {
 public:
  bool TryGetReward(QPEconomy::RewardType type, ResourcePool& reward) override {
    // Zero or less stands for a configuration without the reward. On false the pool passed in is
    // left as it was.
    if (type != QPEconomy::RewardType::FacebookConnectReward || Gold <= 0) return false;
    reward.Set("gold", Gold);
    return true;
  }
  bool ApplyReward(QPEconomy::RewardType) override { return false; }
  // Goes through TryGetReward, so the text and the reward cannot disagree: 100 gold reads +100,
  // and another type or no gold gives an empty text.
  std::string GetGoldRewardAmount(QPEconomy::RewardType type) override {
    ResourcePool reward;
    return TryGetReward(type, reward) ? "+" + std::to_string(Gold) : std::string();
  }
  void SetBoardTracker(std::weak_ptr<IBoardTrackingInfoHelper>) override {}
  int64_t Gold = 100;
};

struct LinkingScreens : SocialScreenTest::SocialScreens {
  std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();
  std::shared_ptr<FixedEconomy> economy = std::make_shared<FixedEconomy>();
  std::shared_ptr<SwitchTutorials> tutorials = std::make_shared<SwitchTutorials>();
  std::shared_ptr<RecordingLinkingService> linking = std::make_shared<RecordingLinkingService>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> events =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<TrackingManager> tracking;
  // Looked at when the container is built, not when the fixture is, so a test may fill it any time
  // before Start. It runs last, after the bindings below.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> moreBindings;

  LinkingScreens() {
    // Made in the body because it needs the player model and the event tracker to exist already.
    tracking = std::make_shared<TrackingManager>(playerModel, events);
    // The signed-in account the link's tracking names.
    facebook->User()->UserId = "1001";
    facebook->User()->Name = "Fern";
    // The earlier function is copied before the member is overwritten. Calling extraBindings from
    // inside the new one would call itself without end.
    auto social = extraBindings;
    extraBindings = [this, social](Lanternfold::Dependency::IBindingContainer& c) {
      social(c);
      c.Bind<IGameSocialConnectionController>().ToInstance(connection);
      c.Bind<IEconomyManager>().ToInstance(economy);
      c.Bind<Lanternfold::Tutorial::ITutorialManager>().ToInstance(tutorials);
      c.Bind<Lanternfold::Login::ILinkingService>().ToInstance(linking);
      c.Bind<TrackingManager>().ToInstance(tracking);
      if (moreBindings) moreBindings(c);
    };
  }
  // Counts events by their exact name; the payload is not looked at.
  int Tracked(const std::string& name) const {
    int n = 0;
    for (const auto& e : events->Events)
      if (e.Name == name) ++n;
    return n;
  }
};

}  // namespace LinkingTest
