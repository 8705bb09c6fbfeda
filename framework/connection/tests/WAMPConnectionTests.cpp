/*
 * Checks the WAMP connection frame by frame against a fake transport client: a test makes a
 * request, compares the exact JSON in client->Sent, then feeds in router frames through Deliver or
 * transport changes through ReportConnected, ReportDisconnected and ReportError. Handlers fill an
 * Outcome, whose calls count shows how often they ran. Request ids come from one counter, so
 * expected frames depend on the requests made before them. Logged errors are collected and emptied
 * by TakeErrors, so a check sees only those since the last one.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/connection/ErrorCodes.hpp"
#include "framework/connection/MsgCode.hpp"
#include "framework/connection/tests/ConnectionTestSupport.hpp"

namespace ConnectionTests {
namespace {

using WAMP::ErrorCodes;

using WAMPConnectionTest = ConnectionFixture;

// One run through a whole session, where each request takes the next id: 0 and 1 for the calls, 2
// and 3 for the publications, 4 for the subscription and 5 for the unsubscription. Moving or
// adding a request shifts the ids expected after it.
TEST_F(WAMPConnectionTest, GoldenFramesOfAJoinACallAPublishAndALeave) {
  Outcome started, joined, called, published, unacked, left;
  connection->Start([&] { ++started.calls; });
  EXPECT_EQ(client->ConnectCalls, 1);
  client->ReportConnected();
  EXPECT_EQ(started.calls, 1);
  client->ReportConnected();  // the handler ran and was dropped
  EXPECT_EQ(started.calls, 1);

  connection->Join("realm1", JsonDic(R"({"user_id":"9007199254740993","roles":{"callee":{}},"lang":"en"})"),
                   JoinHandler(joined));
  // The roles first, in role order; an additional entry of the same key replaces it in place.
  EXPECT_EQ(client->LastSent(),
            R"([1,"realm1",{"roles":{"callee":{}},"user_id":"9007199254740993","lang":"en"}])");
  connection->Join("realm1", nullptr, nullptr);  // refused: nothing sent
  EXPECT_EQ(client->Sent.size(), 1u);
  client->Sent.clear();
  // The first join is still pending, so this one is refused too, and without a handler nobody
  // hears of it.
  connection->Join("realm1", nullptr, nullptr);
  client->Deliver("[3,{},\"wamp.error.no_such_realm\"]");
  EXPECT_EQ(joined.calls, 1);  // the first join ended with the abort, the second is still refused

  // The abort has cleared the pending join, so this one goes out, with the three default roles
  // since no entry replaces them.
  connection->Join("realm1", nullptr, JoinHandler(joined));
  EXPECT_EQ(client->LastSent(), R"([1,"realm1",{"roles":{"publisher":{},"caller":{},"subscriber":{}}}])");
  client->Deliver(R"([2,9007199254740993,{"authid":"u1"}])");
  EXPECT_EQ(joined.calls, 2);
  EXPECT_FALSE(joined.error);
  EXPECT_EQ(joined.id, 9007199254740993);  // 2^53 + 1, exact
  EXPECT_EQ(joined.kwargs, R"({"authid":"u1"})");
  EXPECT_TRUE(connection->HasActiveSession());

  auto call = connection->CreateCall("pvp.matchmaking.join", JsonList(R"([1,"a"])"), JsonDic(R"({"k":true})"),
                                     CallHandler(called));
  EXPECT_EQ(client->Sent.size(), 1u);  // created, not sent
  connection->SendCall(call);
  EXPECT_EQ(client->LastSent(), R"([48,0,{},"pvp.matchmaking.join",[1,"a"],{"k":true}])");
  // Null arguments are written as an empty list and null keyword arguments are left out, so the
  // frame has five elements.
  connection->SendCall(connection->CreateCall("p", nullptr, nullptr, nullptr));
  EXPECT_EQ(client->LastSent(), R"([48,1,{},"p",[]])");

  // With keyword arguments the empty list has to stay, as it holds the place before them.
  connection->SendPublish(
      connection->CreatePublish("t", nullptr, JsonDic(R"({"x":1})"), true, PublishHandler(published)));
  EXPECT_EQ(client->LastSent(), R"([16,2,{"acknowledge":true},"t",[],{"x":1}])");
  // A publication without acknowledgement has empty options but still uses up an id.
  connection->SendPublish(
      connection->CreatePublish("t", JsonList("[5]"), nullptr, false, PublishHandler(unacked)));
  EXPECT_EQ(client->LastSent(), R"([16,3,{},"t",[5]])");

  auto subscribe = connection->CreateSubscribe("s", nullptr, nullptr);
  connection->SendSubscribe(subscribe);
  EXPECT_EQ(client->LastSent(), R"([32,4,{},"s"])");
  // AutoSubscribe takes no request id: the frame after it still gets 5. In [34,5,5] the first 5 is
  // that request id and the second the subscription.
  connection->AutoSubscribe({5, "n"}, nullptr);
  connection->SendUnsubscribe(connection->CreateUnsubscribe({5, "n"}, nullptr));
  EXPECT_EQ(client->LastSent(), "[34,5,5]");

  connection->Leave(LeaveHandler(left), "Disconnect requested");
  EXPECT_EQ(client->LastSent(), R"([6,{},"Disconnect requested"])");
  for (const std::string& frame : client->Sent) Base::Log::d([&] { return "sent " + frame; });
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(WAMPConnectionTest, AbortingAJoinSendsAbortAndFailsItWith1004) {
  Outcome joined;
  // With no join pending there is nothing to abort: the result is false and no frame goes out.
  EXPECT_FALSE(connection->AbortJoining());
  EXPECT_TRUE(client->Sent.empty());
  connection->Join("realm1", nullptr, JoinHandler(joined));
  // Aborting ends the join at once, without waiting for the router. The text sent ends in a full
  // stop and the one given to the handler doesn't.
  EXPECT_TRUE(connection->AbortJoining());
  EXPECT_EQ(client->LastSent(),
            R"([3,{"message":"Joining aborted by client."},"wamp.error.client_aborting"])");
  EXPECT_EQ(joined.calls, 1);
  EXPECT_EQ(joined.Code(), ErrorCodes::SessionAborted);
  EXPECT_EQ(joined.Msg(), "Joining aborted by client");
  EXPECT_EQ(joined.kwargs, "null");
  EXPECT_FALSE(connection->AbortJoining());
  // A late WELCOME finds no join: ignored.
  client->Deliver("[2,5,{}]");
  EXPECT_FALSE(connection->HasActiveSession());
  EXPECT_EQ(joined.calls, 1);
}

TEST_F(WAMPConnectionTest, RouterAbortFailsTheJoinWithItsReason) {
  Outcome joined;
  client->Deliver(R"([3,{},"ignored"])");  // no join pending
  connection->Join("realm1", nullptr, JoinHandler(joined));
  client->Deliver(R"([3,{"message":"x"},"wamp.error.not_authorized"])");
  EXPECT_EQ(joined.calls, 1);
  EXPECT_EQ(joined.Code(), ErrorCodes::SessionAborted);
  // The handler's text is the reason, the frame's third element, not the message in its details,
  // which here is x.
  EXPECT_EQ(joined.Msg(), "wamp.error.not_authorized");
  EXPECT_EQ(joined.id, 0);
  EXPECT_FALSE(connection->HasActiveSession());
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(WAMPConnectionTest, SecondJoinWhilePendingIsRefusedWith1002) {
  Outcome first, second;
  connection->Join("realm1", nullptr, JoinHandler(first));
  // The refusal reaches the second handler during the call itself, with a null result, and leaves
  // the first join pending.
  EXPECT_EQ(connection->Join("realm1", nullptr, JoinHandler(second)), nullptr);
  EXPECT_EQ(client->Sent.size(), 1u);
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(second.Code(), ErrorCodes::JoinInProgress);
  EXPECT_EQ(second.Msg(), "Another JOIN already in progress");
  EXPECT_EQ(second.id, 0);
}

TEST_F(WAMPConnectionTest, LeaveIsRefusedWithoutSessionAndWhileLeaving) {
  Outcome noSession, first, second;
  // A refused leave hands the caller's own reason back in text, next to the error.
  EXPECT_EQ(connection->Leave(LeaveHandler(noSession), "bye"), nullptr);
  EXPECT_EQ(noSession.Code(), ErrorCodes::NoSession);
  EXPECT_EQ(noSession.Msg(), "Leaving an inexistent session");
  EXPECT_EQ(noSession.text, "bye");
  EXPECT_TRUE(client->Sent.empty());

  Joined();
  EXPECT_NE(connection->Leave(LeaveHandler(first), "bye"), nullptr);
  EXPECT_EQ(connection->Leave(LeaveHandler(second), "again"), nullptr);
  EXPECT_EQ(second.Code(), ErrorCodes::LeaveInProgress);
  EXPECT_EQ(second.Msg(), "Another LEAVE already in progress");
  EXPECT_EQ(second.text, "again");
  EXPECT_EQ(client->Sent.size(), 1u);

  // The router's GOODBYE for an asked leave is not answered; the handler gets its reason.
  client->Deliver(R"([6,{},"wamp.close.normal"])");
  EXPECT_EQ(client->Sent.size(), 1u);
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.error);
  EXPECT_EQ(first.text, "wamp.close.normal");
  EXPECT_FALSE(connection->HasActiveSession());
}

TEST_F(WAMPConnectionTest, UnaskedGoodbyeIsAnsweredAndEndsTheSession) {
  Joined();
  // Nobody asked to leave here, so the connection has to answer with its own GOODBYE, unlike after
  // a Leave.
  client->Deliver(R"([6,{},"wamp.close.system_shutdown"])");
  EXPECT_EQ(client->LastSent(), R"([6,{},"wamp.error.goodbye_and_out"])");
  EXPECT_FALSE(connection->HasActiveSession());
  // A second GOODBYE has no session to end.
  client->Deliver(R"([6,{},"again"])");
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{
                Rejected("Invalid GOODBYE received when no session was established", R"([6,{},"again"])")});
  // Still the one answer from before: without a session a GOODBYE is logged and not answered.
  EXPECT_EQ(client->Sent.size(), 1u);
}

TEST_F(WAMPConnectionTest, RequestIdsCountFromZeroAcrossRolesAndRestartAfterAReset) {
  Joined();
  Outcome a, b, c, d;
  // Calls and publications draw from the same counter, so this order gives 0, 1 and 2, and the
  // direct read below returns 3 and moves it to 4.
  Call(a);
  Publish(b);
  Call(c);
  EXPECT_EQ(client->Sent[0], R"([48,0,{},"proc",[]])");
  EXPECT_EQ(client->Sent[1], R"([16,1,{"acknowledge":true},"topic",[]])");
  EXPECT_EQ(client->Sent[2], R"([48,2,{},"proc",[]])");
  EXPECT_EQ(connection->GetAndIncrementRequestId(), 3);

  // The transport drops: each pending request fails once with 1009, the session id stays.
  client->ReportDisconnected();
  for (Outcome* o : {&a, &b, &c}) {
    EXPECT_EQ(o->calls, 1);
    EXPECT_EQ(o->Code(), ErrorCodes::ConnectionClosed);
    EXPECT_EQ(o->Msg(), "Connection reset");
  }
  EXPECT_EQ(a.args, "null");
  EXPECT_EQ(b.id, -1);  // no publication
  EXPECT_TRUE(connection->HasActiveSession());

  // Requests can still be made while reconnecting; the next one carries 0 again.
  client->ReportConnected();
  Call(d);
  EXPECT_EQ(client->LastSent(), R"([48,0,{},"proc",[]])");
  // The second report finds nothing pending, so d is failed once and not twice.
  client->ReportDisconnected();
  client->ReportDisconnected();
  EXPECT_EQ(d.calls, 1);
  // A result for a request that the reset failed is bogus.
  client->Deliver("[50,0,{}]");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Bogus RESULT message for non-pending request ID"});
  EXPECT_EQ(a.calls, 1);
}

TEST_F(WAMPConnectionTest, ResetFailsPendingJoinAndLeave) {
  Outcome joined, left;
  connection->Join("realm1", nullptr, JoinHandler(joined));
  client->ReportDisconnected();
  EXPECT_EQ(joined.calls, 1);
  EXPECT_EQ(joined.Code(), ErrorCodes::ConnectionClosed);
  EXPECT_EQ(joined.Msg(), "Connection reset");
  EXPECT_FALSE(connection->HasActiveSession());

  Joined();
  connection->Leave(LeaveHandler(left), "bye");
  // An error of the transport fails pending requests as a drop does, and in addition the
  // connection tells the client to disconnect. The handler gets 1009, not the transport's 475.
  client->ReportError(Error(475, "no connection"));
  EXPECT_EQ(client->DisconnectCalls, 1);  // the error stops the transport
  EXPECT_EQ(left.calls, 1);
  EXPECT_EQ(left.Code(), ErrorCodes::ConnectionClosed);
  EXPECT_EQ(left.text, "wamp.error.connection_reset");
  EXPECT_TRUE(connection->HasActiveSession());
  // The leave's GOODBYE flag went with the reset: a router GOODBYE is answered now.
  client->Sent.clear();
  client->Deliver(R"([6,{},"x"])");
  EXPECT_EQ(client->LastSent(), R"([6,{},"wamp.error.goodbye_and_out"])");
}

TEST_F(WAMPConnectionTest, StopDropsMessagesUntilTheDisconnection) {
  Joined();
  Outcome called, stopped;
  Call(called);
  // From here until the disconnection is reported, frames are dropped: the RESULT would have
  // answered the call and the GOODBYE ended the session, and neither happens. The call then fails
  // with 1009 through the reset.
  connection->Stop([&] { ++stopped.calls; });
  EXPECT_EQ(client->DisconnectCalls, 1);
  client->Deliver("[50,0,{},[1]]");
  EXPECT_EQ(called.calls, 0);
  client->Deliver(R"([6,{},"x"])");
  EXPECT_TRUE(connection->HasActiveSession());
  client->ReportDisconnected();
  EXPECT_EQ(stopped.calls, 1);
  EXPECT_EQ(called.calls, 1);
  EXPECT_EQ(called.Code(), ErrorCodes::ConnectionClosed);
  // Cleared by the reset: messages are read again.
  client->Deliver(R"([6,{},"x"])");
  EXPECT_FALSE(connection->HasActiveSession());
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(WAMPConnectionTest, ErrorAnsweringACallCarriesTheRouterCodeMessageAndArguments) {
  // msg follows the shape of the details: the message if there is one, empty if the dictionary has
  // none, and the error's name if the details aren't a dictionary. The code is the router's if
  // given, otherwise CallError. In args, null means the frame had no list and [] that it had an
  // empty one.
  struct Case {
    std::string frame;
    int32_t code;
    std::string msg, args, kwargs;
  };
  const Case cases[] = {
      {R"([8,48,0,{"code":7,"message":"busy"},"app.error"])", 7, "busy", "null", "null"},
      {R"([8,48,0,{"message":"busy"},"app.error",[1],{"a":2}])", ErrorCodes::CallError, "busy", "[1]",
       R"({"a":2})"},
      {R"([8,48,0,{},"app.error",[]])", ErrorCodes::CallError, "", "[]", "null"},
      {R"([8,48,0,"not a dictionary","app.error"])", ErrorCodes::CallError, "app.error", "null", "null"},
  };
  Joined();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Outcome o;
    Call(o);
    client->Deliver(c.frame);
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.Code(), c.code);
    EXPECT_EQ(o.Msg(), c.msg);
    EXPECT_EQ(o.args, c.args);
    EXPECT_EQ(o.kwargs, c.kwargs);
    client->ReportDisconnected();  // ids back to 0 for the next row
    // Already answered by the ERROR, so the reset must not fail it a second time.
    EXPECT_EQ(o.calls, 1);
  }
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(WAMPConnectionTest, ErrorsOfTheOtherRolesGetTheirCodesAndNoRouterArguments) {
  Joined();
  Outcome published, subscribed, unsubscribed;
  Publish(published);                                                                                   // 0
  connection->SendSubscribe(connection->CreateSubscribe("s", nullptr, SubscribedHandler(subscribed)));  // 1
  connection->AutoSubscribe({9, "n"}, nullptr);
  connection->SendUnsubscribe(
      connection->CreateUnsubscribe({9, "n"}, UnsubscribedHandler(unsubscribed)));  // 2
  // Here the router's code 3 isn't passed on, as it would be for a call: the handler gets
  // PublishError with the router's message.
  client->Deliver(R"([8,16,0,{"code":3,"message":"no"},"e",[1]])");
  client->Deliver(R"([8,32,1,{},"wamp.error.not_authorized"])");
  // These details are a list, so the error's name becomes the message; the empty dictionary before
  // it gives an empty one.
  client->Deliver(R"([8,34,2,[],"wamp.error.no_such_subscription"])");
  EXPECT_EQ(published.Code(), ErrorCodes::PublishError);
  EXPECT_EQ(published.Msg(), "no");
  EXPECT_EQ(published.id, 0);  // the request id stands in for the publication id
  EXPECT_EQ(published.text, "topic");
  EXPECT_EQ(subscribed.Code(), ErrorCodes::SubscribeError);
  EXPECT_EQ(subscribed.Msg(), "");
  // As for the publication, the id given is that of the request, since no subscription came about.
  EXPECT_EQ(subscribed.id, 1);
  EXPECT_EQ(subscribed.text, "s");
  EXPECT_EQ(unsubscribed.Code(), ErrorCodes::UnsubscribeError);
  EXPECT_EQ(unsubscribed.Msg(), "wamp.error.no_such_subscription");
  // Each was answered once and forgotten.
  for (int type : {16, 32, 34, 48}) client->Deliver("[8," + std::to_string(type) + ",0,{},\"e\"]");
  EXPECT_EQ(TakeErrors(),
            (std::vector<std::string>{"Bogus ERROR message for non-pending PUBLISH request ID",
                                      "Bogus ERROR message for non-pending SUBSCRIBE request ID",
                                      "Bogus ERROR message for non-pending UNSUBSCRIBE request ID",
                                      "Bogus ERROR message for non-pending CALL request ID"}));
  EXPECT_EQ(published.calls + subscribed.calls + unsubscribed.calls, 3);
}

// Every frame the connection checks itself, with the text logged for it; none changes anything.
TEST_F(WAMPConnectionTest, MalformedFramesAreLoggedWithTheirTextAndChangeNothing) {
  struct Case {
    std::string frame;
    std::string text;
  };
  const std::string notAList = "Invalid WAMP message structure. It should be a AttrList.";
  // Well-formed JSON, but nested 33 deep: it is refused with the same text as input that doesn't
  // parse.
  const std::string deep = std::string(33, '[') + std::string(33, ']');
  // The string alone is MaxFrameLength long, so the whole frame is over the limit. It would
  // otherwise be a good answer to the pending call 0.
  const std::string huge = "[50,0,{},[\"" + std::string(WAMPConnection::MaxFrameLength, 'x') + "\"]]";
  // Many of the type 8 frames name request 0, the call that is pending below, so a check that let
  // one through would answer that call and show in its count. Two texts exist for a bad message
  // code: 48, 1 and 70 are refused as invalid to receive, 7 and -1 as out of range.
  const Case cases[] = {
      {R"({"a":1})", notAList},
      {"7", notAList},
      {"[1,", notAList},
      {"[1] [2]", notAList},
      {"", notAList},
      {deep, notAList},
      {huge, notAList},
      {"[2,1]", "Invalid WELCOME message structure - length must be 3"},
      {"[2,{},{}]", "Invalid WELCOME message structure - Session must be an integer"},
      {"[2,null,{}]", "Invalid WELCOME message structure - Session must be an integer"},
      {"[2,1,[]]", "Invalid WELCOME message structure - Details must be a dictionary"},
      {R"([3,{},"r",1])", "Invalid ABORT message structure - length must be 3"},
      {"[3,{},[]]", "Invalid ABORT message structure - Reason must be an string"},
      {"[8,48,0,{}]", "Invalid ERROR message structure - length must be 5, 6 or 7"},
      {R"([8,48,0,{},"e",[],{},1])", "Invalid ERROR message structure - length must be 5, 6 or 7"},
      {R"([8,[],0,{},"e"])", "Invalid ERROR message structure - REQUEST.Type must be an integer"},
      {R"([8,48,{},{},"e"])", "Invalid ERROR message structure - REQUEST.Request must be an integer"},
      {R"([8,48,0,{},"e",{}])", "Invalid ERROR message structure - Arguments must be a list"},
      {R"([8,48,0,{},"e",[],[]])", "Invalid ERROR message structure - ArgumentsKw must be a dictionary"},
      {R"([8,64,0,{},"e"])", "CALLEE role not implemented"},
      {R"([8,66,0,{},"e"])", "CALLEE role not implemented"},
      {R"([8,2,0,{},"e"])",
       "Invalid ERROR message - ERROR.Type must one of CALL, REGISTER, UNREGISTER, PUBLISH, SUBSCRIBE, "
       "UNSUBSCRIBE"},
      {R"([48,0,{},"p",[]])", "Received invalid WAMP message code: 48"},
      {"[1]", "Received invalid WAMP message code: 1"},
      {"[70]", "Received invalid WAMP message code: 70"},
      {"[7]", "WAMP message code out of range: 7"},
      {"[-1]", "WAMP message code out of range: -1"},
  };
  Joined();
  Outcome called;
  Call(called);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame.substr(0, 80));
    client->Deliver(c.frame);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{Rejected(c.text, c.frame)});
  }
  // The texts are cut, the frame never logged whole.
  client->Deliver(huge);
  EXPECT_LT(TakeErrors().at(0).size(), 200u);
  // The missing type reads the list's text, cut the same way.
  client->Deliver("[]");
  client->Deliver("[null,1]");
  client->Deliver("[[\"" + std::string(300, 'x') + "\"]]");
  const std::vector<std::string> missing = TakeErrors();
  // The list is written as plain text, not JSON: null becomes nothing, so [null,1] reads [,1], and
  // strings lose their quotes.
  ASSERT_EQ(missing.size(), 3u);
  EXPECT_EQ(missing[0], "Missing message type field in message: []");
  EXPECT_EQ(missing[1], "Missing message type field in message: [,1]");
  EXPECT_EQ(missing[2], "Missing message type field in message: " +
                            Engyn::LoggedText("[[" + std::string(300, 'x') + "]]"));

  EXPECT_TRUE(connection->HasActiveSession());
  EXPECT_EQ(called.calls, 0);
  EXPECT_TRUE(client->Sent.size() == 1);
  // The call is still pending under its id.
  client->Deliver("[50,0,{},[1]]");
  EXPECT_EQ(called.calls, 1);
  EXPECT_FALSE(called.error);
}

TEST_F(WAMPConnectionTest, ExceptionsOfHandlersPassThrough) {
  Joined();
  // The handler throws while Deliver is running. The exception has to come out of Deliver with its
  // type kept and nothing logged, and a second RESULT must not run the handler again.
  auto call = connection->CreateCall("p", nullptr, nullptr, [](const auto&, const auto&, const auto&) {
    throw Engyn::InvalidOperationError("handler failed");
  });
  connection->SendCall(call);
  EXPECT_THROW(client->Deliver("[50,0,{}]"), Engyn::InvalidOperationError);
  EXPECT_TRUE(TakeErrors().empty());
  // The call was forgotten before its handler ran.
  client->Deliver("[50,0,{}]");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Bogus RESULT message for non-pending request ID"});
}

TEST_F(WAMPConnectionTest, DisposeDropsHandlersAndDisposesTheClient) {
  Outcome started, joined;
  connection->Start([&] { ++started.calls; });
  connection->Join("realm1", nullptr, JoinHandler(joined));
  // Disposed with a start and a join still pending: both handlers are dropped without being
  // called, not failed with 1009 as a reset would do to the join. The second Dispose must do
  // nothing, so the client is disposed of once.
  connection->Dispose();
  connection->Dispose();
  EXPECT_EQ(client->DisposeCalls, 1);
  const size_t sent = client->Sent.size();
  client->ReportConnected();
  client->ReportDisconnected();
  EXPECT_EQ(started.calls, 0);
  EXPECT_EQ(joined.calls, 0);
  EXPECT_EQ(client->Sent.size(), sent);
  // The client outlives the connection here, so it must hold no delegate to it any more.
  connection.reset();
  EXPECT_EQ(client->DelegateCount(), 0u);
}

TEST(WAMPConnectionBasicsTest, CodesAndTexts) {
  EXPECT_EQ(WAMPConnection::GetInvalidCodeMessage(48), "Received invalid WAMP message code: 48");
  EXPECT_EQ(WAMP::MsgCode::YIELD, 70);
  EXPECT_EQ(ErrorCodes::NoSession, 1001);
  EXPECT_EQ(ErrorCodes::ConnectionClosed, 1009);
  EXPECT_THROW(WAMPConnection(nullptr), Engyn::ArgumentNullError);
}

}  // namespace
}  // namespace ConnectionTests
