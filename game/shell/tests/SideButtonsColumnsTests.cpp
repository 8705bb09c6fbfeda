// The title screen's side-button columns: built from "button_hud" rows on a test title whose
// button templates are test buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/features/ui/WrennaFeatureSagaMapIconComponent.hpp"
#include "game/map/ui/FeatureMapButtonController.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/tests/TitleColumnsFixture.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/anim/SkeletonData.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/Mask.hpp"

namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using namespace Lanternfold::Attributes;

// A side button whose answers the test sets and whose calls it counts.
class TestSideButton : public BaseMainButtonController {
  ENGYN_TYPE(TestSideButton, (BaseMainButtonController))
 public:
  // Answers the tests write straight into the button. The column sees a change only when it asks
  // again, so a test follows the write with a refresh, a toggle or a raised event.
  bool displaying = true, news = false;
  int appeared = 0, expanded = 0, startExpanding = 0;
  // The argument of each call in order, so a test can compare the whole history, such as {true,
  // false} for one expansion and one collapse.
  std::vector<bool> toggles;
  bool HasNotification() override {
    // Counted before answering, so a test can tell a button that said no from one that was never
    // asked.
    ++newsAsked;
    return news;
  }
  bool IsDisplaying() override { return displaying; }
  void OnAppeared() override { ++appeared; }
  void OnContainerExpanded() override { ++expanded; }
  void OnContainerStartExpanding() override { ++startExpanding; }
  void ToggleButtonList(bool isExpand) override { toggles.push_back(isExpand); }
  // Raises the base's badge notification from outside, standing in for a button whose news has
  // just changed.
  void Changed() { BadgeChanged(); }
  int newsAsked = 0;
};

// A title with one column template; the column's button templates are test buttons of three
// heights under an inactive holder, the wrenna template with a feature button too.
constexpr const char* kTitle = R"({"root": {
  "name": "Title",
  "components": [{"$type": "RectTransform", "sizeDelta": [1218, 2436]}],
  "children": [
    {"name": "Templates", "active": false, "components": [{"$type": "RectTransform"}], "children": [
      {"name": "Profile", "components": [{"$type": "RectTransform", "sizeDelta": [150, 150]}, {"$type": "TestSideButton"}]},
      {"name": "Community", "components": [{"$type": "RectTransform", "sizeDelta": [150, 150]}, {"$type": "TestSideButton"}]},
      {"name": "Inbox", "components": [{"$type": "RectTransform", "sizeDelta": [150, 160]}, {"$type": "TestSideButton"}]},
      {"name": "Tournaments", "components": [{"$type": "RectTransform", "sizeDelta": [150, 150]}, {"$type": "TestSideButton"}]},
      {"name": "Event", "components": [{"$type": "RectTransform", "sizeDelta": [150, 150]}, {"$type": "TestSideButton"},
                                       {"$type": "FeatureMapButtonController"}]}
    ]},
    {"name": "Column", "active": false, "components": [
      {"$type": "RectTransform"}, {"$type": "CanvasGroup"},
      {"$type": "Animator", "controller": "res:Shell/ButtonContainer"},
      {"$type": "ButtonContainerController", "_btnProfile": "Templates/Profile", "_btnCommunity": "Templates/Community",
       "_btnInboxMessage": "Templates/Inbox", "_btnTournaments": "Templates/Tournaments",
       "_btnIndividualEvent": "Templates/Event", "_defaultButton": "Column/ExpandButton",
       "_buttonListIcon": "Column/ExpandButton/Icon", "_buttonListNotiIcon": "Column/ExpandButton/Badge",
       "_buttonLayoutGroup": "Column/List", "_buttonLayoutRect": "Column/List", "_layoutCanvasGroup": "Column/List", "_layoutMask": "Column/List",
       "_buttonLayoutImage": "Column/List", "_containerCanvasGroup": "Column", "_animator": "Column"}
    ], "children": [
      {"name": "List", "components": [
        {"$type": "RectTransform", "sizeDelta": [172, 172]}, {"$type": "Image"}, {"$type": "Mask"}, {"$type": "CanvasGroup"},
        {"$type": "VerticalLayoutGroup", "m_Spacing": 10, "m_ChildAlignment": 7, "m_ChildControlWidth": false,
         "m_ChildControlHeight": false, "m_ChildForceExpandWidth": false, "m_ChildForceExpandHeight": false}]},
      {"name": "ExpandButton", "components": [{"$type": "RectTransform", "sizeDelta": [172, 172]}, {"$type": "Image"}],
       "children": [{"name": "Icon", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]},
                    {"name": "Badge", "components": [{"$type": "RectTransform"}]}]}
    ]}
  ]
}})";

