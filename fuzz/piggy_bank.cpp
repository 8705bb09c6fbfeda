// The piggy bank: a configuration's "piggy_bank" globals and a saved "piggy_bank" section, read,
// built into a bank and written back. A table without one of its keys is refused
// (KeyNotFoundError); nothing else may throw, the bank stays within its capacity, and the section
// written back, read again, is written the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/utils/DateTime.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/model/ResourceException.hpp"
#include "game/store/PiggyBankManager.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/PiggyBankScheduleManager.hpp"
#include "game/store/PiggyBankStorageManager.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

// Takes one JSON document as configuration, save and script at once: "globals" builds the model,
// the storage reads the document itself, and "now", "words" and "cooldown" steer the run. Model,
// storage and manager are made anew for each input and wired before the game-loaded event fires,
// while the time zone and the clock are shared by all inputs. The bank is filled, held against its
// capacity and asked to empty, and only then is its section written, read and written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  // Held by a static pointer that is never deleted, so the offset is set once and its destructor
  // never runs between inputs.
  static Lanternfold::Utils::ScopedLocalOffset* zone = new Lanternfold::Utils::ScopedLocalOffset(3600);
  static auto* clock = new std::shared_ptr<Engyn::FakeClock>(std::make_shared<Engyn::FakeClock>());
  // The comma expression puts Set into a static initialiser, so the clock is installed on the
  // first input only and later inputs just move its ticks. The remainder of "now" keeps its sign,
  // so the time stays within 10,000 days (864'000'000 seconds) either side of the base.
  static bool set = (Engyn::Clock::Set(*clock), true);
  (void)zone, (void)set;
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  const AttrPtr<AttrDic> document = node->AsDic();
  (*clock)->SetUtcTicks(Engyn::Clock::UnixEpochTicks +
                        (1'767'225'600LL + (document->GetValue("now")->ToLong() % 864'000'000)) *
                            Engyn::Clock::TicksPerSecond);
  auto model = std::make_shared<PiggyBankModel>();
  // Only Init may throw, and only these two kinds; an exception from a later call leaves the
  // function and ends the run as a failure.
  try {
    model->Init(document->Get("globals")->AsDic());
  } catch (const Engyn::KeyNotFoundError&) {
    return 0;
  } catch (const ResourceException&) {
    return 0;  // a negative amount in the table
  }

  auto events = std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  auto storage = std::make_shared<PiggyBankStorageManager>();
  auto manager = std::make_shared<PiggyBankManager>();
  storage->SetAppEvents(events);
  storage->SetManager(manager);
  storage->Read(*document);
  PiggyBankManager::Services services;
  services.AppEvents = events;
  services.Model = model;
  services.Storage = storage;
  manager->SetServices(services);
  PiggyBankScheduleManager schedule;
  schedule.SetServices(events, model, nullptr);
  events->TriggerGameWasLoaded();
  schedule.UpdateTime();
  FuzzCheck(schedule.RemainingSecondsToPurchase() >= 0, "a negative time left");

  manager->FillBankWithWords(document->GetValue("words")->ToInt());
  const ResourcePool capacity = model->FillMaxAmount();
  for (const auto& [name, amount] : manager->CurrentContent())
    FuzzCheck(amount >= 0 && amount <= capacity.Get(name), "the bank left its capacity");
  manager->TryEmptyBank();
  (void)manager->EmptiesRemainingForFreeBank();
  (void)storage->HasElapsedPopupDisplayTime(document->GetValue("cooldown")->ToLong());

  auto written = MakeAttr<AttrDic>();
  storage->Write(*written);
  const std::string text = JsonAttrSerializer().SerializeString(written);
  // This storage gets neither events nor a manager, so reading and writing must work from the
  // section alone.
  PiggyBankStorageManager again;
  again.Read(*written);
  auto rewritten = MakeAttr<AttrDic>();
  again.Write(*rewritten);
  FuzzCheck(JsonAttrSerializer().SerializeString(rewritten) == text, "the section changed");
  return 0;
}
