/*
 * Counts down the starts a queue step still needs and runs the step when the count is set to zero.
 * The step's own queue gives one start, and each additional starter raises the count by one and
 * later gives that one back.
 */
#include "game/board/PooledAction.hpp"

void PooledAction::Set_startNeeded(int32_t value) {
  m_startNeeded = value;
  if (m_startNeeded == 0) StartImplementation();
}

void PooledAction::Start() {
  _isStarted = true;
  Set_startNeeded(m_startNeeded - 1);
}

// With one extra handle the count goes from 1 to 2, so the first start leaves 1 and the second
// reaches 0 and runs the step. The step must be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<PooledAction::AdditionalStarter> PooledAction::GetAdditionalStarter() {
  Set_startNeeded(m_startNeeded + 1);
  return std::make_shared<AdditionalStarter>(shared_from_this());
}

PooledAction::AdditionalStarter::AdditionalStarter(std::shared_ptr<PooledAction> pooledAction)
    : _pooledAction(std::move(pooledAction)) {}

bool PooledAction::AdditionalStarter::IsFinished() const {
  return !_pooledAction || _pooledAction->IsFinished();
}

void PooledAction::AdditionalStarter::StartImplementation() {
  // The flag limits a handle to one start of its step, however often the handle itself is started.
  if (_action || !_pooledAction) return;
  _action = true;
  _pooledAction->Set_startNeeded(_pooledAction->_startNeeded() - 1);
}