// Turns literal JSON into the attribute list the table models read. The text has to be an array at
// its top level.
AttrPtr<AttrList> Rows(const std::string& json) {
  return JsonAttrParser().ParseString(json)->AsList();
}

// Events whose running tournament the test sets.
class RunningEvents : public EventsModel {
 public:
  // Starts from an empty event list, so nothing runs until a test hands events over through Run.
  RunningEvents() : EventsModel(*JsonAttrParser().ParseString(R"({"events": {"events": []}})")->AsDic()) {}
  void Run(std::vector<std::shared_ptr<EventModel>> events) { SetEvents(std::move(events)); }

 protected:
  // Keeps the player's level out of these tests; the events given to Run are then the only thing
  // that decides what is running.
  bool PlayerLevelAllowsEvents() const override { return true; }
};

// Starts the service root with the models the columns look up, then keeps one inactive column
// template from which Make clones. The tests step time through the host, at 60 frames a second.
struct Columns : ScreenTest::ScreenFixture {
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<RunningEvents> events = std::make_shared<RunningEvents>();
  std::shared_ptr<WrennaFeatureSagaMapIconComponent> wrenna =
      std::make_shared<WrennaFeatureSagaMapIconComponent>();
  Ref<SceneObject> title;
  Ref<SceneObject> columnTemplate;

  Columns() {
    // The fixture is built anew for each test, but a component type needs registering only once,
    // so both objects are function statics. The comma expression merely gives the call a value to
    // initialise the flag with. It has to run before the title is read, because the template names
    // TestSideButton as a component type.
    static Engyn::TypeRegistry registry;
    static const bool registered = (Engyn::RegisterComponent<TestSideButton>(registry, 0, "test"), true);
    (void)registered;
    Engyn::Screen::SetResolution(540, 1080);  // a canvas 1218 wide
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    library->sounds.push_back({"btn_close", {}, "ui", false});
    library->sounds.push_back({GameTypeButtonVisualsController::kUnlockSound, {}, "ui", false});
    audio->SetLibrary(library);
    // Only "profile" has an entry here. That lets a test tell a button that was given its model
    // from one built without any.
    game->Parse(JsonAttrParser().ParseString(
        R"({"mainscreen_buttons": {"mainscreen_buttons": [{"id": "profile", "bg_bundle": ""}]}})"));
    // Assigned before StartRoot, so that the root starts with these services bound. The instances
    // are the fixture's own members, which is how a test can later raise an event on the very
    // object a column listens to.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<EventsModel>().ToInstance(events);
      c.Bind<WrennaFeatureSagaMapIconComponent>().ToInstance(wrenna);
    };
    StartRoot();
    title = Engyn::Instantiate(Engyn::detail::ReadTemplate(kTitle, "title.tpl.json", {}));
    // Looked up by path under the title. The template stays inactive for the whole test, and only
    // its clones are switched on.
    columnTemplate = Ref<SceneObject>(&title->GetTransform().Find("Column")->GetSceneObject());
  }
  ~Columns() override {
    // The resolution is global, so it is put back; otherwise later tests in the same program would
    // inherit this fixture's screen size.
    Engyn::Screen::SetResolution(Engyn::Screen::DefaultWidth, Engyn::Screen::DefaultHeight);
  }

  // The title's step: one column per row, cloned under the title and built.
  Ref<ButtonContainerController> Make(const std::string& row, Ref<MainMenuController> menu = {},
                                      std::function<bool()> ready = {}) {
    // The row is wrapped in brackets to make a one-row table, and the model is then taken as the
    // first entry of the resulting map. A row the table drops would leave that map empty and
    // begin() without an element, so the row must have a readable form.
    ButtonHudCollectionModel hud(Rows("[" + row + "]"));
    Ref<SceneObject> object = Engyn::Instantiate(columnTemplate, &title->GetTransform());
    // A clone of the inactive template is inactive as well. It is switched on before Init, so the
    // column is built and laid out as a live object.
    object->SetActive(true);
    auto column = object->GetComponent<ButtonContainerController>();
    column->Init(hud.ButtonHudModels().begin()->second, std::move(menu), std::move(ready));
    return column;
  }
  static Ref<TestSideButton> Button(const Ref<ButtonContainerController>& column, size_t i) {
    // The index is checked by at(), which throws beyond the last button. It counts the buttons
    // that were built, not the ids in the row, so skipped ids shift the later ones down.
    return Ref<TestSideButton>(dynamic_cast<TestSideButton*>(column->MainButtonControllers().at(i).Get()));
  }
  static bool ListShown(const Ref<ButtonContainerController>& column) {
    // Reads the list's own flag, not whether its parents are active too.
    return column->ButtonLayoutRect()->GetSceneObject().ActiveSelf();
  }
};

