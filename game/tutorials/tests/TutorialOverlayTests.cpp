// The tutorial overlay on a real stack with the shipped "GUITutorialFernhaven" template: the
// spawner's one overlay per trigger and its end, the lifted button put back on every path, the
// canvas lifts, and the texts' anchors.
#include <gtest/gtest.h>

#include "game/tutorials/tests/TutorialOverlaySupport.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace TutorialOverlayTest;

// Shortens the lookup. It asks again on each call, so it shows the overlay of the moment and not
// one seen earlier.
struct Overlay : OverlayFixture {
  Engyn::Ref<GUITutorialController> Live() { return GUITutorialController::Instance(); }
};

TEST_F(Overlay, OneOverlayPerTriggerRaisedOverTheTemplateAndGoneWhenTheTutorialCompletes) {
  Tutorial(OneTutorial(R"({"$type":"NoConditionTutorialComponent"})", kWaitingStep));
  Frames(2);
  // Kept apart from Live() on purpose: this reference follows the one object, so it can show at
  // the end that the object itself was destroyed.
  Engyn::Ref<GUITutorialController> overlay = Live();
  ASSERT_TRUE(overlay);
  auto tpl = Engyn::Resources::Load<Engyn::SceneObject>(GUITutorialSpawner::kTemplate);
  ASSERT_TRUE(tpl);
  // Compared with the template's own order and not with a fixed number, so changing the template
  // does not break the test.
  EXPECT_EQ(overlay->GetComponent<Engyn::Canvas>()->SortingOrder(),
            tpl->GetComponent<Engyn::Canvas>()->SortingOrder() + 100);
  EXPECT_EQ(overlay->GetSceneObject().Layer(), Engyn::Layers::NameToLayer("UI"));
  EXPECT_EQ(overlay->GetTransform().Parent()->GetSceneObject().Name(), "TutorialRoot");
  // The spawner keeps its one overlay on a second trigger.
  auto spawner = std::dynamic_pointer_cast<GUITutorialSpawner>(
      tutorials.config->_tutorials[0]->_observers[0]->Observer());
  ASSERT_TRUE(spawner);
  // Calls the observer directly, as a repeated trigger would, while the first overlay is still up.
  spawner->OnTriggered(manager->ActiveTutorial().get());
  EXPECT_EQ(guiRoot->GetTransform().Find("TutorialRoot")->ChildCount(), 1);

  const auto& parts = overlay->Elements();
  EXPECT_TRUE(parts.TextWithButton->GetSceneObject().ActiveSelf());
  EXPECT_EQ(parts.TextWithButton->ButtonText()->Text(), "Got it");
  EXPECT_EQ(parts.TextWithButton->Text()->Text(), "Tap your level to play it");
  // The step asks for a text with a button, so the arrow and the lone button must stay switched
  // off.
  EXPECT_FALSE(parts.Arrow->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(parts.Button->GetSceneObject().ActiveSelf());

  Tap(*parts.TextWithButton->Button(), "");
  // The tap only marks the step as done; the manager's updates then complete the tutorial and the
  // scene step removes the overlay.
  Frames(2);
  EXPECT_FALSE(manager->HasActive());
  EXPECT_TRUE(tutorials.model->HasCompletedTutorial("t"));
  EXPECT_FALSE(Live());
  EXPECT_FALSE(overlay) << "destroyed";
  EXPECT_EQ(Played("btn_close"), 1) << "one tap, one sound";
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(Overlay, ARestartTakesTheOverlayDownAndTheNextRunSpawnsAFreshOne) {
  Tutorial(OneTutorial(R"({"$type":"NoConditionTutorialComponent"})", kWaitingStep));
  Frames(2);
  Engyn::Ref<GUITutorialController> first = Live();
  ASSERT_TRUE(first);
  // The manager listens through the app events it was given in Tutorial, so the fake event is
  // enough to stop the running tutorial.
  appEvents->TriggerGameWillRestart();
  EXPECT_FALSE(Live()) << "Instance cleared at once";
  // The static instance is cleared at once, but the object itself goes with the next step, so the
  // reference is checked after it.
  host.Step();
  EXPECT_FALSE(first);
  // The same manager starts again from the same sources. The stopped run was not recorded as
  // completed, so "t" may trigger again.
  manager->Start();
  Frames(2);
  EXPECT_TRUE(Live());
  EXPECT_NE(Live().Get(), first.Get());
}

TEST_F(Overlay, AResetTutorialTakesItsOverlayDown) {
  Tutorial(OneTutorial(R"({"$type":"NoConditionTutorialComponent"})", kWaitingStep));
  Frames(2);
  ASSERT_TRUE(Live());
  // Reset is a separate way out: no completion is reported, so the spawner has to take the overlay
  // down on this path as well.
  manager->ActiveTutorial()->Reset();
  host.Step();
  EXPECT_FALSE(Live()) << "a reset tutorial never completes: its blocker would stay";
}

// Starts with the screen already built. The members depend on their order: the screen must exist
// before the button is found by path, and the row is read from the button before anything lifts
// it. The row is a plain pointer and must not be used once the screen is destroyed.
struct Lifting : OverlayFixture {
  Engyn::Ref<Engyn::SceneObject> screen = Screen("PlayButton");
  Engyn::Ref<Engyn::SceneObject> button = Engyn::SceneObject::Find("TestScreen/Row/PlayButton");
  Engyn::Transform* row = button->GetTransform().Parent();
  Engyn::Ref<GUITutorialController> overlay;
  int calls = 0;

  // The tutorial is only there to bring up an overlay; the button is then lifted by a direct call.
  // A fatal assertion in here ends just this function, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void Lift(bool fullClick) {
    Tutorial(OneTutorial(R"({"$type":"NoConditionTutorialComponent"})", kWaitingStep));
    Frames(1);
    overlay = GUITutorialController::Instance();
    ASSERT_TRUE(overlay);
    GUITutorialButton::Data data;
    data.ObjectName = "PlayButton";
    data.FullClick = fullClick;
    overlay->SetButton(data, [this] { ++calls; });
    host.Step();
  }
  bool AtHome() const {
    // Index 1 is the place between "Before" and "After"; a placeholder left in front of the button
    // would push it to 2.
    return button->GetTransform().Parent() == row && button->GetTransform().GetSiblingIndex() == 1;
  }
  bool DummyLeft() const {
    for (int i = 0; i < row->ChildCount(); ++i)
      if (row->GetChild(i).GetSceneObject().Name().rfind(GUITutorialButton::kDummyPrefix, 0) == 0)
        return true;
    // The search above accepts a match at position 0 only, so it finds names that begin with the
    // prefix.
    return false;
  }
};

TEST_F(Lifting, TheButtonIsLiftedWithAPlaceholderAndPutBackByItsOwnTapOrATapBesideIt) {
  for (bool fullClick : {false, true}) {
    for (bool tapBeside : {false, true}) {
      // Without full click the catcher beside the button is off, so a tap there cannot happen.
      // Three of the four combinations remain.
      if (tapBeside && !fullClick) continue;
      SCOPED_TRACE(std::string(fullClick ? "full click" : "button only") + (tapBeside ? ", tap beside" : ""));
      calls = 0;
      ASSERT_NO_FATAL_FAILURE(Lift(fullClick));
      const auto& parts = overlay->Elements();
      EXPECT_EQ(button->GetTransform().Parent(), &parts.Button->GetTransform());
      // The placeholder takes the button's index, so the siblings keep their order and the way
      // back is known.
      EXPECT_EQ(row->GetChild(1).GetSceneObject().Name(), "Dummy_PlayButton");
      EXPECT_EQ(parts.FullScreenClickable->GetSceneObject().ActiveSelf(), fullClick);
      if (tapBeside)
        parts.FullScreenClickable->OnCallComplete();
      else
        button->GetComponent<Engyn::Button>()->OnClick().Invoke();
      host.Step();
      EXPECT_TRUE(AtHome());
      EXPECT_FALSE(DummyLeft());
      // Exactly one call, whichever way the step was ended.
      EXPECT_EQ(calls, 1);
      // The button no longer ends the step once home.
      button->GetComponent<Engyn::Button>()->OnClick().Invoke();
      EXPECT_EQ(calls, 1);
      overlay->DestroyGUITutorial();
      host.Step();
      EXPECT_TRUE(button) << "the screen's button outlives the overlay";
      // The next pass starts over with a new manager. The model can stay, because the waiting step
      // was never tapped and "t" is not recorded as completed.
      manager->Dispose();
      manager = std::make_shared<Lanternfold::Tutorial::TutorialManager>();
    }
  }
}

TEST_F(Lifting, ALiftedButtonGoesHomeWhenTheOverlayGoesFirst) {
  ASSERT_NO_FATAL_FAILURE(Lift(true));
  // While lifted, the button is a child of the overlay and would be destroyed with it, so it has
  // to be moved home before the overlay goes.
  overlay->DestroyGUITutorial();
  host.Step();
  EXPECT_TRUE(button);
  EXPECT_TRUE(AtHome());
  EXPECT_FALSE(DummyLeft());
}

TEST_F(Lifting, AScreenThatClosesFirstLeavesTheOverlayNothingToPutBack) {
  ASSERT_NO_FATAL_FAILURE(Lift(true));
  Engyn::Ref<GUITutorialButton> element = overlay->Elements().Button;
  // The lifted button is under the overlay at this moment, so destroying the screen takes the row
  // and the placeholder but not the button.
  Engyn::Destroy(screen);
  host.Step();
  EXPECT_FALSE(Engyn::SceneObject::Find("Dummy_PlayButton")) << "the placeholder went with its screen";
  // Neither way out of the step touches the gone screen.
  overlay->Elements().FullScreenClickable->OnCallComplete();
  // The step is ended twice, by the catcher and by the element itself, with no home left to go to.
  // Both must pass without an error.
  element->OnFinishStep();
  overlay->DestroyGUITutorial();
  host.Step();
  // With nowhere to return to, the button stays under the overlay and shares its end.
  EXPECT_FALSE(button) << "the button of a gone screen goes with the overlay";
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(Lifting, AnObjectWithoutAButtonLogsAndCompletesAtOnce) {
  // "Before" exists on the screen but has no button component. The step completes instead of
  // waiting for a click that cannot come.
  Tutorial(OneTutorial(
      R"({"$type":"NoConditionTutorialComponent"})",
      R"([{"_name":"s","_action":{"$type":"ButtonTutorialComponent","_tutorialButtonData":{"ObjectName":"Before"}}}])"));
  Frames(3);
  EXPECT_TRUE(tutorials.model->HasCompletedTutorial("t"));
  // The whole text is compared, including its two spaces after the name, and it must be the only
  // error.
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Tutorial button error: Before  does not have a button component"});
  // The object was not lifted: it is still the first child of its row.
  EXPECT_EQ(Engyn::SceneObject::Find("TestScreen/Row/Before")->GetTransform().GetSiblingIndex(), 0);
}

struct CanvasLift : Lifting {
  Engyn::Ref<Engyn::Canvas> ownCanvas;
  // Call this before the canvas is lifted, so that the canvas counts as the button's own and not
  // as one added for the step.
  void OwnCanvas(int order) {
    ownCanvas = button->AddComponent<Engyn::Canvas>();
    ownCanvas->SetSortingOrder(order);
  }
};

TEST_F(CanvasLift, AButtonWithCanvasSortsAboveTheOverlayUntilClickedThenGetsItsCanvasBack) {
  struct Case {
    const char* name;
    bool hasCanvas;
    int order;
    int orderAfter;
  };
  // An own canvas at 5 goes to 1200 and back to 5. One that starts at 9999 equals the mark for
  // "nothing saved", so its order is not restored and it stays at 1200.
  for (const Case& c : {Case{"an added canvas", false, 0, 0}, Case{"its own canvas", true, 5, 5},
                        Case{"its own canvas at the unsaved mark", true, 9999, 1200}}) {
    SCOPED_TRACE(c.name);
    if (c.hasCanvas) OwnCanvas(c.order);
    Tutorial(OneTutorial(
        R"({"$type":"NoConditionTutorialComponent"})",
        R"([{"_name":"s","_action":{"$type":"ButtonWithCanvasTutorialComponent","_tutorialButtonData":{"ObjectName":"PlayButton","OrderInLayer":1200}}}])"));
    Frames(2);
    ASSERT_TRUE(manager->HasActive());
    ASSERT_TRUE(button->GetComponent<Engyn::Canvas>());
    EXPECT_EQ(button->GetComponent<Engyn::Canvas>()->SortingOrder(), 1200);
    // A nested canvas follows its parent's sorting unless it overrides it, so the order of 1200
    // would have no effect without this flag.
    EXPECT_TRUE(button->GetComponent<Engyn::Canvas>()->OverrideSorting());
    // A canvas of its own needs its own raycaster to receive pointer input, so one is added along
    // with the lift.
    EXPECT_TRUE(button->GetComponent<Engyn::GraphicRaycaster>());
    button->GetComponent<Engyn::Button>()->OnClick().Invoke();
    Frames(2);
    EXPECT_TRUE(tutorials.model->HasCompletedTutorial("t"));
    if (c.hasCanvas) {
      // It must be the same component and not a replacement with equal values.
      ASSERT_EQ(button->GetComponent<Engyn::Canvas>(), ownCanvas);
      EXPECT_EQ(ownCanvas->SortingOrder(), c.orderAfter);
      // Takes the test's own canvas off again, so that the next pass starts with a plain button.
      Engyn::Destroy(ownCanvas);
    } else {
      EXPECT_FALSE(button->GetComponent<Engyn::Canvas>()) << "the added canvas goes";
    }
    EXPECT_FALSE(button->GetComponent<Engyn::GraphicRaycaster>()) << "the added raycaster goes";
    host.Step();
    manager->Dispose();
    manager = std::make_shared<Lanternfold::Tutorial::TutorialManager>();
    // Here "t" was completed and does not repeat, so a new manager alone would still find it
    // finished; the model has to be new too.
    tutorials.model = std::make_shared<Lanternfold::Tutorial::TutorialManagerModel>();
  }
}

TEST_F(CanvasLift, ACanvasButtonNotFoundNeverCompletesItsStep) {
  Tutorial(OneTutorial(
      R"({"$type":"NoConditionTutorialComponent"})",
      R"([{"_name":"s","_action":{"$type":"ButtonWithCanvasTutorialComponent","_tutorialButtonData":{"ObjectName":"NoSuchButton"}}}])"));
  // Ten frames without a click or an error: a missing object leaves the step waiting, unlike the
  // plain button step, which logs and completes.
  Frames(10);
  EXPECT_TRUE(manager->HasActive());
  EXPECT_FALSE(tutorials.model->HasCompletedTutorial("t"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CanvasLift, AHighlightCleansUpWhenItsObjectIsSwitchedOff) {
  OwnCanvas(7);
  Tutorial(OneTutorial(R"({"$type":"NoConditionTutorialComponent"})", kWaitingStep));
  Frames(1);
  GUITutorialHighlightObject::Data data;
  data.ObjectName = "PlayButton";
  data.OrderInLayer = 1300;
  // Called directly on the overlay, with no callback, since a highlight does not end a step.
  GUITutorialController::Instance()->SetHighlightObject(data);
  EXPECT_EQ(ownCanvas->SortingOrder(), 1300);
  EXPECT_FALSE(button->GetComponent<Engyn::GraphicRaycaster>()) << "no raycaster unless asked";
  button->SetActive(false);
  // The order is back from 1300 to 7 without a frame in between, so the cleanup happens while the
  // object is being switched off.
  EXPECT_EQ(ownCanvas->SortingOrder(), 7);
}

// Gives the tests an overlay with an anchor of known place inside it, at (200, 300).
struct Texts : OverlayFixture {
  Engyn::Ref<GUITutorialController> overlay;
  Engyn::Ref<Engyn::SceneObject> anchor;
  void SetUp() override {
    Tutorial(OneTutorial(R"({"$type":"NoConditionTutorialComponent"})", kWaitingStep));
    Frames(1);
    overlay = GUITutorialController::Instance();
    ASSERT_TRUE(overlay);
    anchor = Engyn::SceneObject::Create("Anchor", overlay->GetTransform());
    anchor->AddComponent<Engyn::RectTransform>()->SetAnchoredPosition({200.f, 300.f});
  }
};

TEST_F(Texts, AnAnchoredTextMovesToItsAnchorWithItsOffsetAndAMissingAnchorLeavesItPlaced) {
  struct Case {
    const char* anchor;
    bool freezeX;
    Engyn::Vector3 expected;
  };
  const auto& text = overlay->Elements().Text;
  // With the anchor the result is 200 + 10 and 300 + 20. Freezing x leaves 0, neither the anchor's
  // sum nor the configured -50. A missing anchor keeps the configured position, and the offset is
  // not added.
  for (const Case& c : {Case{"Anchor", false, {210.f, 320.f, 0.f}}, Case{"Anchor", true, {0.f, 320.f, 0.f}},
                        Case{"NoSuchAnchor", false, {-50.f, 60.f, 0.f}}}) {
    SCOPED_TRACE(std::string(c.anchor) + (c.freezeX ? " frozen x" : ""));
    GUITutorialText::Data data;
    data.Key = "node_map_tutorial";
    data.Position = {-50.f, 60.f};
    data.Size = {600.f, 200.f};
    data.AnchorObject = c.anchor;
    data.Offset = {10.f, 20.f, 0.f};
    data.FreezeX = c.freezeX;
    // The same text element is set again for each case, so the third also shows that the earlier
    // anchored place does not carry over.
    overlay->SetText(data, nullptr);
    const Engyn::Vector3 local = text->Container()->LocalPosition();
    EXPECT_NEAR(local.x, c.expected.x, 0.01f);
    EXPECT_NEAR(local.y, c.expected.y, 0.01f);
    EXPECT_EQ(text->Container()->SizeDelta(), Engyn::Vector2(600.f, 200.f));
    EXPECT_EQ(text->Text()->Text(), "Tap your level to play it");
    // HideOnClick is not set and no callback is given, so nothing should be listening for a tap.
    EXPECT_FALSE(overlay->Elements().FullScreenClickable->GetSceneObject().ActiveSelf()) << "no tap catcher";
  }
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(Texts, HideOnClickCallsBackOncePerTapAndHideElementsHidesOnlyWhatItIsTold) {
  int calls = 0;
  GUITutorialArrow::Data arrow;
  arrow.HideOnClick = true;
  arrow.ObjectName = "Anchor";
  arrow.Position = {0.f, 150.f};
  arrow.Rotation = 30.f;
  arrow.Scale = 2.f;
  // The callback changes a local by reference, so the overlay must not call it after the test
  // ends.
  overlay->SetArrow(arrow, [&] { ++calls; });
  const auto& parts = overlay->Elements();
  EXPECT_TRUE(parts.FullScreenClickable->GetSceneObject().ActiveSelf());
  EXPECT_EQ(parts.Arrow->Arrow()->LocalScale(), Engyn::Vector3(2.f, 2.f, 2.f));
  EXPECT_NEAR(parts.Arrow->Arrow()->LocalEulerAngles().z, 30.f, 0.01f);
  EXPECT_NEAR(parts.Arrow->GetTransform().LocalPosition().y, 450.f, 0.01f)
      << "the anchor's place plus the offset";
  parts.FullScreenClickable->OnCallComplete();
  parts.FullScreenClickable->OnCallComplete();
  // Both taps count: the catcher does not drop its callback after the first, so a caller that
  // wants one call has to see to that itself.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(parts.Arrow->GetSceneObject().ActiveSelf()) << "a tap hides nothing";

  overlay->SetColorBackground(true);
  overlay->SetBlocker(true);
  // The two flags set to true take away the arrow and the tap catcher. The text with its button,
  // on since the waiting step began, and the background and blocker switched on just above must
  // stay.
  overlay->HideElements(false, true, true, false);
  EXPECT_FALSE(parts.Arrow->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(parts.FullScreenClickable->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(parts.TextWithButton->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(parts.BlackBackground->ActiveSelf());
  EXPECT_TRUE(parts.Blocker->ActiveSelf());
}

}  // namespace
