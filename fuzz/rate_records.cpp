// The stored rate records: the app rater's "AppRaterInfo" and the game's "rate_history". Neither
// reader throws on what it finds, the rater always leaves a record of the right kinds, and the
// history keeps its action within the known ones.
#include <cstdint>
#include <memory>

#include "framework/attributes/AttrValue.hpp"
#include "framework/rating/AppRater.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/ads-notifications/GameAppRaterHistory.hpp"

using namespace Lanternfold;

// Plants one parsed tree as the stored record of two separate readers, each with its own fake
// storage. The rater is started, made to count and given an answer before its stored record is
// checked; the history is loaded, checked, changed by a completed level and then compared with a
// second history loaded from the same storage.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto tree = ParseFuzzJson(data, size);
  if (!tree) return 0;

  auto storage = std::make_shared<Attributes::FakeAttrStorage>();
  // The record must be in place before Init, so that the rater starts from the input and not from
  // an empty storage.
  storage->Values[Rating::AppRater::StorageKey] = tree;
  auto rater = std::make_shared<Rating::AppRater>();
  rater->SetStorage(storage);
  rater->Init();
  rater->IncrementUsesCounts(false);
  rater->IncrementEventCounts(false);
  (void)rater->RatingConditionsHaveBeenMet();
  rater->OnRequestResult(Rating::RateRequestResult::Delay);
  (void)rater->ToString();
  auto stored = storage->Values.at(Rating::AppRater::StorageKey);
  FuzzCheck(stored && stored->IsDic(), "the rater left no record");
  auto uses = stored->AsDic()->Get(Rating::AppRater::Keys::UsesUntilPrompt);
  // Whatever kind the input held under this key, counting must leave an integer there; INT and
  // LONG both pass.
  FuzzCheck(uses && uses->IsValue() &&
                (uses->AsValue()->AttrValueType() == Attributes::AttrValueType::INT ||
                 uses->AsValue()->AttrValueType() == Attributes::AttrValueType::LONG),
            "the use count is no number after counting");

  auto historyStorage = std::make_shared<Attributes::FakeAttrStorage>();
  historyStorage->Values[GameAppRaterHistory::StorageKey] = tree;
  GameAppRaterHistory history(historyStorage);
  history.Load();
  // Compared as a number, because the enum type itself does not stop a stored value outside its
  // named ones.
  const auto action = static_cast<int32_t>(history.LastRateAction);
  FuzzCheck(action >= 0 && action <= 3, "the history's action is outside the known ones");
  FuzzCheck(history.LevelsSinceLastRate >= 0, "the history's level count is negative");
  history.OnLevelCompleted();
  // Nothing here saves explicitly, so the comparison holds only if OnLevelCompleted has stored the
  // changed record itself.
  GameAppRaterHistory again(historyStorage);
  again.Load();
  FuzzCheck(again.LastRateTimestamp == history.LastRateTimestamp &&
                again.LastRateAction == history.LastRateAction &&
                again.LevelsSinceLastRate == history.LevelsSinceLastRate,
            "the saved history reads back otherwise");
  return 0;
}
