// The title screen's button tables, the side buttons' base and the feature screens' lock and
// greying.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/MainScreenButtonCollectionModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/shell/ui/UIGrayscaleController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using namespace Lanternfold::Attributes;

AttrPtr<AttrList> Rows(const std::string& json) {
  return JsonAttrParser().ParseString(json)->AsList();
}

TEST(ButtonTables, ColumnsReadEveryKeyAndKeepTheFirstRowOfAnId) {
  // Four rows make two columns: the second "left" is dropped in favour of the first, and the bare
  // string is not a dictionary and is skipped. Within the ids of "right", the number 3 becomes the
  // text "3", while the empty dictionary is left out.
  const ButtonHudCollectionModel hud(Rows(R"([
    {"id": "left", "position": "TopLeft", "type": "ButtonList", "buttonIds": ["achievements", "piggy_bank"],
     "bg_bundle": "icon_menu", "offset_x": 100, "position_y": -210.5},
    {"id": "left", "position": "BottomRight", "type": "Button"},
    {"id": "right", "position": "BottomRight", "type": "Button", "buttonIds": ["profile", 3, {}]},
    "not a row"])"));
  ASSERT_EQ(hud.ButtonHudModels().size(), 2u);
  const ButtonHudModel& left = hud.ButtonHudModels().at("left");
  EXPECT_EQ(left.Position, ButtonHUDPosition::TopLeft) << "the first row of the id";
  EXPECT_EQ(left.Type, ButtonHUDType::ButtonList);
  EXPECT_EQ(left.ButtonIds, (std::vector<std::string>{"achievements", "piggy_bank"}));
  EXPECT_EQ(left.ImageBundle, "icon_menu");
  EXPECT_FLOAT_EQ(left.Offset_X, 100.f);
  EXPECT_FLOAT_EQ(left.Position_Y, -210.5f);
  const ButtonHudModel& right = hud.ButtonHudModels().at("right");
  EXPECT_EQ(right.Position, ButtonHUDPosition::BottomRight);
  // One unusable id costs only itself; the row and the ids next to it stay.
  EXPECT_EQ(right.ButtonIds, (std::vector<std::string>{"profile", "3"})) << "a dictionary is no id";
  // Keys the row leaves out fall back to an empty name and a zero offset. The position and the
  // type have no such fallback, as the next test shows.
  EXPECT_EQ(right.ImageBundle, "");
  EXPECT_EQ(right.Offset_X, 0.f);

  // A missing table is treated as an empty one and does not throw.
  EXPECT_TRUE(ButtonHudCollectionModel(nullptr).ButtonHudModels().empty());
}

// The names are matched exactly, including their case, and a key that is absent is reported as an
// empty value. The message has to carry both the row's id and the rejected value, so that whoever
// edits the table can find the entry.
TEST(ButtonTables, APositionOrTypeThatIsNotItsExactNameIsAFormatErrorNamingRowAndValue) {
  struct Case {
    const char* row;
    const char* named;
  };
  // The second text is the piece the message must contain. In the last two rows it includes the
  // key's name, since an empty value alone would not say which key is at fault.
  const std::vector<Case> cases = {
      {R"({"id": "c1", "position": "topleft", "type": "Button"})", "\"topleft\""},
      {R"({"id": "c2", "position": "Left", "type": "Button"})", "\"Left\""},
      {R"({"id": "c3", "position": "TopRight", "type": "List"})", "\"List\""},
      {R"({"id": "c4", "type": "Button"})", "\"position\" is \"\""},
      {R"({"id": "c5", "position": "TopRight"})", "\"type\" is \"\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    try {
      ButtonHudCollectionModel hud(Rows(std::string("[") + c.row + "]"));
      // Reached only when the constructor returned without throwing, so a row that is accepted by
      // mistake fails here.
      ADD_FAILURE() << "parsed";
    } catch (const Engyn::FormatError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.named), std::string::npos) << what;
      // Picks the digit of the id out of the row's text: in {"id": "c1" the c is at index 8 and
      // the digit at 9, so the search is for "c1 with its opening quote. The id must therefore
      // stay the first key of each row, with one digit.
      EXPECT_NE(what.find(std::string("\"c") + c.row[9]), std::string::npos) << what;
    }
  }
}

