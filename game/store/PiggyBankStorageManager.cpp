/*
 * Keeps the bank's part of the player save and counts the game loads of a day. Read fills the
 * members from the document and has to run before the game-loaded event, because OnGameLoaded
 * compares the saved day with today to continue or restart the count. Write takes the content and
 * the emptied count from the live manager once it has a bank, and otherwise from the values last
 * read.
 */
#include "game/store/PiggyBankStorageManager.hpp"

#include <algorithm>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "game/store/PiggyBankManager.hpp"

using namespace Lanternfold::Attributes;

PiggyBankStorageManager::PiggyBankStorageManager() : _saveOrder(PlayerSaveOrder::Of(StorageKey)) {}

PiggyBankStorageManager::~PiggyBankStorageManager() {
  // The game-loaded hook captures this, so its guard is revoked before the members go.
  _life.Revoke();
}

void PiggyBankStorageManager::SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents) {
  _appEvents = std::move(appEvents);
  OnDependencyReady();
}

void PiggyBankStorageManager::OnDependencyReady() {
  // Without app events nothing is hooked, and the session count stays as read.
  if (!_appEvents) return;
  _loadedHook =
      Lanternfold::AppEvents::AppEventsHook(_appEvents, &Lanternfold::AppEvents::IAppEvents::GameWasLoaded,
                                            kGameLoadedPriority, _life.Guard(), [this] { OnGameLoaded(); });
}

std::string PiggyBankStorageManager::TodayId() {
  return DateUtils::DateId(DateUtils::NowLocal());
}

int64_t PiggyBankStorageManager::TodayTimestamp() {
  return DateUtils::NowLocalTimestamp();
}

bool PiggyBankStorageManager::HasElapsedPopupDisplayTime(int64_t cooldown) const {
  int64_t elapsed = 0;
  // The timestamp comes from the save and can be any 64-bit number. A difference that does not fit
  // counts as not elapsed, instead of being undefined behaviour.
  if (__builtin_sub_overflow(TodayTimestamp(), _lastPopupDisplayTimestamp, &elapsed)) return false;
  // Strictly more: with a cooldown of 3600 and a popup at 1000, 4600 gives false and 4601 true. A
  // clock set back gives a negative difference, which no cooldown of 0 or more lets through.
  return elapsed > cooldown;
}

void PiggyBankStorageManager::OnGameLoaded() {
  // A saved count of 2 becomes 3 on the same day and 1 on another. At INT32_MAX it stays put
  // rather than overflow.
  if (_lastSessionDateId != TodayId())
    _currentDaySession = 1;
  else if (_currentDaySession < INT32_MAX)
    ++_currentDaySession;
}

void PiggyBankStorageManager::Read(const AttrDic& document) {
  const AttrPtr<AttrDic> section = document.Get(StorageKey)->AsDic();
  // Built from empty, so resources of an earlier Read that this save lacks do not linger.
  ResourcePool content;
  // Held by name: a missing or plain value's dictionary is a new node, which the loop must outlive.
  const AttrPtr<AttrDic> resources = section->Get(kCurrentResourcesKey)->AsDic();
  for (const auto& [name, value] : *resources)
    content.Add(name, std::max<int64_t>(0, value->AsValue()->ToLong()));
  _lastSavedBankContent = content;
  _lastSessionDateId = section->GetValue(kLastSessionDateKey)->ToString();
  _currentDaySession = section->GetValue(kLastSessionNumberKey)->ToInt();
  _lastPopupDisplayTimestamp = section->GetValue(kLastPopupTimestampKey)->ToLong();
  _lastParsedBanksEmptiedAmount = section->GetValue(kBanksEmptiedAmount)->ToInt();
}

void PiggyBankStorageManager::Write(AttrDic& document) const {
  auto section = MakeAttr<AttrDic>();
  auto resources = MakeAttr<AttrDic>();
  // Before the bank is built (a save before the first game load), the values last read go back.
  auto manager = _piggyBankManager.lock();
  // The locked pointer keeps the manager alive until the end of Write. One flag decides for both
  // content and emptied count, so the two always come from the same source.
  const bool hasBank = manager && manager->HasBank();
  for (const auto& [name, amount] : hasBank ? manager->CurrentContent() : _lastSavedBankContent)
    resources->SetValue(name, amount);
  section->Set(kCurrentResourcesKey, resources);
  // Today's id rather than the one read, so that a later load on the same day finds them equal and
  // raises the count.
  section->SetValue(kLastSessionDateKey, TodayId());
  section->SetValue(kLastSessionNumberKey, _currentDaySession);
  section->SetValue(kLastPopupTimestampKey, _lastPopupDisplayTimestamp);
  section->SetValue(kBanksEmptiedAmount,
                    hasBank ? manager->BanksEmptiedAmount() : _lastParsedBanksEmptiedAmount);
  document.Set(StorageKey, section);
}
