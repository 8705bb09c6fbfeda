/*
 * Tests how the configuration document is parsed into ConfigModel and the models around it. The
 * first tests use small inline documents for single rules: key-value tables, defaults, copies,
 * features and repeated parsing. The last one reads config.json from the test data directory and
 * checks its values through the model, the economy, the reward stacks and the goals. ConfigFixture
 * supplies a parser with its parts, and Text turns nodes into JSON so that whole trees can be
 * compared as strings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "game/ads-notifications/NotificationConfigParser.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/ConfigPatchParser.hpp"
#include "game/model/EconomyManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameModelRewardStacks.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/store/StoreParser.hpp"

namespace ModelTest {
namespace {

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

// Returns whatever node the text holds, as some tests pass a bare number or a list in place of an
// object.
AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}
// A null pointer becomes "null", so a missing node shows up as a text mismatch instead of a crash.
std::string Text(const AttrPtr<Attr>& node) {
  return node ? JsonAttrSerializer().SerializeString(node) : "null";
}

// A file that cannot be opened gives an empty string here; the failure then appears where the text
// is parsed or its values are checked.
std::string ReadFixture() {
  std::ifstream in(std::string(MG_TEST_DATA_DIR) + "/config.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Stands in for a game feature: it names the table it wants, counts the calls and keeps the last
// table it was given.
class FakeFeature : public IFeature {
 public:
  explicit FakeFeature(std::string table) : _table(std::move(table)) {}
  std::string ConfigTableName() const override { return _table; }
  void InitWithConfig(const AttrDic& featureConfig) override {
    ++calls;
    // A copy, because the argument is a reference that need not outlive the call.
    config = featureConfig.Clone();
  }
  int calls = 0;
  AttrPtr<Attr> config;

 private:
  std::string _table;
};

// Keeps the reminder configuration it is handed, so a test can see that the parser reached it;
// before that the offer id is empty.
class RecordingAdsReminder : public Engyn::Object, public IAdsReminderConfigProvider {
 public:
  void Parse(const AttrDic& config) override { parsed = config.Clone(); }
  std::string ShopOfferId() const override {
    return parsed ? parsed->AsDic()->GetValue("shop_offer_id")->ToString() : "";
  }
  AttrPtr<Attr> parsed;
};

// A parser over every part, as the game's installer builds it.
struct ConfigFixture {
  // Declared ahead of the parser on purpose: members are initialised in order, and the parser's
  // initialiser already uses config and its store.
  std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
  std::shared_ptr<PiggyBankModel> piggyBank = std::make_shared<PiggyBankModel>();
  ConfigParser parser{config, std::make_shared<StoreParser>(config->Store()),
                      std::make_shared<GoalsTypeModelParser>(),
                      std::make_shared<Lanternfold::ScriptEvents::ScriptModelParser>(),
                      std::make_shared<NotificationConfigParser>()};
  ConfigFixture() {
    // Injects the piggy bank into the config model, so what a parse fills in can be read through
    // this same pointer.
    Lanternfold::Dependency::ObjectPtr provided[] = {piggyBank};
    Lanternfold::Dependency::ServiceDependency::Populate(*config, provided);
  }
};

TEST(ConfigParserTest, KeyValueTabsAsRowsAndAsAnObjectGiveTheSameMap) {
  // Two rows set "a", and the second replaces the value without moving the key, so "a" still
  // precedes "b". The row with an empty key, the row without a key and the bare string add
  // nothing.
  auto rows = ConfigParser::ParseGlobalJson(Json(R"([
      {"key": "a", "value": 1}, {"key": "", "value": 2}, {"value": 3}, {"key": "b", "value": {"x": [1]}},
      {"key": "a", "value": "last"}, "not a row"])"));
  auto object = ConfigParser::ParseGlobalJson(Json(R"({"a": "last", "b": {"x": [1]}})"));
  EXPECT_EQ(Text(rows), R"({"a":"last","b":{"x":[1]}})") << "empty keys skipped, the last row wins in place";
  EXPECT_TRUE(rows == object);
  // A scalar and a null pointer both give an empty map, so callers can use the result without a
  // null check.
  EXPECT_EQ(ConfigParser::ParseGlobalJson(Json("5"))->Count(), 0);
  EXPECT_EQ(ConfigParser::ParseGlobalJson(nullptr)->Count(), 0);
}

TEST(ConfigParserTest, GetGlobalOrDefaultValue) {
  auto map =
      ConfigParser::ParseGlobalJson(Json(R"({"videos_show_loading": false, "time_left_red_seconds": 4})"));
  auto empty = ConfigParser::ParseGlobalJson(Json("{}"));
  // The stored false has to win over the default true: a default stands in for a missing key, not
  // for a falsy value.
  EXPECT_FALSE(ConfigParser::GetGlobalOrDefaultValue(*map, "videos_show_loading", true));
  EXPECT_EQ(ConfigParser::GetGlobalOrDefaultValue(*map, "time_left_red_seconds", 10), 4);
  EXPECT_TRUE(ConfigParser::GetGlobalOrDefaultValue(*empty, "videos_show_loading", true));
  EXPECT_EQ(ConfigParser::GetGlobalOrDefaultValue(*empty, "interstitial_remaining_words_loading", 1), 1);
  EXPECT_EQ(ConfigParser::GetGlobalOrDefaultValue(*empty, "time_left_red_seconds", 10), 10);
  EXPECT_EQ(ConfigParser::GetGlobalOrDefaultValue(*empty, "time_left_warning_sfx_seconds", 5), 5);
  // The type of the default picks the conversion, so the number 4 is read as text here.
  EXPECT_EQ(ConfigParser::GetGlobalOrDefaultValue(*map, "time_left_red_seconds", std::string("x")), "4");
}

TEST(ConfigParserTest, BeforeTheFirstParseEveryGetterIsEmpty) {
  // Built without the fixture, so nothing has been injected or parsed. The store and the video ads
  // model exist all the same, which is what lets StoreParser be constructed on the store before
  // the first parse.
  ConfigModel config;
  EXPECT_FALSE(config.HasTutorialGlobal("min_level_for_hint"));
  EXPECT_TRUE(Attr::IsNullOrEmpty(config.GetGlobal("hints_active")));
  EXPECT_TRUE(Attr::IsNullOrEmpty(config.GetTutorialGlobal("x")));
  EXPECT_TRUE(Attr::IsNullOrEmpty(config.GetAdsGlobal("x")));
  EXPECT_TRUE(Attr::IsNullOrEmpty(config.GetBannerGlobal("x")));
  EXPECT_TRUE(Attr::IsNullOrEmpty(config.Achievements()));
  EXPECT_EQ(config.GetEconomy("facebook_connect_reward"), nullptr);
  EXPECT_NE(config.Store(), nullptr);
  EXPECT_NE(config.VideoAdsData(), nullptr);
  EXPECT_EQ(config.ToString(),
            "[ConfigModel: Globals=0, Scripts=0, Resources=0, Store=[StoreModel: PurchaseRewards=], Goals=]");
}

TEST(ConfigParserTest, AnEmptyDocumentParsesIntoEmptyTables) {
  ConfigFixture f;
  f.parser.Parse(Json("{}"));
  EXPECT_TRUE(f.config->ScriptsList().empty());
  EXPECT_TRUE(f.config->ResourceTypes().empty());
  // The two lookups differ for an unknown key: GetEconomy's result needs a null check, while after
  // a parse GetGlobal's can be used directly, as the next line does.
  EXPECT_EQ(f.config->GetEconomy("x"), nullptr) << "an unknown economy key is null";
  EXPECT_EQ(f.config->GetGlobal("x")->AsValue()->ToInt(), 0) << "an unknown global reads as 0";
  EXPECT_FALSE(f.config->HasTutorialGlobal("x"));
  EXPECT_NE(f.config->Goals(), nullptr);
  EXPECT_FALSE(f.config->GameTypeReminderModel()->Enabled());
  EXPECT_EQ(f.config->ToString(),
            "[ConfigModel: Globals=0, Scripts=0, Resources=0, Store=[StoreModel: PurchaseRewards=], "
            "Goals=GoalsTypeModel]");
}

TEST(ConfigParserTest, ANullDocumentIsAnArgumentError) {
  ConfigFixture f;
  // Stricter than ParseGlobalJson and ConfigPatchParser, which both accept null and give an empty
  // result.
  EXPECT_THROW(f.parser.Parse(nullptr), Engyn::ArgumentNullError);
}

TEST(ConfigParserTest, ValuesAreCopies) {
  ConfigFixture f;
  auto document = Json(R"({"globals": {"globals": {"share_link": "a", "list": [1]},
                           "economy": {"invite_friend_reward": {"gold": 5}}}})");
  f.parser.Parse(document);
  // Changes the source document after the parse: a plain value, a list nested in the globals and a
  // nested economy entry. The list shows that the copy is deep, as a shallow one would read [1,2].
  auto globals = document->AsDic()->Get("globals")->AsDic()->Get("globals")->AsDic();
  globals->SetValue("share_link", "changed");
  globals->Get("list")->AsList()->AddValue(2);
  document->AsDic()
      ->Get("globals")
      ->AsDic()
      ->Get("economy")
      ->AsDic()
      ->Get("invite_friend_reward")
      ->AsDic()
      ->SetValue("gold", 500);
  EXPECT_EQ(f.config->GetGlobal("share_link")->AsValue()->ToString(), "a");
  EXPECT_EQ(Text(f.config->GetGlobal("list")), "[1]");
  EXPECT_EQ(Text(f.config->GetEconomy("invite_friend_reward")), R"({"gold":5})");
}

TEST(ConfigParserTest, FeaturesGetTheirTablesOnly) {
  ConfigFixture f;
  auto trivia = std::make_shared<FakeFeature>("feature_trivia");
  auto wrenna = std::make_shared<FakeFeature>("wrenna_feature");
  // The null entry checks that a gap in the feature list is passed over rather than dereferenced.
  f.parser.SetFeatures({trivia, nullptr, wrenna});
  f.parser.Parse(
      Json(R"({"feature_trivia": {"config": [{"key": "time_left_red_seconds", "value": 8}], "schedule": [1]},
                          "wrenna_feature": {"config": {"a": 1}}})"));
  EXPECT_EQ(trivia->calls, 1);
  // The table arrives whole and unconverted: the "config" rows stay rows and "schedule" comes
  // along.
  EXPECT_EQ(Text(trivia->config), R"({"config":[{"key":"time_left_red_seconds","value":8}],"schedule":[1]})");
  // This document has no table for the second feature, so only the first is called again.
  f.parser.Parse(Json(R"({"feature_trivia": {"schedule": [2]}})"));
  EXPECT_EQ(trivia->calls, 2);
  EXPECT_EQ(wrenna->calls, 1) << "a feature whose table is absent is not called";
  EXPECT_EQ(Text(wrenna->config), R"({"config":{"a":1}})") << "and keeps its configuration";
}

TEST(ConfigParserTest, EachParseRefillsTheSameModel) {
  ConfigFixture f;
  // Taken before any parse and compared after two. StoreParser was given this store at
  // construction, so a model that swapped in a new store would leave the parser with the old one.
  auto store = f.config->Store();
  auto videoAds = f.config->VideoAdsData();
  f.parser.Parse(Json(R"({"globals": {"globals": {"a": 1}}, "scripts": [{"s": 1}, {"s": 2}],
                          "store_v312": {"items": []}})"));
  // The second document holds neither "a" nor scripts, so anything left from the first would show
  // below.
  EXPECT_EQ(f.parser.Parse(Json(R"({"globals": {"globals": {"b": 2}}})")), f.config);
  EXPECT_EQ(f.config->Store(), store);
  EXPECT_EQ(f.config->VideoAdsData(), videoAds);
  EXPECT_TRUE(Attr::IsNullOrEmpty(f.config->GetGlobal("a"))) << "every table is replaced";
  EXPECT_EQ(f.config->GetGlobal("b")->AsValue()->ToInt(), 2);
  EXPECT_TRUE(f.config->ScriptsList().empty());
}

TEST(ConfigPatchParserTest, ReadsThePatchListOrNothing) {
  auto patch = ConfigPatchParser().Parse(Json(R"({"config_patches": [{"op": "remove", "path": "/a"}]})"));
  EXPECT_EQ(patch->Patch()->Count(), 1);
  EXPECT_EQ(patch->ToString(), "[ConfigPatch: Patches=[{op = remove, path = /a}]]");
  // A document without "config_patches" and a null document both give an empty patch, so Patch()
  // can be used without a null check.
  EXPECT_EQ(ConfigPatchParser().Parse(Json(R"({"config": {}})"))->Patch()->Count(), 0);
  EXPECT_EQ(ConfigPatchParser().Parse(nullptr)->ToString(), "[ConfigPatch: Patches=[]]");
}

// The configuration as the game ships it, read back through the model and its users.
class ShippedConfigTest : public RootFixture {};

TEST_F(ShippedConfigTest, ReadsBackEveryPart) {
  auto adsReminder = std::make_shared<RecordingAdsReminder>();
  // The fixture is never given the reminder, so the parser can reach it only through the root; it
  // is therefore bound before the root starts and before the parse.
  InstallRoot([adsReminder](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<IAdsReminderConfigProvider>().ToInstance(adsReminder);
  });
  StartRoot();
  ConfigFixture f;
  // Kept in a variable because GameModel parses the same document further down.
  AttrPtr<Attr> document = Json(ReadFixture());
  f.parser.Parse(document);
  const ConfigModel& config = *f.config;

  EXPECT_EQ(config.GetGlobal("config_version")->AsValue()->ToLong(), 412);
  EXPECT_TRUE(config.GetGlobal("hints_active")->AsValue()->ToBool());
  EXPECT_EQ(config.GetGlobal("daily_puzzle_unlock_level")->AsValue()->ToInt(), 12);
  EXPECT_EQ(config.GetGlobal("lives_refill_time_seconds")->AsValue()->ToLong(), 1800);
  EXPECT_DOUBLE_EQ(config.GetGlobal("hint_duration")->AsValue()->ToDouble(), 2.5);
  EXPECT_EQ(config.GetGlobal("share_link")->AsValue()->ToString(), "https://mossglyphs.example/share");
  EXPECT_EQ(config.GetGlobal("bonus_words_progression")->AsList()->ToList<int32_t>(),
            (std::vector<int32_t>{5, 10, 15}));
  EXPECT_EQ(config.GetBannerGlobal("banner_min_level")->AsValue()->ToInt(), 15);
  EXPECT_EQ(config.GetAdsGlobal("multiplayer_chest_ads_cooldown_reduction")->AsValue()->ToInt(), 600);
  EXPECT_TRUE(config.HasTutorialGlobal("region_list_unlock_level"));
  // Answers from what the bound reminder was handed during the parse, which proves the way through
  // the root.
  EXPECT_EQ(adsReminder->ShopOfferId(), "pack.no_ads");

  EXPECT_EQ(QPResourcesUtils::PowerUpCost(Type::POWER_UP_HINT, config)->ToString(),
            "[ResourcePool: gold=60]");
  EXPECT_EQ(QPResourcesUtils::PowerUpCost(Type::POWER_UP_SELECT, config)->ToString(),
            "[ResourcePool: gold=100]");
  EXPECT_EQ(QPResourcesUtils::PowerUpCost(Type::POWER_UP_SUPER_HINT, config)->ToString(),
            "[ResourcePool: gold=150]");
  EXPECT_EQ(QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_SELECT, config), 4);
  EXPECT_EQ(QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_HINT, config), 2);
  EXPECT_EQ(QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_SUPER_HINT, config), 9);

  // The player starts with an empty wallet. GetGoldRewardAmount only formats the amount, so the
  // 200 gold asked about first are not in the final wallet, which holds just the invite reward of
  // 50 gold and one hint.
  auto player = std::make_shared<PlayerModel>();
  EconomyManager economy(f.config, player);
  EXPECT_EQ(economy.GetGoldRewardAmount(QPEconomy::RewardType::FacebookConnectReward), "+200");
  // A reward without gold still reads as "+0", not as an empty text.
  EXPECT_EQ(economy.GetGoldRewardAmount(QPEconomy::RewardType::VideoAdReward), "+0");
  EXPECT_TRUE(economy.ApplyReward(QPEconomy::RewardType::InviteFriendReward));
  EXPECT_EQ(player->Resources().ToString(), "[ResourcePool: gold=50, hint_power_up=1]");

  ASSERT_EQ(config.ResourceTypes().size(), 3u);
  EXPECT_EQ(config.ResourceTypes().at("hint_power_up").ToString(),
            "[ResourceType Id=hint_power_up, Name=Hint StoreId=mg.hint]");

  // The reward stacks belong to GameModel, which reads them from the document itself and not from
  // ConfigModel.
  GameModel game;
  game.Parse(document);
  // Each entry becomes one line of stack, id and reward, so a single comparison covers the
  // contents and the order of both stacks.
  std::vector<std::string> stacks;
  for (const char* id :
       {GameModelRewardStacks::kDailyPuzzleStackId, GameModelRewardStacks::kMultiplayerRewardStackId})
    for (const auto& entry : game.GameModelRewardStacks()->GetRewards(id))
      stacks.push_back(std::string(id) + " " + std::to_string(entry.Id) + " " + entry.Reward.ToString());
  EXPECT_EQ(stacks,
            (std::vector<std::string>{"daily_puzzle 1 [ResourcePool: gold=25]",
                                      "daily_puzzle 2 [ResourcePool: hint_power_up=1]",
                                      "daily_puzzle 3 [ResourcePool: gold=10, select_power_up=1]",
                                      "multiplayer_reward 10 [ResourcePool: gold=100]",
                                      "multiplayer_reward 11 [ResourcePool: super_hint_power_up=2]"}));

  EXPECT_EQ(config.Store()->ToString(),
            "[StoreModel: PurchaseRewards=[pack.small, [ResourcePool: gold=500]]]");
  // The goal definitions: one condition needing two repetitions and its reward; the goal whose
  // condition names no reader is left out.
  ASSERT_EQ(config.Goals()->Count(), 1u);
  const auto goal = config.Goals()->GetGoalById("g1");
  // ASSERT rather than EXPECT here and on the next check, because the lines after them dereference
  // the goal and its first condition.
  ASSERT_NE(goal, nullptr);
  ASSERT_EQ(goal->GetConditions().size(), 1u);
  EXPECT_EQ(goal->GetConditions()[0]->RequiredRepetitions(), 2);
  EXPECT_EQ(goal->Reward()->Resources().ToString(), "[ResourcePool: gold=30]");
  EXPECT_EQ(Text(config.Achievements()), R"({"achievements":[{"id":"a1"}]})");
  // The notification data reads back as key-value rows, whereas the two ads tables below read back
  // as plain maps.
  EXPECT_EQ(Text(config.NotificationData()->Data()), R"([{"key":"daily","value":{"hour":19}}])");
  EXPECT_EQ(Text(config.VideoAdsData()->VideoAds()), R"({"videos_show_loading":false})");
  EXPECT_EQ(Text(config.VideoAdsData()->Ads()), R"({"multiplayer_chest_ads_cooldown_reduction":600})");
  // Read through the fixture's own pointer, which works because the parser fills the injected
  // object instead of replacing it.
  EXPECT_TRUE(f.piggyBank->Enabled());
  EXPECT_EQ(f.piggyBank->FillMaxAmount().ToString(), "[ResourcePool: gold=3000]");
  EXPECT_EQ(f.piggyBank->StoreItemId(), "piggy.bank");
  EXPECT_EQ(f.piggyBank->ScheduleModel().size(), 1u);
  EXPECT_TRUE(f.piggyBank->FreeBankFeatureEnabled());
  EXPECT_TRUE(config.GameTypeReminderModel()->Enabled());
  EXPECT_EQ(config.GameTypeReminderModel()->Cooldown(), 86400);
  EXPECT_EQ(config.GameTypeReminderModel()->TimeBetween(), 3600);
  // The summary counts entries, so adding a global or a resource type to config.json changes this
  // text as well as the checks above; Resources=3 matches the size asserted earlier.
  EXPECT_EQ(
      config.ToString(),
      "[ConfigModel: Globals=11, Scripts=0, Resources=3, Store=[StoreModel: PurchaseRewards=[pack.small, "
      "[ResourcePool: gold=500]]], Goals=GoalsTypeModel]");
}

}  // namespace
}  // namespace ModelTest
