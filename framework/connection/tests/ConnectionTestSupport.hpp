/*
 * Gives connection tests a WAMPConnection that runs on a scripted network client, with its log
 * lines kept for checking. The fixture installs the collecting logger, builds the connection on
 * the fake client, and can bring it to a joined session by delivering a WELCOME frame. Each
 * handler factory returns a callback that writes what it receives into an Outcome owned by the
 * test, with attributes flattened to JSON text so that they compare as strings. A test sends a
 * request, delivers the peer's answer through the client, then reads the Outcome and the collected
 * errors.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/FakeNetworkClient.hpp"
#include "framework/connection/WAMPConnection.hpp"
#include "framework/connection/WAMPRoleCaller.hpp"
#include "framework/connection/WAMPRolePublisher.hpp"
#include "framework/connection/WAMPRoleSubscriber.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace ConnectionTests {

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using Base::Error;
using Network::FakeNetworkClient;
using WAMP::WAMPConnection;

// Keeps what is logged at every level compiled in (e and x always are).
class LogCollector : public Base::Log::ILogger {
 public:
  // Takes messages of every level in the order they come. Errors and exceptions go into Errors as
  // well, so one error shows up in both lists.
  std::vector<std::string> Lines;
  std::vector<std::string> Errors;
  void Log(std::string_view m, const Engyn::Object*) override { Lines.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { Lines.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override {
    Lines.emplace_back(m);
    Errors.emplace_back(m);
  }
  void LogException(const std::exception& e, const Engyn::Object*) override {
    Lines.push_back(Engyn::ExceptionText(e));
    Errors.push_back(Engyn::ExceptionText(e));
  }
};

inline AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}
inline AttrPtr<AttrList> JsonList(std::string_view text) {
  return Json(text)->AsList();
}
inline AttrPtr<AttrDic> JsonDic(std::string_view text) {
  return Json(text)->AsDic();
}
// A null pointer becomes the text "null", which is also what an untouched Outcome holds; only the
// call count tells the two apart.
inline std::string ToJson(const AttrPtr<Attr>& attr) {
  return attr ? JsonAttrSerializer().SerializeString(attr) : std::string("null");
}

// What a completion handler received.
struct Outcome {
  // Handlers add to this rather than set a flag, so a test can see a completion that came twice or
  // not at all.
  int calls = 0;
  std::optional<Error> error;
  std::string args = "null";
  std::string kwargs = "null";
  int64_t id = 0;
  std::string text;

  // Gives 0 when there is no error, and also for an error whose own code is 0; Msg separates the
  // two.
  int32_t Code() const { return error ? error->Code : 0; }
  std::string Msg() const { return error ? error->Msg : std::string("<none>"); }
};

// The handler holds a reference to the Outcome, so the Outcome must outlive every request or
// connection that may still call it. The same goes for the factories below.
inline WAMP::Caller::HandlerCall CallHandler(Outcome& o) {
  return [&o](const std::optional<Error>& e, const AttrPtr<AttrList>& args, const AttrPtr<AttrDic>& kwargs) {
    ++o.calls;
    o.error = e;
    o.args = ToJson(args);
    o.kwargs = ToJson(kwargs);
  };
}
inline WAMP::Publisher::OnPublished PublishHandler(Outcome& o) {
  return [&o](const std::optional<Error>& e, const std::optional<WAMP::Publisher::Publication>& pub) {
    ++o.calls;
    o.error = e;
    // An absent publication gives -1, while 0 means that the handler has not run.
    o.id = pub ? pub->Id : -1;
    o.text = pub ? pub->Topic : "<none>";
  };
}
inline WAMP::Subscriber::OnSubscribed SubscribedHandler(Outcome& o) {
  return [&o](const std::optional<Error>& e, const std::optional<WAMP::Subscriber::Subscription>& sub) {
    ++o.calls;
    o.error = e;
    o.id = sub ? sub->Id : -1;
    o.text = sub ? sub->Topic : "<none>";
  };
}
inline WAMP::Subscriber::OnUnsubscribed UnsubscribedHandler(Outcome& o) {
  // Leaves id and text alone, so an Outcome reused from a subscribe still shows that subscription.
  return [&o](const std::optional<Error>& e) {
    ++o.calls;
    o.error = e;
  };
}
inline WAMP::Subscriber::HandlerSubscription EventHandler(Outcome& o) {
  return [&o](const AttrPtr<AttrList>& args, const AttrPtr<AttrDic>& kwargs) {
    ++o.calls;
    o.args = ToJson(args);
    o.kwargs = ToJson(kwargs);
  };
}
inline WAMPConnection::OnJoinCompleted JoinHandler(Outcome& o) {
  return [&o](const std::optional<Error>& e, int64_t sessionId, const AttrPtr<AttrDic>& details) {
    ++o.calls;
    o.error = e;
    o.id = sessionId;
    o.kwargs = ToJson(details);
  };
}
inline WAMPConnection::OnLeft LeaveHandler(Outcome& o) {
  return [&o](const std::optional<Error>& e, const std::string& reason) {
    ++o.calls;
    o.error = e;
    o.text = reason;
  };
}

// A connection on a scripted client, with the log collected.
class ConnectionFixture : public ::testing::Test {
 protected:
  ConnectionFixture() {
    // Set before the connection is built, so that lines logged during its construction are
    // collected too.
    Base::Log::SetLogger(log);
    connection = std::make_unique<WAMPConnection>(client);
  }
  ~ConnectionFixture() override {
    // The connection goes first, while the collector is still installed, so that anything logged
    // during its destruction does not reach a null logger.
    connection.reset();
    Base::Log::SetLogger(nullptr);
  }

  // Connected and joined to a session with the given id; the sent frames are forgotten.
  void Joined(int64_t sessionId = 77) {
    connection->Start(nullptr);
    client->ReportConnected();
    connection->Join("realm1", nullptr, nullptr);
    // With the default id this is [2,77,{}], the WELCOME that answers the join.
    client->Deliver("[2," + std::to_string(sessionId) + ",{}]");
    ASSERT_TRUE(connection->HasActiveSession());
    client->Sent.clear();
  }
  std::shared_ptr<WAMP::Caller::CallRequest> Call(Outcome& o, const std::string& procedure = "proc") {
    auto request = connection->CreateCall(procedure, nullptr, nullptr, CallHandler(o));
    connection->SendCall(request);
    return request;
  }
  std::shared_ptr<WAMP::Publisher::PublishRequest> Publish(Outcome& o, bool acknowledged = true) {
    auto request = connection->CreatePublish("topic", nullptr, nullptr, acknowledged, PublishHandler(o));
    connection->SendPublish(request);
    return request;
  }
  // The error lines logged since the last call.
  std::vector<std::string> TakeErrors() {
    std::vector<std::string> errors;
    // The swap leaves the collector's Errors empty, so the next call returns only newer ones;
    // Lines keeps everything.
    errors.swap(log->Errors);
    return errors;
  }
  // A connection-level rejection as it is logged.
  static std::string Rejected(const std::string& text, std::string_view frame) {
    return text + " Frame: \"" + Engyn::LoggedText(frame) + "\"";
  }

  std::shared_ptr<LogCollector> log = std::make_shared<LogCollector>();
  std::shared_ptr<FakeNetworkClient> client = std::make_shared<FakeNetworkClient>();
  // Declared after the log and the client, which are therefore ready when the constructor body
  // uses them.
  std::unique_ptr<WAMPConnection> connection;
};

}  // namespace ConnectionTests
