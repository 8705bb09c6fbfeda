/*
 * Runs a counter towards an offer's end and reports that end at most once until Start gets a
 * different end time. Bind comes first, as Start uses the owner and counter it stores. A live end
 * arrives from the counter, an end already past from a coroutine one frame later, and both go
 * through End.
 */
#include "game/store/ui/OfferCountdown.hpp"

#include <utility>

#include "framework/base/Liveness.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/DateUtils.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void OfferCountdown::Bind(Engyn::Behaviour& owner, Engyn::Ref<CounterComponent> counter,
                          std::function<void()> onEnded) {
  _owner = &owner;
  _counter = std::move(counter);
  _onEnded = std::move(onEnded);
  _counterEnded.Reset();
  if (_counter) _counterEnded = _counter->OnTimeEnded.Subscribe([this] { End(); });
}

bool OfferCountdown::Start(int64_t endTimestamp, bool endIfPast) {
  // Starting again with the same end keeps _ended, so refreshing a view does not report twice.
  if (!_started || endTimestamp != _endTimestamp) _ended = false;
  _started = true;
  _endTimestamp = endTimestamp;
  if (_counter)
    _counter->SetUp(static_cast<double>(endTimestamp), false, CounterComponent::DisplayType::FULL);
  if (Lanternfold::Utils::TimeUtils::Timestamp() < endTimestamp) return true;
  // Past its end already: the counter does not count, so it neither clamps its text nor ends.
  if (_counter && _counter->Text()) _counter->Text()->SetText(DateUtils::GetLocalizedTime(0));
  if (!endIfPast || _ended || !_owner || _pendingEnd || !_owner->GetSceneObject().ActiveInHierarchy())
    return false;
  Engyn::Ref<Engyn::Behaviour> owner(_owner);
  _pendingEnd = _owner->StartCoroutine(WhileAlive(owner, EndNextFrame()));
  return false;
}

void OfferCountdown::Stop() {
  if (_counter) _counter->Stop();
  if (_pendingEnd && _owner) _owner->StopCoroutine(_pendingEnd);
  _pendingEnd = nullptr;
}

Engyn::Routine OfferCountdown::EndNextFrame() {
  co_yield nullptr;
  // Cleared before End, so a callback that calls Start or Stop does not meet the routine now
  // finishing.
  _pendingEnd = nullptr;
  End();
}

void OfferCountdown::End() {
  if (_counter && _counter->Text()) _counter->Text()->SetText(DateUtils::GetLocalizedTime(0));
  if (_ended) return;
  _ended = true;
  if (_onEnded) _onEnded();
}
