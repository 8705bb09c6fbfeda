/*
 * Maps the bank's condition to a visual state, asking the manager first whether it is full, then
 * whether it can be emptied.
 */
#include "game/store/PiggyBankVisualState.hpp"

#include "game/store/IPiggyBankManager.hpp"

PiggyBankVisualState PiggyBankUIHelper::GetVisualState(const IPiggyBankManager& piggyBankManager) {
  if (piggyBankManager.IsFull()) return PiggyBankVisualState::FULL;
  if (piggyBankManager.CanEmptyBank()) return PiggyBankVisualState::READY_TO_COLLECT;
  return PiggyBankVisualState::EMPTY;
}