TEST(ButtonTables, ScreenButtonsByIdTheFirstKept) {
  // The same rule as for the columns: of two rows with one id the first wins, here "bg_profile"
  // over "other".
  const MainScreenButtonCollectionModel buttons(Rows(R"([
    {"id": "profile", "bg_bundle": "bg_profile"}, {"id": "profile", "bg_bundle": "other"}, {"id": "inbox"}])"));
  ASSERT_TRUE(buttons.GetButtonModel("profile"));
  EXPECT_EQ(buttons.GetButtonModel("profile")->ImageBundle, "bg_profile");
  ASSERT_TRUE(buttons.GetButtonModel("inbox"));
  EXPECT_EQ(buttons.GetButtonModel("inbox")->ImageBundle, "");
  // An unknown id gives null, so a caller has to test the result before reading it.
  EXPECT_EQ(buttons.GetButtonModel("community"), nullptr);
}

// A side button that counts what its column asks of it.
class CountingButton : public BaseMainButtonController {
  ENGYN_TYPE(CountingButton, (BaseMainButtonController))
 public:
  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return true; }
  void OnAppeared() override {}
  // Lets the test raise the badge notification that a button would otherwise raise for itself.
  void Changed() { BadgeChanged(); }
};

// Adds the lock's sound to the common screen fixture. It does not start the service root; the
// derived fixture below does that once its own bindings are set.
struct SideButtons : ScreenTest::ScreenFixture {
  SideButtons() {
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    library->sounds.push_back({LockController::kUnlockSound, {}, "ui", false});
    audio->SetLibrary(library);
  }
};

TEST_F(SideButtons, ButtonDataLoadsOnlyANamedBackgroundAndTheBadgeActionIsReplaced) {
  auto object = SceneObject::Create("Button");
  object->AddComponent<Engyn::RectTransform>();
  auto button = object->AddComponent<CountingButton>();
  // A button without an entry in the table gets no model, and must cope with that.
  button->SetButtonData(std::nullopt, nullptr);
  EXPECT_FALSE(button->ButtonModel());
  // The background name is only blanks, which counts as no name: nothing is loaded, yet the button
  // still gets its model.
  button->SetButtonData(MainScreenButtonModel{"profile", "  "}, nullptr);
  ASSERT_TRUE(button->ButtonModel());
  EXPECT_EQ(button->ButtonModel()->Id, "profile");

  int first = 0, second = 0;
  button->Changed();  // none set: nothing
  button->SetBadgeChange([&first] { ++first; });
  button->Changed();
  // Setting an action replaces the one before it instead of adding to it. The first counter
  // therefore stays at 1 while the second takes the next notice.
  button->SetBadgeChange([&second] { ++second; });
  button->Changed();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// A lock over a wheel, read from a template as the screens are.
constexpr const char* kLock = R"({"root": {
  "name": "Lock",
  "components": [
    {"$type": "RectTransform"},
    {"$type": "LockController", "_blockedVisuals": "Overlay", "_lockImage": "Overlay/LockImage",
     "_unlockParticles": "Particles", "_lockedObject": "Wheel"}
  ],
  "children": [
    {"name": "Wheel", "components": [{"$type": "RectTransform"}]},
    {"name": "Overlay", "components": [{"$type": "RectTransform"}, {"$type": "CanvasGroup"}],
     "children": [{"name": "LockImage", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]},
    {"name": "Particles", "components": [{"$type": "ParticleSystem"}]}
  ]
}})";

