/*
 * Puts a session check in front of another center's operations. Each one asks Online first and
 * forwards only on true; on false the error has already been reported, so nothing more is done.
 */
#include "framework/server-sync/MessageCenterOfflineDecorator.hpp"

namespace Lanternfold::ServerSync {

bool MessageCenterOfflineDecorator::Online(const Base::ErrorDelegate& cbk) const {
  // Asked at every call, so a change of session counts from the next operation on.
  if (!SessionWatcher || SessionWatcher->Session() != Connectivity::SessionMode::Offline) return true;
  if (cbk) cbk(Base::Error(OfflineText));
  return false;
}

void MessageCenterOfflineDecorator::UpdateMessages(Base::ErrorDelegate cbk) {
  // Online takes `cbk` by reference, which leaves it whole for the move.
  if (Online(cbk)) _inner->UpdateMessages(std::move(cbk));
}

void MessageCenterOfflineDecorator::SendMessage(const Message& message, Base::ErrorDelegate cbk) {
  if (Online(cbk)) _inner->SendMessage(message, std::move(cbk));
}

void MessageCenterOfflineDecorator::ReadMessages(const std::vector<Message>& messages,
                                                 Base::ErrorDelegate cbk) {
  if (Online(cbk)) _inner->ReadMessages(messages, std::move(cbk));
}

void MessageCenterOfflineDecorator::DeleteMessages(const std::vector<Message>& messages,
                                                   Base::ErrorDelegate cbk) {
  if (Online(cbk)) _inner->DeleteMessages(messages, std::move(cbk));
}

}  // namespace Lanternfold::ServerSync
