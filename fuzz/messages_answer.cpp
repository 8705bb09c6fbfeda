// The inbox's list readers over any JSON: the first byte picks the "messages.get" answer or the
// "messages.new" push; the rest is the list. Whatever comes, the held messages have unique,
// bounded, non-empty ids, and once deleted the same list adds nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "framework/server-sync/MessageCenter.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using namespace Lanternfold;

// Plays one list into a MessageCenter twice, by opposite routes, with the held messages deleted in
// between. Receiver keeps the callback the center registers, so Deliver can act as the server: it
// either calls that callback with a push command, or asks for an update and answers the queued
// command by hand. SetCommandReceiver has to come before the first Deliver, as the push route
// calls the stored callback directly.
class Receiver : public ServerSync::ICommandReceiver {
 public:
  // One slot whatever the command name: a later registration replaces the earlier, and
  // unregistering any name empties it.
  ServerSync::CommandCallback Push;
  bool Receive(const Attributes::AttrPtr<Attributes::AttrDic>&, std::string&) override { return false; }
  void RegisterCommand(const std::string&, std::shared_ptr<ServerSync::ISTCCommandFactory>) override {}
  void RegisterCommand(const std::string&, ServerSync::CommandCallback cbk) override {
    Push = std::move(cbk);
  }
  void UnregisterCommand(const std::string&) override { Push = nullptr; }
};

class Pushed : public ServerSync::STCCommand {
 public:
  using STCCommand::STCCommand;
  void Exec() override {}
};

void Deliver(bool asPush, const Attributes::AttrPtr<Attributes::Attr>& list,
             ServerSync::FakeCommandQueue& queue, ServerSync::MessageCenter& center, Receiver& receiver) {
  if (asPush) {
    auto data = Attributes::MakeAttr<Attributes::AttrDic>();
    data->SetValue(ServerSync::STCCommand::CommandNameKey, "messages.new");
    // A null list leaves the arguments key out instead of storing a null under it.
    if (list) data->Set(ServerSync::STCCommand::CommandArgsKey, list);
    Pushed cmd("messages.new", data);
    receiver.Push(cmd);
    return;
  }
  center.UpdateMessages(nullptr);
  FuzzCheck(!queue.Commands.empty(), "asking for the messages queued no command");
  // The newest command is taken as the one UpdateMessages just queued; nullopt stands for an
  // answer without an error.
  queue.Commands.back().Callback(list, std::nullopt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool asPush = (data[0] & 1) != 0;
  Attributes::AttrPtr<Attributes::Attr> list;
  try {
    list = Attributes::JsonAttrParser().ParseString(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  } catch (const std::exception&) {
    return 0;
  }
  auto queue = std::make_shared<ServerSync::FakeCommandQueue>();
  auto receiver = std::make_shared<Receiver>();
  auto center = std::make_shared<ServerSync::MessageCenter>(queue);
  center->SetCommandReceiver(receiver);

  Deliver(asPush, list, *queue, *center, *receiver);
  std::unordered_set<std::string> ids;
  for (const auto& m : center->Messages()) {
    FuzzCheck(!m.Id.empty() && m.Id.size() <= ServerSync::MessageCenter::MaxTextBytes, "a bad id was kept");
    FuzzCheck(ids.insert(m.Id).second, "an id was held twice");
  }
  FuzzCheck(center->ReceivedIds().size() == ids.size(), "the received ids differ from what was added");

  center->DeleteMessages(center->Messages(), nullptr);
  FuzzCheck(center->Messages().empty(), "a message outlived its delete");
  // Counted after the delete, so commands queued by the delete are not charged to the second
  // delivery.
  const size_t before = queue->Commands.size();
  Deliver(!asPush, list, *queue, *center, *receiver);
  FuzzCheck(center->Messages().empty(), "a deleted message came back");
  // When the second delivery is a get, its own request is the one extra command: with 3 before, 4
  // passes and 5 fails.
  FuzzCheck(queue->Commands.size() <= before + 1, "a list with nothing new sent a confirmation");
  center->Dispose();
  return 0;
}