// A top list of three buttons, 150, 150 and 160 high. The expected sizes in the expansion test are
// added up from these heights.
constexpr const char* kList =
    R"({"id": "left", "position": "TopLeft", "type": "ButtonList", "offset_x": 100, "position_y": 300,
        "buttonIds": ["profile", "community", "inbox_message"]})";

TEST_F(Columns, ACornerPlacesTheColumnOnTheCanvasAndOffScreenOutward) {
  struct Case {
    const char* position;
    float offset, target, offScreen;
  };
  // The canvas is 1218 wide, so its edges lie at -609 and 609 from the centre. A left column with
  // offset 100 rests at -609 + 100 = -509, a right one with offset -100 at 609 - 100 = 509.
  // Off-screen is another 250 outward: -509 - 250 = -759 and 509 + 250 = 759.
  const std::vector<Case> cases = {
      {"TopLeft", 100, -509, -759},
      {"BottomLeft", 100, -509, -759},
      {"BottomRight", -100, 509, 759},
      {"TopRight", -100, 509, 759},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    // std::to_string writes the float as "100.000000" or "-100.000000", both valid JSON numbers,
    // so the offset can be pasted into the row.
    auto column = Make(std::string(R"({"id": "c", "type": "Button", "position_y": -40, "position": ")") +
                       c.position + R"(", "offset_x": )" + std::to_string(c.offset) + "}");
    EXPECT_FLOAT_EQ(column->TargetLocalPosition().x, c.target);
    EXPECT_FLOAT_EQ(column->GetTransform().LocalPosition().x, c.target);
    EXPECT_FLOAT_EQ(column->GetTransform().LocalPosition().y, -40.f);
    // No frame is stepped between these calls: both the reset and the return to the target must
    // take effect at once.
    column->ResetPosition();
    EXPECT_FLOAT_EQ(column->GetTransform().LocalPosition().x, c.offScreen);
    column->SetToTargetPosition();
    EXPECT_FLOAT_EQ(column->GetTransform().LocalPosition().x, c.target);

    // Starting the slide moves the column outside immediately. Without that jump it would be drawn
    // at its target for a frame before sliding in.
    column->TweenToTargetPosition();
    EXPECT_FLOAT_EQ(column->GetTransform().LocalPosition().x, c.offScreen) << "slides in from off-screen";
    // One frame more than the 30 that make half a second, so rounding in the summed frame times
    // cannot leave the slide just short of its end.
    host.StepFrames(31);  // 0.5 s
    EXPECT_NEAR(column->GetTransform().LocalPosition().x, c.target, 1e-3f);
  }
}

TEST_F(Columns, InTheTitlesScaledCanvasTheCornersCountFromItsOwnEdges) {
  // The shipped title: a 1080 x 1920 canvas that expands; at 540 x 960 it is 1080 wide, not the
  // 1370 of a canvas scaled to the tall phone's height, which put a left column half off-screen.
  Engyn::Screen::SetResolution(540, 960);
  // Both axes give the same ratio here, 540 / 1080 = 960 / 1920 = 0.5, so the canvas comes out at
  // exactly its reference size, with its side edges at -540 and 540.
  Ref<SceneObject> canvas = Engyn::Instantiate(Engyn::detail::ReadTemplate(
      R"({"root": {"name": "Scaled", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"},
          {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand",
           "referenceResolution": [1080, 1920]}]}})",
      "scaled.tpl.json", {}));
  // Gives the scaler a frame to size the canvas before a column reads its width.
  host.StepFrames(1);
  // The targets follow from the half width of 540: -540 + 130 = -410 on the left and 540 - 130 =
  // 410 on the right.
  for (const auto& [position, offset, target] : std::vector<std::tuple<std::string, float, float>>{
           {"TopLeft", 130, -410}, {"BottomRight", -130, 410}}) {
    SCOPED_TRACE(position);
    ButtonHudCollectionModel hud(Rows(R"([{"id": "c", "type": "Button", "position_y": 0, "position": ")" +
                                      position + R"(", "offset_x": )" + std::to_string(offset) + "}]"));
    // Cloned under the scaled canvas instead of the title, which is why Make cannot be used: the
    // parent is what decides the edges.
    Ref<SceneObject> object = Engyn::Instantiate(columnTemplate, &canvas->GetTransform());
    object->SetActive(true);
    auto column = object->GetComponent<ButtonContainerController>();
    column->Init(hud.ButtonHudModels().begin()->second, {}, {});
    EXPECT_FLOAT_EQ(column->TargetLocalPosition().x, target);
  }
}

