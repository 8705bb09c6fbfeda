/*
 * Drives the calling, publishing and subscribing sides of a connection through a fake client: the
 * tests create and send requests, deliver raw WAMP frames as text, and check what the handlers and
 * the error log received. An Outcome records what a handler was given and how often it ran. Frames
 * name requests by number, counted from 0 in order of creation. TakeErrors hands over the logged
 * texts and leaves the log empty, so loops can expect exactly one text per frame. Several tests
 * end in ReportDisconnected, because a reset fails what is still pending and so exposes entries
 * that were not removed.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/connection/ErrorCodes.hpp"
#include "framework/connection/tests/ConnectionTestSupport.hpp"

namespace ConnectionTests {
namespace {

using WAMP::ErrorCodes;
using WAMP::Subscriber::Subscription;

using WAMPRoleTest = ConnectionFixture;

// With no session a Create method returns null, and the reason reaches the caller through the
// handler it passed in, not through the return value.
TEST_F(WAMPRoleTest, WithoutSessionCreatesReport1001AndReturnNothing) {
  Outcome call, publish, subscribe, unsubscribe;
  EXPECT_EQ(connection->CreateCall("p", nullptr, nullptr, CallHandler(call)), nullptr);
  EXPECT_EQ(connection->CreatePublish("t", nullptr, nullptr, true, PublishHandler(publish)), nullptr);
  EXPECT_EQ(connection->CreateSubscribe("t", nullptr, SubscribedHandler(subscribe)), nullptr);
  EXPECT_EQ(connection->CreateUnsubscribe({1, "t"}, UnsubscribedHandler(unsubscribe)), nullptr);
  EXPECT_EQ(call.Code(), ErrorCodes::NoSession);
  EXPECT_EQ(call.Msg(), "");
  EXPECT_EQ(publish.Code(), ErrorCodes::NoSession);
  EXPECT_EQ(publish.Msg(), "");
  EXPECT_EQ(publish.id, -1);
  EXPECT_EQ(subscribe.Msg(), "No current session");
  EXPECT_EQ(unsubscribe.Code(), ErrorCodes::NoSession);
  EXPECT_EQ(unsubscribe.Msg(), "No current session");
  EXPECT_TRUE(client->Sent.empty());
  EXPECT_EQ(connection->GetAndIncrementRequestId(), 0);  // no id taken
}

// The optional last elements of RESULT may be left out or be null, and the handler sees the same
// absence in both cases. Null is needed because keyword arguments sit in fifth place, so a frame
// without plain arguments must fill the fourth with something.
TEST_F(WAMPRoleTest, ResultReadsItsArgumentsNullStandingForAbsent) {
  struct Case {
    std::string frame;
    std::string args, kwargs;
  };
  // The last case holds the largest signed 64-bit integer. Read through a double it would round to
  // 9223372036854775808, so the comparison shows that integers are kept exact.
  const Case cases[] = {
      {"[50,0,{}]", "null", "null"},
      {"[50,0,{},[5]]", "[5]", "null"},
      {R"([50,0,{},[5],{"a":"b"}])", "[5]", R"({"a":"b"})"},
      {"[50,0,{},[5],null]", "[5]", "null"},  // as a standard router writes it
      {R"([50,0,{},null,{"a":1}])", "null", R"({"a":1})"},
      {"[50,0,{},null]", "null", "null"},
      {"[50,0,{},[9223372036854775807]]", "[9223372036854775807]", "null"},
  };
  Joined();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Outcome o;
    // Each frame names request 0, so every round relies on the numbering being back at 0 after the
    // round before.
    Call(o);
    client->Deliver(c.frame);
    EXPECT_EQ(o.calls, 1);
    EXPECT_FALSE(o.error);
    EXPECT_EQ(o.args, c.args);
    EXPECT_EQ(o.kwargs, c.kwargs);
    // A reset fails what is still pending, so a call left behind after its answer would be counted
    // a second time here.
    client->ReportDisconnected();
    EXPECT_EQ(o.calls, 1);  // answered and forgotten
  }
  EXPECT_TRUE(TakeErrors().empty());
}

// Once the request id matches a pending call, a bad RESULT must still end that call, or the caller
// would wait on until a reset. The same text goes to the log and to the handler.
TEST_F(WAMPRoleTest, MalformedResultCompletesThePendingCallWith1005) {
  struct Case {
    std::string frame;
    std::string text;
  };
  // RESULT is [50, request, details, args, kwargs] with the last two optional, so 3 to 5 elements
  // are accepted: [50,0] has 2 and the third case has 6.
  const Case cases[] = {
      {"[50,0,{},{}]", "Invalid RESULT message structure - YIELD.Arguments must be a list"},
      {"[50,0,{},[],[]]", "Invalid RESULT message structure - YIELD.ArgumentsKw must be a dictionary"},
      {"[50,0,{},[],{},1]", "Invalid RESULT message structure - length must be 3, 4 or 5"},
      {"[50,0]", "Invalid RESULT message structure - length must be 3, 4 or 5"},
  };
  Joined();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Outcome o;
    Call(o);
    client->Deliver(c.frame);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{c.text});
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.Code(), ErrorCodes::CallError);
    EXPECT_EQ(o.Msg(), c.text);
    EXPECT_EQ(o.args, "null");
    client->ReportDisconnected();
    EXPECT_EQ(o.calls, 1);
  }
}

// Without a handler the types of the arguments are not looked at: the {} in their place, which is
// an error for a call with a handler, logs nothing here.
TEST_F(WAMPRoleTest, ResultForACallWithoutHandlerIsAcceptedUnchecked) {
  Joined();
  connection->SendCall(connection->CreateCall("p", nullptr, nullptr, nullptr));
  client->Deliver("[50,0,{},{}]");
  EXPECT_TRUE(TakeErrors().empty());
  // The id is unknown the second time, so the first RESULT removed the call although its body was
  // malformed.
  client->Deliver("[50,0,{}]");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Bogus RESULT message for non-pending request ID"});
}

// Only a publication that asks for acknowledgement waits for a reply. The handler of the other one
// does not run at all, neither for a PUBLISHED with its id nor at the reset.
TEST_F(WAMPRoleTest, PublishedAcknowledgesFiledPublicationsOnly) {
  Joined();
  Outcome acked, unacked;
  Publish(acked, true);     // 0
  Publish(unacked, false);  // 1: never answered, so never filed
  client->Deliver("[17,1,900]");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Bogus PUBLISHED message for non-pending request ID"});
  // This id is 2^53 + 1, the first integer a double cannot hold; it would arrive as
  // 9007199254740992. Publication ids must therefore stay 64-bit integers all the way to the
  // handler.
  client->Deliver("[17,0,9007199254740993]");
  EXPECT_EQ(acked.calls, 1);
  EXPECT_FALSE(acked.error);
  EXPECT_EQ(acked.id, 9007199254740993);
  EXPECT_EQ(acked.text, "topic");
  client->ReportDisconnected();
  EXPECT_EQ(acked.calls, 1);
  EXPECT_EQ(unacked.calls, 0);
}

TEST_F(WAMPRoleTest, MalformedPublishedCompletesThePendingPublicationWith1006) {
  struct Case {
    std::string frame;
    std::string text;
  };
  const Case cases[] = {
      {"[17,0,{}]", "Invalid PUBLISHED message structure - PUBLISHED.Publication must be an integer"},
      {"[17,0,null]", "Invalid PUBLISHED message structure - PUBLISHED.Publication must be an integer"},
      {"[17,0,5,6]", "Invalid PUBLISHED message structure - length must be 3"},
  };
  Joined();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Outcome o;
    Publish(o);
    client->Deliver(c.frame);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{c.text});
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.Code(), ErrorCodes::PublishError);
    EXPECT_EQ(o.Msg(), c.text);
    // The id is 0 after a malformed reply, whereas a publication refused for want of a session
    // reports -1.
    EXPECT_EQ(o.id, 0);
    client->ReportDisconnected();
    EXPECT_EQ(o.calls, 1);
  }
}

// Every structure message of the roles, with its exact text; the roles log and drop.
TEST_F(WAMPRoleTest, MalformedRoleMessagesLogTheirText) {
  struct Case {
    std::string frame;
    std::string text;
  };
  // [33,2,{}] finds the pending subscribe and fails on the subscription id alone. The malformed
  // EVENT arguments use subscription 5 because it has a handler; an event without one is dropped
  // and would log nothing.
  const Case cases[] = {
      {"[50,{},{}]", "Invalid RESULT message structure - CALL.Request must be an integer"},
      {"[50,null,{}]", "Invalid RESULT message structure - CALL.Request must be an integer"},
      {"[50,99,{}]", "Bogus RESULT message for non-pending request ID"},
      {"[17,1]", "Invalid PUBLISHED message structure - length must be 3"},
      {"[17,[],2]", "Invalid PUBLISHED message structure - PUBLISHED.Request must be an integer"},
      {"[17,99,2]", "Bogus PUBLISHED message for non-pending request ID"},
      {"[33,2]", "Invalid SUBSCRIBED message structure - length must be 3"},
      {"[33,{},3]", "Invalid SUBSCRIBED message structure - SUBSCRIBE.Request must be an integer"},
      {"[33,99,3]", "Bogus SUBSCRIBED message for non-pending request ID"},
      {"[33,2,{}]", "Invalid SUBSCRIBED message structure - SUBSCRIBED.Subscription must be an integer"},
      {"[35]", "Invalid UNSUBSCRIBED message structure - length must be 2"},
      {"[35,3,4]", "Invalid UNSUBSCRIBED message structure - length must be 2"},
      {"[35,[]]", "Invalid UNSUBSCRIBED message structure - UNSUBSCRIBE.Request must be an integer"},
      {"[35,99]", "Bogus UNSUBSCRIBED message for non-pending request ID"},
      {"[36,5,1]", "Invalid EVENT message structure - length must be 4, 5 or 6"},
      {"[36,5,1,{},[],{},1]", "Invalid EVENT message structure - length must be 4, 5 or 6"},
      {"[36,[],1,{}]", "Invalid EVENT message structure - SUBSCRIBED.Subscription must be an integer"},
      {"[36,5,1,{},{}]", "Invalid EVENT message structure - EVENT.Arguments must be a list"},
      {"[36,5,1,{},[],[]]", "Invalid EVENT message structure - EVENT.ArgumentsKw must be a dictionary"},
  };
  Joined();
  // Ids follow the order of creation, so adding or moving a request here shifts the numbers that
  // the frames above rely on.
  Outcome call, publish, subscribe, event;
  Call(call);  // 0
  connection->SendCall(
      connection->CreateCall("p", nullptr, nullptr, nullptr));  // 1, no handler: never completed
  connection->SendSubscribe(
      connection->CreateSubscribe("s", EventHandler(event), SubscribedHandler(subscribe)));  // 2
  connection->AutoSubscribe({5, "n"}, EventHandler(event));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    client->Deliver(c.frame);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{c.text});
  }
  EXPECT_EQ(call.calls, 0);
  // Still 0 in spite of [33,2,{}], unlike calls and publications, whose pending entry is ended by
  // a malformed reply.
  EXPECT_EQ(subscribe.calls, 0);
  EXPECT_EQ(event.calls, 0);
  // The subscribe is still pending: SUBSCRIBED keeps its request on a bad id, as before.
  client->Deliver("[33,2,3]");
  EXPECT_EQ(subscribe.calls, 1);
  EXPECT_EQ(subscribe.id, 3);
  EXPECT_EQ(subscribe.text, "s");
}

// Arguments of an EVENT follow the rule of RESULT: a missing element and a null one both reach the
// handler as absent.
TEST_F(WAMPRoleTest, EventsReachTheirHandlerNullStandingForAbsent) {
  struct Case {
    std::string frame;
    std::string args, kwargs;
  };
  const Case cases[] = {
      {"[36,5,1,{}]", "null", "null"},
      {R"([36,5,1,{},["a"]])", R"(["a"])", "null"},
      {R"([36,5,1,{},null,{"k":1}])", "null", R"({"k":1})"},  // as a standard router writes it
      {"[36,5,1,{},[1],null]", "[1]", "null"},
  };
  Joined();
  connection->AutoSubscribe({5, "n"}, nullptr);  // a handler that is none receives nothing
  client->Deliver("[36,5,1,{}]");
  Outcome unused;
  // The null handler still occupies subscription id 5, so this registration is refused and its
  // handler is not installed.
  connection->AutoSubscribe({5, "n"}, EventHandler(unused));
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"This subscriptionId was already in use"});

  Outcome event;
  // As a double this id would become 9007199254740992 and could be confused with its neighbour, so
  // the lookup has to compare the full 64-bit value.
  connection->AutoSubscribe({9007199254740993, "big"}, EventHandler(event));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const int before = event.calls;
    std::string frame = c.frame;
    // Index 4 is the 5 in "[36,5,", so the first case becomes [36,9007199254740993,1,{}].
    frame.replace(4, 1, "9007199254740993");
    client->Deliver(frame);
    EXPECT_EQ(event.calls, before + 1);
    EXPECT_EQ(event.args, c.args);
    EXPECT_EQ(event.kwargs, c.kwargs);
  }
  client->Deliver("[36,12345,1,{}]");  // no handler: dropped without a log
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_EQ(unused.calls, 0);
}

// The caller already knows the subscription id, so there is nothing to ask of the router. A second
// handler for the same id is logged and ignored; it neither replaces the first nor joins it.
TEST_F(WAMPRoleTest, AutoSubscribeKeepsTheFirstHandlerAndSendsNothing) {
  Joined();
  Outcome first, second;
  connection->AutoSubscribe({5, "n"}, EventHandler(first));
  connection->AutoSubscribe({5, "n"}, EventHandler(second));
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"This subscriptionId was already in use"});
  EXPECT_TRUE(client->Sent.empty());
  client->Deliver("[36,5,1,{},[1]]");
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0);
}

// Event handlers belong to the connection, not to a session: they outlive a disconnect, while
// pending requests do not.
TEST_F(WAMPRoleTest, HandlersSurviveResetsAndUnsubscribingDropsThemAtOnce) {
  Joined();
  Outcome event, unsubscribed, unknown;
  connection->AutoSubscribe({5, "n"}, EventHandler(event));
  client->ReportDisconnected();
  client->ReportConnected();
  client->Deliver("[36,5,1,{}]");
  EXPECT_EQ(event.calls, 1);

  EXPECT_EQ(connection->CreateUnsubscribe({6, "n"}, UnsubscribedHandler(unknown)), nullptr);
  EXPECT_EQ(unknown.Code(), ErrorCodes::UnsubscribeError);
  EXPECT_EQ(unknown.Msg(), "Invalid subscription id: 6");

  // Creating the request already removes the handler, and sending it only tells the router. Events
  // that arrive in between are lost.
  auto request = connection->CreateUnsubscribe({5, "n"}, UnsubscribedHandler(unsubscribed));
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(client->Sent.empty());
  client->Deliver("[36,5,2,{}]");  // not even sent yet: the event is dropped
  EXPECT_EQ(event.calls, 1);
  connection->SendUnsubscribe(request);
  // Request number 0 shows that the refused unsubscribe for id 6 took no number; the 5 is the
  // subscription.
  EXPECT_EQ(client->LastSent(), "[34,0,5]");
  client->Deliver("[35,0]");
  EXPECT_EQ(unsubscribed.calls, 1);
  EXPECT_FALSE(unsubscribed.error);
  // The id is free again.
  connection->AutoSubscribe({5, "n"}, EventHandler(event));
  EXPECT_TRUE(TakeErrors().empty());
}

// SUBSCRIBED ties the handler to the id chosen by the router: request 0 is answered with 77, and
// from then on events for 77 reach the handler.
TEST_F(WAMPRoleTest, SubscribeExchangeInstallsTheHandlerAndResetFailsPendingOnes) {
  Joined();
  Outcome event, subscribed, pendingSubscribe, pendingUnsubscribe;
  connection->SendSubscribe(
      connection->CreateSubscribe("s", EventHandler(event), SubscribedHandler(subscribed)));
  EXPECT_EQ(client->LastSent(), R"([32,0,{},"s"])");
  client->Deliver("[33,0,77]");
  EXPECT_EQ(subscribed.calls, 1);
  EXPECT_EQ(subscribed.id, 77);
  client->Deliver("[36,77,1,{},[3]]");
  EXPECT_EQ(event.args, "[3]");

  // This subscribe and the unsubscribe after it get requests 1 and 2 and stay unanswered, so the
  // reset has to end both.
  connection->SendSubscribe(connection->CreateSubscribe("s2", nullptr, SubscribedHandler(pendingSubscribe)));
  connection->SendUnsubscribe(
      connection->CreateUnsubscribe({77, "s"}, UnsubscribedHandler(pendingUnsubscribe)));
  client->ReportDisconnected();
  EXPECT_EQ(pendingSubscribe.Code(), ErrorCodes::ConnectionClosed);
  EXPECT_EQ(pendingSubscribe.Msg(), "Connection reset");
  EXPECT_EQ(pendingSubscribe.id, -1);
  EXPECT_EQ(pendingUnsubscribe.Code(), ErrorCodes::ConnectionClosed);
  // The handler removed by the unsubscribe stays removed.
  client->Deliver("[36,77,1,{},[4]]");
  // The one call is the earlier [3] event: the reset fails the unsubscribe but does not put its
  // handler back.
  EXPECT_EQ(event.calls, 1);
}

// A handler may change the tables from which it is being called, so removing its own entry must
// not destroy the closure while it runs.
TEST_F(WAMPRoleTest, AHandlerMayDisposeItsOwnRequestOrUnsubscribeItself) {
  Joined();
  // Declared ahead of the lambda, which captures it by reference; the assignment fills it before
  // the frame is delivered.
  std::shared_ptr<WAMP::Caller::CallRequest> request;
  int calls = 0;
  request = connection->CreateCall("p", nullptr, nullptr, [&](const auto&, const auto&, const auto&) {
    // The count is raised after Dispose, through the closure's captures, so the handler has to
    // stay alive when its request is gone.
    request->Dispose();
    ++calls;
  });
  connection->SendCall(request);
  client->Deliver("[50,0,{}]");
  EXPECT_EQ(calls, 1);

  int events = 0;
  connection->AutoSubscribe({5, "n"}, [&](const auto&, const auto&) {
    ++events;
    // This request is not sent: creating it is enough to drop the handler, so the second event
    // finds none and the count stays at 1.
    connection->CreateUnsubscribe({5, "n"}, nullptr);
  });
  client->Deliver("[36,5,1,{}]");
  client->Deliver("[36,5,1,{}]");
  EXPECT_EQ(events, 1);
}

}  // namespace
}  // namespace ConnectionTests
