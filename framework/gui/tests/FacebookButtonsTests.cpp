// The Facebook login button over the empty service and over the real one on a scripted client:
// its labels, its removal and its controller.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/gui/FacebookButtons.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/LoginButtonTestSupport.hpp"
#include "framework/sign-in/facebook/EmptyFacebook.hpp"
#include "framework/sign-in/facebook/EngynFacebook.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/sign-in/FakeFacebookClient.hpp"

namespace Lanternfold::LoginButtons {
namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using State = Login::LoginButtonState;

// As the constructor body runs before the host is made, the types are registered first; an
// optional makes that order possible.
struct FacebookButtons : ::testing::Test {
  std::optional<Engyn::HeadlessHost> host;
  FacebookButtons() {
    GUIControl::Tests::RegisterTestTypes();
    host.emplace();
  }
};

TEST_F(FacebookButtons, TheLabelsOfTheFourStatesAndNoOther) {
  // The empty service is enough here: LabelFor answers for the state it is asked about, so even
  // the logged-in text can be read while nothing can log in.
  Tests::BindProvider<Facebook::IFacebook>(std::make_shared<Facebook::EmptyFacebook>());
  Ref<FacebookButtonState> state = Tests::MakeSignInButton("Facebook")->AddComponent<FacebookButtonState>();
  host->Step();
  EXPECT_EQ(state->LabelFor(State::Unavailable), "<sprite=0> Facebook isn't available");
  EXPECT_EQ(state->LabelFor(State::Login), "<sprite=0> Connect to Facebook");
  EXPECT_EQ(state->LabelFor(State::Connecting), "<sprite=0> Connecting");
  EXPECT_EQ(state->LabelFor(State::LoggedIn), "<sprite=0> Disconnect from Facebook");
  // The values on both sides of the valid range must throw, -1 as well as 4, so a check of the
  // upper end alone would not do.
  EXPECT_THROW(state->LabelFor(static_cast<State>(4)), Engyn::OutOfRangeError);
  EXPECT_THROW(state->LabelFor(static_cast<State>(-1)), Engyn::OutOfRangeError);
}

// The availability component is what removes a button. The second button lacks it and stays, with
// the unavailable text and with presses switched off.
TEST_F(FacebookButtons, OverTheEmptyServiceTheButtonIsRemovedOrReadsUnavailableAndIsOff) {
  Tests::BindProvider<Facebook::IFacebook>(std::make_shared<Facebook::EmptyFacebook>());
  Ref<SceneObject> removed = Tests::MakeSignInButton("Facebook");
  removed->AddComponent<FacebookButtonState>();
  removed->AddComponent<FacebookButtonAvailability>();
  Ref<SceneObject> kept = Tests::MakeSignInButton("Facebook");
  Ref<FacebookButtonState> state = kept->AddComponent<FacebookButtonState>();
  host->Step();
  host->Step();
  EXPECT_FALSE(removed);
  ASSERT_TRUE(kept);
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0> Facebook isn't available");
  EXPECT_FALSE(state->GetButton()->Interactable());
}

TEST_F(FacebookButtons, TheControllerLogsInWithTheDialogAndTheLabelFollows) {
  auto client = std::make_shared<Engyn::SignIn::FakeFacebookClient>();
  client->User = {"42", "Fern Moss", true, false, "", nullptr};
  // With a delay of one frame the client does not answer inside the call, so the test moves it on
  // by hand with Frame and can look at the time between request and answer.
  client->DelayFrames = 1;
  auto fb = std::make_shared<Facebook::EngynFacebook>(client);
  auto runner = std::make_shared<Utils::FrameCoroutineRunner>();
  // The service gets its runner before it is bound, so it is complete by the time a button or the
  // controller reaches it.
  fb->SetRunner(runner);
  Tests::BindProvider<Facebook::IFacebook>(fb);
  Ref<FacebookButtonState> state = Tests::MakeSignInButton("Facebook")->AddComponent<FacebookButtonState>();
  host->Step();
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0> Connect to Facebook");
  auto controller = Engyn::ScriptableObject::Create<FacebookLoginController>();
  controller->SwitchConnection();
  client->Frame();  // initialised; the dialog is open
  EXPECT_EQ(client->Calls.back(), "login") << "with the dialog";
  // Stops as soon as the client has nothing left to answer. The limit of 5 frames keeps a login
  // that never finishes from hanging the test; the label check below would then fail.
  for (int i = 0; i < 5 && client->Pending(); ++i) client->Frame();
  // The host has not been stepped since the login began, so the label follows the service's change
  // directly and not a later frame.
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0> Disconnect from Facebook");
  EXPECT_TRUE(state->GetButton()->Interactable());
  // The same call now logs out. No client frame is needed: the label and IsConnected have changed
  // by the time it returns.
  controller->SwitchConnection();
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0> Connect to Facebook");
  EXPECT_FALSE(fb->IsConnected());
}

}  // namespace
}  // namespace Lanternfold::LoginButtons