// A top list is the same layout given a half turn, so the expand button and the list's buttons
// need a half turn of their own to read upright. The test checks local angles for the column and
// the expand button, and world rotation for the list's buttons.
TEST_F(Columns, ATopListIsTurnedWithItsButtonsUprightABottomOneIsNot) {
  auto top = Make(kList);
  // The absolute value is compared because 180 and -180 degrees are the same turn and either may
  // come back.
  EXPECT_NEAR(std::fabs(top->GetTransform().LocalEulerAngles().z), 180.f, 1e-3f);
  EXPECT_NEAR(std::fabs(top->DefaultButton()->GetTransform().LocalEulerAngles().z), 180.f, 1e-3f);
  ASSERT_EQ(top->MainButtonControllers().size(), 3u);
  for (const auto& button : top->MainButtonControllers()) {
    // In a unit quaternion w is the cosine of half the angle: 0 for a half turn, 1 for none. Two
    // half turns add up to 360 degrees, where w is -1, and q and -q are the same rotation, so only
    // the size of w matters.
    const Engyn::Quaternion world = button->GetTransform().Rotation();
    EXPECT_NEAR(std::fabs(world.w), 1.f, 1e-4f) << "upright in the turned column";
  }

  auto bottom =
      Make(R"({"id": "right", "position": "BottomRight", "type": "ButtonList", "buttonIds": ["profile"]})");
  EXPECT_NEAR(bottom->GetTransform().LocalEulerAngles().z, 0.f, 1e-3f);
  EXPECT_NEAR(bottom->MainButtonControllers()[0]->GetTransform().LocalEulerAngles().z, 0.f, 1e-3f);
  // A fixed column is never turned, even at the top.
  auto fixed = Make(R"({"id": "fixed", "position": "TopRight", "type": "Button", "buttonIds": ["profile"]})");
  EXPECT_NEAR(fixed->GetTransform().LocalEulerAngles().z, 0.f, 1e-3f);
}

TEST_F(Columns, ButtonsFollowTheIdsSkippingUnknownOnesEachAppearedAndGivenItsEntry) {
  // Five ids give three buttons. One id is unknown and one has no template set on the column, and
  // neither may leave a gap or stop the ids after it from being built.
  auto column = Make(
      R"({"id": "c", "position": "BottomLeft", "type": "ButtonList",
          "buttonIds": ["profile", "no_such_button", "piggy_bank", "community", "inbox_message"]})");
  ASSERT_EQ(column->MainButtonControllers().size(), 3u) << "unknown, and known without a template, skipped";
  const auto* layout = &column->ButtonLayoutRect()->GetTransform();
  for (size_t i = 0; i < 3; ++i) {
    // Init itself makes the first appearance, so the count is already 1 without a refresh.
    EXPECT_EQ(Button(column, i)->appeared, 1);
    EXPECT_EQ(column->MainButtonControllers()[i]->GetTransform().Parent(), layout);
  }
  EXPECT_EQ(column->MainButtonControllers()[0]->GetSceneObject().Name(), "Profile(Clone)");
  ASSERT_TRUE(Button(column, 0)->ButtonModel());
  // The entry is matched by id from the game's button table, where the fixture put just this one.
  EXPECT_EQ(Button(column, 0)->ButtonModel()->Id, "profile");
  EXPECT_FALSE(Button(column, 1)->ButtonModel()) << "no entry: no model";
  EXPECT_FALSE(column->HasTournamentButton());

  EXPECT_TRUE(column->ContainThisButton("piggy_bank")) << "the row's ids, built or not";
  EXPECT_FALSE(column->ContainThisButton("achievements"));
  EXPECT_TRUE(column->IsExandable());
  // Whether a column can expand comes from its type, here "Button" instead of "ButtonList".
  EXPECT_FALSE(Make(R"({"id": "f", "position": "TopLeft", "type": "Button"})")->IsExandable());
}

