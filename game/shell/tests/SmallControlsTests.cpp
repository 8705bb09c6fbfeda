// The small shared controls on a real screen stack: the loading overlay and its time-out, the
// blockable close, radios and their group, equal font sizes, active states and the link opener.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/ActiveStateController.hpp"
#include "game/shell/ui/AutoSortingLayerController.hpp"
#include "game/shell/ui/BlockableClosePopupController.hpp"
#include "game/shell/ui/CustomRadio.hpp"
#include "game/shell/ui/CustomRadioGroup.hpp"
#include "game/shell/ui/FontEqualizer.hpp"
#include "game/shell/ui/LinkOpener.hpp"
#include "game/shell/ui/LoadingBlockerController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

// Every test starts with the fake map as the one entry on the stack. A count of 1 below therefore
// means that the popup or overlay is gone and the map is still there, and 2 means that it is still
// open.
struct ControlsTest : ScreenTest::ScreenFixture {
  Ref<ScreenTest::FakeMap> map;

  ControlsTest() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      // The binding hands out the fixture's own stack. The two-argument shared_ptr shares
      // ownership with the stack's owner but points at the component, so no second, independent
      // owner is made that would delete the stack itself.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    auto o = Engyn::SceneObject::Create("Map");
    // The object stays off until both components are on it, so whatever activation sets off finds
    // the RectTransform and the map together.
    o->SetActive(false);
    o->AddComponent<Engyn::RectTransform>();
    map = o->AddComponent<ScreenTest::FakeMap>();
    o->SetActive(true);
    stack->Push(Ref<UIViewController>(map));
    Settle();
  }

  // A live copy of a template written here.
  static Ref<Engyn::SceneObject> Make(const std::string& json) {
    // The template is switched off before it is copied, so the copy is the one that goes live and
    // the template can be dropped afterwards. The copy is switched on whatever the root's "active"
    // says in the JSON, so a test that needs an inactive object must switch it off again.
    Ref<Engyn::SceneObject> tpl = Engyn::detail::ReadTemplate(json, "test.tpl.json", {});
    tpl->SetActive(false);
    Ref<Engyn::SceneObject> copy = Engyn::Instantiate(tpl);
    copy->SetActive(true);
    Engyn::Destroy(tpl.Get());
    return copy;
  }
};

TEST_F(ControlsTest, TheLoadingOverlayEndsByItsTimeOutOrItsFirstFinishAndNeverByTheBackKey) {
  // Alone: it closes itself after 10 s of game time; the back key does nothing meanwhile.
  Ref<LoadingBlockerController> overlay = LoadingBlockerController::StartLoading();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->TimeOut(), 10.f);
  EXPECT_FALSE(stack->Top()->HideControllersBelow);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(map->GetSceneObject().ActiveInHierarchy()) << "the screen stays shown below";
  // The back key must neither close the overlay nor fall through to the close-app prompt. That is
  // why the stack count and the number of times the prompt was shown are both checked.
  stack->OnSpecialButtonClickedEvent();
  host.StepFrames(30);
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_EQ(closeApp->Shows, 0);
  // TimeUntil() counts from here on, so the 30 frames stepped above are added back as 0.5 s. With
  // the 0.6 tolerance a total from 9.4 to 10.6 s passes, which leaves room for frames spent in
  // Settle().
  const float shown = TimeUntil([&] { return !overlay; });
  EXPECT_FALSE(overlay);
  EXPECT_NEAR(shown + 0.5f, 10.f, 0.6f) << "closed by the time-out";

  // Finished early, and again: one close.
  overlay = LoadingBlockerController::StartLoading(3.f);
  ASSERT_TRUE(Settle());
  overlay->Finish();
  EXPECT_TRUE(overlay->Finished());
  // The second Finish() must not close a second entry. Had it done so, the map would be gone too
  // and the count below would be 0 instead of 1.
  overlay->Finish();
  EXPECT_TRUE(host.StepUntil([&] { return !overlay; }, 120));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(stack->Count(), 1);

  // Finished before it appears: it closes as it appears.
  overlay = LoadingBlockerController::StartLoading();
  // No frame is stepped between the start and this call, so the request arrives before the overlay
  // has appeared and has to be remembered until it does.
  overlay->Finish();
  // The limit of 120 frames is about 2 s, far short of the 10 s time-out, so a close within it can
  // only come from Finish().
  EXPECT_TRUE(host.StepUntil([&] { return !overlay; }, 120));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(stack->Count(), 1);
}