// Builds one lock from the template and keeps handles to its parts, together with what its
// callbacks report. The callbacks capture this object by reference, so it has to stay alive for as
// long as frames are stepped.
struct Lock {
  Ref<SceneObject> root;
  Ref<LockController> lock;
  Ref<Engyn::Transform> element;
  Ref<SceneObject> overlay;
  Ref<Engyn::CanvasGroup> group;
  Ref<Engyn::Image> lockImage;
  Ref<Engyn::ParticleSystem> particles;
  std::vector<bool> told;
  int finished = 0;

  Lock() {
    Ref<SceneObject> tpl = Engyn::detail::ReadTemplate(kLock, "lock.tpl.json", {});
    // Switched off before cloning, so the copy is inactive too and comes to life once, when it is
    // activated below. The template is then destroyed, which leaves a single lock in the scene.
    tpl->SetActive(false);
    root = Engyn::Instantiate(tpl);
    root->SetActive(true);
    Engyn::Destroy(tpl.Get());
    lock = root->GetComponent<LockController>();
    element = root->GetTransform().Find("Wheel");
    // A scale other than 1, so that a lock which shrinks to 0.8 or returns to 1 regardless of the
    // element's own scale would be caught.
    element->SetLocalScale({1.5f, 1.5f, 1.5f});
    overlay = Ref<SceneObject>(&root->GetTransform().Find("Overlay")->GetSceneObject());
    group = overlay->GetComponent<Engyn::CanvasGroup>();
    lockImage = root->GetTransform().Find("Overlay/LockImage")->GetSceneObject().GetComponent<Engyn::Image>();
    particles =
        root->GetTransform().Find("Particles")->GetSceneObject().GetComponent<Engyn::ParticleSystem>();
  }
};