// Follows one list through a full cycle on a running clock: growth takes 0.3 s and the fade 0.4 s,
// so the two end at different frames and are checked separately. The frame counts add up, each
// step continuing from the last.
TEST_F(Columns, ExpandingGrowsTheListOverItsButtonsAndCollapsingHidesIt) {
  auto column = Make(kList);
  const auto& rect = column->ButtonLayoutRect();
  const auto& group = column->LayoutCanvasGroup();
  auto mask = rect->GetSceneObject().GetComponent<Engyn::Mask>();
  EXPECT_FALSE(column->IsExpanded());
  EXPECT_FALSE(ListShown(column)) << "starts collapsed";
  EXPECT_EQ(rect->SizeDelta(), Engyn::Vector2(172.f, 172.f));
  EXPECT_TRUE(rect->GetSceneObject().GetComponent<Engyn::Image>()->Enabled()) << "the list's background";

  // Called without an argument on a collapsed list, the toggle expands it. The state, the visible
  // list and the start notice change within the call, before a frame has passed.
  column->ToggleButtonList();
  EXPECT_TRUE(column->IsExpanded());
  EXPECT_TRUE(ListShown(column));
  EXPECT_EQ(group->Alpha(), 0.f);
  EXPECT_TRUE(mask->Enabled()) << "masked while it grows";
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Button(column, i)->startExpanding, 1);
    // The second notice waits until the list has reached its full size, so right after the toggle
    // it has not been given yet.
    EXPECT_EQ(Button(column, i)->expanded, 0);
    EXPECT_EQ(Button(column, i)->toggles, std::vector<bool>{true});
  }
  host.StepFrames(12);  // 0.2 s of 0.3
  // Strictly between the two sizes, which shows that the list is animated and not set to its final
  // height.
  EXPECT_GT(rect->SizeDelta().y, 172.f);
  EXPECT_LT(rect->SizeDelta().y, 662.f);
  // 12 + 7 = 19 frames are about 0.317 s: past the growth's 0.3 s, still short of the fade's 0.4
  // s.
  host.StepFrames(7);  // 0.3 s
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 172.f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 662.f) << "172 + 150 + 150 + 160 + 3 x 10";
  EXPECT_FALSE(mask->Enabled());
  EXPECT_EQ(Button(column, 2)->expanded, 1);
  EXPECT_LT(group->Alpha(), 1.f) << "the fade takes 0.4 s";
  // 25 frames in total, about 0.417 s, so the fade has finished too.
  host.StepFrames(6);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.f);

  column->ToggleButtonList(false);
  // Collapsing fades from the current alpha; it must not blank the list in the frame where it
  // starts.
  EXPECT_EQ(group->Alpha(), 1.f);
  // Long enough for both the shrinking and the fade, since the list is expected to be switched off
  // by the end of them.
  host.StepFrames(25);
  EXPECT_FALSE(column->IsExpanded());
  EXPECT_EQ(rect->SizeDelta(), Engyn::Vector2(172.f, 172.f));
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
  EXPECT_FALSE(ListShown(column));
  EXPECT_EQ(Button(column, 0)->toggles, (std::vector<bool>{true, false}));
  EXPECT_EQ(Button(column, 0)->startExpanding, 1) << "only on expanding";
  EXPECT_EQ(Played(ButtonContainerController::kToggleSound), 2) << "one per toggle";

  // A fixed column neither expands nor collapses, and the tap's route does nothing either.
  auto fixed = Make(R"({"id": "f", "position": "TopLeft", "type": "Button", "buttonIds": ["profile"]})");
  // The sound count below stays at 2, which shows that the call is dropped before anything is
  // played, not merely that the state stays the same.
  fixed->ExpandButtonList();
  EXPECT_FALSE(fixed->IsExpanded());
  EXPECT_EQ(Played(ButtonContainerController::kToggleSound), 2);
  EXPECT_TRUE(ListShown(fixed)) << "a fixed column with a displaying button shows it";
  EXPECT_FALSE(fixed->ButtonLayoutRect()->GetSceneObject().GetComponent<Engyn::Image>()->Enabled());
  EXPECT_FALSE(fixed->DefaultButton()->ActiveSelf());
}

