#pragma once
#include <memory>

#include "framework/network/BaseYieldHttpConnection.hpp"
#include "framework/network/EngynWebRequestCertificateHandler.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Lanternfold::Network {

// One request over the engine's web request: started when the pump reaches it, polled once per
// frame until the engine reports it done, then answered once.
class EngynWebRequestHttpConnection final : public BaseYieldHttpConnection {
 public:
  // A non-empty certificate-set name puts the pin check on the request.
  EngynWebRequestHttpConnection(std::shared_ptr<Engyn::WebRequest> request, HttpResponseDelegate del,
                                const std::string& certificateSetName);

  Engyn::Routine Update() override;
  // Aborts the engine request. One the pump has not started is answered at once as aborted and
  // never sent; a started one is answered at its next step.
  void Cancel() override;

  const std::shared_ptr<Engyn::WebRequest>& Request() const { return _request; }
  const std::shared_ptr<EngynWebRequestCertificateHandler>& CertificateHandler() const { return _handler; }

 private:
  void Deliver();

  std::shared_ptr<Engyn::WebRequest> _request;
  std::shared_ptr<EngynWebRequestCertificateHandler> _handler;
  bool _started = false;
  bool _delivered = false;
};

}  // namespace Lanternfold::Network
