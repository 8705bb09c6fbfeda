/*
 * Gives the progression tests their JSON helpers, a logger that collects errors, a condition
 * driven by flags and a common fixture. A test builds goals from FlagCondition objects, sends
 * named events through the fixture's processor, and then reads the call counts and the collected
 * error lines. The fixture installs its logger globally while it lives and shares one player among
 * everything a test creates. That player is already initialised with a wallet and statistics, so a
 * model created later needs another initialisation of the player to run its own model check.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/IModelCondition.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace ProgressionTest {

using namespace Lanternfold::Attributes;

inline AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(std::string(text));
}
inline std::string Text(const AttrPtr<Attr>& node) {
  return JsonAttrSerializer().SerializeString(node);
}
// {"value": v}.
inline AttrPtr<Attr> Value(int64_t v) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue("value", v);
  return dic;
}

// The error lines logged while it lives.
class ErrorLog : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  // The view is copied into a string, since the text it points to need not outlive the call.
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Errors;
};

// A condition on one event name that validates while its flag is set.
class FlagCondition : public IModelCondition {
 public:
  explicit FlagCondition(std::string name, int32_t repetitions = 1)
      : Name(std::move(name)), Repetitions(repetitions) {}
  bool Matches(const std::string& name, const AttrPtr<Attr>&) override { return name == Name; }
  int32_t RequiredRepetitions() const override { return Repetitions; }
  bool ValidateEvent(const std::shared_ptr<PlayerModel>&, const AttrPtr<Attr>&) override {
    // Counted before the flag is looked at, so a test can tell a condition that was asked and
    // refused from one that was not asked.
    ++Events;
    return Holds;
  }
  bool ValidateModel(const std::shared_ptr<PlayerModel>&) override { return HoldsByModel; }
  std::string Name;
  int32_t Repetitions;
  // Holds answers events and HoldsByModel answers the check without an event. They are
  // independent, and by default just the first succeeds.
  bool Holds = true;
  bool HoldsByModel = false;
  int Events = 0;
};

// A headless engine, a player with a wallet and statistics, the real script-event processor and
// the error lines.
class Fixture : public ::testing::Test {
 protected:
  Fixture() {
    // The members declared below are already constructed when this body runs, so the logger and
    // the player exist here.
    Lanternfold::Base::Log::SetLogger(log);
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    // The statistics take a plain pointer to the player that will hold them, so the player has to
    // exist first.
    data.PlayerStatistics = std::make_shared<PlayerStatistics>(player.get());
    player->Init(std::move(data));
  }
  // The logger is global, so it is taken out again before the fixture's members are destroyed.
  ~Fixture() override { Lanternfold::Base::Log::SetLogger(nullptr); }

  // Declared first, so the engine is constructed before the player and the processor and destroyed
  // after them.
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<Lanternfold::ScriptEvents::ScriptEventProcessor> processor =
      std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  std::shared_ptr<ErrorLog> log = std::make_shared<ErrorLog>();
};

}  // namespace ProgressionTest
