/*
 * Names the integers that open a WAMP message and tell its kind; both ends must agree on them, so
 * the values cannot be renumbered.
 */
#pragma once

namespace Lanternfold::WAMP {

// The WAMP v2 message codes.
class MsgCode {
 public:
  static constexpr int HELLO = 1;
  static constexpr int WELCOME = 2;
  static constexpr int ABORT = 3;
  static constexpr int CHALLENGE = 4;
  static constexpr int AUTHENTICATE = 5;
  static constexpr int GOODBYE = 6;
  // Answers a failed request and repeats that request's code: a failed CALL gives an ERROR that
  // carries 48.
  static constexpr int ERROR = 8;
  static constexpr int PUBLISH = 16;
  // Sent only when the publisher asked for an acknowledgement.
  static constexpr int PUBLISHED = 17;
  static constexpr int SUBSCRIBE = 32;
  static constexpr int SUBSCRIBED = 33;
  static constexpr int UNSUBSCRIBE = 34;
  static constexpr int UNSUBSCRIBED = 35;
  static constexpr int EVENT = 36;
  static constexpr int CALL = 48;
  static constexpr int CANCEL = 49;
  static constexpr int RESULT = 50;
  static constexpr int REGISTER = 64;
  static constexpr int REGISTERED = 65;
  static constexpr int UNREGISTER = 66;
  static constexpr int UNREGISTERED = 67;
  static constexpr int INVOCATION = 68;
  static constexpr int INTERRUPT = 69;
  static constexpr int YIELD = 70;
};

}  // namespace Lanternfold::WAMP
