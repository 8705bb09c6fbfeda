#include "framework/network/HttpClientInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/network/CurlHttpClient.hpp"
#include "framework/network/EditorProxy.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/HttpClientOfflineDecorator.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/network/RetryHttpClient.hpp"
#include "framework/network/WebRequestHttpClient.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::Network {

bool HttpClientInstaller::IsCurlSupported() {
  const auto platform = Engyn::App::Current().Platform();
  // No macOS build exists here: iOS and Android are the platforms of the native transport.
  return platform == Engyn::RuntimePlatform::IPhonePlayer || platform == Engyn::RuntimePlatform::Android;
}

bool HttpClientInstaller::UsesNative() const {
  if (Settings.ForceNative) return true;
  return !Settings.ForceManaged && IsCurlSupported();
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
  const size_t maxBody = Settings.MaxBodySize > 0 ? static_cast<size_t>(Settings.MaxBodySize)
                                                  : Engyn::WebRequest::DefaultMaxBodySize;
  if (auto* transport = dynamic_cast<EngynWebRequestHttpClient*>(&client)) transport->SetMaxBodySize(maxBody);
  if (auto* transport = dynamic_cast<CurlHttpClient*>(&client)) transport->SetMaxBodySize(maxBody);
}

void HttpClientInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  auto self = AsService<HttpClientInstaller>();
  auto bindBoth = [&]<class Transport>() {
    auto setup = [self](Dependency::IResolutionContainer&, const std::shared_ptr<Transport>& client) {
      self->SetupHttpClient(*client);
    };
    container.Bind<IHttpClient>().template ToSingle<Transport>(setup);
    container.Bind<IHttpClient>(std::string(UnsafeTag)).template ToSingle<Transport>(setup);
  };
  if (UsesNative()) {
    // The native client sizes its buffers by this bound too.
    Engyn::Plugins::SetCurlMaxBodySize(Settings.MaxBodySize);
    bindBoth.template operator()<CurlHttpClient>();
  } else if (Settings.ManagedType == ManagedType::WebRequest) {
    bindBoth.template operator()<WebRequestHttpClient>();
  } else {
    bindBoth.template operator()<EngynWebRequestHttpClient>();
  }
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
