/*
 * Runs the sign-in button's components and the login controller against a fake provider and checks
 * labels, usability, removal, login calls and style. A test sets the provider's flags and binds it
 * on the services root before it creates the components; later changes reach them when the test
 * raises the provider's event. The fakes add little more than labels and a call record to the
 * templates they derive from, so the decisions under test are made in those templates. The style
 * tests need no provider and build their buttons by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/gui/LoginButtonAvailability.hpp"
#include "framework/gui/LoginButtonState.hpp"
#include "framework/gui/LoginButtonStyle.hpp"
#include "framework/gui/LoginController.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/LoginButtonTestSupport.hpp"
#include "framework/gui/tests/ServicesSupport.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::LoginButtons {
namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using State = Login::LoginButtonState;

// A provider whose status the test sets.
class FakeProvider : public Engyn::Object, public Login::ILoginStatus {
 public:
  // Setting a flag raises nothing. After a change the test has to raise StateChangeEvent itself,
  // which also lets it change several flags before listeners hear of it.
  bool Available = true;
  bool Connected = false;
  bool Connecting = false;
  bool IsAvailable() override { return Available; }
  bool IsConnected() override { return Connected; }
  bool IsConnecting() override { return Connecting; }
  // Hands out the one event by reference, so a test can raise it and count its subscribers.
  Engyn::Event<>& StateChangeEvent() override { return _change; }

 private:
  Engyn::Event<> _change;
};

const char* Label(State state) {
  switch (state) {
    case State::Unavailable:
      return "unavailable";
    case State::Login:
      return "sign in";
    case State::Connecting:
      return "connecting";
    case State::LoggedIn:
      return "sign out";
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return "?";
}

// Supplies just the label text, while the choice of state and the button's usability come from the
// base.
class FakeButtonState : public LoginButtonState<FakeProvider> {
  ENGYN_TYPE(FakeButtonState, (LoginButtonState<FakeProvider>))
 protected:
  std::string GetLabelForState(State state) override { return Label(state); }
};

class FakeAvailability : public LoginButtonAvailability<FakeProvider> {
  ENGYN_TYPE(FakeAvailability, (LoginButtonAvailability<FakeProvider>))
};

// Records the calls instead of signing in, so a test can see which way SwitchConnection decided.
class FakeController : public LoginLogoutController<FakeProvider> {
  ENGYN_TYPE(FakeController, (LoginLogoutController<FakeProvider>))
 public:
  std::vector<std::string> calls;
  void Login() override { calls.push_back("login"); }
  void Logout() override { calls.push_back("logout"); }
};

// The shared test types come first, as they include the UI types these components work with. The
// controller is registered as a plain type because it is created as a ScriptableObject and not
// added to an object.
void RegisterTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    GUIControl::Tests::RegisterTestTypes();
    Engyn::RegisterComponent<FakeButtonState>(registry, 0, "tests");
    Engyn::RegisterComponent<FakeAvailability>(registry, 0, "tests");
    Engyn::RegisterType<FakeController>(registry, "tests");
    return true;
  }();
  (void)done;
}

struct LoginButtonsTest : ::testing::Test {
  // Optional, so that one test can tear the engine down and build another.
  std::optional<Engyn::HeadlessHost> host;
  std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();

  LoginButtonsTest() {
    RegisterTypes();
    host.emplace();
  }
  // A fresh engine (and services root) for one case of a table.
  void NewEngine() {
    host.reset();
    host.emplace();
  }
  // A null provider binds nothing, which is how the unbound cases are made.
  void Bind(bool bound) { Tests::BindProvider(bound ? provider : nullptr); }
  Ref<SceneObject> MakeButton() { return Tests::MakeSignInButton(); }
};

// Available x connected x connecting: the state's label and whether the button is usable; an
// unbound or unavailable provider also removes the button that checks availability.
TEST_F(LoginButtonsTest, TheStateTableGivesTheLabelAndUsability) {
  struct Case {
    bool bound, available, connected, connecting;
    const char* label;
    bool interactable;
  };
  // The rows also fix the order of the checks: an unavailable provider wins over connected and
  // connecting, and connecting wins over connected. The labels of rows whose button is removed
  // appear in the trace only.
  const std::vector<Case> cases = {
      {false, false, false, false, "unavailable", false}, {true, false, false, false, "unavailable", false},
      {true, false, true, true, "unavailable", false},    {true, true, false, false, "sign in", true},
      {true, true, false, true, "connecting", false},     {true, true, true, true, "connecting", false},
      {true, true, true, false, "sign out", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + (c.bound ? " bound" : " unbound") +
                 (c.available ? " available" : "") + (c.connected ? " connected" : "") +
                 (c.connecting ? " connecting" : ""));
    NewEngine();
    // The provider is shared by the whole table, so each row sets all three flags; otherwise
    // values would carry over from the row before.
    provider->Available = c.available;
    provider->Connected = c.connected;
    provider->Connecting = c.connecting;
    Bind(c.bound);
    Ref<SceneObject> button = MakeButton();
    Ref<FakeButtonState> state = button->AddComponent<FakeButtonState>();
    Ref<FakeAvailability> availability = button->AddComponent<FakeAvailability>();
    host->Step();
    host->Step();
    const bool removed = !c.bound || !c.available;
    // A reference to a destroyed object tests as false. The components went with the button, so
    // the loop moves on before it reads them.
    EXPECT_EQ(!button, removed);
    if (removed) continue;
    EXPECT_EQ(state->GetText()->Text(), c.label);
    EXPECT_EQ(state->GetButton()->Interactable(), c.interactable);
  }
}

// The label changes as soon as the event is raised, without another frame. Both flags are switched
// before the second raise, so the listener goes straight from connecting to signed in.
TEST_F(LoginButtonsTest, TheLabelFollowsTheProvidersChangesUntilTheButtonGoes) {
  Bind(true);
  Ref<SceneObject> button = MakeButton();
  Ref<FakeButtonState> state = button->AddComponent<FakeButtonState>();
  host->Step();
  EXPECT_EQ(state->GetText()->Text(), "sign in");
  provider->Connecting = true;
  provider->StateChangeEvent().Raise();
  EXPECT_EQ(state->GetText()->Text(), "connecting");
  EXPECT_FALSE(state->GetButton()->Interactable());
  provider->Connecting = false;
  provider->Connected = true;
  provider->StateChangeEvent().Raise();
  EXPECT_EQ(state->GetText()->Text(), "sign out");
  EXPECT_TRUE(state->GetButton()->Interactable());
  Engyn::Destroy(button);
  host->Step();
  // The provider outlives the button, so a subscription left behind would let the next raise call
  // into a destroyed component.
  EXPECT_EQ(provider->StateChangeEvent().Count(), 0u) << "unsubscribed when destroyed";
}

TEST_F(LoginButtonsTest, SwitchingSignsInOrOutAndWaitsWhileConnecting) {
  struct Case {
    bool bound, available, connected, connecting;
    std::vector<std::string> calls;
  };
  // Nothing is called when the provider is unbound, unavailable or connecting, even if it is also
  // connected. Otherwise the connected flag alone picks login or logout.
  const std::vector<Case> cases = {
      {false, true, false, false, {}},       {true, false, false, false, {}},
      {true, true, false, true, {}},         {true, true, true, true, {}},
      {true, true, false, false, {"login"}}, {true, true, true, false, {"logout"}},
  };
  for (const auto& c : cases) {
    NewEngine();
    provider->Available = c.available;
    provider->Connected = c.connected;
    provider->Connecting = c.connecting;
    Bind(c.bound);
    auto controller = Engyn::ScriptableObject::Create<FakeController>();
    controller->SwitchConnection();
    EXPECT_EQ(controller->calls, c.calls);
    EXPECT_EQ(controller->ThirdPartyLoginService() != nullptr, c.bound);
  }
  // The text starts with the provider's type name without its namespace, followed by the error's
  // code and message.
  EXPECT_EQ(FakeController::DefaultCallbackText(Base::Error(3, "denied")),
            "FakeProvider login error: 3: denied");
}

// The three styles, square and rounded: colours, the border and the background's sprite and size.
TEST_F(LoginButtonsTest, TheStyleTableSetsColoursBorderAndCorners) {
  using Style = LoginButtonStyle::Style;
  auto texture = Engyn::Texture2D::Create(8, 8, "circle");
  auto circle = Engyn::Sprite::Create(texture, Engyn::Rect(0, 0, 8, 8), Engyn::Vector2(0.5f, 0.5f));
  struct Case {
    Style style;
    bool rounded;
    Engyn::Color background, text;
    bool border;
    Engyn::Vector2 size;
  };
  const Engyn::Color white = Engyn::Color::white(), black = Engyn::Color::black();
  // The border image is 200 by 40 and the background is resized to match it. With a border the
  // background is 1 smaller each way, 199 by 39, so that the border shows around it.
  const std::vector<Case> cases = {
      {Style::White, false, white, black, false, {200, 40}},
      {Style::White, true, white, black, false, {200, 40}},
      {Style::WhiteWithBlackBorder, false, white, black, true, {199, 39}},
      {Style::WhiteWithBlackBorder, true, white, black, true, {199, 39}},
      {Style::Black, false, black, white, false, {200, 40}},
      {Style::Black, true, black, white, false, {200, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + (c.rounded ? " rounded" : " square"));
    Ref<SceneObject> button = SceneObject::Create("Button");
    button->AddComponent<Engyn::RectTransform>();
    auto make = [&](const char* name, Engyn::Vector2 size) {
      Ref<SceneObject> o = SceneObject::Create(name, button->GetTransform());
      o->AddComponent<Engyn::RectTransform>()->SetSizeDelta(size);
      return o->AddComponent<Engyn::Image>();
    };
    Ref<Engyn::Image> border = make("Border", {200, 40});
    // Starts at a size that no row expects, so a background that is never resized fails the size
    // check.
    Ref<Engyn::Image> background = make("Background", {10, 10});
    border->GetSceneObject().SetActive(false);  // inactive images count too
    Ref<SceneObject> label = SceneObject::Create("Label", button->GetTransform());
    label->AddComponent<Engyn::RectTransform>();
    Ref<Engyn::TextLabel> text = label->AddComponent<Engyn::TextLabel>();
    // Added after the images and the label, so they are all there when the style looks for them.
    Ref<LoginButtonStyle> style = button->AddComponent<LoginButtonStyle>();
    style->SetStyle(c.style);
    style->SetRoundedCorners(c.rounded);
    style->SetCircleSprite(circle);
    // ApplyStyle is not called here: the colours and sizes have to be in place after one frame
    // without it.
    host->Step();
    EXPECT_EQ(background->GetColor(), c.background);
    EXPECT_EQ(text->GetColor(), c.text);
    EXPECT_EQ(border->GetSceneObject().ActiveSelf(), c.border);
    EXPECT_EQ(background->GetSprite() == circle, c.rounded);
    // The border's sprite matters only when the border is shown, so the other rows do not check
    // it.
    if (c.border) {
      EXPECT_EQ(border->GetSprite() == circle, c.rounded);
    }
    EXPECT_EQ(background->GetSceneObject().GetComponent<Engyn::RectTransform>()->SizeDelta(), c.size);
    Engyn::Destroy(button);
  }
}

// The style works on a border and a background together. With a single image it leaves everything
// alone, label or not, and the grey it starts from is no style's colour, so a change would show.
TEST_F(LoginButtonsTest, AStyleWithoutItsImagesChangesNothingAndAnUnknownStyleThrows) {
  Ref<SceneObject> button = SceneObject::Create("Button");
  Ref<SceneObject> only = SceneObject::Create("Background", button->GetTransform());
  only->AddComponent<Engyn::RectTransform>()->SetSizeDelta({50, 50});
  Ref<Engyn::Image> background = only->AddComponent<Engyn::Image>();
  background->SetColor(Engyn::Color(0.5f, 0.5f, 0.5f, 1.f));
  Ref<LoginButtonStyle> style = button->AddComponent<LoginButtonStyle>();
  style->SetStyle(LoginButtonStyle::Style::Black);
  style->ApplyStyle();
  EXPECT_EQ(background->GetColor(), Engyn::Color(0.5f, 0.5f, 0.5f, 1.f));
  EXPECT_EQ(only->GetComponent<Engyn::RectTransform>()->SizeDelta(), Engyn::Vector2(50, 50));

  Ref<SceneObject> border = SceneObject::Create("Border", button->GetTransform());
  border->AddComponent<Engyn::RectTransform>();
  border->AddComponent<Engyn::Image>();
  // With both images present ApplyStyle gets as far as the style value. 7 is no enumerator, and
  // the call has to throw instead of falling back to some style.
  style->SetStyle(static_cast<LoginButtonStyle::Style>(7));
  EXPECT_THROW(style->ApplyStyle(), Engyn::OutOfRangeError);
}

}  // namespace
}  // namespace Lanternfold::LoginButtons
