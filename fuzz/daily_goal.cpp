// The daily goal: the configuration's "daily_goal" table and a saved "daily_goal_progress" read
// against it, then checked, counted and written. A table without its two settings or with a start
// that is no time span is refused with the documented errors; nothing else may throw, and the saved
// section written back, read again, is written the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/utils/DateTime.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Runs one parsed document through the goal table, a manager that answers from that table, and two
// progress models. The table is read first because the manager needs it and both models are given
// the manager. The clock is set from the document before the saved section is read. The section's
// round trip is compared next, and only then is the goal renewed and increased, so the comparison
// covers just what was read.
class FixedGoals : public DailyGoalManager {
 public:
  explicit FixedGoals(std::shared_ptr<DailyGoalCollectionDataModel> data) : _data(std::move(data)) {}
  std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const override { return _data; }
  bool IsUnlocked() const override { return true; }
  bool Enabled() const override { return _data->Enabled; }
  Lanternfold::Utils::TimeSpan GetStartTime() const override { return _data->StartTime; }

 private:
  std::shared_ptr<DailyGoalCollectionDataModel> _data;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // These statics are built on the first input and never deleted, so all inputs of the process
  // share one host, offset and clock. The clock keeps the last input's time until SetUtcTicks
  // below.
  static Engyn::HeadlessHost* host = new Engyn::HeadlessHost();
  static Lanternfold::Utils::ScopedLocalOffset* zone = new Lanternfold::Utils::ScopedLocalOffset(3600);
  static auto* clock = new std::shared_ptr<Engyn::FakeClock>(std::make_shared<Engyn::FakeClock>());
  static bool set = (Engyn::Clock::Set(*clock), true);
  (void)host, (void)zone, (void)set;
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  const AttrPtr<AttrDic> document = node->AsDic();
  std::shared_ptr<DailyGoalCollectionDataModel> table;
  // The three exception types are caught here alone. Anything thrown by a later line leaves the
  // function uncaught and stops the fuzzer.
  try {
    table = DailyGoalCollectionDataModel::FromConfig(*document, document->GetValue("version")->ToString());
  } catch (const Engyn::KeyNotFoundError&) {
    return 0;
  } catch (const Engyn::FormatError&) {
    return 0;
  } catch (const Engyn::OverflowError&) {
    return 0;
  }
  // Find must return this very object. If two goals shared an id, it could match only one of them
  // and the check would fail for the other.
  for (const auto& goal : table->DailyGoalDataModels())
    FuzzCheck(table->Find(goal->Id) == goal, "a repeated id");

  // The remainder keeps "now" within 10,000 days (864,000,000 seconds) either side of the base, so
  // the multiplication into ticks stays bounded. A "now" of 864,000,005 lands 5 seconds after the
  // base, and -5 lands 5 seconds before it.
  auto manager = std::make_shared<FixedGoals>(table);
  (*clock)->SetUtcTicks(Engyn::Clock::UnixEpochTicks +
                        (1'767'225'600LL + (document->GetValue("now")->ToLong() % 864'000'000)) *
                            Engyn::Clock::TicksPerSecond);
  // Held by name because the model is given only a raw pointer, which does not keep the dictionary
  // alive.
  const AttrPtr<AttrDic> saved = document->Get("daily_goal_progress")->AsDic();
  DailyGoalProgressModel goal(saved.get(), manager, nullptr);
  const std::string written = JsonAttrSerializer().SerializeString(goal.Serialize());
  DailyGoalProgressModel again(goal.Serialize().get(), manager, nullptr);
  FuzzCheck(JsonAttrSerializer().SerializeString(again.Serialize()) == written, "the section changed");

  goal.CheckNewDailyGoal();
  // The increases run on one model with no reset between them, so each type meets the state left
  // by the one before.
  for (int type = 0; type <= 5; ++type) {
    (void)goal.DailyGoalInProgress();
    goal.IncreaseDailyGoalProgress(static_cast<DailyGoalType>(type), document->GetValue("step")->ToInt());
  }
  (void)goal.ShouldShowNewDailyGoalPopup();
  (void)goal.SecondsLeft();
  (void)goal.GetEndTime();
  (void)goal.ExtraData_WordLength();
  for (const auto& definition : table->DailyGoalDataModels()) {
    (void)DailyGoalProgressModel::RandomReward(definition->Rewards);
    (void)definition->CountsWord("word", true);
  }
  return 0;
}