TEST_F(Columns, OnlyDisplayingButtonsCountAndTheExpandButtonShowsWhileOneDisplays) {
  // The event button's feature says when it shows; the test's button stands in for it.
  ASSERT_EQ(Lanternfold::Dependency::Services::Find<WrennaFeatureSagaMapIconComponent>().get(), wrenna.get());
  auto column = Make(R"({"id": "c", "position": "BottomLeft", "type": "ButtonList",
                         "buttonIds": ["wrenna_event", "profile"]})");
  ASSERT_EQ(column->MainButtonControllers().size(), 2u);
  // Both buttons displayed when the column was built. The flags alone change nothing on screen;
  // the refresh below makes the column ask again.
  for (size_t i = 0; i < 2; ++i) Button(column, i)->displaying = false;
  column->RefreshUI();
  EXPECT_FALSE(column->DefaultButton()->ActiveSelf()) << "none displays";
  EXPECT_EQ(Button(column, 0)->appeared, 2) << "a refresh is an appearance";

  Button(column, 1)->displaying = true;
  // Tells the column that one button's state changed. The expand button keeps its old visibility
  // here and is decided anew only by a refresh or by the feature's event further down.
  column->OnButtonStateChange(column->MainButtonControllers()[1]);
  EXPECT_FALSE(column->DefaultButton()->ActiveSelf()) << "a state change only lays out again";
  column->ExpandButtonList();
  host.StepFrames(30);
  // The hidden button adds neither its height nor a gap, so the size is 332 and not the 492 of two
  // buttons.
  EXPECT_FLOAT_EQ(column->ButtonLayoutRect()->SizeDelta().y, 172.f + 150.f + 10.f) << "one displays";

  Button(column, 0)->displaying = true;
  // The column listens to this event, so raising it is enough to bring the expand button back
  // without a call from the test.
  wrenna->UpdateState.Raise(FeatureIconState::FEATURE_ACTIVE);
  EXPECT_TRUE(column->DefaultButton()->ActiveSelf()) << "the feature's schedule changed";
  // The event's own icon names its button.
  EXPECT_EQ(column->MainButtonControllers()[0]->GetSceneObject().Name(), "WrennaButton");
  auto feature =
      column->MainButtonControllers()[0]->GetSceneObject().GetComponent<FeatureMapButtonController>();
  ASSERT_TRUE(feature);
  // The clone must hold the bound component itself, because it is that object's event which keeps
  // the button's state current.
  EXPECT_EQ(feature->IconComponent().get(), wrenna.get());
  EXPECT_EQ(feature->State(), FeatureIconState::FEATURE_ACTIVE);

  column->RefreshUI();
  EXPECT_FALSE(column->IsExpanded()) << "every refresh collapses";
  EXPECT_FALSE(ListShown(column));

  Engyn::Destroy(&column->GetSceneObject());
  // The step lets the destruction run before the handlers are counted. One left behind would be
  // called on a column that no longer exists.
  host.Step();
  EXPECT_EQ(wrenna->UpdateState.Count(), 0u) << "unsubscribed when destroyed";
}

TEST_F(Columns, TheBadgeShowsWhileAButtonHasNewsAndTheScanStopsAtTheFirst) {
  auto column = Make(kList);
  const auto& badge = column->ButtonListNotiIcon();
  EXPECT_FALSE(badge->ActiveSelf());
  Button(column, 0)->news = true;
  // Building the column already scanned the buttons, so the counters are cleared to count just the
  // next scan.
  for (size_t i = 0; i < 3; ++i) Button(column, i)->newsAsked = 0;
  // The last button reports the change, yet the scan starts from the first one. That one has news,
  // so the middle button is never asked and its counter stays at 0.
  Button(column, 2)->Changed();  // through the action the column gave it
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_EQ(Button(column, 1)->newsAsked, 0);
  Button(column, 0)->news = false;
  Button(column, 2)->news = true;
  // The news now sits on the last button, so the scan must go past two that have none. The flags
  // were set without a notice, hence the direct call.
  column->UpdateBadge();
  EXPECT_TRUE(badge->ActiveSelf());
  Button(column, 2)->news = false;
  column->ToggleButtonList(true);  // a toggle refreshes it too
  EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(Columns, TheWholeColumnFadesOutAndComesBackAtOnce) {
  auto column = Make(kList);
  const auto& group = column->ContainerCanvasGroup();
  column->HideAllElement(0.5f);
  // 15 of the fade's 30 frames, so alpha has to be somewhere between its ends; the 20 that follow
  // take it past the end.
  host.StepFrames(15);
  EXPECT_GT(group->Alpha(), 0.f);
  EXPECT_LT(group->Alpha(), 1.f);
  host.StepFrames(20);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
  // Starts a second fade so that the next call has a running one to interrupt, five frames in.
  column->HideAllElement(0.5f);
  host.StepFrames(5);
  column->ShowAllElements();
  EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
  // Longer than the whole fade. A tween left running would pull alpha down again within these
  // frames, though it was 1 right after the call.
  host.StepFrames(40);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.f) << "the fade was stopped";
}

