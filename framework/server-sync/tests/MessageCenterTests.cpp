/*
 * Drives the message center through fakes and checks what it holds, sends and announces. Commands
 * the center sends pile up in a fake queue whose callbacks the tests fire by hand, while commands
 * from the server side enter through the handler the center registered with a recording receiver.
 * Most center tests build a Fixture, push or answer a list, then compare held ids, queued command
 * names and arguments, and the count of update events. Later tests put the offline decorator in
 * front of the same setup, check which center the installer binds, and confirm that the empty
 * center stays silent.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/EmptyMessageCenter.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "framework/server-sync/MessageCenter.hpp"
#include "framework/server-sync/MessageCenterExtensions.hpp"
#include "framework/server-sync/MessageCenterInstaller.hpp"
#include "framework/server-sync/MessageCenterOfflineDecorator.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::ServerSync;
using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;

AttrPtr<Attr> Json(std::string_view text) {
  Attributes::JsonAttrParser parser;
  return parser.ParseString(text);
}

// Tests compare this text whole, so key order and left-out fields are part of what they check.
std::string JsonText(const AttrPtr<Attr>& attr) {
  return Attributes::JsonAttrSerializer().SerializeString(attr);
}

// Pushed commands reach the handlers registered by name.
class RecordingReceiver : public Engyn::Object, public ICommandReceiver {
 public:
  std::map<std::string, CommandCallback> Callbacks;
  // Counts handlers really removed: erase returns 0 for a name that is not registered, so
  // unregistering twice adds nothing.
  int Unregistered = 0;

  bool Receive(const AttrPtr<AttrDic>&, std::string&) override { return false; }
  // Factory registrations are dropped; a center that registered this way would leave Callbacks
  // empty and Push would throw.
  void RegisterCommand(const std::string&, std::shared_ptr<ISTCCommandFactory>) override {}
  void RegisterCommand(const std::string& name, CommandCallback cbk) override { Callbacks[name] = cbk; }
  void UnregisterCommand(const std::string& name) override {
    Unregistered += static_cast<int>(Callbacks.erase(name));
  }
};

// A concrete command that Push can build and hand to the handler. Exec stays empty because the
// tests look at what the handler does with the command's arguments.
class PushedCommand : public STCCommand {
 public:
  using STCCommand::STCCommand;
  void Exec() override {}
};

// A center wired to a fake queue, receiver and app events. Members are initialised in the order
// declared, so queue has to stay above center, which is built from it.
struct Fixture {
  std::shared_ptr<FakeCommandQueue> queue = std::make_shared<FakeCommandQueue>();
  std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<MessageCenter> center = std::make_shared<MessageCenter>(queue);
  int updates = 0;

  Fixture() {
    center->SetCommandReceiver(receiver);
    center->SetAppEvents(events);
    // The handler captures this, so a Fixture has to stay at one address for as long as the center
    // may raise the event.
    center->UpdatedEvent().Add([this](IMessageCenter&) { ++updates; });
  }

  // Splices argsJson in unchanged as the value of "args", so it has to be valid JSON but may be of
  // the wrong shape, which the bad-input test uses. at() throws if the center has no handler for
  // "messages.new".
  void Push(std::string_view argsJson) {
    auto data =
        Json(std::string(R"({"cmd":"messages.new","cid":"p1","args":)") + std::string(argsJson) + "}");
    PushedCommand cmd("messages.new", data->AsDic());
    receiver->Callbacks.at("messages.new")(cmd);
  }
  // Answers the last "messages.get" with the list.
  void AnswerGet(std::string_view listJson) {
    // A failed ASSERT here leaves just this helper, not the calling test, which then goes on and
    // fails at its own checks.
    ASSERT_FALSE(queue->Commands.empty());
    auto& added = queue->Commands.back();
    ASSERT_EQ(added.Cmd->Name(), "messages.get");
    added.Callback(Json(listJson), std::nullopt);
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& m : center->Messages()) ids.push_back(m.Id);
    return ids;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& a : queue->Commands) names.push_back(a.Cmd->Name());
    return names;
  }
  // Gives an empty text for a command without arguments, and throws through at() if there is no
  // command i.
  std::string ArgsOf(size_t i) const {
    auto args = queue->Commands.at(i).Cmd->Arguments();
    return args ? JsonText(args) : "";
  }
};

// "a" carries every part and "b" just an id and a type, so both forms are read wherever this list
// is used. The order matters too: tests take Messages()[0] as "a" and Messages()[1] as "b".
constexpr const char* TwoMessages =
    R"({"msgs":[{"id":"a","type":"gift","params":{"gold":5},"origin":{"id":"7","type":"user","name":"Ann","icon":"i.png"}},)"
    R"({"id":"b","type":"note"}]})";

TEST(MessageTest, FormsAndText) {
  auto data = Json(R"({"id":"m1","type":"gift","params":{"gold":5},"destination":"42",)"
                   R"("origin":{"id":"7","type":"user","name":"Ann","icon":"i.png"}})");
  Message m(data->AsDic());
  EXPECT_EQ(m.Id, "m1");
  EXPECT_EQ(m.Origin.id, "7");
  EXPECT_EQ(m.Origin.type, "user");
  EXPECT_EQ(m.Destination, "") << "the destination is not read";
  m.Destination = "42";
  // The origin's id and type are read but not written back: "7" and "user" went in, and just name
  // and icon come out. The destination appears because it was set on the object above.
  EXPECT_EQ(
      JsonText(m.ToAttr()),
      R"({"id":"m1","type":"gift","params":{"gold":5},"origin":{"name":"Ann","icon":"i.png"},"destination":"42"})");
  // The readable text leaves the destination out, although it is "42" by now.
  EXPECT_EQ(m.ToString(), "[message: id:m1, type:gift, args{gold = 5}, origin: {name = Ann, icon = i.png}]");

  Message made("gift", nullptr, Origin("Bob", "b.png"), "9");
  Message other("gift", nullptr, Origin("Bob", "b.png"), "9");
  EXPECT_FALSE(made.Id.empty());
  // Messages made locally get an id of their own, so two with equal contents can still be told
  // apart.
  EXPECT_NE(made.Id, other.Id);
  EXPECT_EQ(made.Origin.type, "");
}

TEST(MessageCenterTest, GetIsAtomicAndReadsItsAnswer) {
  Fixture f;
  int calls = 0;
  f.center->UpdateMessages([&](const std::optional<Base::Error>&) { ++calls; });
  ASSERT_EQ(f.queue->Commands.size(), 1u);
  EXPECT_TRUE(f.queue->Commands[0].Cmd->Atomic());
  EXPECT_FALSE(f.queue->Commands[0].Cmd->Unique());
  EXPECT_EQ(f.queue->Commands[0].Cmd->Arguments(), nullptr);
  f.AnswerGet(TwoMessages);
  EXPECT_EQ(calls, 0) << "a get that succeeds does not call back";
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"a", "b"}));
  // Taking in the answer queues a confirmation by itself, naming the ids that were new.
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"messages.get", "messages.received"}));
  EXPECT_EQ(f.ArgsOf(1), R"({"ids":["a","b"]})");
  // One update for the whole list, not one for each of its two messages.
  EXPECT_EQ(f.updates, 1);
}

TEST(MessageCenterTest, FailedGetCallsBackOnlyWithItsError) {
  Fixture f;
  f.Push(TwoMessages);
  // The push has already raised an update, so the failed get is measured against this count rather
  // than against zero.
  const int before = f.updates;
  std::vector<std::optional<Base::Error>> errors;
  f.center->UpdateMessages([&](const std::optional<Base::Error>& e) { errors.push_back(e); });
  // The answer holds both a list and an error. The error wins: "z" must not be taken in.
  f.queue->Commands.back().Callback(Json(R"({"msgs":[{"id":"z"}]})"), Base::Error(500, "down"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]->Code, 500);
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(f.updates, before);
}

TEST(MessageCenterTest, PushAddsOnlyNewMessagesAndConfirmsThemOnce) {
  Fixture f;
  f.Push(R"({"msgs":[{"id":"a"}]})");
  // Drops the confirmation and the update count of the first push, so what follows shows the
  // effects of the second alone.
  f.queue->Commands.clear();
  f.updates = 0;
  f.Push(R"({"msgs":[{"id":"a"},{"id":"c"}]})");
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"a", "c"}));
  ASSERT_EQ(f.Names(), (std::vector<std::string>{"messages.received"}));
  // "a" was confirmed after the first push, so just "c" is named now.
  EXPECT_EQ(f.ArgsOf(0), R"({"ids":["c"]})");
  // The confirmation is queued without a callback: the center does not wait to hear how it went.
  EXPECT_EQ(f.queue->Commands[0].Callback, nullptr);
  EXPECT_EQ(f.updates, 1);

  f.Push(R"({"msgs":[{"id":"a"},{"id":"c"}]})");
  EXPECT_EQ(f.queue->Commands.size(), 1u) << "nothing new: nothing sent";
  EXPECT_EQ(f.updates, 1);
}

TEST(MessageCenterTest, BadEntriesAreSkipped) {
  Fixture f;
  // One byte over the limit, the shortest id that has to be refused.
  const std::string longId(MessageCenter::MaxTextBytes + 1, 'x');
  // In order: no id, params that are a list, an empty id, a bare number, an id that is too long,
  // and one good entry. Each bad one is passed over by itself, so the good entry at the end still
  // arrives.
  f.Push(R"({"msgs":[{"type":"no id"},{"id":"p","params":[1]},{"id":""},7,{"id":")" + longId +
         R"("},{"id":"ok","params":{}}]})");
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"ok"}));
  // A "msgs" that is no list, and then arguments that are no dictionary, leave the held messages
  // as they were.
  f.Push(R"({"msgs":"none"})");
  f.Push(R"([1,2])");
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"ok"}));
}

TEST(MessageCenterTest, DeleteRemembersIdsUntilRestart) {
  Fixture f;
  f.Push(TwoMessages);
  f.queue->Commands.clear();
  f.updates = 0;
  std::vector<std::optional<Base::Error>> results;
  MessageCenterExtensions::DeleteMessage(*f.center, f.center->Messages()[0],
                                         [&](const std::optional<Base::Error>& e) { results.push_back(e); });
  // The message is gone as soon as the delete is queued, before the queue has answered.
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"b"}));
  EXPECT_EQ(f.updates, 1);
  ASSERT_EQ(f.Names(), (std::vector<std::string>{"messages.delete"}));
  EXPECT_EQ(f.ArgsOf(0), R"({"ids":["a"]})");
  EXPECT_FALSE(f.queue->Commands[0].Cmd->Atomic());
  f.queue->Commands[0].Callback(nullptr, std::nullopt);
  ASSERT_EQ(results.size(), 1u) << "the delete's callback hears of success too";
  EXPECT_FALSE(results[0].has_value());

  f.queue->Commands.clear();
  f.center->UpdateMessages(nullptr);
  f.AnswerGet(TwoMessages);
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"b"})) << "a deleted id is ignored on the next list";
  // The queue holds just the get: "a" is ignored and "b" is already held, so nothing new is left
  // to confirm.
  EXPECT_EQ(f.queue->Commands.size(), 1u);

  // The restart clears the held messages and the remembered deleted ids together; with the ids
  // kept, "a" would stay hidden below.
  f.events->TriggerGameWillRestart();
  EXPECT_TRUE(f.Ids().empty());
  f.center->UpdateMessages(nullptr);
  f.AnswerGet(TwoMessages);
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"a", "b"})) << "after a restart it can come back";
}

TEST(MessageCenterTest, DeleteOfAnUnknownIdFailsWholly) {
  Fixture f;
  f.Push(TwoMessages);
  f.queue->Commands.clear();
  f.updates = 0;
  Message held = f.center->Messages()[0];
  Message unknown(Json(R"({"id":"zz"})")->AsDic());
  std::vector<std::optional<Base::Error>> results;
  // The held message stands first on purpose of the check: deleting entry by entry would drop it
  // before "zz" is met. The whole list has to be checked before anything changes.
  f.center->DeleteMessages({held, unknown},
                           [&](const std::optional<Base::Error>& e) { results.push_back(e); });
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->Code, MessageCenter::MsgDontExistError);
  EXPECT_EQ(results[0]->Msg, "message zz doesn't exist");
  EXPECT_EQ(f.Ids().size(), 2u);
  EXPECT_TRUE(f.queue->Commands.empty());
  EXPECT_EQ(f.updates, 0);

  // An empty list has no unknown id, so it counts as a valid delete: the command goes out with no
  // ids and an update is raised. The null callback is accepted.
  f.center->DeleteMessages({}, nullptr);
  EXPECT_EQ(f.updates, 1);
  ASSERT_EQ(f.Names(), (std::vector<std::string>{"messages.delete"}));
  EXPECT_EQ(f.ArgsOf(0), R"({"ids":[]})");
}

TEST(MessageCenterTest, DeletedIdsAreBounded) {
  Fixture f;
  std::string list = R"({"msgs":[)";
  const size_t n = MessageCenter::MaxDeletedIds + 5;
  for (size_t i = 0; i < n; ++i) list += (i ? ",{\"id\":\"" : "{\"id\":\"") + std::to_string(i) + "\"}";
  f.Push(list + "]}");
  f.center->DeleteMessages(f.center->Messages(), nullptr);
  // Ids 0 to n - 1 are deleted in order and n is five over the bound, so 0 to 4 drop out of the
  // memory.
  EXPECT_EQ(f.center->DeletedIdCount(), MessageCenter::MaxDeletedIds);
  // "0" is among the forgotten ids and is taken in again, while "9" is still remembered and
  // ignored.
  f.Push(R"({"msgs":[{"id":"0"},{"id":"9"}]})");
  EXPECT_EQ(f.Ids(), (std::vector<std::string>{"0"})) << "only the oldest ids are forgotten";
}

TEST(MessageCenterTest, SendAndReadCallBackOnlyOnErrors) {
  Fixture f;
  f.Push(TwoMessages);
  f.queue->Commands.clear();
  int calls = 0;
  // Reads the error without testing for one, which holds as long as success does not reach this
  // callback.
  auto cbk = [&](const std::optional<Base::Error>& e) {
    ++calls;
    EXPECT_EQ(e->Code, 3);
  };
  Message out("gift", Json(R"({"gold":1})")->AsDic(), Origin("Me", "m.png"), "99");
  f.center->SendMessage(out, cbk);
  MessageCenterExtensions::ReadMessage(*f.center, f.center->Messages()[1], cbk);
  ASSERT_EQ(f.Names(), (std::vector<std::string>{"messages.send", "messages.read"}));
  EXPECT_EQ(f.ArgsOf(0), JsonText(out.ToAttr()));
  EXPECT_EQ(f.ArgsOf(1), R"({"ids":["b"]})");
  // Each command is answered twice, first with success and then with an error. Two commands give
  // four answers, of which the two errors are passed on.
  for (auto& a : f.queue->Commands) {
    EXPECT_FALSE(a.Cmd->Atomic());
    a.Callback(nullptr, std::nullopt);
    a.Callback(nullptr, Base::Error(3, "no"));
  }
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(f.Ids().size(), 2u) << "reading changes no local message";
}

TEST(MessageCenterTest, ReceiverAndHooksMoveAndDisposeUnhooks) {
  Fixture f;
  auto second = std::make_shared<RecordingReceiver>();
  f.center->SetCommandReceiver(second);
  // Changing the receiver takes the handler off the old one, so a command pushed there no longer
  // reaches the center.
  EXPECT_EQ(f.receiver->Unregistered, 1);
  EXPECT_EQ(second->Callbacks.count("messages.new"), 1u);
  f.center->Dispose();
  EXPECT_EQ(second->Unregistered, 1);
  EXPECT_EQ(f.events->GameWillRestart().Count(), 0u);
}

TEST(MessageCenterOfflineDecoratorTest, RefusesOfflineAndPassesOnline) {
  auto inner = std::make_shared<Fixture>();
  auto watcher = std::make_shared<Connectivity::FakeSessionWatcher>(Connectivity::SessionMode::Offline);
  MessageCenterOfflineDecorator decorator(inner->center);
  decorator.SessionWatcher = watcher;
  std::vector<std::string> errors;
  auto cbk = [&](const std::optional<Base::Error>& e) { errors.push_back(e ? e->Msg : "none"); };
  Message m("t", nullptr, Origin(), "1");
  decorator.UpdateMessages(cbk);
  decorator.SendMessage(m, cbk);
  decorator.ReadMessages({m}, cbk);
  decorator.DeleteMessages({m}, cbk);
  // Without a callback the refusal is silent, so five calls leave four errors.
  decorator.UpdateMessages(nullptr);
  EXPECT_EQ(errors, std::vector<std::string>(4, MessageCenterOfflineDecorator::OfflineText));
  EXPECT_TRUE(inner->queue->Commands.empty());

  // The decorator asks for the mode at each call, so the same object lets calls through once the
  // watcher is online.
  watcher->SetSession(Connectivity::SessionMode::Online);
  decorator.UpdateMessages(cbk);
  EXPECT_EQ(inner->queue->Commands.size(), 1u);
  inner->Push(TwoMessages);
  EXPECT_EQ(decorator.Messages().size(), 2u);
  // Both hand out the same event object, so subscribing through the decorator hears the inner
  // center's updates.
  EXPECT_EQ(&decorator.UpdatedEvent(), &inner->center->UpdatedEvent());
  decorator.Dispose();
  EXPECT_EQ(inner->receiver->Unregistered, 1);
}

TEST(MessageCenterInstallerTest, BindsTheDecoratedCenterOrTheEmptyOne) {
  for (bool useEmpty : {false, true}) {
    SCOPED_TRACE(useEmpty);
    Dependency::DependencyContainer container;
    auto queue = std::make_shared<FakeCommandQueue>();
    auto receiver = std::make_shared<RecordingReceiver>();
    container.Bind<ICommandQueue>().ToInstance(queue);
    container.Bind<ICommandReceiver>().ToInstance(receiver);
    container.Bind<AppEvents::IAppEvents>().ToInstance(std::make_shared<AppEvents::FakeAppEvents>());
    container.Bind<Connectivity::ISessionWatcher>().ToInstance(
        std::make_shared<Connectivity::FakeSessionWatcher>(Connectivity::SessionMode::Offline));
    MessageCenterInstaller installer;
    EXPECT_FALSE(installer.Settings.UseEmpty);
    installer.Settings.UseEmpty = useEmpty;
    installer.InstallBindings(container);

    auto center =
        std::dynamic_pointer_cast<MessageCenterOfflineDecorator>(container.Resolve<IMessageCenter>());
    ASSERT_NE(center, nullptr);
    // A second resolve has to give the same object; otherwise callers would hold separate message
    // lists.
    EXPECT_EQ(container.Resolve<IMessageCenter>(), center) << "one center";
    if (useEmpty) {
      EXPECT_NE(std::dynamic_pointer_cast<EmptyMessageCenter>(center->Inner()), nullptr);
    } else {
      EXPECT_NE(std::dynamic_pointer_cast<MessageCenter>(center->Inner()), nullptr);
      EXPECT_EQ(receiver->Callbacks.count("messages.new"), 1u);
    }
    int calls = 0;
    center->UpdateMessages([&](const std::optional<Base::Error>&) { ++calls; });
    EXPECT_EQ(calls, 1) << "offline, even the empty center refuses through its decorator";
    // The same object is bound as the disposable, so disposing what the container resolves reaches
    // the inner center through the decorator.
    EXPECT_EQ(container.Resolve<Engyn::IDisposable>(), std::dynamic_pointer_cast<Engyn::IDisposable>(center));
  }
}

TEST(EmptyMessageCenterTest, NeverCallsBack) {
  EmptyMessageCenter center;
  int calls = 0;
  auto cbk = [&](const std::optional<Base::Error>&) { ++calls; };
  center.UpdateMessages(cbk);
  center.SendMessage(Message(), cbk);
  // The center holds no such message, yet no error comes back, unlike MessageCenter, which reports
  // an unknown id.
  center.DeleteMessages({Message()}, cbk);
  center.ReadMessages({}, cbk);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(center.Messages().empty());
}

}  // namespace
