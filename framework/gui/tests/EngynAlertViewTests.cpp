// The in-game alert on the shipped template: presses on the engine's input, the overlay, texts
// of none and empty, the missing parts, the input field typed into, and the installer's choice.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/alert/AlertBridge.hpp"
#include "framework/alert/AndroidAlertView.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/gui/AlertInstaller.hpp"
#include "framework/gui/EngynAlertView.hpp"
#include "framework/gui/EngynAlertViewButton.hpp"
#include "framework/gui/EngynAlertViewController.hpp"
#include "framework/gui/ScreenSpaceOverlayViewController.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::Alert {
namespace {

using Engyn::Ref;
using Engyn::SceneObject;

// The host is the first member, so it exists before the constructor body makes objects and is
// destroyed after the template reference. Presses are collected in pressed in the order they
// arrive, so one vector shows both which button answered and how often.
struct InGameAlert : ::testing::Test {
  Engyn::HeadlessHost host;
  Ref<SceneObject> alertTemplate;
  std::vector<int32_t> pressed;

  InGameAlert() {
    GUIControl::Tests::RegisterTestTypes();
    // The template is the one from the source tree's content folder, so a change to that asset can
    // make these tests fail.
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    alertTemplate = Engyn::Resources::Load<SceneObject>("EngynAlertView");
    // Taps and keys reach the alert through the engine's event system, so the scene needs one with
    // an input module; without it no press would be delivered.
    Ref<SceneObject> es = SceneObject::Create("EventSystem");
    es->AddComponent<Engyn::EventSystem>();
    es->AddComponent<Engyn::StandaloneInputModule>();
    // The view puts itself on screen and takes itself off through these two static delegates, here
    // joined to the installer's functions without running the installer.
    EngynAlertView::ShowDelegate = &AlertInstaller::ShowEngynAlert;
    EngynAlertView::HideDelegate = &AlertInstaller::HideEngynAlert;
    host.Step();
  }
  // The delegates are static and would outlive the fixture, so they are cleared for whatever test
  // comes next.
  ~InGameAlert() override {
    EngynAlertView::ShowDelegate = nullptr;
    EngynAlertView::HideDelegate = nullptr;
  }

