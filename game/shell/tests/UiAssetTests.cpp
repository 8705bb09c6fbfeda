// Configured placements, pictures and texts: what each dictionary reads as and logs, and how
// the controllers apply them to their elements.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/shell/DownloadableUiAsset.hpp"
#include "game/shell/TextUiAsset.hpp"
#include "game/shell/ui/DownloadableUiAssetController.hpp"
#include "game/shell/ui/TextUiAssetController.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Engyn::Color;
using Engyn::Rect;
using Engyn::Vector3;
using Lanternfold::Attributes::JsonAttrParser;

// Parses the text and takes its root as a dictionary. Neither result is tested before use, so each
// text given here must be a JSON object.
Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Dic(const std::string& json) {
  return JsonAttrParser().ParseString(json)->AsDic();
}

// The expected error, compared word for word. n is the length as read, and a rect that is no list
// at all counts as 0.
std::string RectMessage(int n) {
  return "Downloadable UI Asset must have rect list equal to 4, right now its length is " + std::to_string(n);
}
// n is 0 when the key is missing, as in the row that gives a rect alone.
std::string RotationMessage(int n) {
  return "Downloadable UI Asset must have rotation list equal to 3, right now its length is " +
         std::to_string(n);
}

// host is declared before log, so it exists when the capture starts and outlives it at teardown.
struct UiAssetTest : ::testing::Test {
  Engyn::HeadlessHost host;
  ModelTest::ScopedLogCapture log;

  // The 5 by 5 starting size differs from each size the tests apply, so a placement that was not
  // applied shows up.
  Engyn::Ref<Engyn::SceneObject> Element(const char* name) {
    auto object = Engyn::SceneObject::Create(name);
    auto rect = object->AddComponent<Engyn::RectTransform>();
    rect->SetSizeDelta({5, 5});
    return object;
  }
};

