// Resource icons and avatar pictures from the shipped resources, the catalogue of the screens'
// keys against the shipped English table, and the close-app confirmation.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/locale/LocalizationUtils.hpp"
#include "framework/locale/LocalizationValidator.hpp"
#include "game/model/AvatarModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/model/ui/CloseAppView.hpp"
#include "game/model/ui/GameLocalizationKeys.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace ScreenTest;
using Type = QPResourcesUtils::ResourceType;
using Size = QPResourcesUtils::ResourceIconSize;

// Checks resource icons and avatar pictures against the shipped assets, the key catalogue against
// the English table, and the popup that asks before the game closes. The icon tests draw into one
// bare image and compare the path of the sprite it ends up with, using a cosmetic catalogue that
// holds a single wheel. The catalogue test needs no screen: it registers the keys and then reads
// the language file from the source tree. The close-app fixture pushes a map, installs the close
// view and presses back in its constructor, so its tests begin with the popup already open.
struct IconsTest : ScreenFixture {
  std::shared_ptr<VanityManager> vanity = std::make_shared<VanityManager>();
  std::shared_ptr<CustomWheel> item = std::make_shared<CustomWheel>("wheel_gold", "tid_wheel_gold");
  Ref<Engyn::Image> image;

  // The wheel's picture is filled in and the extra binding set before StartRoot, so the root comes
  // up with this catalogue in place. The wheel is entered both in the list of all items and in the
  // list of wheels.
  IconsTest() {
    auto config = std::make_shared<VanityConfig>();
    item->Image = "ResourceIcons/star_icon";
    config->AllVanityItems.Add(item);
    config->Wheels.Add(item);
    vanity->SetConfig(config);
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<VanityManager>().ToInstance(vanity);
    };
    StartRoot();
    auto o = Engyn::SceneObject::Create("Icon");
    o->AddComponent<Engyn::RectTransform>();
    image = o->AddComponent<Engyn::Image>();
  }
  // Gives an empty path when the image has no sprite, so a missing icon shows up as a failed
  // comparison instead of a null dereference.
  std::string SpritePath() const {
    return image->GetSprite() ? Engyn::Resources::PathOf(*image->GetSprite()) : "";
  }
};

TEST_F(IconsTest, ShowingAResourceClearsTheImagesChildrenTintsItWhiteAndSetsTheIcon) {
  // Two children, so that clearing has to go past the first one. Their count is read without
  // stepping a frame.
  for (const char* name : {"Badge", "Glow"})
    Engyn::SceneObject::Create(name, image->GetSceneObject().GetTransform());
  // A red start makes the change to white visible.
  image->SetColor(Engyn::Color(1, 0, 0, 1));
  ResourceImages::ShowResourceInImage(*image, Type::STAR, Size::Big);
  EXPECT_EQ(image->GetSceneObject().GetTransform().ChildCount(), 0) << "detached at once";
  EXPECT_EQ(image->GetColor(), Engyn::Color::white());
  EXPECT_EQ(SpritePath(), "ResourceIcons/star_icon_big");

  struct Case {
    std::string name;
    Size size;
    const char* sprite;
  };
  // The big size adds "_big" to the sprite name. Names are matched with their case, so "Gold" is
  // no known resource, and "wheel_silver" is not in the fixture's catalogue; both end at the coin
  // icon.
  for (const Case& c : {Case{"gold", Size::Small, "ResourceIcons/coin_icon"},
                        Case{"hint_power_up", Size::Big, "ResourceIcons/hint_power_up_icon_big"},
                        Case{"Gold", Size::Small, "ResourceIcons/coin_icon"},  // NONE's icon
                        Case{"wheel_silver", Size::Small, "ResourceIcons/coin_icon"}}) {
    ResourceImages::ShowResourceInImage(*image, c.name, c.size);
    EXPECT_EQ(SpritePath(), c.sprite) << c.name;
  }
}

TEST_F(IconsTest, AConfiguredCosmeticItemDrawsItself) {
  // The small icon comes from the item's own Image path, here borrowed from the star resource so
  // that a shipped sprite is found.
  ResourceImages::ShowResourceInImage(*image, "wheel_gold", Size::Small);
  EXPECT_EQ(SpritePath(), "ResourceIcons/star_icon") << "the wheel's own picture";
  // The image still holds the star from the call above, so getting the coin proves that this call
  // replaced it.
  ResourceImages::ShowResourceInImage(*image, Type::VANITY_ITEM, "", Size::Small);
  EXPECT_EQ(SpritePath(), "ResourceIcons/coin_icon") << "an empty name is no item";
}

TEST_F(IconsTest, EveryResourceTypeHasBothIconsShipped) {
  // The values are written out because they jump from 17 to 99. A type added later is covered here
  // once its number joins the list.
  for (int v : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 99})
    for (Size size : {Size::Small, Size::Big})
      EXPECT_TRUE(QPResourcesUtils::GetGenericForResourceType(static_cast<Type>(v), size))
          << QPResourcesUtils::GetResourceSpriteName(static_cast<Type>(v), size);
}

TEST_F(IconsTest, AnAvatarsPictureIsLoadedFromAvatarsOnEveryCall) {
  AvatarModel avatar("fox", "avatar_fox", 0);
  auto texture = avatar.GetTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(Engyn::Resources::PathOf(*texture), "Avatars/avatar_fox");
  EXPECT_GT(texture->Width(), 0);
  // Changing the name on the same model is enough to change the result: a missing picture gives
  // null, and going back to the old name gives the same texture object as before.
  avatar.Texture = "avatar_missing";
  EXPECT_FALSE(avatar.GetTexture()) << "looked up again, not kept";
  avatar.Texture = "avatar_fox";
  EXPECT_EQ(avatar.GetTexture(), texture);
}

