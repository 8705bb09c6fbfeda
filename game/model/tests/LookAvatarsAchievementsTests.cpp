/*
 * Covers three lookups configured by JSON, plus the colour reader. ColorHelper turns a text field
 * into an optional colour, and the background look table hands out such optionals by image name.
 * Avatars are found by id with a fallback to the first one, and achievements by resource type and
 * amount. Most checks concern what comes back when a key, row or section is absent: an empty
 * optional, an empty string, a null or the fallback.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/ColorHelper.hpp"
#include "game/model/LevelsCustomizationConfig.hpp"
#include "game/model/ResourceAchievementModelCollection.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

namespace {

AttrPtr<AttrDic> Dic(std::string_view text) {
  return JsonAttrParser().ParseString(text)->AsDic();
}

// The assert leaves this helper before an empty optional is read, but the calling test carries on.
// Channels run from 0 to 1, and the float comparison tolerates rounding in values such as 128/255.
void ExpectColor(const std::optional<Engyn::Color>& c, float r, float g, float b, float a,
                 const std::string& what) {
  ASSERT_TRUE(c) << what;
  EXPECT_FLOAT_EQ(c->r, r) << what;
  EXPECT_FLOAT_EQ(c->g, g) << what;
  EXPECT_FLOAT_EQ(c->b, b) << what;
  EXPECT_FLOAT_EQ(c->a, a) << what;
}

TEST(ColorHelperTest, ReadsHtmlColoursAndGivesNoneForEmptyMissingOrUnreadable) {
  // In the short form each digit is doubled, so "#0f08" means 00, ff, 00 and alpha 88, which is
  // 136/255. Five digits fit no form, and neither an unknown word nor a number gives a colour.
  auto row = Dic(R"({"hex": "#FF0000", "short": "#0f08", "name": "teal", "empty": "", "bad": "#12345",
                     "word": "reddish", "number": 7})");
  ExpectColor(ColorHelper::GetColor(*row, "hex"), 1, 0, 0, 1, "hex");
  ExpectColor(ColorHelper::GetColor(*row, "short"), 0, 1, 0, 0x88 / 255.f, "short");
  ExpectColor(ColorHelper::GetColor(*row, "name"), 0, 128 / 255.f, 128 / 255.f, 1, "name");
  EXPECT_FALSE(ColorHelper::GetColor(*row, "empty"));
  EXPECT_FALSE(ColorHelper::GetColor(*row, "missing"));
  EXPECT_FALSE(ColorHelper::GetColor(*row, "bad"));
  EXPECT_FALSE(ColorHelper::GetColor(*row, "word"));
  EXPECT_FALSE(ColorHelper::GetColor(*row, "number"));
}

TEST(LevelsCustomizationConfigTest, LaterRowsReplaceEarlierOnesAndUnknownBackgroundsGiveNothing) {
  // A later row replaces the earlier row for the same image as a whole. The two are not merged, so
  // forest loses the red wheel colour that its first row had.
  auto config = Dic(R"({"map_v3": {"map": [
      {"background_image": "forest", "board_color": "#000000", "board_text_color": "#FFFFFF",
       "wheel_letter_color": "#FF0000", "ambiance_music": "birds"},
      {"background_image": "forest", "board_color": "#0000FF", "board_text_color": "#FFFFFF",
       "ambiance_music": "wind"},
      {"background_image": "lake", "wheel_letter_color": "#00FF00"}]}})");
  LevelsCustomizationConfig look(*config, "map_v3", "map");
  ExpectColor(look.GetBaseColor("forest"), 0, 0, 1, 1, "the later row's board colour");
  ExpectColor(look.GetBoardLetterColor("forest"), 1, 1, 1, 1, "board letters");
  EXPECT_FALSE(look.GetWheelLetterColor("forest")) << "the later row has no wheel colour";
  EXPECT_EQ(look.GetAmbianceMusic("forest"), "wind");
  ExpectColor(look.GetWheelLetterColor("lake"), 0, 1, 0, 1, "lake");
  EXPECT_FALSE(look.GetBaseColor("lake"));
  EXPECT_EQ(look.GetAmbianceMusic("lake"), "");
  EXPECT_FALSE(look.GetBaseColor("desert"));
  EXPECT_FALSE(look.GetBoardLetterColor("desert"));
  EXPECT_FALSE(look.GetWheelLetterColor("desert"));
  EXPECT_EQ(look.GetAmbianceMusic("desert"), "");
  // A config without the section still builds, and then knows no background.
  EXPECT_FALSE(LevelsCustomizationConfig(*Dic("{}"), "map_v3", "map").GetBaseColor("forest"));
}

TEST(AvatarsModelCollectionTest, UnknownIdsGiveTheFirstAvatarAndRepeatedIdsStopTheParse) {
  AvatarsModelCollection avatars(*Dic(R"({"avatars_v3": {"avatars": [
      {"id": "fox", "texture": "fox_tex", "unlock_level": 5}, {"id": "owl", "texture": "owl_tex"}]}})"));
  ASSERT_EQ(avatars.AvatarsCollection().size(), 2u);
  EXPECT_EQ(avatars.GetAvatarById("owl")->Texture, "owl_tex");
  // A missing "unlock_level" reads as 0.
  EXPECT_EQ(avatars.GetAvatarById("owl")->UnlockLevel, 0);
  EXPECT_EQ(avatars.GetAvatarById("fox")->UnlockLevel, 5);
  // An unknown or empty id gives the first avatar in list order, so callers get null just when the
  // list itself is empty.
  EXPECT_EQ(avatars.GetAvatarById("gone")->Id, "fox");
  EXPECT_EQ(avatars.GetAvatarById("")->Id, "fox");
  EXPECT_FALSE(AvatarsModelCollection(*Dic(R"({"avatars_v3": {"avatars": []}})")).GetAvatarById("fox"));
  // The third entry repeats "a" and the constructor throws, so no partly filled collection is left
  // to use.
  EXPECT_THROW(
      AvatarsModelCollection(*Dic(R"({"avatars_v3": {"avatars": [{"id": "a"}, {"id": "b"}, {"id": "a"}]}})")),
      Engyn::ArgumentError);
}

TEST(ResourceAchievementsTest, NextAndLastThresholdsOverSortedLists) {
  // The gold rows are deliberately out of order, and the expected results hold only if they are
  // sorted by amount. "stars" is not a known type name, which leaves one list for gold and one for
  // star.
  ResourceAchievementModelCollection achievements(*Dic(R"({"resource_achievements": [
      {"resource_type": "gold", "amount": 1000, "reward": {"gold": 30}},
      {"resource_type": "gold", "amount": 100, "reward": {"gold": 10}},
      {"resource_type": "stars", "amount": 5, "reward": {"gold": 1}},
      {"resource_type": "gold", "amount": 500, "reward": {"gold": 20}},
      {"resource_type": "star", "amount": 50, "reward": {"gold": 2}}]})"));
  // The next threshold must be above the value, while the last one may equal it. At 100 the next
  // is 500 and the last is 100; at 1000 there is no next. Here -1 stands for a null result.
  struct Case {
    int64_t value;
    int64_t next;  // -1: none
    int64_t last;
  } cases[] = {{0, 100, -1},     {99, 100, -1},    {100, 500, 100}, {700, 1000, 500},
               {999, 1000, 500}, {1000, -1, 1000}, {5000, -1, 1000}};
  for (const auto& c : cases) {
    auto next = achievements.GetModelForType(Type::GOLD, c.value);
    auto last = achievements.GetLastCompletedAchievementModelForType(Type::GOLD, c.value);
    EXPECT_EQ(next ? next->Amount : -1, c.next) << c.value;
    EXPECT_EQ(last ? last->Amount : -1, c.last) << c.value;
  }
  // The reward of 20 belongs to the 500 row, so rewards move along with their amounts in the sort.
  EXPECT_EQ(achievements.GetModelForType(Type::GOLD, 100)->Reward.Get("gold"), 20);
  ASSERT_EQ(achievements.Achievements().size(), 2u) << "the unknown name is dropped";
  EXPECT_EQ(achievements.Achievements().at(Type::STAR).size(), 1u);
  // A type without any achievements gives null from both lookups.
  EXPECT_FALSE(achievements.GetModelForType(Type::POWER_UP_HINT, 0));
  EXPECT_FALSE(achievements.GetLastCompletedAchievementModelForType(Type::POWER_UP_HINT, 1000));
}

}  // namespace
