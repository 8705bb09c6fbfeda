/*
 * Wraps a single message in a one-element list and forwards it, so checks, events and errors are
 * those of the center's own list calls.
 */
#pragma once
#include "framework/server-sync/IMessageCenter.hpp"

namespace Lanternfold::ServerSync {

// One-message forms of the list operations.
struct MessageCenterExtensions {
  static void ReadMessage(IMessageCenter& center, const Message& message, Base::ErrorDelegate cbk) {
    center.ReadMessages({message}, std::move(cbk));
  }
  static void DeleteMessage(IMessageCenter& center, const Message& message, Base::ErrorDelegate cbk) {
    center.DeleteMessages({message}, std::move(cbk));
  }
};

}  // namespace Lanternfold::ServerSync
