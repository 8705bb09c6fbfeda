// The Play Games login button over the empty service and over the real one on a scripted
// platform: its labels, its removal and its controller.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/gui/GooglePlayButtons.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/LoginButtonTestSupport.hpp"
#include "framework/sign-in/google/EmptyGoogle.hpp"
#include "framework/sign-in/google/EngynGoogle.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/sign-in/FakePlayGamesPlatform.hpp"

namespace Lanternfold::LoginButtons {
namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using State = Login::LoginButtonState;

// The host is optional so that its construction can wait until the types are registered in the
// constructor body; a plain member would be built before that body runs.
struct GooglePlayButtons : ::testing::Test {
  // A new, empty store for each test, so no sign-in state saved by one can influence another.
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::optional<Engyn::HeadlessHost> host;
  GooglePlayButtons() {
    GUIControl::Tests::RegisterTestTypes();
    host.emplace();
  }
};

TEST_F(GooglePlayButtons, TheLabelsOfTheFourStatesAndNoOther) {
  // The provider is bound before any button component is added, in this and the other tests, so
  // the components find their service when the host steps.
  Tests::BindProvider<Google::IGoogle>(std::make_shared<Google::EmptyGoogle>());
  Ref<GooglePlayButtonState> state =
      Tests::MakeSignInButton("GooglePlay")->AddComponent<GooglePlayButtonState>();
  host->Step();
  EXPECT_EQ(state->LabelFor(State::Unavailable), "<sprite=0> Google Play isn't available");
  EXPECT_EQ(state->LabelFor(State::Login), "<sprite=0> Connect to Google Play");
  EXPECT_EQ(state->LabelFor(State::Connecting), "<sprite=0> Connecting");
  EXPECT_EQ(state->LabelFor(State::LoggedIn), "<sprite=0> Disconnect from Google Play");
  // Neither 4 nor -1 is one of the four states, so both must throw instead of falling back to some
  // label.
  EXPECT_THROW(state->LabelFor(static_cast<State>(4)), Engyn::OutOfRangeError);
  EXPECT_THROW(state->LabelFor(static_cast<State>(-1)), Engyn::OutOfRangeError);
}

TEST_F(GooglePlayButtons, OverTheEmptyServiceTheButtonIsRemovedOrReadsUnavailableAndIsOff) {
  Tests::BindProvider<Google::IGoogle>(std::make_shared<Google::EmptyGoogle>());
  Ref<SceneObject> removed = Tests::MakeSignInButton("GooglePlay");
  removed->AddComponent<GooglePlayButtonState>();
  // The sole difference between the two buttons: this component is what removes its object when
  // the service is unavailable. The other button stays and is merely disabled.
  removed->AddComponent<GooglePlayButtonAvailability>();
  Ref<SceneObject> kept = Tests::MakeSignInButton("GooglePlay");
  Ref<GooglePlayButtonState> state = kept->AddComponent<GooglePlayButtonState>();
  host->Step();
  host->Step();
  // A reference to a destroyed object tests false.
  EXPECT_FALSE(removed);
  ASSERT_TRUE(kept);
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0> Google Play isn't available");
  EXPECT_FALSE(state->GetButton()->Interactable());
}

TEST_F(GooglePlayButtons, TheControllerSignsInWithTheScreenAndTheLabelFollows) {
  auto platform = std::make_shared<Engyn::SignIn::FakePlayGamesPlatform>();
  // Leaves the request open until AnswerSignIn, which makes the connecting phase observable.
  platform->SignInAtOnce = false;
  auto scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  auto google = std::make_shared<Google::EngynGoogle>(platform);
  // The scheduler is handed over before Init, and time then advances only through the test's calls
  // to Frame().
  google->SetScheduler(scheduler);
  google->Init();
  Tests::BindProvider<Google::IGoogle>(google);
  Ref<GooglePlayButtonState> state =
      Tests::MakeSignInButton("GooglePlay")->AddComponent<GooglePlayButtonState>();
  host->Step();
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0> Connect to Google Play");
  auto controller = Engyn::ScriptableObject::Create<GooglePlayLoginController>();
  controller->SwitchConnection();
  EXPECT_EQ(platform->Calls.back(), "signin ui") << "not silent";
  controller->SwitchConnection();  // refused while connecting
  // Still one request and not two: the second switch neither started another sign-in nor cancelled
  // the first.
  EXPECT_EQ(platform->WaitingSignIns(), 1u);
  platform->AnswerSignIn(true, "");
  // The answer is followed by one scheduler frame before the label is read, as the service reports
  // through the scheduler.
  scheduler->Frame();
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0> Disconnect from Google Play");
  EXPECT_TRUE(state->GetButton()->Interactable());
  // The same call now signs out, because the service is connected. No frame is run afterwards, so
  // the label must have changed within the call itself.
  controller->SwitchConnection();
  EXPECT_EQ(platform->Calls.back(), "signout");
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0> Connect to Google Play");
  EXPECT_FALSE(google->IsConnected());
  // Done while the platform and the scheduler are still alive.
  google->Dispose();
}

}  // namespace
}  // namespace Lanternfold::LoginButtons
