#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/login/ILoginService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// The login of builds without a back end: the game starts from its local data. Login hands the
// game-data handlers an empty stream; the last handler's answer other than Success becomes a
// login error, raised through ErrorEvent and then given to the callback.
class EmptyLoginService : public Engyn::Object, public ILoginService {
 public:
  explicit EmptyLoginService(std::optional<std::string> baseUri = std::nullopt) {
    SetBaseUrl(std::move(baseUri));
  }

  const std::optional<std::string>& BaseUrl() const override { return _baseUrl; }
  // Appends "/" unless the text ends with one; none stays none.
  void SetBaseUrl(std::optional<std::string> url) override;
  // The URL becomes the base URL followed by `uri` without its leading "/"; method, time-outs and
  // parameters stay. Without a base URL the request is left unaddressed, so a client answers 400.
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override;

  std::shared_ptr<const GenericData> Data() const override { return _data; }
  void SetData(std::shared_ptr<const GenericData> data) { _data = std::move(data); }

  NewGameDataStreamEvent& NewGameDataStream() override { return _newGameDataStream; }
  // Told (none, false) by a login when no stream handler listens.
  Engyn::Event<const Attributes::AttrPtr<Attributes::Attr>&, bool>& NewGameData() { return _newGameData; }
  LoginErrorEvent& ErrorEvent() override { return _errorEvent; }
  void Login(Base::ErrorDelegate cbk) override;

 private:
  std::optional<std::string> _baseUrl;
  std::shared_ptr<const GenericData> _data;
  NewGameDataStreamEvent _newGameDataStream;
  Engyn::Event<const Attributes::AttrPtr<Attributes::Attr>&, bool> _newGameData;
  LoginErrorEvent _errorEvent;
};

}  // namespace Lanternfold::Login
