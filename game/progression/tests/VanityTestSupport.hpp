/*
 * Builds the world the cosmetics' tests run in and the JSON they feed it. A test usually composes
 * a table from TileRow and Table, hands it to Configure, reads a player document and then acts on
 * the manager or the status. Results come back through the wallet pointer, the recorded events and
 * the captured error lines. The stubs have public fields, so a test can change the version or the
 * level between two calls.
 */
#pragma once
// What the cosmetics' tests start from: a fake server clock, the game model parsed from a small
// "vanity" table, a player with a wallet and a level per language, the real tracking over a
// recording tracker, a wallet log and the error lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/progression/VanityFeatureStatus.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/VanityTrackingManager.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace VanityTest {

using namespace Lanternfold::Attributes;

inline AttrPtr<Attr> Json(const std::string& text) {
  return JsonAttrParser().ParseString(text);
}
// The inverse of Json, used to compare documents and events as exact strings.
inline std::string Text(const AttrPtr<Attr>& node) {
  return JsonAttrSerializer().SerializeString(node);
}

// Both version getters return the same field, so a test sets one value whichever getter the code
// reads.
class AppVersion : public Lanternfold::Hardware::IAppInfo {
 public:
  std::string SeedId() override { return ""; }
  std::string Id() override { return ""; }
  std::string StoreId() override { return ""; }
  std::string Version() override { return Short; }
  std::string ShortVersion() override { return Short; }
  std::string Language() override { return "en"; }
  std::string Country() override { return ""; }
  // Satisfies the minimum version 3.2 of Globals, so by default the version does not close the
  // feature.
  std::string Short = "3.2.0";
};

// This level feeds the feature status alone. The level per language that the player model holds is
// separate and is set through SetLevel.
class PlayerLevel : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "1"; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return Value; }
  double LevelProgress() const override { return 0; }
  // Below the minimum level 8 of Globals, so the feature stays closed until a test raises it.
  int32_t Value = 1;
};

class WalletLog : public Engyn::Object, public IEconomyTracker {
 public:
  void TrackEconomy(const EconomyTrackData& change) override { Changes.push_back(change); }
  // One entry for each reported change, in the order they arrive.
  std::vector<EconomyTrackData> Changes;
};

// The three defaults and `items` (rows of "tiles", "backgrounds" and "wheels" joined by the caller).
inline std::string DefaultTile() {
  return R"({"id": "tile_default", "name_tid": "vanity_tile_default", "unlock_type": "unlock_by_default", "unlock_value": "vanity_unlock_default"})";
}
inline std::string DefaultBackground() {
  return R"({"id": "background_default", "name_tid": "vanity_background_default", "unlock_type": "unlock_by_default", "unlock_value": ""})";
}
inline std::string DefaultWheel() {
  return R"({"id": "wheel_default", "name_tid": "vanity_wheel_default", "unlock_type": "unlock_by_default", "unlock_value": ""})";
}
// The feature's level, 8, and the tutorial's, 10, differ so that tests can stand between them.
inline std::string Globals() {
  return R"({"enabled": true, "minimum_level": 8, "minimum_version": "3.2", "minimum_tutorial_level": 10, "opponent_default_tile": "tile_default"})";
}
// Each list always begins with its default, so Table() still gives three lists of one row. Several
// rows have to be joined with commas by the caller. An empty `globals` leaves the key out
// altogether.
inline std::string Table(const std::string& tiles = "", const std::string& backgrounds = "",
                         const std::string& wheels = "", const std::string& globals = Globals()) {
  auto list = [](const std::string& first, const std::string& more) {
    return "[" + first + (more.empty() ? "" : ", " + more) + "]";
  };
  std::string table = "{";
  if (!globals.empty()) table += R"("globals": )" + globals + ", ";
  table += R"("tiles": )" + list(DefaultTile(), tiles) + R"(, "backgrounds": )" +
           list(DefaultBackground(), backgrounds) + R"(, "wheels": )" + list(DefaultWheel(), wheels) + "}";
  return table;
}
// A tile of that unlock, with its value given as JSON.
inline std::string TileRow(const std::string& id, const std::string& unlockType, const std::string& value,
                           const std::string& more = "") {
  // The id and the unlock type are quoted here, but the value goes in as it stands: 50 is a
  // number, {"gold": 300} an object, and a text must bring its own quotes. `more` is raw as well,
  // fields without a leading comma.
  return R"({"id": ")" + id + R"(", "name_tid": "name_)" + id + R"(", "unlock_type": ")" + unlockType +
         R"(", "unlock_value": )" + value + (more.empty() ? "" : ", " + more) + "}";
}

struct Fixture : ::testing::Test {
  static constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00 UTC

  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  // Members are built in the order they are declared, so the clock has to stand above this line,
  // and the app, the level and the manager above the status that takes them.
  Engyn::Testing::ScopedClock scopedClock{clock};
  ModelTest::ScopedLogCapture logs;
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  // The player's own wallet (the player copies the pool it is given).
  ResourcePool* wallet = nullptr;
  std::shared_ptr<LanguagesProgressionData> progress = std::make_shared<LanguagesProgressionData>();
  std::shared_ptr<AppVersion> app = std::make_shared<AppVersion>();
  std::shared_ptr<PlayerLevel> level = std::make_shared<PlayerLevel>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<WalletLog> economy = std::make_shared<WalletLog>();
  std::shared_ptr<VanityManager> manager = std::make_shared<VanityManager>();
  std::shared_ptr<VanityFeatureStatus> status = std::make_shared<VanityFeatureStatus>(app, level, manager);

  Fixture() {
    // The time is set before the player and the manager are initialised, so neither starts from
    // another one.
    At(kStart);
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.LanguagesProgressionData = progress;
    player->Init(std::move(data));
    // Taken only after Init, which sets up the player's own pool; the pool passed in through the
    // data is not the one to change. The pointer is valid only as long as the player.
    wallet = &player->Resources();
    // The manager gets its services before Init. The tracking object is not kept here, since its
    // events are read from the tracker.
    manager->SetServices(game, player, app, std::make_shared<VanityTrackingManager>(tracker), economy);
    manager->Init();
  }
  // Parses a configuration holding the table (as JSON), then the player's document.
  void Configure(const std::string& table) { game->Parse(Json(R"({"vanity": )" + table + "}")); }
  // The document must be a JSON object, as AsDic is dereferenced directly.
  void ReadPlayer(const std::string& document = "{}") { manager->Read(*Json(document)->AsDic()); }
  // Writes into a fresh document, so the text holds just what the manager saves.
  std::string Written() const {
    auto document = MakeAttr<AttrDic>();
    manager->Write(*document);
    return Text(document);
  }
  void SetLevel(const char* language, int32_t value) {
    progress->GetLanguageStoredData(language)->Level = value;
  }
  void At(int64_t timestamp) {
    // Turns Unix seconds into clock ticks: kStart + 1 is one TicksPerSecond later than kStart.
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + timestamp * Engyn::Clock::TicksPerSecond);
  }
  std::shared_ptr<VanityItem> Item(const std::string& id) const {
    // Empty before Configure has run, so a test without a table can still ask.
    return manager->Config() ? manager->Config()->Find(id) : nullptr;
  }
  // Refers to the live list, so it keeps growing; keep its size, not the reference, to compare
  // before and after.
  const std::vector<std::string>& Errors() const { return logs.log->Errors; }
  std::vector<std::string> TrackedNames() const {
    std::vector<std::string> names;
    for (const auto& e : tracker->Events) names.push_back(e.Name);
    return names;
  }
};

}  // namespace VanityTest