TEST_F(SideButtons, ALockOpensShrinksItsElementUnderTheFadingOverlayAndBouncesBack) {
  Lock l;
  // The element and the listener are handed over here; the listener hears of each change as true
  // for locked and false for unlocked.
  l.lock->Init(l.element, [&l](bool locked) { l.told.push_back(locked); });
  EXPECT_FALSE(l.overlay->ActiveSelf()) << "hidden until locked";

  // Ignored as a whole while nothing is locked: no sound and no callback. A caller must not wait
  // for the callback unless the lock was closed.
  l.lock->PlayUnlock([&l] { ++l.finished; });
  host.StepFrames(60);
  EXPECT_EQ(l.finished, 0) << "not locked: nothing, and no call back";
  EXPECT_EQ(Played(LockController::kUnlockSound), 0);

  l.lock->SetLocked(true);
  EXPECT_EQ(l.told, std::vector<bool>{true});
  EXPECT_TRUE(l.overlay->ActiveSelf());
  l.lock->PlayUnlock([&l] { ++l.finished; });
  EXPECT_EQ(Played(LockController::kUnlockSound), 1);
  // The running sequence can be found by its shared id, and it is registered within the call,
  // before a frame has passed.
  EXPECT_TRUE(Engyn::tween::IsActive(Engyn::tween::TweenId(std::string(LockController::kUnlockSequenceId))));
  // The first half of the sequence ends here. The lock already reports itself open and the overlay
  // is hidden again, while the callback is still to come.
  host.StepFrames(12);  // 0.2 s: shrunk under a clear overlay, then put back
  // 0.8 x 1.5 = 1.2. The tolerance is wide because the frame may fall slightly to either side of
  // the turning point.
  EXPECT_NEAR(l.element->LocalScale().x, 1.2f, 0.02f) << "0.8 of its own scale";
  EXPECT_EQ(l.told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(l.overlay->ActiveSelf());
  // The overlay was faded to clear and then hidden, so its alpha has to be restored. Otherwise the
  // next lock would switch on an overlay that cannot be seen.
  EXPECT_EQ(l.group->Alpha(), 1.f) << "ready for the next lock";
  EXPECT_TRUE(l.lockImage->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(l.particles->IsPlaying());
  EXPECT_EQ(l.finished, 0);
  // 26 frames, about 0.43 s in all, cover the bounce back. The callback belongs to the end of the
  // bounce, not to the moment the lock opens.
  host.StepFrames(14);
  EXPECT_NEAR(l.element->LocalScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(l.element->LocalScale().y, 1.5f, 1e-4f);
  EXPECT_EQ(l.finished, 1);
}

TEST_F(SideButtons, GreyingPutsTheMaterialOnTheImagesAndTakesItOff) {
  Ref<SceneObject> tpl = Engyn::detail::ReadTemplate(R"({"root": {
    "name": "Panel",
    "components": [{"$type": "Image"}, {"$type": "UIGrayscaleController", "_grayMaterial": "res:Materials/Greyscale"}],
    "children": [{"name": "A", "components": [{"$type": "Image"}]}, {"name": "B", "components": [{"$type": "Image"}]},
                 {"name": "Hidden", "components": [{"$type": "Image"}], "active": false}]
  }})",
                                                     "grey.tpl.json", {});
  Ref<SceneObject> root = Engyn::Instantiate(tpl);
  Engyn::Destroy(tpl.Get());
  auto face = root->GetComponent<Engyn::Image>();
  auto grey = root->GetComponent<UIGrayscaleController>();
  std::vector<Ref<Engyn::Image>> children;
  for (const char* name : {"A", "B", "Hidden"})
    children.push_back(root->GetTransform().Find(name)->GetSceneObject().GetComponent<Engyn::Image>());

  // Affects just the panel's own image, as the child checked below still has no material.
  grey->SetGrayMaterialEnabled(true);
  const Ref<Engyn::Material> material = face->GetMaterial();
  ASSERT_TRUE(material) << "its own image, found on first use";
  EXPECT_FALSE(children[0]->GetMaterial());
  // Walks the images below the panel but leaves out inactive ones, so a child that is hidden at
  // this moment will not be grey when it is shown later.
  grey->SetChildrenGrayMaterialEnabled(true);
  EXPECT_EQ(children[0]->GetMaterial(), material);
  EXPECT_EQ(children[1]->GetMaterial(), material);
  EXPECT_FALSE(children[2]->GetMaterial()) << "an inactive child is left";
  grey->SetChildrenGrayMaterialEnabled(false);
  // The sweep over the children takes in the panel's own image as well, so this one call also
  // undoes the first.
  EXPECT_FALSE(face->GetMaterial());
  EXPECT_FALSE(children[1]->GetMaterial());
  // The overload for a given image accepts null and does nothing.
  grey->SetGrayMaterialEnabled(nullptr, true);  // none: nothing
}

// A game-type button whose answers the test sets.
class TestGameButton : public GameTypeButtonImpl {
  ENGYN_TYPE(TestGameButton, (GameTypeButtonImpl))
 public:
  // By default the game type is active and unlocked with nothing to show, so a test sets only the
  // answers it is about.
  bool active = true, unlocked = true, owed = false, alert = false, isNew = false;
  int32_t number = 0;
  int inits = 0, clicks = 0;
  bool IsGameTypeActive() override { return active; }
  bool IsGameTypeUnlocked() override { return unlocked; }
  bool MustDisplayUnlockAnimation() override { return owed; }
  // Writes the same flag the button answers with. A test can thus see whether the unlock was
  // really marked as shown, or is still owed.
  void SetMustDisplayUnlockAnimation(bool value) override { owed = value; }
  bool MustDisplayAlertIcon() override { return alert; }
  int32_t MustDisplayAlertNumber() override { return number; }
  bool MustDisplayNewIcon() override { return isNew; }

 protected:
  // Together with the click counter this shows whether setting up ran twice or a click was bound
  // twice.
  void InitImpl() override { ++inits; }
  void OnClickImpl() override { ++clicks; }
};

