/*
 * Checks the conversion between SocialData and JSON in both directions, the variant of that data
 * that reads the player's own models, and the rules for user names. Parsing cases go through Read,
 * which turns a JSON literal into a dictionary and deserializes it, while the writing test
 * compares whole texts, so the order of keys counts. The live variant is tested on models built by
 * hand, by changing the player after the object exists. The tests need no network, stack or frame
 * loop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/social/LocalSocialData.hpp"
#include "game/social/SocialDataSerializer.hpp"
#include "game/social/SocialDataUsersRequest.hpp"
#include "game/social/UserNameUtils.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using namespace Lanternfold::Attributes;
using SocialTest::Json;
using SocialTest::Text;

// The literal has to be an object at its top level, because the AsDic result is dereferenced at
// once.
std::shared_ptr<SocialData> Read(const std::string& json) {
  return SocialDataSerializer::Deserialize(*Json(json)->AsDic());
}

TEST(SocialDataSerializer, ReadsEveryKeyWithItsFallbacks) {
  struct Case {
    const char* name;
    const char* json;
    const char* id;
    // Held in 64 bits because one case expects 2^40. The low 32 bits of that number are all zero,
    // so a cut to 32 bits would give 0 and not a near miss.
    int64_t points;
  };
  const Case cases[] = {
      {"an empty id falls back to user_id", R"({"id": "", "user_id": 42, "points": 5})", "42", 5},
      {"id wins over user_id", R"({"id": "7", "user_id": "42", "points": "12"})", "7", 12},
      {"points above 32 bits stay whole", R"({"id": 7, "points": 1099511627776})", "7", int64_t{1} << 40},
      {"wrong kinds read empty", R"({"id": [1], "points": {"a": 1}, "name": {}})", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = Read(c.json);
    EXPECT_EQ(data->ID, c.id);
    EXPECT_EQ(data->GetPoints(), c.points);
  }
  // Level and one progression entry are quoted numbers here, so this also covers numbers that
  // arrive as text. The "level" key is read back through GetMaxLevel.
  auto full = Read(R"({"id": "9", "name": "Zed", "level": "31", "avatar": "a2", "multiplayer_points": 400,
                       "pic_url": "https://p/z.png", "custom_tile": "t1", "custom_background": "b1",
                       "progression": {"en": 31, "fr": "4", "de": []}})");
  EXPECT_EQ(full->GetName(), "Zed");
  EXPECT_EQ(full->GetMaxLevel(), 31);
  EXPECT_EQ(full->GetAvatarId(), "a2");
  EXPECT_EQ(full->GetMultiplayerPoints(), 400);
  EXPECT_EQ(full->GetPictureUrl(), "https://p/z.png");
  EXPECT_EQ(full->GetCustomTile(), "t1");
  EXPECT_EQ(full->GetCustomBackground(), "b1");
  // The comparison is ordered. "fr" turns from the text "4" into 4, and "de", whose value is a
  // list, keeps its entry with level 0 instead of being dropped.
  EXPECT_EQ(full->GetLevelByLanguage(), (LevelByLanguageList{{"en", 31}, {"fr", 4}, {"de", 0}}));
  // A progression of the wrong kind and one that is absent end the same way, as an empty list.
  EXPECT_TRUE(Read(R"({"progression": 5})")->GetLevelByLanguage().empty());
  EXPECT_TRUE(Read("{}")->GetLevelByLanguage().empty());
  // The users' request reads the same form.
  EXPECT_EQ(SocialDataUsersRequest::Deserialize(*Json(R"({"points": 1099511627776})")->AsDic())->Points,
            int64_t{1} << 40);
}

TEST(SocialDataSerializer, WritesTheKeysInOrderWithoutTheLoginIdOrPicture) {
  // The picture address is set on purpose, so that its absence from the text below means
  // something.
  SocialData data("7", "Ada", 12, {{"en", 12}, {"fr", 3}}, int64_t{1} << 40, 250, "a1", "https://p/a.png",
                  "t", "b");
  // Comparing the full text makes an added, dropped or moved key fail, which separate lookups
  // would miss.
  EXPECT_EQ(
      Text(SocialDataSerializer::Serialize(data)),
      R"({"id":"7","name":"Ada","level":12,"points":1099511627776,"avatar":"a1",)"
      R"("multiplayer_points":250,"custom_tile":"t","custom_background":"b","progression":{"en":12,"fr":3}})");
  auto back = SocialDataSerializer::Deserialize(*SocialDataSerializer::Serialize(data));
  EXPECT_EQ(back->GetPoints(), int64_t{1} << 40);
  EXPECT_EQ(back->GetLevelByLanguage(), data.LevelByLanguage);
  EXPECT_EQ(back->GetPictureUrl(), "") << "the picture never travels";
  // With no levels at all the key is still written, as an empty object.
  EXPECT_EQ(Text(SocialDataSerializer::Serialize(SocialData())->Get("progression")), "{}");
}

TEST(LocalSocialData, ReadsThePlayerLiveAndWritesItsHighestLevel) {
  auto player = std::make_shared<PlayerModel>();
  // The two levels differ so that GetLevel (4) and GetMaxLevel (20) cannot be confused.
  SocialTest::InitPlayer(*player, {{"fr", 4}, {"en", 20}}, "Moss");
  auto game = std::make_shared<GameModel>();
  // "de" is configured but the player has no level in it, which gives the "de":1 below. The
  // written progression follows this order, en, fr, de, and not the player's fr, en.
  game->Parse(Json(R"({"languages": {"languages": [
      {"id": "en", "enabled_ui": true, "enabled_campaign": true, "tid": "tid_language_en", "config": "en_config"},
      {"id": "fr", "enabled_ui": true, "enabled_campaign": true, "tid": "tid_language_fr", "config": "fr_config"},
      {"id": "de", "enabled_ui": true, "enabled_campaign": true, "tid": "tid_language_de", "config": "de_config"}]}})"));
  LocalSocialData local(player, game, nullptr);
  EXPECT_EQ(local.GetLevel(), 4) << "the campaign language's level";
  EXPECT_EQ(local.GetMaxLevel(), 20);
  auto written = SocialDataSerializer::Serialize(local);
  EXPECT_EQ(written->GetValue("id")->ToString(), "");
  EXPECT_EQ(written->GetValue("name")->ToString(), "Moss");
  EXPECT_EQ(written->GetValue("level")->ToInt(), 20);
  EXPECT_EQ(Text(written->Get("progression")), R"({"en":20,"fr":4,"de":1})")
      << "every configured language, a new one at level 1";

  LevelByLanguageList first = local.GetLevelByLanguage();
  first[0].second = 99;
  EXPECT_EQ(local.GetLevelByLanguage()[0].second, 20) << "a fresh list at each read";
  // The same object is asked again after the model changes, so a copy taken at construction would
  // fail here.
  player->SetName("Lichen");
  player->SetHighestLevelNotCompleted(6);
  EXPECT_EQ(local.GetName(), "Lichen");
  EXPECT_EQ(local.GetLevel(), 6);
}

TEST(UserNameUtils, NamesAreCountedInUtf16UnitsAndNeverCutInsideACharacter) {
  struct Case {
    std::string name;
    bool valid;
    std::string shortName;
  };
  const std::string smile = "\xF0\x9F\x98\x80";  // two units
  // Valid names have 3 to 15 units: "Ab" has 2 and the name ending in "p" has 16. A shortened name
  // keeps up to 11 units before the dots. With ten letters and the smile, the cut after unit 11
  // would split the pair, so only 10 stay; with nine letters the pair ends exactly at 11 and is
  // kept. Shortening does not depend on validity.
  const Case cases[] = {
      {"", false, ""},
      {"Ab", false, "Ab"},
      {"Abc", true, "Abc"},
      {"Abcdefghijklmno", true, "Abcdefghijk..."},
      {"Abcdefghijklmnop", false, "Abcdefghijk..."},
      {"Abcdefghijk", true, "Abcdefghijk"},
      {"Abcdefghij" + smile + "z", true, "Abcdefghij..."},
      {"Abcdefghi" + smile + "yz", true, "Abcdefghi" + smile + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserNameUtils::IsValidName(c.name), c.valid);
    EXPECT_EQ(UserNameUtils::GetShortDisplayName(c.name), c.shortName);
  }
}

}  // namespace