TEST_F(Columns, TheAnimatorIsGivenTheCornersTriggers) {
  auto bottom =
      Make(R"({"id": "b", "position": "BottomRight", "type": "ButtonList", "buttonIds": ["profile"]})");
  auto top = Make(kList);
  auto animator = [](const Ref<ButtonContainerController>& c) {
    return c->GetSceneObject().GetComponent<Engyn::Animator>();
  };
  // The triggers are only set by the column; the animator changes state when it is updated, so
  // each phase needs a frame before its state is read.
  host.Step();
  EXPECT_EQ(animator(bottom)->CurrentState().name, "Default_Bottom");
  EXPECT_EQ(animator(top)->CurrentState().name, "Default_Top");
  // Both corners get the same calls side by side. Only the suffix of the state's name may differ,
  // which would show a trigger mixed up between top and bottom.
  bottom->ExpandButtonList();
  top->ExpandButtonList();
  host.Step();
  EXPECT_EQ(animator(bottom)->CurrentState().name, "Expand_Bottom");
  EXPECT_EQ(animator(top)->CurrentState().name, "Expand_Top");
  bottom->CollapseButtonList();
  top->CollapseButtonList();
  host.Step();
  EXPECT_EQ(animator(bottom)->CurrentState().name, "Shrink_Bottom");
  EXPECT_EQ(animator(top)->CurrentState().name, "Shrink_Top");
}

TEST_F(Columns, TheRunningTournamentIsAskedForItsTutorialOncePerAppearance) {
  // The event runs from 100 before to 100 after the current timestamp, so it is running however
  // long the test takes within that margin.
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  auto tournament = std::make_shared<TournamentEventModel>(now - 100, now + 100);
  events->Run({tournament});
  int asked = 0;
  auto sub = tournament->OnTryTriggerTutorial.Subscribe([&asked](TournamentEventModel&) { ++asked; });

  auto menuObject = SceneObject::Create("Menu");
  // Inactive before the controller is added: the column just needs a menu to be handed, not a
  // title screen that comes to life.
  menuObject->SetActive(false);
  auto menu = menuObject->AddComponent<MainMenuController>();
  bool ready = false;
  auto column =
      Make(R"({"id": "t", "position": "BottomRight", "type": "Button", "buttonIds": ["tournaments"]})", menu,
           [&ready] { return ready; });
  EXPECT_TRUE(column->HasTournamentButton());
  host.StepFrames(3);
  EXPECT_EQ(asked, 0) << "the title's buttons are not ready";
  ready = true;
  // Several frames are stepped on purpose: the request must be made once, not again on each frame
  // for which the title stays ready.
  host.StepFrames(3);
  EXPECT_EQ(asked, 1);
  // Disappearing clears the mark that the tutorial was asked for. The object itself stays active,
  // so the following frames count as the next appearance.
  column->OnDisappeared();
  host.StepFrames(3);
  EXPECT_EQ(asked, 2) << "the next appearance asks again";

  // Without a tournament button, or with the event not a tournament, nothing is asked.
  auto other =
      Make(R"({"id": "o", "position": "BottomRight", "type": "Button", "buttonIds": ["profile"]})", menu);
  host.StepFrames(3);
  EXPECT_EQ(asked, 2);
  // Replaces the tournament with a running event of another kind. The column with the tournament
  // button is then re-armed, so a missing request can only be due to the event's kind.
  events->Run({std::make_shared<LevelEventModel>("", now - 100, now + 100)});
  column->OnDisappeared();
  host.StepFrames(3);
  EXPECT_EQ(asked, 2);
  // This object was created outside the title, so the test removes it itself.
  Engyn::Destroy(menuObject.Get());
}