// This is a printf format, not finished JSON: the %s at the end of the visuals component takes an
// optional extra field. A literal percent sign added to the text would have to be doubled.
constexpr const char* kGameButton = R"({"root": {
  "name": "GameButton",
  "components": [
    {"$type": "RectTransform"}, {"$type": "Image", "color": [0.9, 0.7, 0.3, 1]}, {"$type": "Button"},
    {"$type": "TestGameButton"},
    {"$type": "GameTypeButtonVisualsController", "_button": "", "_buttonImage": "", "_texts": ["Label"],
     "_visibleObjectsWhenEnabled": ["Glow"], "_visibleObjectsWhenDisabled": ["Lock"], "_alertIcon": "Alert",
     "_alertNumberIcon": "Number", "_alertNumberText": "Number/Text", "_newIcon": "New", "_unlockText": "Unlock",
     "_materialGrayscale": "res:Materials/Greyscale"%s}
  ],
  "children": [
    {"name": "Label", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]},
    {"name": "Glow", "components": [{"$type": "RectTransform"}]},
    {"name": "Lock", "components": [{"$type": "RectTransform"}]},
    {"name": "Alert", "components": [{"$type": "RectTransform"}]},
    {"name": "Number", "components": [{"$type": "RectTransform"}],
     "children": [{"name": "Text", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]},
    {"name": "New", "components": [{"$type": "RectTransform"}]},
    {"name": "Unlock", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"},
                                      {"$type": "Lanternfold.Locale.LocalizedTextMesh"}]}
  ]
}})";

// Adds a player, a started root and a parent object to the lock fixture. Tests switch that parent
// off and on to stand for a collapsed list or a screen that has gone.
struct GameButtons : SideButtons {
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  Ref<SceneObject> column;

  GameButtons() {
    // Registered once for the whole program though the fixture is built for each test, and before
    // a template naming the type is read.
    static Engyn::TypeRegistry registry;
    static const bool registered = (Engyn::RegisterComponent<TestGameButton>(registry, 0, "test"), true);
    (void)registered;
    auto record = std::make_shared<LanguageStoredData>();
    // The unlock-text test depends on this number: it tries level 10, which is above it, and level
    // 7, which equals it.
    record->Level = 7;
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    player->Init(std::move(data));
    // Set before StartRoot, so the buttons can find this player once the root runs.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(player);
    };
    StartRoot();
    // Created active, so an unlock delay can run unless a test switches this parent off.
    column = SceneObject::Create("Column");
    column->AddComponent<Engyn::RectTransform>();
  }
  Ref<TestGameButton> Make(bool hideWhenLocked = false) {
    char json[4096];
    // snprintf cuts text that does not fit instead of writing past the buffer, and a cut template
    // would no longer be valid JSON. Enlarge the buffer if the template grows towards it. Without
    // the flag the field is left out entirely, which covers its default.
    std::snprintf(json, sizeof json, kGameButton, hideWhenLocked ? R"(, "_hideWhenLocked": true)" : "");
    Ref<SceneObject> tpl = Engyn::detail::ReadTemplate(json, "game-button.tpl.json", {});
    // The copy starts inactive and is switched on under the column, so it wakes once and with its
    // final parent.
    tpl->SetActive(false);
    Ref<SceneObject> button = Engyn::Instantiate(tpl, &column->GetTransform());
    button->SetActive(true);
    Engyn::Destroy(tpl.Get());
    return button->GetComponent<TestGameButton>();
  }
  static bool Shown(const Ref<TestGameButton>& b, const char* name) {
    // Reads the child's own flag, so the answer is the same when the column above it is hidden.
    // The name must exist, because the result of Find is used directly.
    return b->GetTransform().Find(name)->GetSceneObject().ActiveSelf();
  }
  static bool EnabledLook(const Ref<TestGameButton>& b) {
    const auto& v = *b->Visuals();
    // All four signs must agree: the button can be pressed, its image is not grey, the glow is on
    // and the lock is off.
    return v.Button()->Interactable() && !v.ButtonImage()->GetMaterial() && Shown(b, "Glow") &&
           !Shown(b, "Lock");
  }
  static bool DisabledLook(const Ref<TestGameButton>& b) {
    const auto& v = *b->Visuals();
    // Not the mere opposite of the enabled look: a button that switched only some of its parts
    // satisfies neither, which is why tests check both. The three icons must be hidden as well.
    return !v.Button()->Interactable() && v.ButtonImage()->GetMaterial() && !Shown(b, "Glow") &&
           Shown(b, "Lock") && !Shown(b, "Alert") && !Shown(b, "Number") && !Shown(b, "New");
  }
};

