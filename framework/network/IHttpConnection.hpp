#pragma once

namespace Lanternfold::Network {

// One request in flight.
class IHttpConnection {
 public:
  virtual ~IHttpConnection() = default;
  // Stops the request; what the caller then receives depends on the transport.
  virtual void Cancel() = 0;
  // The caller lost interest: no answer is delivered after this.
  virtual void Release() = 0;
};

}  // namespace Lanternfold::Network