  // Sets the view up completely before Show, then steps two frames so that the overlay is there
  // and its buttons have their positions. The callback captures the fixture, so the view should
  // not be used after the test ends.
  std::shared_ptr<EngynAlertView> Show(std::vector<std::string> buttons, bool input = false) {
    auto view = std::make_shared<EngynAlertView>(alertTemplate);
    view->SetTitle("Connection Error");
    view->SetMessage("No connection");
    view->SetSignature("E-12");
    view->SetButtons(std::move(buttons));
    view->SetInput(input);
    view->Show([this](int32_t b) { pressed.push_back(b); });
    host.StepFrames(2);
    return view;
  }
  // Gives an empty Ref when the view has no overlay object, which is the case once it has been
  // removed, so a caller asserts on it before use.
  static Ref<EngynAlertViewController> ControllerOf(const EngynAlertView& view) {
    return view.Controller() ? view.Controller()->GetComponent<EngynAlertViewController>()
                             : Ref<EngynAlertViewController>();
  }
  // The screen point at the middle of the button in `position`.
  static Engyn::Vector2 ButtonPoint(const EngynAlertView& view, int position) {
    Ref<EngynAlertViewController> c = ControllerOf(view);
    Engyn::Transform& container = c->Buttons->GetTransform();
    // Corners 0 and 2 are diagonally opposite, so their average is the centre. Corners at (100,
    // 40) and (300, 100) give (200, 70).
    const auto corners = container.GetChild(position).GetComponent<Engyn::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
  }
  // The two frames let the tap be handled and an overlay it closes be destroyed before the test
  // looks.
  void Tap(Engyn::Vector2 p) {
    host.Input().TapAt(p);
    host.StepFrames(2);
  }
};

TEST_F(InGameAlert, APressCallsOnceAndRemovesTheOverlay) {
  // Reading the order before the alert is shown gives the value the alert is about to take. The
  // same value at the end shows that it was returned, so alerts shown one after another do not
  // climb.
  const int order = UIComponents::ScreenSpaceOverlayViewController::SortingOrder();
  auto view = Show({"Retry", "Support"});
  Ref<EngynAlertViewController> c = ControllerOf(*view);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->GetSceneObject().Name(), "EngynAlertView");
  EXPECT_TRUE(c->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(c->GetComponent<Engyn::Canvas>()->SortingOrder(), order) << "above everything, the next order";
  ASSERT_EQ(c->Buttons->GetTransform().ChildCount(), 2);
  // Kept in a variable because the button is gone after the first press, while the later taps
  // still aim at where it was.
  const Engyn::Vector2 support = ButtonPoint(*view, 1);
  // Two presses in one frame: the first answers, the second finds nothing waiting.
  host.Input().TapSameFrame(support);
  host.Input().TapSameFrame(support);
  host.StepFrames(2);
  Tap(support);
  // Three taps were made at the same point, two in one frame and one after the overlay went, and
  // just one is reported. The 1 is the position of "Support" in the list.
  EXPECT_EQ(pressed, (std::vector<int32_t>{1}));
  EXPECT_FALSE(view->Controller()) << "the overlay's object is destroyed";
  EXPECT_EQ(UIComponents::ScreenSpaceOverlayViewController::SortingOrder(), order)
      << "the order is given back";
}

// Each pass shows a fresh alert, since a press removes the one it answers.
TEST_F(InGameAlert, EachButtonReportsItsPosition) {
  for (int button : {0, 1, 2}) {
    SCOPED_TRACE(button);
    pressed.clear();
    auto view = Show({"A", "B", "C"});
    Tap(ButtonPoint(*view, button));
    EXPECT_EQ(pressed, (std::vector<int32_t>{button}));
  }
}

// No title and an empty title are different things: std::nullopt switches the label's object off,
// while "" leaves it on with no text. The message and the signature are left without text in all
// the cases, so their labels stay off.
TEST_F(InGameAlert, NoneHidesALabelAndEmptyShowsIt) {
  struct Case {
    std::optional<std::string> title;
    bool shown;
  };
  for (const auto& c : std::vector<Case>{{std::nullopt, false}, {"", true}, {"Update", true}}) {
    SCOPED_TRACE(c.title.value_or("<none>"));
    auto view = std::make_shared<EngynAlertView>(alertTemplate);
    view->SetTitle(c.title);
    view->SetMessage(std::nullopt);
    view->SetButtons({"OK"});
    view->Show([](int32_t) {});
    host.Step();
    Ref<EngynAlertViewController> controller = ControllerOf(*view);
    EXPECT_EQ(controller->TitleLabel->GetSceneObject().ActiveInHierarchy(), c.shown);
    if (c.shown) {
      EXPECT_EQ(controller->TitleLabel->Text(), *c.title);
    }
    EXPECT_FALSE(controller->MessageLabel->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(controller->SignatureLabel->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(controller->InputLabel->GetSceneObject().ActiveSelf()) << "no field without input";
    // No button is pressed here, so the view is disposed of by hand and a frame stepped; otherwise
    // the alerts of the three passes would pile up.
    view->Dispose();
    host.Step();
  }
}

// Each case breaks one thing and expects its exact error text, which is why the exception is
// caught and read instead of only checked for its type.
TEST_F(InGameAlert, MissingPartsFailWithTheirTexts) {
  struct Case {
    std::string name;
    std::function<void(EngynAlertViewController&)> damage;
    std::vector<std::string> buttons;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"no container",
       [](EngynAlertViewController& c) { c.Buttons = nullptr; },
       {"OK"},
       "Buttons container widget not set."},
      {"no buttons", [](EngynAlertViewController&) {}, {}, "No buttons defined."},
      {"no button template",
       [](EngynAlertViewController& c) { c.ButtonTemplate = nullptr; },
       {"OK"},
       EngynAlertViewController::MissingButtonTemplateText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = std::make_shared<EngynAlertView>(alertTemplate);
    view->SetButtons(c.buttons);
    // The delegate receives the copy made for this alert, so the damage does not touch the
    // template that the other cases share. It holds c by reference, which is fine because it is
    // cleared before the pass ends.
    EngynAlertView::SetupDelegate = [&c](SceneObject& made) {
      c.damage(*made.GetComponent<EngynAlertViewController>());
    };
    try {
      view->Show([this](int32_t b) { pressed.push_back(b); });
      // Reached only if Show did not throw, which is a failure in all of these cases.
      ADD_FAILURE() << "shown";
    } catch (const Engyn::MissingComponentError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
    // Static like the other delegates: if it stayed set, the next case or test would be damaged
    // too.
    EngynAlertView::SetupDelegate = nullptr;
    view->Dispose();
  }
  // A template without the controller, and none at all.
  Ref<SceneObject> bare = SceneObject::Create("Bare");
  bare->SetActive(false);
  try {
    EngynAlertView(bare).Show([](int32_t) {});
    ADD_FAILURE() << "shown";
  } catch (const Engyn::MissingComponentError& e) {
    EXPECT_NE(std::string(e.what()).find("BaseEngynAlertViewController"), std::string::npos) << e.what();
  }
  // A null template is refused by the constructor already, before there is anything to show.
  EXPECT_THROW(EngynAlertView(nullptr), Engyn::MissingReferenceError);
  host.Step();
  // A Show that fails must not answer either: no callback came from any of the cases.
  EXPECT_TRUE(pressed.empty());
}

TEST_F(InGameAlert, AnInputAlertIsTypedIntoAndAnswersAtThePress) {
  auto view = Show({"OK", "Cancel"}, true);
  Ref<EngynAlertViewController> c = ControllerOf(*view);
  ASSERT_TRUE(c->InputLabel->GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(c->InputLabel->IsFocused()) << "focused when shown";
  // A frame follows each piece of input so that they are handled in order: "Ann" loses its last
  // letter to Backspace and becomes "An", then "a" makes it "Ana".
  host.Input().Type("Ann");
  host.Step();
  host.Input().Key(Engyn::KeyCode::Backspace);
  host.Step();
  host.Input().Type("a");
  host.Step();
  const Engyn::Vector2 ok = ButtonPoint(*view, 0);
  Tap(ok);
  EXPECT_EQ(pressed, (std::vector<int32_t>{0}));
  // The text is read after the press, so the view has to hand it out even though the alert has
  // been answered.
  EXPECT_EQ(view->InputText(), "Ana");
}

// Return counts as a press of position 0: the callback gets 0 and the overlay goes, just as with a
// tap.
TEST_F(InGameAlert, EnterInTheFieldPressesTheFirstButton) {
  auto view = Show({"OK", "Cancel"}, true);
  host.Input().Type("Bo");
  host.Step();
  host.Input().Key(Engyn::KeyCode::Return);
  host.StepFrames(2);
  EXPECT_EQ(pressed, (std::vector<int32_t>{0}));
  // The overlay is already destroyed, as the next check shows, so the view must have kept the text
  // before its field went away.
  EXPECT_EQ(view->InputText(), "Bo");
  EXPECT_FALSE(view->Controller());
}

TEST_F(InGameAlert, CloneKeepsTheTemplateOnlyAndDisposeRemoves) {
  auto view = std::make_shared<EngynAlertView>(alertTemplate);
  view->SetTitle("T");
  // Clone returns the base type, and the cast shows that the copy is still an in-game view.
  auto copy = std::dynamic_pointer_cast<EngynAlertView>(view->Clone());
  ASSERT_TRUE(copy);
  EXPECT_THROW(copy->Show([](int32_t) {}), Engyn::MissingComponentError) << "the buttons are not copied";
  copy->Dispose();
  auto shown = Show({"OK"});
  // Disposing of an alert on screen removes it without an answer, so pressed stays empty.
  shown->Dispose();
  host.Step();
  EXPECT_FALSE(shown->Controller());
  EXPECT_TRUE(pressed.empty());
}

// The native view is chosen only when the platform is Android and the setting asks for it. The
// setting without the platform, or the platform without the setting, gives the in-game view.
TEST(AlertInstaller, BindsTheInGameViewOffPhonesAndTheNativeOneOnAndroid) {
  GUIControl::Tests::RegisterTestTypes();
  Engyn::HeadlessHost host;
  // The platform is changed on the current App, so the test works on an App of its own.
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
  struct Case {
    Engyn::RuntimePlatform platform;
    bool useNative;
    bool native;
  };
  for (const auto& c : std::vector<Case>{{Engyn::RuntimePlatform::LinuxPlayer, true, false},
                                         {Engyn::RuntimePlatform::Android, false, false},
                                         {Engyn::RuntimePlatform::Android, true, true}}) {
    Engyn::App::Current().SetPlatform(c.platform);
    auto installer = Engyn::ScriptableObject::Create<AlertInstaller>();
    installer->Settings.UseNativeAlert = c.useNative;
    installer->Settings.EngynAlertViewTemplate = Engyn::Resources::Load<SceneObject>("EngynAlertView");
    Dependency::DependencyContainer container;
    // The scheduler and the dispatcher are bound before the installer runs and before anything is
    // resolved, so the alert classes can be made with them.
    container.Bind<Utils::IUpdateScheduler>().ToInstance(std::make_shared<Utils::UpdateScheduler>());
    container.Bind<Base::MainThreadActionDispatcher>().ToSingle<Base::MainThreadActionDispatcher>();
    installer->InstallBindings(container);
    auto alert = container.Resolve<IAlertView>();
    ASSERT_TRUE(alert);
    // The two casts together prove that exactly the expected class was bound and not merely some
    // alert view.
    EXPECT_EQ(dynamic_cast<AndroidAlertView*>(alert.get()) != nullptr, c.native);
    EXPECT_EQ(dynamic_cast<EngynAlertView*>(alert.get()) != nullptr, !c.native);
    EXPECT_TRUE(container.Resolve<AlertBridge>());
    EXPECT_EQ(container.ResolveList<ScriptEvents::IScriptEventsBridge>().size(), 1u);
    // The show delegate is expected in all the cases, also where the native view was chosen.
    EXPECT_TRUE(EngynAlertView::ShowDelegate);
    EXPECT_FALSE(EngynAlertView::SetupDelegate);
  }
  // Installing leaves the static delegates set, and this test has no fixture to clear them.
  EngynAlertView::ShowDelegate = nullptr;
  EngynAlertView::HideDelegate = nullptr;
}

}  // namespace
}  // namespace Lanternfold::Alert
