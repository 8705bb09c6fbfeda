/*
 * Gives event tests a small world with a fixed server time, a player who may see events, and a
 * captured error log. A test derives from EventsWorld, passes a configuration text to Events() and
 * checks the resulting model; RowParser stands in for the real parsers, so a row needs only the
 * common fields. The clock and the logger are replaced for the whole process while the fixture
 * lives and are put back when it goes, so two of these worlds must not overlap.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/IEventTypeParser.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace EventsTest {

inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

// Builds its kind from the row's common fields; none for a row marked "no_data".
template <class T>
class RowParser : public IEventTypeParser {
 public:
  // Ignores the configuration document and builds the event from its row alone, so T must be
  // constructible from a row. Most rows have no "no_data" key and still go through the same
  // dereference: it relies on GetValue returning a non-null value that reads as false.
  std::shared_ptr<EventModel> Parse(const Lanternfold::Attributes::AttrDic&,
                                    const Lanternfold::Attributes::Attr& row) override {
    if (row.AsDic()->GetValue("no_data")->ToBool()) return nullptr;
    return std::make_shared<T>(row);
  }
};

// The error lines logged while it lives.
class LogCapture : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  // Exceptions are collected along with errors, while plain lines and warnings are dropped. A
  // check that Errors is empty therefore says nothing about warnings.
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Errors;
};

// A fixed server time, a game model whose player is at `level` with events open from level 3,
// and the player's event records registered as its section.
class EventsWorld : public ::testing::Test {
 public:
  static constexpr int64_t kNow = 1'767'225'600;

 protected:
  EventsWorld() {
    using namespace Lanternfold::Attributes;
    // Installed before the configuration is read, so errors from the setup are captured too.
    Lanternfold::Base::Log::SetLogger(log);
    auto dic = [](const std::string& text) { return Json(text)->AsDic(); };
    // Events open at level 3 and the player is put at level 5 below, so tests start with events
    // available; SetLevel(2) would close them.
    game->Config()->Init(dic(R"({"event_player_minimum_level": 3, "event_ranking_refresh_seconds": 90})"),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    SetLevel(5);
    records->SetGame(game);
    game->Player()->Sections.Register(records);
  }
  // Takes the capture out of the global log, so that later tests do not write into this one's
  // list.
  ~EventsWorld() override { Lanternfold::Base::Log::SetLogger(nullptr); }

  void SetLevel(int32_t level) {
    game->Player()->GetLanguagesProgressionData().GetLanguageStoredData("en")->Level = level;
  }
  // The events of a configuration document, for an app of that version.
  std::shared_ptr<EventsModel> Events(const std::string& configuration,
                                      const std::string& appVersion = "1.9.5") {
    // Returns a model apart from the one the game holds, with a RowParser for each of the two
    // kinds. The app version decides which events count as made for another version of the app.
    return std::make_shared<EventsModel>(
        *Json(configuration)->AsDic(), game->Config(), game->Player(), appVersion,
        EventsModel::Parsers{
            {EventModel::EventType::LEVELS, std::make_shared<RowParser<LevelEventModel>>()},
            {EventModel::EventType::TOURNAMENT, std::make_shared<RowParser<TournamentEventModel>>()}});
  }

  // Starts at kNow and must stay above scopedClock, which is initialised from it. Time stands
  // still until a test moves it.
  std::shared_ptr<Engyn::FakeClock> clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kNow * Engyn::Clock::TicksPerSecond);
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerEventsModel> records = std::make_shared<PlayerEventsModel>();
};

}  // namespace EventsTest