TEST(GameLocalizationKeysTest, TheShippedEnglishTableHoldsEveryCataloguedKey) {
  // Has to come first: the loop below reads the registered entries.
  GameLocalizationKeys::Register();
  Lanternfold::Locale::Localization english;
  Lanternfold::Locale::LocalizationFileReader::ReadFile(
      std::string(MG_SOURCE_DIR) + "/content/StreamingAssets/localization/en.json", english);
  Lanternfold::Locale::LocalizationValidator validator;
  int ours = 0;
  for (const auto& e : Lanternfold::Locale::LocalizationUtils::GetLocalizationEntries()) {
    // The default text in the code and the shipped English text have to be equal, so editing one
    // means editing the other. Groups other than the game's own go into the validator's filter,
    // which keeps their keys from deciding the result; a group is added once per entry, so repeats
    // are normal.
    if (e.Group == GameScreensLocalizationKeyAttribute::GroupName) {
      ++ours;
      EXPECT_EQ(english.Get(e.Key), e.DefaultValue) << e.Key;
    } else {
      validator.FilteredGroups.push_back(e.Group);
    }
  }
  // Guards the loop itself: had no entry of this group been registered, the comparisons above
  // would have passed without checking anything.
  EXPECT_EQ(ours, static_cast<int>(GameLocalizationKeys::LocalizationKeyFields().size()));
  EXPECT_TRUE(validator.Validate(english));
  // A table with a single key has to be refused, which shows that the validator does look for
  // missing keys.
  Lanternfold::Locale::Localization partial;
  partial.Set("alert_ok", "OK");
  EXPECT_FALSE(validator.Validate(partial));

  // The resource keys of the catalogue are the vocabulary's.
  for (int v = 0; v <= 17; ++v)
    for (auto kind : {QPResourcesUtils::LocaleType::Single, QPResourcesUtils::LocaleType::Plural}) {
      const std::string key = QPResourcesUtils::GetResourceLocale(static_cast<Type>(v), kind);
      // An empty key means that the type has no name of this kind, so there is nothing to look up.
      if (!key.empty()) {
        EXPECT_NE(english.Find(key), nullptr) << key;
      }
    }
}

struct CloseAppTest : ScreenFixture {
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> events =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<Engyn::App> app =
      Engyn::App::Headless(std::filesystem::temp_directory_path() / "mossglyphs-close-app-test");
  // Declared after app because members are built in order of declaration and this one takes app.
  Engyn::Testing::ScopedApp scopedApp{app};
  Ref<FakeMap> map;
  Ref<ConfirmationPopupController> popup;

  // Order matters: the map has to be on the stack and settled, and the close view installed,
  // before the back press, because it is back on the last screen that brings up the confirmation.
  // A failed lookup is noted with EXPECT, as gtest's ASSERT macros cannot be used in a
  // constructor; the tests therefore check popup before using it.
  CloseAppTest() {
    StartRoot();
    auto o = Engyn::SceneObject::Create("Map");
    // The object stays inactive until both components are on it, so the map is complete when it is
    // activated.
    o->SetActive(false);
    o->AddComponent<Engyn::RectTransform>();
    map = o->AddComponent<FakeMap>();
    o->SetActive(true);
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(map));
    Settle();
    stack->SetCloseAppView(std::make_shared<CloseAppView>(stack, events));
    // Back from the last screen.
    stack->OnSpecialButtonClickedEvent();
    Settle();
    Ref<ConfirmationPopupController> top;
    EXPECT_TRUE(UIStackControllerExtension::TryGetStackedController(*stack, top));
    popup = top;
  }
  // The path is relative to the popup and has to lead to an object with a text label: the results
  // are dereferenced unchecked.
  std::string Text(const char* path) const {
    return popup->GetSceneObject()
        .GetTransform()
        .Find(path)
        ->GetSceneObject()
        .GetComponent<Engyn::TextLabel>()
        ->Text();
  }
};

TEST_F(CloseAppTest, TheConfirmationAsksOverTheHiddenScreensAndYesLeavesTheGame) {
  ASSERT_TRUE(popup);
  // The map and the popup over it.
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_EQ(Text("Panel/Title"), "Leave the game?");
  EXPECT_EQ(Text("Panel/Description"), "Do you want to close Mossglyphs?");
  EXPECT_EQ(Text("Panel/TwoButtons/Confirm/Label"), "Yes");
  EXPECT_EQ(Text("Panel/TwoButtons/Second/Label"), "No");
  EXPECT_TRUE(stack->Top()->HideControllersBelow)
      << "pushed with the screens below hidden (the map is its backdrop)";
  Tap(*popup, "Panel/TwoButtons/Confirm");
  EXPECT_TRUE(app->QuitRequested()) << "the desktop cannot send the task back, so it quits";
  // Confirming closes the popup as well. The reference turns false once the popup's object is
  // destroyed.
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
}

TEST_F(CloseAppTest, NoOnlyClosesThePopupAndTheGameRunsOn) {
  ASSERT_TRUE(popup);
  Tap(*popup, "Panel/TwoButtons/Second");
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
  EXPECT_FALSE(app->QuitRequested());
  // Gives the stack time to bring the map back: it was hidden below the popup and has to be active
  // again.
  Settle();
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_TRUE(map->GetSceneObject().ActiveInHierarchy());
}

}  // namespace