TEST_F(ControlsTest, ABlockablePopupIgnoresEveryCloseWhileItsCloseIsOff) {
  Ref<Engyn::SceneObject> object = Make(R"({"root": {"name": "Blockable", "active": false,
      "components": [{"$type": "RectTransform"},
                     {"$type": "BlockableClosePopupController", "IsFullScreen": false, "_closeObject": "Close"}],
      "children": [{"name": "Close", "components": [{"$type": "RectTransform"}]}]}})");
  // Make() returns an active object. It is switched off again so that the popup reaches the stack
  // hidden and is shown by the push.
  object->SetActive(false);
  Ref<BlockableClosePopupController> popup = object->GetComponent<BlockableClosePopupController>();
  stack->Push(Ref<UIViewController>(popup), false);
  ASSERT_TRUE(Settle());
  Ref<Engyn::Transform> close = popup->GetTransform().Find("Close");
  // One call does two things: it hides the object named in _closeObject, and it makes the popup
  // refuse a direct Close() as well as the back key.
  popup->SetCloseActive(false);
  EXPECT_FALSE(close->GetSceneObject().ActiveSelf());
  popup->Close();
  stack->OnSpecialButtonClickedEvent();
  // The 60 frames give a close that was wrongly started time to run to its end, so the checks
  // after it would notice.
  host.StepFrames(60);
  EXPECT_TRUE(popup);
  EXPECT_EQ(stack->Count(), 2);
  popup->SetCloseActive(true);
  EXPECT_TRUE(close->GetSceneObject().ActiveSelf());
  stack->OnSpecialButtonClickedEvent();
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
}

// Three radios (the middle one on in the template) under a group; each recolours its image.
constexpr const char* kRadios = R"({"root": {"name": "Group", "components": [{"$type": "RectTransform"},
    {"$type": "CustomRadioGroup"}], "children": [
  {"name": "R0", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"},
    {"$type": "CustomRadio", "_button": "R0", "_isOn": false, "_mutableElements": [
      {"_element": "R0", "_offColor": [0.5, 0.5, 0.5, 1], "_onColor": [0, 1, 0, 1]}]}]},
  {"name": "R1", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"},
    {"$type": "CustomRadio", "_button": "R1", "_isOn": true, "_mutableElements": [
      {"_element": "R1", "_offColor": [0.5, 0.5, 0.5, 1], "_onColor": [0, 1, 0, 1]}]}]},
  {"name": "R2", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"},
    {"$type": "CustomRadio", "_button": "R2", "_isOn": false, "_mutableElements": [
      {"_element": "R2", "_offColor": [0.5, 0.5, 0.5, 1], "_onColor": [0, 1, 0, 1]}]}]}]}})";

