// The title screen's button tables, the side buttons' base and the feature screens' lock and
// greying.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ButtonHudCollectionModel.hpp"
#include "game/shell/MainScreenButtonCollectionModel.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/shell/ui/UIGrayscaleController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/core/Exceptions.hpp"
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
  EXPECT_EQ(right.ButtonIds, (std::vector<std::string>{"profile", "3"})) << "a dictionary is no id";
  EXPECT_EQ(right.ImageBundle, "");
  EXPECT_EQ(right.Offset_X, 0.f);

  EXPECT_TRUE(ButtonHudCollectionModel(nullptr).ButtonHudModels().empty());
}

TEST(ButtonTables, APositionOrTypeThatIsNotItsExactNameIsAFormatErrorNamingRowAndValue) {
  struct Case {
    const char* row;
    const char* named;
  };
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
      ADD_FAILURE() << "parsed";
    } catch (const Engyn::FormatError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.named), std::string::npos) << what;
      EXPECT_NE(what.find(std::string("\"c") + c.row[9]), std::string::npos) << what;
    }
  }
}

TEST(ButtonTables, ScreenButtonsByIdTheFirstKept) {
  const MainScreenButtonCollectionModel buttons(Rows(R"([
    {"id": "profile", "bg_bundle": "bg_profile"}, {"id": "profile", "bg_bundle": "other"}, {"id": "inbox"}])"));
  ASSERT_TRUE(buttons.GetButtonModel("profile"));
  EXPECT_EQ(buttons.GetButtonModel("profile")->ImageBundle, "bg_profile");
  ASSERT_TRUE(buttons.GetButtonModel("inbox"));
  EXPECT_EQ(buttons.GetButtonModel("inbox")->ImageBundle, "");
  EXPECT_EQ(buttons.GetButtonModel("community"), nullptr);
}

// A side button that counts what its column asks of it.
class CountingButton : public BaseMainButtonController {
  ENGYN_TYPE(CountingButton, (BaseMainButtonController))
 public:
  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return true; }
  void OnAppeared() override {}
  void Changed() { BadgeChanged(); }
};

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
  button->SetButtonData(std::nullopt, nullptr);
  EXPECT_FALSE(button->ButtonModel());
  button->SetButtonData(MainScreenButtonModel{"profile", "  "}, nullptr);
  ASSERT_TRUE(button->ButtonModel());
  EXPECT_EQ(button->ButtonModel()->Id, "profile");

  int first = 0, second = 0;
  button->Changed();  // none set: nothing
  button->SetBadgeChange([&first] { ++first; });
  button->Changed();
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
    tpl->SetActive(false);
    root = Engyn::Instantiate(tpl);
    root->SetActive(true);
    Engyn::Destroy(tpl.Get());
    lock = root->GetComponent<LockController>();
    element = root->GetTransform().Find("Wheel");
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
  l.lock->Init(l.element, [&l](bool locked) { l.told.push_back(locked); });
  EXPECT_FALSE(l.overlay->ActiveSelf()) << "hidden until locked";

  l.lock->PlayUnlock([&l] { ++l.finished; });
  host.StepFrames(60);
  EXPECT_EQ(l.finished, 0) << "not locked: nothing, and no call back";
  EXPECT_EQ(Played(LockController::kUnlockSound), 0);

  l.lock->SetLocked(true);
  EXPECT_EQ(l.told, std::vector<bool>{true});
  EXPECT_TRUE(l.overlay->ActiveSelf());
  l.lock->PlayUnlock([&l] { ++l.finished; });
  EXPECT_EQ(Played(LockController::kUnlockSound), 1);
  EXPECT_TRUE(Engyn::tween::IsActive(Engyn::tween::TweenId(std::string(LockController::kUnlockSequenceId))));
  host.StepFrames(12);  // 0.2 s: shrunk under a clear overlay, then put back
  EXPECT_NEAR(l.element->LocalScale().x, 1.2f, 0.02f) << "0.8 of its own scale";
  EXPECT_EQ(l.told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(l.overlay->ActiveSelf());
  EXPECT_EQ(l.group->Alpha(), 1.f) << "ready for the next lock";
  EXPECT_TRUE(l.lockImage->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(l.particles->IsPlaying());
  EXPECT_EQ(l.finished, 0);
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

  grey->SetGrayMaterialEnabled(true);
  const Ref<Engyn::Material> material = face->GetMaterial();
  ASSERT_TRUE(material) << "its own image, found on first use";
  EXPECT_FALSE(children[0]->GetMaterial());
  grey->SetChildrenGrayMaterialEnabled(true);
  EXPECT_EQ(children[0]->GetMaterial(), material);
  EXPECT_EQ(children[1]->GetMaterial(), material);
  EXPECT_FALSE(children[2]->GetMaterial()) << "an inactive child is left";
  grey->SetChildrenGrayMaterialEnabled(false);
  EXPECT_FALSE(face->GetMaterial());
  EXPECT_FALSE(children[1]->GetMaterial());
  grey->SetGrayMaterialEnabled(nullptr, true);  // none: nothing
}

}  // namespace
