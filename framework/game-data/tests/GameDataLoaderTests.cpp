/*
 * Runs the loader on a temporary save folder with a headless engine and fake services, and checks
 * which source wins: the shipped templates, the files saved for the user or the server's answer.
 * Many tests first load a server record through SaveShop, because a successful load leaves it on
 * the device, and then load again with another date, mode, app version or user. The shipped tree
 * is dated 1000, so a record's ticks tell whether it should win. The last two tests reach the
 * loader through its installer and a container.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/StandaloneContainer.hpp"
#include "framework/game-data/GameDataLoader.hpp"
#include "framework/game-data/GameDataLoaderInstaller.hpp"
#include "framework/game-data/tests/TestGameData.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/login/FakeLoginService.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/Files.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace GameDataTests {
namespace {

namespace fs = std::filesystem;
using Engyn::Testing::ReadFile;
using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::JsonAttrParser;
using Lanternfold::GameData::ConfigLoadingMode;
using Lanternfold::GameData::GameDataLoader;
using Lanternfold::GameData::SerializedConfig;
using Lanternfold::IO::FileUtils;
using Lanternfold::IO::PathsManager;
using Result = Lanternfold::Login::GameDataParseResult;

// The date is also written into the data, because the loaded configuration takes its own date from
// there, and that date is saved and compared at the next load.
SerializedConfig ShopRecord(int64_t ticks, const std::string& currency) {
  return SerializedConfig(
      "uuid-shop", "shop", ticks,
      "{\"_dateModified\":" + std::to_string(ticks) + ",\"_currency\":\"" + currency + "\"}");
}

// The login's game data: the records under "config" > "game..." > "References", and the model.
AttrPtr<Attr> ServerData(const std::vector<SerializedConfig>& records, const std::string& user = "{}") {
  std::string json = "{\"config\":{\"gameplay\":{\"References\":[";
  for (size_t i = 0; i < records.size(); ++i) json += (i ? "," : "") + Engyn::JsonUtility::ToJson(records[i]);
  json += "]}},\"user\":" + user + "}";
  JsonAttrParser parser;
  return parser.ParseString(json);
}

// App, paths, host and loader are set up in this order and taken down in the reverse one, so each
// part can rely on those before it for as long as it lives.
class GameDataLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    _app.emplace(Engyn::App::Headless(_dir));
    // The paths are static and outlive a test. They are reset before Init() and again in TearDown,
    // so no test works in the temporary folder of another.
    PathsManager::ResetForTests();
    PathsManager::Init();
    host.emplace();

    tree = MakeConfigTree(1000);
    model = Engyn::ScriptableObject::Create<TestGameModel>();
    model->_coins = 1;
    loader = Engyn::ScriptableObject::Create<GameDataLoader>();
    loader->SetGameConfigTemplate(tree.root);
    loader->SetGameModelTemplate(model);
    // With this off, saved configurations are not read back, and a record kept by SaveShop would
    // play no part in the next load.
    loader->SetLocalConfigsEnabled(true);
    loader->SetUserService(user);
    host->Log().Clear();
  }
  void TearDown() override {
    // Disposing first lets the loader leave its services while the host and the app are still
    // there.
    loader->Dispose();
    host.reset();
    PathsManager::ResetForTests();
    _app.reset();
  }

  // Config() and Model() dereference whatever the loader holds at the moment, so they need a
  // successful load before them. The casts hold because the templates given in SetUp are of these
  // types.
  TestGameConfig& Config() { return static_cast<TestGameConfig&>(*loader->GameConfig()); }
  TestGameModel& Model() { return static_cast<TestGameModel&>(*loader->GameModel()); }
  std::string Currency() { return Config()._shop->_currency; }
  // Follows the user's Id at the time of the call: once a test changes the Id, this names the
  // other user's folder.
  fs::path UserDir() const { return _dir / "SavedData" / std::to_string(user->Id); }
  std::vector<std::string> Messages(Engyn::LogType type) { return host->Log().Messages(type); }
  // Loads the server's shop record, so that the device keeps it.
  void SaveShop(int64_t ticks, const std::string& currency) {
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(loader->LoadGameData(ServerData({ShopRecord(ticks, currency)})), Result::Success);
  }

  std::shared_ptr<Lanternfold::Login::FakeUserService> user =
      std::make_shared<Lanternfold::Login::FakeUserService>(42);
  // Optional so that SetUp can create it after the app and TearDown can end it before the app.
  std::optional<Engyn::HeadlessHost> host;
  ConfigTree tree;
  Engyn::Ref<TestGameModel> model;
  Engyn::Ref<GameDataLoader> loader;

 private:
  Engyn::Testing::TempFolder _folder{"game_data"};
  // Initialised from _folder, so it has to stay declared below it.
  fs::path _dir = _folder.Path();
  std::optional<Engyn::Testing::ScopedApp> _app;
};

TEST_F(GameDataLoaderTest, UsesShippedDataFirstThenKeepsTheNewerOfSavedAndServerRecords) {
  ASSERT_EQ(loader->LoadLocalGameData(), Result::Success);  // no metadata: never a rollback
  EXPECT_EQ(Currency(), "gold");
  EXPECT_NE(loader->GameConfig(), tree.root);  // a private copy
  EXPECT_EQ(tree.shop->_currency, "gold");

  struct Case {
    int64_t saved, server;
    const char* expected;
  };
  // The saved record wins when it is later, 2000 against 1500; a tie goes to the server's.
  const Case cases[] = {{2000, 1500, "saved"}, {2000, 2000, "server"}, {2000, 2500, "server"}};
  for (const auto& c : cases) {
    // This replaces what the round before left. In the third round the device holds "server" at
    // 2000, and the record saved here takes its place because a tie goes to the incoming one.
    SaveShop(c.saved, "saved");
    ASSERT_EQ(loader->LoadGameData(ServerData({ShopRecord(c.server, "server")})), Result::Success);
    EXPECT_EQ(Currency(), c.expected) << c.saved << " vs " << c.server;
  }
  // The saved copy is read back on a local start.
  SaveShop(3000, "kept");
  ASSERT_EQ(loader->LoadLocalGameData(), Result::Success);
  EXPECT_EQ(Currency(), "kept");
}

TEST_F(GameDataLoaderTest, EachModeChoosesItsSource) {
  struct Case {
    ConfigLoadingMode mode;
    bool serverData;
    Result result;
    const char* expected;  // shipped "gold", saved 2000 "saved", server 1500 "server"
  };
  const Case cases[] = {
      {ConfigLoadingMode::UseNewest, true, Result::Success, "saved"},
      {ConfigLoadingMode::ScriptableObjects, true, Result::Success, "gold"},
      {ConfigLoadingMode::Saved, true, Result::Success, "saved"},
      {ConfigLoadingMode::Saved, false, Result::Success, "saved"},
      {ConfigLoadingMode::Remote, true, Result::Success, "server"},  // forced, though older
      {ConfigLoadingMode::Remote, false, Result::ParseError, nullptr},
  };
  for (const auto& c : cases) {
    // Back to UseNewest first: in the mode of the round before, the record might not be taken, as
    // with ScriptableObjects, and the device would not hold "saved" at 2000.
    loader->SetConfigLoadingMode(ConfigLoadingMode::UseNewest);
    SaveShop(2000, "saved");
    loader->SetConfigLoadingMode(c.mode);
    // A null pointer stands for a load without server data. Saved can do without it, while Remote
    // has no other source and gives ParseError.
    const Result result =
        loader->LoadGameData(c.serverData ? ServerData({ShopRecord(1500, "server")}) : nullptr);
    EXPECT_EQ(result, c.result) << static_cast<int>(c.mode);
    if (c.expected) {
      EXPECT_EQ(Currency(), c.expected) << static_cast<int>(c.mode);
    }
  }
  // The log is not cleared between rounds, so this one exception belongs to the single failing
  // case, Remote without data.
  EXPECT_EQ(Messages(Engyn::LogType::Exception).size(), 1u);

  // A loader asset always starts in UseNewest, whatever it was given.
  auto fresh = Engyn::ScriptableObject::Create<GameDataLoader>();
  EXPECT_EQ(fresh->ConfigLoadingMode(), ConfigLoadingMode::UseNewest);
}

// The engine unloads the loader asset: the loaded configuration and model go with it.
TEST_F(GameDataLoaderTest, UnloadingTheLoaderClearsTheLoadedData) {
  SaveShop(2000, "saved");
  ASSERT_TRUE(loader->GameConfig());
  ASSERT_TRUE(loader->GameModel());
  Engyn::ScriptableObject::Disable(*loader);
  EXPECT_FALSE(loader->GameConfig());
  EXPECT_FALSE(loader->GameModel());
}

TEST_F(GameDataLoaderTest, RefusesALocalStartThatWouldRollTheConfigBack) {
  SaveShop(2000, "saved");
  const std::string shopFile = ReadFile(UserDir() / "Config" / "shop.json");
  const std::string metadata = ReadFile(UserDir() / "metadata.json");
  // Empties the loader but leaves the files. Without this, the model from SaveShop could still be
  // there after the refused load, and the check for no model would say nothing.
  loader->ResetData();

  // Without the saved copy, the shipped shop (1000) is older than the saved one (2000).
  loader->SetLocalConfigsEnabled(false);
  EXPECT_EQ(loader->LoadLocalGameData(), Result::GameConfigRollback);
  EXPECT_FALSE(loader->GameModel());
  // A refused load must not write. Had it stored the shipped shop and its version 1000, the next
  // start would no longer see a rollback.
  EXPECT_EQ(ReadFile(UserDir() / "Config" / "shop.json"), shopFile);
  EXPECT_EQ(ReadFile(UserDir() / "metadata.json"), metadata);

  loader->SetAllowConfigRollback(true);
  EXPECT_EQ(loader->LoadLocalGameData(), Result::Success);
  EXPECT_EQ(Currency(), "gold");
  loader->SetAllowConfigRollback(false);

  // Server data is never refused.
  SaveShop(2000, "saved");
  // Local configs are still off, so the saved 2000 takes no part and the server's 1500 beats the
  // shipped 1000. The result is older than the saved version, yet it is accepted although
  // rollbacks are no longer allowed.
  EXPECT_EQ(loader->LoadGameData(ServerData({ShopRecord(1500, "server")})), Result::Success);
  EXPECT_EQ(Currency(), "server");
}

TEST_F(GameDataLoaderTest, IgnoresACopySavedByAnotherAppVersionUntilALoadReplacesIt) {
  SaveShop(2000, "saved");
  // Only the running app changes; the metadata on disk still carries the version it was saved
  // with, so the two no longer match.
  Engyn::App::Current().SetVersion("2.0.0");
  // The old copy is not read back, and the shipped shop would roll it back.
  EXPECT_EQ(loader->LoadLocalGameData(), Result::GameConfigRollback);

  ASSERT_EQ(loader->LoadGameData(ServerData({ShopRecord(1500, "server")})), Result::Success);
  EXPECT_EQ(Currency(), "server");
  const auto metadata = loader->LoadMetadata();
  ASSERT_TRUE(metadata);
  EXPECT_EQ(metadata->ConfigGameVersion(), "2.0.0");
  // The version went down from 2000 to 1500, which a load with server data may do.
  EXPECT_EQ(metadata->Versioning().GetVersion("shop"), 1500);
  // Metadata and app now agree on 2.0.0, so the saved copy is read again, and its 1500 is later
  // than the shipped 1000.
  EXPECT_EQ(loader->LoadLocalGameData(), Result::Success);
  EXPECT_EQ(Currency(), "server");
}

TEST_F(GameDataLoaderTest, PicksTheBetterModelAndSavesItOnlyForItsUser) {
  struct Case {
    std::optional<std::string> localFile;
    std::string server;
    int32_t coins;
  };
  // The model with more _saves wins, whatever its coins: 5 against 3 keeps the local 7, 5 against
  // 6 takes the server's 9.
  const Case cases[] = {
      {R"({"_coins":7,"_saves":5})", R"({"_coins":9,"_saves":3})", 7},
      {R"({"_coins":7,"_saves":5})", R"({"_coins":9,"_saves":6})", 9},
      {R"({"_coins":7,"_saves":5})", R"({"_coins":9,"_saves":5})", 7},  // a tie keeps the local one
      {std::nullopt, R"({"_coins":9,"_saves":1})", 9},
      {std::nullopt, R"({})", 1},  // both are the template
  };
  for (const auto& c : cases) {
    // A file left by the round before would take part in this one, so the cases without a local
    // file need it gone.
    fs::remove(UserDir() / "model.json");
    if (c.localFile) FileUtils::WriteAllText((UserDir() / "model.json").string(), *c.localFile);
    ASSERT_EQ(loader->LoadGameData(ServerData({}, c.server)), Result::Success);
    EXPECT_EQ(Model()._coins, c.coins) << c.server;
    // None of the texts above names a user, so the 42 is put in by the loader, whichever model it
    // picked.
    EXPECT_EQ(Model().PlayerData().UserId, 42u);
  }

  const std::string saved = loader->SaveModelLocally();
  // The last case left the template's values in place, hence 1 coin and 0 saves.
  EXPECT_EQ(saved, R"({"_playerData":{"UserId":42},"_coins":1,"_saves":0})");
  EXPECT_EQ(ReadFile(UserDir() / "model.json"), saved);

  // Taken while the Id is still 42, because UserDir() names another folder once the Id changes.
  const fs::path modelFile = UserDir() / "model.json";
  Model()._coins = 55;
  user->Id = 7;  // another player is logged in now
  // The loaded model still belongs to user 42. Saving it now would give one player's progress to
  // another, so the result is empty and nothing is written, neither over 42's file nor into the
  // folder of 7.
  EXPECT_EQ(loader->SaveModelLocally(), "");
  EXPECT_EQ(ReadFile(modelFile), saved);
  EXPECT_FALSE(fs::exists(UserDir() / "model.json"));
  // The queue gets no model either: what comes back is not a dictionary.
  EXPECT_FALSE(loader->OnAutoSync()->IsDic());
}

TEST_F(GameDataLoaderTest, SavingTheConfigReplacesEachFileAndRemovesOnlyWhatTheSetNoLongerHas) {
  const fs::path config = UserDir() / "Config";
  // Three kinds of leftovers: a configuration the set no longer has, an unfinished temporary file
  // and a file in a subfolder. The save has to clear all of them.
  FileUtils::WriteAllText((config / "retired.json").string(), "{}");
  FileUtils::WriteAllText((config / ".shop.json.tmpAbC123").string(), "half a file");
  FileUtils::WriteAllText((config / "old" / "deep.json").string(), "{}");

  // The server renames "featured" to a path that would leave the folder.
  const SerializedConfig escape("uuid-featured", "featured", 5000,
                                R"({"_dateModified":5000,"_identifier":"../../escape"})");
  // The second record is matched by its outer identifier, "featured"; the new name is in its data
  // and takes effect once that is loaded.
  ASSERT_EQ(loader->LoadGameData(ServerData({ShopRecord(2000, "gems"), escape})), Result::Success);

  std::set<std::string> files;
  // The walk lists folders as well as files, so an emptied "old" folder left behind would show up
  // in the set.
  for (const auto& e : fs::recursive_directory_iterator(config)) files.insert(e.path().filename().string());
  // featured.json is missing too: the renamed configuration is not saved at all, not even under
  // its former name.
  EXPECT_EQ(files, (std::set<std::string>{"shop.json", "shop_items_1.json", "shop_items_2.json",
                                          "events.json", "events2.json"}));
  EXPECT_FALSE(fs::exists(UserDir() / "escape.json"));
  EXPECT_EQ(
      Messages(Engyn::LogType::Error),
      (std::vector<std::string>{
          "[GameDataLoader] Not saving the config \"../../escape\": its identifier is not a file name"}));
  const auto shop = Engyn::JsonUtility::FromJson<SerializedConfig>(ReadFile(config / "shop.json"));
  EXPECT_EQ(shop.Identifier, "shop");
  EXPECT_EQ(shop.DateModified, 2000);
  EXPECT_NE(shop.Data.find("\"_currency\":\"gems\""), std::string::npos);
}

TEST_F(GameDataLoaderTest, UnreadableOrUnwritableFilesDoNotStopTheLoad) {
  SaveShop(2000, "saved");
  const std::string metadata = ReadFile(UserDir() / "metadata.json");
  // A folder where the shop's file should be: that write fails.
  const fs::path blocked = UserDir() / "Config" / "shop.json";
  fs::remove(blocked);
  // With a folder in the file's place, reading the record fails before the merge and writing it
  // fails after, which accounts for the two exceptions counted below.
  FileUtils::WriteAllText((blocked / "in-the-way").string(), "not a record");

  // The unreadable saved file is left out, and the load goes on.
  ASSERT_EQ(loader->LoadGameData(ServerData({ShopRecord(3000, "newer")})), Result::Success);
  EXPECT_EQ(Currency(), "newer");
  // The metadata still gives the shop as 2000. Moving it to 3000 would promise a record that never
  // reached the disk.
  EXPECT_EQ(ReadFile(UserDir() / "metadata.json"), metadata);
  EXPECT_EQ(Messages(Engyn::LogType::Exception).size(), 2u);  // the read and the write
  EXPECT_EQ(Messages(Engyn::LogType::Error).back(),
            "[GameDataLoader] The local config was saved in part; its metadata stays as it was");
}

TEST_F(GameDataLoaderTest, RemoteRecordsWhoseDataIsNotTextAreReportedAndKeptEmpty) {
  JsonAttrParser parser;
  // "other" comes first and does not begin with "game", so it has to be passed over to find the
  // records. The shop's Data is an object here, where a JSON text is expected.
  const auto data = parser.ParseString(
      R"({"config":{"other":{},"game_a":{"References":[{"__bsid":"uuid-shop","Identifier":"shop","DateModified":5000,)"
      R"("Data":{"_currency":"inline"}}]}}})");
  ASSERT_EQ(loader->LoadGameData(data), Result::Success);
  EXPECT_EQ(
      Messages(Engyn::LogType::Error).back(),
      "[GameDataLoader] Error parsing remote configs. The format of the data is incorrect in file shop");
  // A date of 5000 would beat the shipped 1000, so "gold" shows that nothing of the inline data
  // was applied.
  EXPECT_EQ(Currency(), "gold");
}

TEST_F(GameDataLoaderTest, KeepsEachUsersFilesApart) {
  SaveShop(2000, "saved");
  const std::string first = loader->ConfigPath();
  user->Id = 7;
  // The path is worked out from the current user at each call, not kept from the time the service
  // was set.
  EXPECT_NE(loader->ConfigPath(), first);
  EXPECT_EQ(loader->ModelFilePath(), (UserDir() / "model.json").string());
  EXPECT_EQ(loader->LoadLocalGameData(), Result::Success);  // nothing saved for this user yet
  EXPECT_EQ(Currency(), "gold");
  EXPECT_EQ(Model().PlayerData().UserId, 7u);
}

TEST_F(GameDataLoaderTest, FollowsTheLoginTheRestartAndTheCommandQueueUntilDisposed) {
  auto login = std::make_shared<Lanternfold::Login::FakeLoginService>();
  auto events = std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  auto queue = std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  loader->SetLoginService(login);
  loader->SetAppEvents(events);
  loader->SetCommandQueue(queue);

  JsonAttrParser parser;
  const std::string answer = R"({"config":{"game":{"References":[)" +
                             Engyn::JsonUtility::ToJson(ShopRecord(2000, "login")) +
                             R"(]}},"user":{"_coins":3,"_saves":1}})";
  auto& reader = parser.CreateStreamReader(answer);
  // Moves the reader to its first token before it is handed to the stream.
  reader.Read();
  // One result comes back, so a single handler was registered and it loaded the answer.
  EXPECT_EQ(login->NewGameDataStream().Raise(reader), (std::vector<Result>{Result::Success}));
  EXPECT_EQ(Currency(), "login");

  ASSERT_TRUE(queue->AutoSync);
  const auto synced = queue->AutoSync();
  // The 3 comes from the login's answer, so the queue is given the model now loaded, not the
  // template.
  EXPECT_EQ(synced->AsDic()->GetValue("_coins")->ToInt(), 3);
  EXPECT_TRUE(fs::exists(UserDir() / "model.json"));

  events->TriggerGameWillRestart();
  EXPECT_FALSE(loader->GameConfig());
  EXPECT_FALSE(loader->GameModel());

  // A second login service takes over from the first.
  auto other = std::make_shared<Lanternfold::Login::FakeLoginService>();
  loader->SetLoginService(other);
  // A handler left behind would let a service no longer in use replace the loaded data.
  EXPECT_TRUE(login->NewGameDataStream().Empty());

  loader->Dispose();
  EXPECT_TRUE(other->NewGameDataStream().Empty());
  EXPECT_FALSE(queue->AutoSync);
  ASSERT_EQ(loader->LoadLocalGameData(), Result::Success);
  // Loading still works after Dispose, but the loader no longer listens to the app events, so this
  // restart must not clear the model just loaded.
  events->TriggerGameWillRestart();
  EXPECT_TRUE(loader->GameModel());
}

// Keeps the fakes next to the container, so that a test can check from the service's side whether
// the loader is attached. The container is declared last and is thus destroyed first.
struct Installed {
  std::shared_ptr<Lanternfold::Login::FakeLoginService> login =
      std::make_shared<Lanternfold::Login::FakeLoginService>();
  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue =
      std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  std::unique_ptr<Lanternfold::Dependency::StandaloneContainer> container =
      std::make_unique<Lanternfold::Dependency::StandaloneContainer>();
};

// The installer and all the services are added before Initialize() ends the chain; when it
// returns, the loader is attached to these fakes.
Installed Install(const Engyn::Ref<Lanternfold::GameData::GameDataLoaderInstaller>& installer,
                  const std::shared_ptr<Lanternfold::Login::FakeUserService>& user) {
  Installed i;
  i.container->Install(Lanternfold::Dependency::Installer::Share(installer))
      .AddInstance<Lanternfold::Login::ILoginService>(i.login)
      .AddInstance<Lanternfold::Login::IUserService>(user)
      .AddInstance<Lanternfold::AppEvents::IAppEvents>(
          std::make_shared<Lanternfold::AppEvents::FakeAppEvents>())
      .AddInstance<Lanternfold::ServerSync::ICommandQueue>(i.queue)
      .Initialize();
  return i;
}

TEST_F(GameDataLoaderTest, InstallerBindsTheLoaderAndLoadsLocalDataWhenAsked) {
  for (bool loadOnStart : {true, false}) {
    // Each round takes a new loader, since one that had loaded in the first round would still hold
    // a model in the second.
    auto target = Engyn::ScriptableObject::Create<GameDataLoader>();
    target->SetGameConfigTemplate(tree.root);
    target->SetGameModelTemplate(model);
    auto installer = Engyn::ScriptableObject::Create<Lanternfold::GameData::GameDataLoaderInstaller>();
    installer->Settings.DataLoader = target;
    installer->Settings.LoadLocalDataOnStart = loadOnStart;

    Installed i = Install(installer, user);
    // No files are saved for this user, so a model can only come from the shipped template, and
    // its presence shows that a local load ran.
    EXPECT_EQ(static_cast<bool>(target->GameModel()), loadOnStart);
    EXPECT_EQ(target->LoginService(), i.login);
    EXPECT_FALSE(i.login->NewGameDataStream().Empty());
    std::shared_ptr<GameDataLoader> resolved;
    i.container->Resolve<GameDataLoader>(resolved);
    // The container hands out the very asset named in the settings, not a copy of it.
    EXPECT_EQ(resolved.get(), target.Get());

    i.container->Container().Dispose();  // disposes the loader, which leaves its services
    EXPECT_TRUE(i.login->NewGameDataStream().Empty());
    EXPECT_FALSE(i.queue->AutoSync);
  }
}

TEST_F(GameDataLoaderTest, InstallerAssetFindsItsLoaderAndTemplatesByResourcePath) {
  Engyn::Resources::SetRoot(fs::path(MG_TEST_DATA_DIR) / "Resources");
  // No template or setting is given in code here: the loader, its templates and their
  // sub-configurations are all reached from this one file.
  auto installer = Engyn::Resources::Load<Lanternfold::GameData::GameDataLoaderInstaller>(
      "GameData/GameDataLoaderInstaller");
  ASSERT_TRUE(installer);
  const Engyn::Ref<GameDataLoader> fromFile = installer->Settings.DataLoader;
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(fromFile->ConfigLoadingMode(), ConfigLoadingMode::UseNewest);  // whatever the file says
  EXPECT_EQ(fromFile->ConfigManagerProjectName(), "mossglyphs");
  EXPECT_EQ(fromFile->SharedSaveStates().size(), 1u);  // the empty entry is dropped

  Installed i = Install(installer, user);
  // A model right after the installation means that the file asks for the local load on start.
  ASSERT_TRUE(fromFile->GameModel());
  EXPECT_EQ(static_cast<TestGameModel&>(*fromFile->GameModel())._coins, 100);
  auto& config = static_cast<TestGameConfig&>(*fromFile->GameConfig());
  EXPECT_EQ(config._shop->_featured->_price, 3);
  ASSERT_EQ(config._shop->_items.Configs().size(), 1u);
  EXPECT_EQ(config._shop->_items.Configs()[0]->_price, 8);
  EXPECT_EQ(config._shop->_note.Get()->Text(), "hello");
  // The shop, its featured item and the one item of its list.
  EXPECT_EQ(config.AllConfigs().Count(), 3u);
  EXPECT_TRUE(host->Log().Messages(Engyn::LogType::Error).empty());
  // TearDown disposes the fixture's own loader, not this one, which has to leave its services
  // here.
  i.container->Container().Dispose();
}

}  // namespace
}  // namespace GameDataTests