TEST_F(ControlsTest, RadioWritesOutsideTheGroupOrOfTheCurrentIndexChangeNothing) {
  Ref<Engyn::SceneObject> group = Make(kRadios);
  Ref<CustomRadioGroup> radios = group->GetComponent<CustomRadioGroup>();
  int raised = 0;
  // The counter is added after Make() has activated the group, so the selection of R1 that comes
  // from the template is not part of the count.
  radios->OnNewSelectedIndex.Add(Engyn::Action<>::Keyed("count", [&] { ++raised; }));
  auto colour = [&](int i) {
    return group->GetTransform().Find("R" + std::to_string(i))->GetComponent<Engyn::Image>()->GetColor();
  };
  ASSERT_EQ(radios->Radios().size(), 3u);
  EXPECT_EQ(radios->SelectedIndex(), 1);
  EXPECT_EQ(colour(1), Engyn::Color(0, 1, 0, 1));
  EXPECT_EQ(colour(0), Engyn::Color(0.5f, 0.5f, 0.5f, 1));
  // The valid indexes are 0 to 2. Here -1 lies below them, 3 is one past the last, and 1 is the
  // radio already on, so each write must leave both the selection and the event count alone.
  for (int index : {-1, 3, 1}) {
    radios->SetSelectedIndex(index);
    EXPECT_EQ(radios->SelectedIndex(), 1) << index;
  }
  EXPECT_EQ(raised, 0);
  // Moving from 1 to 2 turns one radio off and another on, yet the event is raised once, for the
  // change as a whole.
  radios->SetSelectedIndex(2);
  EXPECT_EQ(radios->SelectedIndex(), 2);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(colour(2), Engyn::Color(0, 1, 0, 1));
  EXPECT_EQ(colour(1), Engyn::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(radios->Radios()[1]->IsOn());

  // A click on a radio's button selects it.
  group->GetTransform().Find("R0")->GetComponent<Engyn::Button>()->OnClick().Invoke();
  EXPECT_EQ(radios->SelectedIndex(), 0);
  EXPECT_EQ(raised, 2);

  // The call also reaches the two radios that are already off. With none on, the index reads -1, a
  // value the group reports but did not accept as a write above.
  for (const auto& radio : radios->Radios()) radio->OnDeselected();
  EXPECT_EQ(radios->SelectedIndex(), -1);
  EXPECT_EQ(raised, 2) << "turning off raises nothing";
}

TEST_F(ControlsTest, EqualFontSizesAreTheSmallestAfterOneFrame) {
  Ref<Engyn::SceneObject> root =
      Make(R"({"root": {"name": "Labels", "components": [{"$type": "RectTransform"},
      {"$type": "Canvas"}], "children": [
    {"name": "Wide", "components": [{"$type": "RectTransform", "sizeDelta": [800, 100]},
      {"$type": "TextLabel", "text": "Mon", "fontSize": 60, "autoSize": true, "fontSizeMin": 10, "fontSizeMax": 60}]},
    {"name": "Narrow", "components": [{"$type": "RectTransform", "sizeDelta": [120, 100]},
      {"$type": "TextLabel", "text": "Wednesday", "fontSize": 60, "autoSize": true, "fontSizeMin": 10,
       "fontSizeMax": 60}]}]}})");
  // The checks rely on the children's order: labels[0] is the wide one and labels[1] the narrow
  // one.
  std::vector<Ref<Engyn::TextLabel>> labels = root->GetComponentsInChildren<Engyn::TextLabel>();
  ASSERT_EQ(labels.size(), 2u);
  host.Step();
  const float smallest = labels[1]->EffectiveFontSize();
  // This has to hold for the test to mean anything. If both labels had settled on the same size,
  // equalizing them would change nothing and the later checks would prove little.
  ASSERT_LT(smallest, labels[0]->EffectiveFontSize()) << "the narrow label shrank";
  Engyn::Routine routine = map->StartCoroutine(FontEqualizer::EqualizeFontSizesCoroutine(labels));
  EXPECT_TRUE(labels[0]->AutoSize()) << "nothing before the frame";
  host.Step();
  // Auto-sizing must end up off as well as the size being set. Left on, each label would go on
  // fitting its own text and the sizes could drift apart again.
  for (const auto& label : labels) {
    EXPECT_FALSE(label->AutoSize());
    EXPECT_FLOAT_EQ(label->FontSize(), smallest);
  }
  map->StartCoroutine(FontEqualizer::EqualizeFontSizesCoroutine({}));
  host.Step();  // an empty list: nothing to change, nothing thrown
}

// The order matters: the test casts 0, 1 and 2 to this type and uses the same numbers to index
// shownFor.
enum class Look { Plain, Golden, Frozen };

class LookController : public ActiveStateController<Look> {
  ENGYN_TYPE(LookController, (ActiveStateController<Look>))
};

TEST_F(ControlsTest, AnActiveStateListShowsItsObjectInItsStatesOnly) {
  struct Case {
    std::vector<Look> states;
    std::vector<bool> shownFor;  // Plain, Golden, Frozen
  };
  // An empty list hides the object in every state. With Golden and Frozen listed, Plain (0) hides
  // it, while 1 and 2 show it.
  const Case cases[] = {{{}, {false, false, false}}, {{Look::Golden, Look::Frozen}, {false, true, true}}};
  for (const Case& c : cases) {
    auto object = Engyn::SceneObject::Create("Badge");
    Ref<LookController> controller = object->AddComponent<LookController>();
    controller->SetActiveStates(c.states);
    for (int s = 0; s < 3; ++s) {
      // In the second case Plain switches the object off and Golden must bring it back, so the
      // controller has to work while its own object is inactive.
      controller->UpdateActiveState(static_cast<Look>(s));
      EXPECT_EQ(object->ActiveSelf(), c.shownFor[static_cast<size_t>(s)]) << s;
    }
  }
}

// Sets a component's reference field by its name, as its template would.
template <class X>
struct SetField {
  // A name that matches no field, or a field that cannot take the reference, sets nothing and
  // reports nothing. A renamed field would show up only as a failed check in the test.
  std::string_view name;
  Ref<X> value;
  template <class F, class... Rest>
  void operator()(std::string_view field, F& f, Rest&&...) {
    // The visitor is compiled for each field type it is handed. The compile-time test drops the
    // assignment for types that cannot take a Ref<X>, which would otherwise not build.
    if constexpr (std::is_assignable_v<F&, const Ref<X>&>)
      if (field == name) f = value;
  }
};