TEST_F(GameButtons, TheLookFollowsTheGameTypesAnswers) {
  struct Case {
    const char* name;
    bool active, unlocked, hideWhenLocked;
    bool shown, displaying, enabled;
  };
  // Being hidden takes both a game type that cannot be played and the hide flag. The flag alone
  // does nothing to an unlocked button, and without the flag a locked one stays in view, greyed.
  for (const Case& c : std::vector<Case>{{"unlocked", true, true, false, true, true, true},
                                         {"locked", true, false, false, true, true, false},
                                         {"locked, hidden so", true, false, true, false, false, false},
                                         {"not active, hidden so", false, true, true, false, false, false},
                                         {"not active", false, true, false, true, true, false}}) {
    SCOPED_TRACE(c.name);
    auto b = Make(c.hideWhenLocked);
    b->active = c.active;
    b->unlocked = c.unlocked;
    // Both icons are asked for in each case, so where one is missing it was the disabled look that
    // held it back.
    b->alert = b->isNew = true;
    b->OnAppeared();
    EXPECT_EQ(b->GetSceneObject().ActiveSelf(), c.shown);
    EXPECT_EQ(b->IsDisplaying(), c.displaying);
    EXPECT_EQ(EnabledLook(b), c.enabled);
    EXPECT_EQ(DisabledLook(b), !c.enabled);
    EXPECT_EQ(Shown(b, "Alert"), c.enabled);
    EXPECT_EQ(Shown(b, "New"), c.enabled);
    const auto* label =
        b->GetTransform().Find("Label")->GetSceneObject().GetComponent<Engyn::TextLabel>().Get();
    EXPECT_EQ(label->GetColor(),
              c.enabled ? Engyn::Color::white() : Engyn::Color(0.50980395f, 0.50980395f, 0.50980395f, 1.f));
    // The template gives the image a tint of its own, so white here proves that the enabled look
    // sets the colour and does not merely leave it.
    EXPECT_EQ(b->Visuals()->ButtonImage()->GetColor(),
              c.enabled ? Engyn::Color::white() : Engyn::Color(0.42352942f, 0.42352942f, 0.42352942f, 0.8f));
    // Removes the button of this case, so the next one is not laid out beside it.
    Engyn::Destroy(&b->GetSceneObject());
  }
}

TEST_F(GameButtons, SetUpOnceAndPressedThroughItsButton) {
  auto b = Make();
  b->OnAppeared();
  b->OnAppeared();
  // Appearing twice and setting the unlock text are three ways into the button, and the set-up
  // behind them must run just once.
  b->SetUnlockTid("daily_unlock_at_level", 10);
  EXPECT_EQ(b->inits, 1);
  // Had the click been bound at each appearance, this one press would be counted twice.
  b->Visuals()->Button()->OnClick().Invoke();
  EXPECT_EQ(b->clicks, 1);
}

TEST_F(GameButtons, ANumberBadgeShowsItsNumberAndIsHiddenAtZero) {
  auto b = Make();
  b->number = 3;
  b->OnAppeared();
  EXPECT_TRUE(Shown(b, "Number"));
  EXPECT_EQ(b->GetTransform().Find("Number/Text")->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(),
            "3");
  b->number = 0;
  // The badge is decided anew at each appearance, so changing the number has no effect until this
  // call.
  b->OnAppeared();
  EXPECT_FALSE(Shown(b, "Number")) << "0 is no badge, even enabled";
}