TEST_F(Columns, TheTestTitlesTwoColumnsExpandCollapseAndPlayAnUnlock) {
  TitleColumns::Title title;
  ASSERT_EQ(title.columns.size(), 2u);
  auto& menu = title.columns[0];
  // Hides the fixture's member of the same name for the rest of this test; from here on the name
  // means the second column.
  auto& events = title.columns[1];
  EXPECT_EQ(menu->MainButtonControllers().size(), 3u);
  EXPECT_EQ(events->MainButtonControllers().size(), 2u) << "the unknown id skipped";
  EXPECT_TRUE(menu->ButtonListNotiIcon()->ActiveSelf()) << "the community button has news";
  EXPECT_FALSE(events->ButtonListNotiIcon()->ActiveSelf());
  EXPECT_EQ(menu->ButtonListIcon()->GetSprite()->Name(), "icon_menu") << "from the title's sprite sheet";
  EXPECT_EQ(events->ButtonListIcon()->GetSprite()->Name(), "icon_event");
  // The menu column sits on the right and the events column on the left, 130 in from edges at 609
  // and -609, which gives 479 and -479.
  EXPECT_FLOAT_EQ(menu->TargetLocalPosition().x, 609.f - 130.f);
  EXPECT_FLOAT_EQ(events->TargetLocalPosition().x, 130.f - 609.f);

  // The expand button's tap toggles the list through the template's binding.
  auto game = Ref<TitleColumns::FixtureGameButton>(
      dynamic_cast<TitleColumns::FixtureGameButton*>(events->MainButtonControllers()[0].Get()));
  ASSERT_TRUE(game);
  // 1.5 s, longer than the one-second delay of an unlock. The silence is therefore due to the
  // collapsed list and not to too little time.
  host.StepFrames(90);
  EXPECT_EQ(Played(GameTypeButtonVisualsController::kUnlockSound), 0) << "owed while its list is collapsed";
  EXPECT_TRUE(game->owed);
  // Goes through the button's click event instead of calling the column, so the binding in the
  // template is tested as well.
  events->DefaultButton()->GetComponent<Engyn::Button>()->OnClick().Invoke();
  EXPECT_TRUE(events->IsExpanded());
  menu->ExpandButtonList();
  host.StepFrames(30);
  EXPECT_FLOAT_EQ(menu->ButtonLayoutRect()->SizeDelta().y, 172.f + 150.f + 150.f + 160.f + 30.f);
  // Two buttons of 150 and two gaps of 10 on top of the collapsed 172, which makes 492. Half a
  // second has passed, more than the growth needs.
  EXPECT_FLOAT_EQ(events->ButtonLayoutRect()->SizeDelta().y, 172.f + 300.f + 20.f);
  // 30 + 60 frames make 1.5 s since the tap. The list takes 0.3 s to open and the unlock comes one
  // second later, at about 1.3 s.
  host.StepFrames(60);  // the unlock a second after the list opened
  EXPECT_EQ(Played(GameTypeButtonVisualsController::kUnlockSound), 1);
  EXPECT_FALSE(game->owed);
  EXPECT_TRUE(game->Visuals()->Button()->Interactable());

  events->DefaultButton()->GetComponent<Engyn::Button>()->OnClick().Invoke();
  menu->CollapseButtonList();
  host.StepFrames(30);
  EXPECT_FALSE(menu->ButtonLayoutRect()->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(events->ButtonLayoutRect()->GetSceneObject().ActiveSelf());
  // Two taps on the events column plus one expansion and one collapse of the menu column: the
  // direct calls play the sound just as a tap does.
  EXPECT_EQ(Played(ButtonContainerController::kToggleSound), 4);
}

TEST_F(Columns, TheShippedLockSkeletonCarriesBothUnlockClips) {
  auto object = SceneObject::Create("Lock");
  object->AddComponent<Engyn::RectTransform>();
  auto skeleton = object->AddComponent<Engyn::SkeletonGraphic>();
  skeleton->SetSkeletonDataAsset("Shell/Lock/Lock_SkeletonData");
  skeleton->Initialize(true);
  // An assert, not an expect, because the loop below reads through this pointer.
  ASSERT_TRUE(skeleton->Data());
  // The game-type button plays one spelling, the feature lock the other.
  for (const char* clip : {GameTypeButtonVisualsController::kUnlockClip, LockController::kUnlockClip}) {
    // A clip name that is not in the skeleton comes back as null, so a misspelt constant fails
    // here by name instead of playing nothing on screen.
    const auto* animation = skeleton->Data()->FindAnimation(clip);
    ASSERT_TRUE(animation) << clip;
  }
}

}  // namespace