// On its first frame a canvas takes the sorting layer of the canvas it is told of, and its whole
// tree that canvas's object layer; before it, and without a canvas of its own or a parent, nothing.
TEST_F(ControlsTest, ACanvasTakesTheSortingLayersOfItsBigParentOnItsFirstFrame) {
  struct Case {
    bool ownCanvas;
    bool parentSet;
    bool copied;
  };
  // Only a canvas of its own together with a big parent leads to a copy. The other two rows each
  // take one of them away.
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ownCanvas) + std::to_string(c.parentSet));
    auto parentObject = Engyn::SceneObject::Create("Big");
    parentObject->AddComponent<Engyn::RectTransform>();
    Ref<Engyn::Canvas> parent = parentObject->AddComponent<Engyn::Canvas>();
    // The two numbers differ from each other and from 0, so mixing up object layer and sorting
    // layer, or copying nothing, gives a wrong value below.
    parentObject->SetLayer(5);
    parent->SetSortingLayerID(7);
    auto object = Engyn::SceneObject::Create("Small");
    // The object stays inactive until _bigParent is set, so the controller does not start without
    // it.
    object->SetActive(false);
    object->AddComponent<Engyn::RectTransform>();
    auto child = Engyn::SceneObject::Create("Child", object->GetTransform());
    Ref<Engyn::Canvas> own = c.ownCanvas ? object->AddComponent<Engyn::Canvas>() : Ref<Engyn::Canvas>();
    Ref<AutoSortingLayerController> controller = object->AddComponent<AutoSortingLayerController>();
    if (c.parentSet) {
      SetField<Engyn::Canvas> setter{"_bigParent", parent};
      controller->Fields(setter);
    }
    object->SetActive(true);
    EXPECT_EQ(object->Layer(), 0) << "nothing before the first frame";
    host.Step();
    EXPECT_EQ(object->Layer(), c.copied ? 5 : 0);
    EXPECT_EQ(child->Layer(), c.copied ? 5 : 0) << "the whole tree";
    if (own) {
      EXPECT_EQ(own->SortingLayerID(), c.copied ? 7 : 0);
    }
    EXPECT_EQ(parentObject->Layer(), 5) << "the big parent is left as it is";
    // Both trees are destroyed and a frame is stepped before the next case, so that its objects
    // start on their own.
    Engyn::Destroy(object.Get());
    Engyn::Destroy(parentObject.Get());
    host.Step();
  }
}

TEST_F(ControlsTest, AClickOnALinkOpensItsIdAndOffEveryLinkNothing) {
  std::shared_ptr<Engyn::App> app =
      Engyn::App::Headless(std::filesystem::temp_directory_path() / "mossglyphs-link-opener-test");
  // The scope lasts to the end of the test, so the opened addresses can be read back from this
  // app's list.
  Engyn::Testing::ScopedApp scopedApp{app};
  Ref<Engyn::SceneObject> root = Make(R"({"root": {"name": "Terms", "components": [{"$type": "RectTransform"},
      {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}], "children": [
    {"name": "Text", "components": [{"$type": "RectTransform", "sizeDelta": [600, 120]},
      {"$type": "TextLabel", "fontSize": 40, "richText": true,
       "text": "Read the <link=\"https://example.test/terms\">terms</link> first"},
      {"$type": "LinkOpener", "_canvas": ""}]}]}})");
  host.Step();
  Ref<Engyn::TextLabel> label = root->GetTransform().Find("Text")->GetComponent<Engyn::TextLabel>();
  auto layout = label->Layout();
  ASSERT_TRUE(layout);
  auto screenPointOf = [&](bool inLink) {
    // This finds the first glyph on the wanted side, which for this text is the "R" of "Read" off
    // the link and the "t" of "terms" in it.
    for (const auto& glyph : layout->glyphs)
      if ((glyph.link >= 0) == inLink) {
        // The middle of the glyph's box goes from the label's space to world space. On an overlay
        // canvas that is also screen space, so x and y serve as the tap point; another render mode
        // would need a camera's projection.
        const Engyn::Vector3 p = label->GetTransform().TransformPoint(
            {glyph.box.x + glyph.box.width / 2, glyph.box.y + glyph.box.height / 2, 0.f});
        return Engyn::Vector2(p.x, p.y);
      }
    ADD_FAILURE() << "no glyph " << (inLink ? "in" : "off") << " the link";
    return Engyn::Vector2();
  };
  // The tap off the link comes first, while the list is still empty, so anything it opened would
  // be seen.
  host.Input().TapAt(screenPointOf(false));
  host.StepFrames(3);
  EXPECT_TRUE(app->OpenedUrls().empty());
  host.Input().TapAt(screenPointOf(true));
  host.StepFrames(3);
  // The whole list is compared, so the link must be opened exactly once and by its id, not by the
  // text shown.
  EXPECT_EQ(app->OpenedUrls(), std::vector<std::string>{"https://example.test/terms"});
}

}  // namespace