TEST_F(GameButtons, TheUnlockTextHidesOnceThePlayerIsAtTheUnlockLevel) {
  auto b = Make();
  // The button has not appeared yet: setting the text must work by itself. Level 7 is below 10, so
  // the text shows.
  b->SetUnlockTid("daily_unlock_at_level", 10);
  EXPECT_TRUE(Shown(b, "Unlock")) << "the player is at level 7";
  auto text = b->GetTransform()
                  .Find("Unlock")
                  ->GetSceneObject()
                  .GetComponent<Lanternfold::Locale::LocalizedTextMesh>();
  ASSERT_TRUE(text->GetLocalizedTextKey());
  EXPECT_EQ(text->GetLocalizedTextKey()->Key(), "daily_unlock_at_level");
  ASSERT_EQ(text->GetLocalizedTextKey()->Params().size(), 1u);
  // The required level travels as the text's only parameter, in written form, for the translation
  // to place.
  EXPECT_EQ(text->GetLocalizedTextKey()->Params()[0].Key(), "10");
  // 7 against 7: reaching the level is enough, it need not be passed.
  b->SetUnlockTid("daily_unlock_at_level", 7);
  EXPECT_FALSE(Shown(b, "Unlock"));
}

TEST_F(GameButtons, AnOwedUnlockPlaysASecondAfterTheButtonShowsAndOnlyThen) {
  // In a collapsed column: the enabled look at once, still owed.
  column->SetActive(false);
  // Made under a hidden parent, where a delayed animation could not be seen. The button therefore
  // shows its final look and keeps the debt for later.
  auto b = Make();
  b->owed = true;
  int completed = 0;
  b->OnUnlockCompleted = [&completed] { ++completed; };
  b->OnAppeared();
  EXPECT_TRUE(EnabledLook(b));
  EXPECT_TRUE(b->owed);

  column->SetActive(true);
  // The list's notice that it has opened is what starts the owed unlock. The button goes back to
  // the locked look first, so that there is something to open.
  b->OnContainerExpanded();
  EXPECT_TRUE(DisabledLook(b)) << "locked until it opens";
  // Just short of the one-second delay; with the 8 frames after it the total is 62, about 1.03 s.
  host.StepFrames(54);  // 0.9 s
  EXPECT_EQ(Played(GameTypeButtonVisualsController::kUnlockSound), 0);
  host.StepFrames(8);
  EXPECT_EQ(Played(GameTypeButtonVisualsController::kUnlockSound), 1);
  EXPECT_EQ(completed, 1) << "no skeleton: done after the sound";
  EXPECT_FALSE(b->owed);
  EXPECT_TRUE(EnabledLook(b));
  // Two more seconds make sure that the unlock neither repeats nor reports twice.
  host.StepFrames(120);
  EXPECT_EQ(completed, 1);
}

TEST_F(GameButtons, AButtonHiddenOrDestroyedDuringTheDelayStartsNothingAndStillOwesItsUnlock) {
  auto b = Make();
  b->owed = true;
  // The parent is active this time, so the appearance itself starts the delay without a notice
  // from a list.
  b->OnAppeared();
  host.StepFrames(30);
  // Half a second into the delay. The 120 frames that follow would be ample for the unlock, so
  // silence means the wait was dropped with the hidden parent.
  column->SetActive(false);  // the screen left
  host.StepFrames(120);
  EXPECT_EQ(Played(GameTypeButtonVisualsController::kUnlockSound), 0);
  EXPECT_TRUE(b->owed) << "owed again next time";
  column->SetActive(true);
  // Starts the delay afresh from the debt that was kept, so the destruction below also falls in
  // the middle of a wait.
  b->OnAppeared();
  host.StepFrames(30);
  Engyn::Destroy(&b->GetSceneObject());
  // Runs well past the time the unlock was due. A wait that outlived its button would play the
  // sound here or touch a destroyed object.
  host.StepFrames(120);
  EXPECT_EQ(Played(GameTypeButtonVisualsController::kUnlockSound), 0);
}

}  // namespace
