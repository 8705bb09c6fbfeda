#include "framework/network/BaseYieldHttpConnection.hpp"

#include <utility>

#include "framework/base/Log.hpp"

namespace Lanternfold::Network {

void BaseYieldHttpConnection::OnResponse(const std::shared_ptr<HttpResponse>& response) {
  HttpResponseDelegate callback = std::exchange(_callback, nullptr);
  if (!callback) return;
  try {
    callback(response);
  } catch (const std::exception& e) {
    Base::Log::x(e);
  } catch (...) {
    Base::Log::e("Http", "An answer's callback failed with a value that is not an exception.");
  }
}

}  // namespace Lanternfold::Network