TEST_F(UiAssetTest, DictionariesReadAsTheirPlacementsAndColours) {
  // One dictionary and what the asset types must make of it. Empty braces for rect or rotation
  // stand for the default value, which is what remains when a list is refused.
  struct Case {
    const char* name;
    std::string json;
    Rect rect;
    Vector3 rotation;
    // The whole list is compared, so an empty one demands that nothing is logged and an extra
    // message fails the row.
    std::vector<std::string> errors;
    std::optional<Color> color, outline, underlay;  // text assets only; none: off
  };
  const Color white = Color::white();
  // A refused rect ends the reading of the placement: those rows expect the rect message alone,
  // and [0, 0, 45] beside a rect of three leaves the rotation at its default. A refused rotation
  // does not undo the rect: with four rotation numbers the rect is still 1, 2, 3, 4.
  const Case cases[] = {
      {"a rect without a rotation",
       R"({"rect": [10, 20, 100, 50]})",
       {10, 20, 100, 50},
       {},
       {RotationMessage(0)},
       {},
       {},
       {}},
      {"a rect of three: the rotation is not read",
       R"({"rect": [10, 20, 100], "rotation": [0, 0, 45]})",
       {},
       {},
       {RectMessage(3)},
       {},
       {},
       {}},
      {"both", R"({"rect": [1, 2, 3, 4], "rotation": [0, 0, 90]})", {1, 2, 3, 4}, {0, 0, 90}, {}, {}, {}, {}},
      {"a rotation of four",
       R"({"rect": [1, 2, 3, 4], "rotation": [1, 2, 3, 4]})",
       {1, 2, 3, 4},
       {},
       {RotationMessage(4)},
       {},
       {},
       {}},
      {"a rect that is no list", R"({"rect": "wide"})", {}, {}, {RectMessage(0)}, {}, {}, {}},
      {"an empty outline is off",
       R"({"rect": [0, 0, 10, 10], "rotation": [0, 0, 0], "color": [1, 0, 0, 1], "outline": []})",
       {0, 0, 10, 10},
       {},
       {},
       Color{1, 0, 0, 1},
       std::nullopt,
       std::nullopt},
      {"outline and underlay on",
       R"({"rect": [0, 0, 10, 10], "rotation": [0, 0, 0], "outline": [0, 0, 1, 1], "underlay": [0, 0, 0, 0.5]})",
       {0, 0, 10, 10},
       {},
       {},
       white,
       Color{0, 0, 1, 1},
       Color{0, 0, 0, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto dic = Dic(c.json);
    // Cleared after the parsing and again before each constructor, so the list holds the messages
    // of one asset only.
    log.log->Errors.clear();
    const UiAsset plain(*dic);
    EXPECT_EQ(plain.Rect, c.rect);
    EXPECT_EQ(plain.Rotation, c.rotation);
    EXPECT_EQ(log.log->Errors, c.errors);
    // The same messages, word for word, for the picture and the text assets.
    log.log->Errors.clear();
    const DownloadableUiAsset picture(*dic);
    EXPECT_EQ(picture.Rect, c.rect);
    EXPECT_EQ(picture.Texture, "");
    EXPECT_EQ(log.log->Errors, c.errors);
    log.log->Errors.clear();
    const TextUiAsset text(*dic);
    EXPECT_EQ(text.Rect, c.rect);
    EXPECT_EQ(log.log->Errors, c.errors);
    // A row without an expected colour ends here, so its outline and underlay entries are not
    // looked at.
    if (!c.color) continue;
    EXPECT_EQ(text.Color, *c.color);
    EXPECT_EQ(text.HasOutline, c.outline.has_value());
    // An outline that is off still has a colour, white. The row with the empty outline list
    // therefore expects HasOutline false and OutlineColor white.
    EXPECT_EQ(text.OutlineColor, c.outline.value_or(white));
    EXPECT_EQ(text.HasUnderlay, c.underlay.has_value());
    EXPECT_EQ(text.UnderlayColor, c.underlay.value_or(white));
  }
  // Colours handed to this constructor do not switch the effects on; only the dictionary rows
  // above do that.
  const TextUiAsset made(Color::red(), Color::black(), Color::blue(), {1, 1, 1, 1}, {});
  EXPECT_FALSE(made.HasOutline || made.HasUnderlay) << "made from values: both off";
  // Rect and rotation are both absent here, and the picture's name is read all the same.
  EXPECT_EQ(DownloadableUiAsset(*Dic(R"({"texture": "offer_banner"})")).Texture, "offer_banner");
}

TEST_F(UiAssetTest, TheControllerPlacesItsElement) {
  auto element = Element("Banner");
  auto controller = element->AddComponent<UiAssetController>();
  controller->Init(std::make_shared<UiAsset>(Rect{10, 20, 100, 50}, Vector3{0, 0, 30}));
  // Init only hands over the asset; SetValues moves and sizes the element.
  controller->SetValues();
  auto rect = element->GetComponent<Engyn::RectTransform>();
  EXPECT_EQ(rect->AnchoredPosition(), (Engyn::Vector2{10, 20}));
  EXPECT_EQ(rect->SizeDelta(), (Engyn::Vector2{100, 50}));
  EXPECT_NEAR(element->GetTransform().LocalEulerAngles().z, 30.f, 1e-3f);
  // Inactive itself: nothing is applied.
  controller->Init(std::make_shared<UiAsset>(Rect{1, 1, 1, 1}, Vector3{}));
  element->SetActive(false);
  controller->SetValues();
  // The second asset asked for 1 by 1. The old size also shows that Init alone applies nothing,
  // since it ran while the element was still active.
  EXPECT_EQ(rect->SizeDelta(), (Engyn::Vector2{100, 50}));
}

TEST_F(UiAssetTest, AnEmptyDictionaryMakesNoPictureAndNoneHidesTheElement) {
  EXPECT_EQ(DownloadableUiAsset::CreateDownloadableUiAsset(*Dic("{}")), nullptr);
  auto element = Element("Icon");
  auto image = element->AddComponent<Engyn::Image>();
  auto controller = element->AddComponent<DownloadableUiAssetController>();
  controller->SetImage(image);
  int finished = 0;
  // The factory returned null for the empty dictionary, so Init gets no asset and switches the
  // whole element off.
  controller->Init(DownloadableUiAsset::CreateDownloadableUiAsset(*Dic("{}")), [&] { ++finished; });
  EXPECT_FALSE(element->ActiveSelf());
  // With no asset held, this call only has to return; no check follows it.
  controller->SetValues();
  // An empty picture name: placed, the image kept off, the finish action not called.
  auto noPicture = DownloadableUiAsset::CreateDownloadableUiAsset(
      *Dic(R"({"rect": [5, 6, 70, 80], "rotation": [0, 0, 0], "texture": ""})"));
  ASSERT_TRUE(noPicture);
  controller->Init(noPicture, [&] { ++finished; });
  // Init with a real asset must switch back on the element that the null asset hid.
  EXPECT_TRUE(element->ActiveSelf());
  EXPECT_FALSE(image->Enabled());
  controller->SetValues();
  // Some frames pass before the last checks, so a picture or a finish call that came late would
  // still be caught.
  host.StepFrames(3);
  EXPECT_EQ(element->GetComponent<Engyn::RectTransform>()->SizeDelta(), (Engyn::Vector2{70, 80}));
  EXPECT_FALSE(image->Enabled());
  // The count covers both Init calls, the one with no asset and the one with an empty picture
  // name.
  EXPECT_EQ(finished, 0);
}

TEST_F(UiAssetTest, AnOutlinedLabelLeavesTheOtherLabelOfItsFontAlone) {
  auto shared = Engyn::ScriptableObject::Create<Engyn::Material>();
  // Builds a label with its controller. Both labels start on the one shared material, so a keyword
  // switched on in it would show on both.
  auto make = [&](const char* name) {
    auto element = Element(name);
    auto label = element->AddComponent<Engyn::TextLabel>();
    label->SetMaterial(shared);
    auto controller = element->AddComponent<TextUiAssetController>();
    controller->SetText(label);
    return controller;
  };
  auto outlined = make("Title");
  auto plain = make("Subtitle");
  outlined->Init(std::make_shared<TextUiAsset>(*Dic(
      R"({"rect": [0, 0, 300, 60], "rotation": [0, 0, 0], "color": [1, 1, 0, 1], "outline": [0, 0, 1, 1]})")));
  outlined->SetValues();
  // Held by reference to the controller's label, so the checks after the second SetValues look at
  // the same label again.
  const auto& title = outlined->Text();
  EXPECT_EQ(title->GetColor(), (Color{1, 1, 0, 1}));
  ASSERT_TRUE(title->GetMaterial());
  EXPECT_NE(title->GetMaterial(), shared) << "its own copy";
  EXPECT_TRUE(title->GetMaterial()->IsKeywordEnabled(TextUiAssetController::kOutlineKeyword));
  EXPECT_EQ(title->GetMaterial()->GetColor(TextUiAssetController::kOutlineColorProperty),
            (Color{0, 0, 1, 1}));
  // The dictionary has no underlay entry, which must leave that effect off while the outline is
  // on.
  EXPECT_FALSE(title->GetMaterial()->IsKeywordEnabled(TextUiAssetController::kUnderlayKeyword));
  EXPECT_FALSE(shared->IsKeywordEnabled(TextUiAssetController::kOutlineKeyword)) << "the font's own";
  EXPECT_EQ(plain->Text()->GetMaterial(), shared);
  // An empty outline switches it off again.
  outlined->Init(std::make_shared<TextUiAsset>(
      *Dic(R"({"rect": [0, 0, 300, 60], "rotation": [0, 0, 0], "outline": []})")));
  // The same controller takes a second asset, so the keyword set by the first must be actively
  // cleared and not just left unset.
  outlined->SetValues();
  EXPECT_FALSE(title->GetMaterial()->IsKeywordEnabled(TextUiAssetController::kOutlineKeyword));
}

}  // namespace
