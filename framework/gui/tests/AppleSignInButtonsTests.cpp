// The Apple sign-in button over the empty service this build binds and over a scripted one: its
// labels, its removal, its controller and its look.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/gui/AppleSignInButtons.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/LoginButtonTestSupport.hpp"
#include "framework/gui/tests/ServicesSupport.hpp"
#include "framework/sign-in/apple-sign-in/EmptyAppleSignIn.hpp"
#include "framework/sign-in/apple-sign-in/FakeAppleSignIn.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::LoginButtons {
namespace {

using AppleSignIn::EmptyAppleSignIn;
using AppleSignIn::FakeAppleSignIn;
using AppleSignIn::IAppleSignIn;
using Engyn::Ref;
using Engyn::SceneObject;
using State = Login::LoginButtonState;

// The host is optional so that the constructor body can register the test types before the host
// exists. A plain member would already be built when the body starts.
struct AppleButtons : ::testing::Test {
  std::optional<Engyn::HeadlessHost> host;
  AppleButtons() {
    GUIControl::Tests::RegisterTestTypes();
    host.emplace();
  }
  // The tests that need a service call this before they add any button component, so the
  // components find the provider in place from their first frame.
  void Bind(std::shared_ptr<IAppleSignIn> service) { Tests::BindProvider(std::move(service)); }
  Ref<SceneObject> MakeButton() { return Tests::MakeSignInButton("AppleSignIn"); }
};

TEST_F(AppleButtons, TheLabelsOfTheFourStatesAndNoOther) {
  Bind(std::make_shared<FakeAppleSignIn>());
  Ref<AppleSignInButtonState> state = MakeButton()->AddComponent<AppleSignInButtonState>();
  // One frame lets the added component start before its labels are asked for. LabelFor goes by the
  // state it is passed: all four texts come back although the service is in just one of those
  // states.
  host->Step();
  EXPECT_EQ(state->LabelFor(State::Unavailable), "<sprite=0 tint=1> Sign in with Apple isn't available");
  EXPECT_EQ(state->LabelFor(State::Login), "<sprite=0 tint=1> Sign in with Apple");
  EXPECT_EQ(state->LabelFor(State::Connecting), "<sprite=0 tint=1> Connecting");
  EXPECT_EQ(state->LabelFor(State::LoggedIn), "<sprite=0 tint=1> Disconnect from Apple");
  // The value 4 names none of the four states, so the lookup has to throw instead of falling back
  // to some label.
  EXPECT_THROW(state->LabelFor(static_cast<State>(4)), Engyn::OutOfRangeError);
}

// The two buttons differ in one component. The first also carries the availability component and
// is expected to disappear; the second has the state component alone, so it stays and shows that
// removal is not the state component's work.
TEST_F(AppleButtons, OverTheEmptyServiceTheButtonIsRemovedOrReadsUnavailableAndIsOff) {
  Bind(std::make_shared<EmptyAppleSignIn>());
  Ref<SceneObject> removed = MakeButton();
  removed->AddComponent<AppleSignInButtonState>();
  removed->AddComponent<AppleSignInButtonAvailability>();
  Ref<SceneObject> kept = MakeButton();
  Ref<AppleSignInButtonState> state = kept->AddComponent<AppleSignInButtonState>();
  host->Step();
  host->Step();
  // A Ref tests false once its object is destroyed, so this checks the destruction itself and not
  // just that the button is hidden. Two frames have passed by now, which covers both the start of
  // the components and the removal.
  EXPECT_FALSE(removed);
  ASSERT_TRUE(kept);
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0 tint=1> Sign in with Apple isn't available");
  EXPECT_FALSE(state->GetButton()->Interactable());
}

// SwitchConnection is one entry point for both directions: signed out it logs in, signed in it
// logs out. No frame is stepped between a switch and the label check, so the label has to change
// within the call, through the service's own notification or state, not at the next update.
TEST_F(AppleButtons, TheControllerSignsInWithItsUiAndFollowsTheService) {
  auto apple = std::make_shared<FakeAppleSignIn>();
  apple->Account.UserId = "001.apple";
  Bind(apple);
  Ref<AppleSignInButtonState> state = MakeButton()->AddComponent<AppleSignInButtonState>();
  host->Step();
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0 tint=1> Sign in with Apple");
  auto controller = Engyn::ScriptableObject::Create<AppleSignInController>();
  controller->SwitchConnection();
  EXPECT_EQ(apple->LoginCalls, 1);
  EXPECT_TRUE(apple->LastWithUi);
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0 tint=1> Disconnect from Apple");
  controller->SwitchConnection();
  EXPECT_EQ(apple->LogoutCalls, 1);
  EXPECT_EQ(state->GetText()->Text(), "<sprite=0 tint=1> Sign in with Apple");
}

// No service is bound here, because the style works on the object tree alone. The tree is built by
// hand with the child names Border and Background, and the checks below look the children up by
// those same names.
TEST_F(AppleButtons, TheBlackLookIsABlackBackgroundWithWhiteText) {
  Ref<SceneObject> button = SceneObject::Create("Button");
  button->AddComponent<Engyn::RectTransform>();
  for (const char* name : {"Border", "Background"}) {
    Ref<SceneObject> o = SceneObject::Create(name, button->GetTransform());
    o->AddComponent<Engyn::RectTransform>()->SetSizeDelta({200, 40});
    o->AddComponent<Engyn::Image>();
  }
  Ref<SceneObject> label = SceneObject::Create("Label", button->GetTransform());
  label->AddComponent<Engyn::RectTransform>();
  Ref<Engyn::TextLabel> text = label->AddComponent<Engyn::TextLabel>();
  // The style is added after the border, background and label exist, so everything it has to
  // colour or hide is already under the button when SetStyle runs.
  Ref<AppleSignInButtonStyle> style = button->AddComponent<AppleSignInButtonStyle>();
  style->SetStyle(LoginButtonStyle::Style::Black);
  host->Step();
  EXPECT_EQ(
      button->GetTransform().Find("Background")->GetSceneObject().GetComponent<Engyn::Image>()->GetColor(),
      Engyn::Color::black());
  EXPECT_EQ(text->GetColor(), Engyn::Color::white());
  // The black look switches the border object off instead of recolouring it, so its own active
  // flag is what changes.
  EXPECT_FALSE(button->GetTransform().Find("Border")->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Lanternfold::LoginButtons
