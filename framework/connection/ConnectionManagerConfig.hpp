#pragma once
#include <string>

namespace Lanternfold::Connection {

// The tuning of the connection manager.
struct ConnectionManagerConfig {
  // Seconds between socket pings.
  float PingInterval = 10;
  // Seconds between reconnection checks.
  float ReconnectInterval = 1;
  // Reported through RPCTimeout; the manager itself retries nothing.
  int RPCRetries = 1;
  float RPCTimeout = 1;
  // The realm of HELLO; a router refuses the empty one.
  std::string Realm;
  // Sends the credentials over a plain "ws" endpoint to a host that is not loopback. For a
  // development server only (the security token then travels in the clear): honoured by debug
  // builds alone.
  bool AllowUnencryptedJoin = false;

  template <class V>
  void Fields(V& v) {
    v("PingInterval", PingInterval);
    v("ReconnectInterval", ReconnectInterval);
    v("RPCRetries", RPCRetries);
    v("RPCTimeout", RPCTimeout);
    v("Realm", Realm);
    v("AllowUnencryptedJoin", AllowUnencryptedJoin);
  }
};

}  // namespace Lanternfold::Connection
