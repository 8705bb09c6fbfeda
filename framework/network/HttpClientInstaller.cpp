#include "framework/network/HttpClientInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/network/EditorProxy.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/HttpClientOfflineDecorator.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/network/RetryHttpClient.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::Network {

bool HttpClientInstaller::IsCurlSupported() {
  const auto platform = Engyn::App::Current().Platform();
  // No macOS build exists here: iOS and Android are the platforms of the native transport.
  return platform == Engyn::RuntimePlatform::IPhonePlayer || platform == Engyn::RuntimePlatform::Android;
}

void HttpClientInstaller::SetupHttpClient(IHttpClient& client) {
  // Weak: the clients may outlive this asset.
  std::weak_ptr<HttpClientInstaller> weak = AsService<HttpClientInstaller>();
  client.AddRequestSetup(HttpRequestDelegate::Handler::Keyed(this, "HttpClientInstaller.OnRequestSetup",
                                                             [weak](HttpRequest& request) {
                                                               if (auto self = weak.lock())
                                                                 self->OnRequestSetup(request);
                                                             }));
  client.SetConfig(Settings.Config);
  if (auto* transport = dynamic_cast<EngynWebRequestHttpClient*>(&client))
    transport->SetMaxBodySize(Settings.MaxBodySize > 0 ? static_cast<size_t>(Settings.MaxBodySize)
                                                       : Engyn::WebRequest::DefaultMaxBodySize);
}

void HttpClientInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // The native transport of the phones is not built on this machine, nor the platform's managed
  // request classes: both choices come down to the engine's web request here.
  if ((!Settings.ForceManaged && IsCurlSupported()) || Settings.ManagedType == ManagedType::WebRequest)
    Engyn::Debug::LogWarning("HTTP transport not available on this build; the engine's web request is used");
  auto self = AsService<HttpClientInstaller>();
  auto setup = [self](Dependency::IResolutionContainer&,
                      const std::shared_ptr<EngynWebRequestHttpClient>& client) {
    self->SetupHttpClient(*client);
  };
  container.Bind<IHttpClient>().ToSingle<EngynWebRequestHttpClient>(setup);
  container.Bind<IHttpClient>(std::string(UnsafeTag)).ToSingle<EngynWebRequestHttpClient>(setup);
  if (Settings.EnableRetry)
    container.Decorate<IHttpClient>().WithMethod(
        [](Dependency::IResolutionContainer&, std::shared_ptr<IHttpClient> inner) {
          auto retry = std::make_shared<RetryHttpClient>(std::move(inner));
          retry->MaxRetries = RetryHttpClient::DefaultMaxRetries;
          return retry;
        });
  container.Decorate<IHttpClient>().WithMethod(
      [](Dependency::IResolutionContainer&, std::shared_ptr<IHttpClient> inner) {
        return std::make_shared<HttpClientOfflineDecorator>(std::move(inner));
      },
      [](Dependency::IResolutionContainer& c, const std::shared_ptr<HttpClientOfflineDecorator>& decorator) {
        decorator->SessionWatcher = c.Resolve<Connectivity::ISessionWatcher>();
      });
  container.Bind<Engyn::IDisposable>().ToLookup<IHttpClient>();
  container.Bind<Engyn::IDisposable>().ToLookup<IHttpClient>(std::string(UnsafeTag));
}

void HttpClientInstaller::Initialize(Dependency::IResolutionContainer& container) {
  _proxyOverride = EditorProxy::GetProxy();
  _networkInfo = container.Resolve<Hardware::INetworkInfo>();
}

void HttpClientInstaller::OnRequestSetup(HttpRequest& request) {
  if (request.Proxy().empty() && _proxyOverride && !_proxyOverride->empty())
    request.SetProxy(*_proxyOverride);
  if (request.Proxy().empty() && _networkInfo) {
    if (auto proxy = _networkInfo->Proxy(); proxy && !proxy->empty()) request.SetProxy(*proxy);
  }
}

}  // namespace Lanternfold::Network
