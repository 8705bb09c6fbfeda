/*
 * Gathers commands into a packet, applies the unique rule as they enter, and writes the packet in
 * a request form and a stored form. Add appends and removals keep the order of the rest, so
 * entries stay in the order they were added. FromAttr sends stored commands through Add, so the
 * rule holds for them too, but without callbacks. A pointer from GetCommand is good only until the
 * entries next change.
 */
#include "framework/server-sync/Packet.hpp"

#include <utility>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

Packet::Packet() : Timestamp(Utils::TimeUtils::Timestamp()) {}

Packet::Packet(const AttrPtr<Attr>& data) : Packet() {
  FromAttr(data);
}

void Packet::AddFinished(FinishDelegate finish) {
  if (!finish) return;
  if (!Finished) {
    Finished = std::move(finish);
    return;
  }
  // Each call wraps what was there, so callbacks added as a, b, c run in that order with the same
  // error.
  Finished = [first = std::move(Finished),
              second = std::move(finish)](const std::optional<Base::Error>& err) {
    first(err);
    second(err);
  };
}

bool Packet::Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback) {
  if (!cmd) return false;
  // Other commands are simply appended. Equal timestamps count as not older: against a waiting
  // command stamped 5, one stamped 4 is refused, while 5 or 6 replaces it.
  if (cmd->Unique()) {
    // Checked before anything is removed, so a refusal leaves the packet as it was.
    for (const auto& entry : _commands)
      if (entry.Command->Name() == cmd->Name() && cmd->Timestamp() < entry.Command->Timestamp()) return false;
    // Walking backwards keeps the indexes still to visit valid after an erase. It also sets the
    // callback order: with A and B waiting and C new, the answer goes to C, then B, then A.
    for (size_t i = _commands.size(); i-- > 0;) {
      PackedCommand& entry = _commands[i];
      if (entry.Command->Name() != cmd->Name()) continue;
      if (entry.Finished) {
        if (callback) {
          callback = [newer = std::move(callback), older = std::move(entry.Finished)](
                         const AttrPtr<Attr>& response, const std::optional<Base::Error>& err) {
            newer(response, err);
            older(response, err);
          };
        } else {
          callback = std::move(entry.Finished);
        }
      }
      // Comes after the callback has been moved out, as erasing destroys the entry.
      _commands.erase(_commands.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // The new command goes to the end and does not take the place of the one it replaced.
  _commands.emplace_back(std::move(cmd), std::move(callback));
  return true;
}

int32_t Packet::Remove(const FilterDelegate& filter) {
  if (!filter) return 0;
  int32_t removed = 0;
  for (size_t i = _commands.size(); i-- > 0;) {
    // The filter sees the entry in place, so it must not change this packet itself.
    if (!filter(_commands[i])) continue;
    _commands.erase(_commands.begin() + static_cast<std::ptrdiff_t>(i));
    ++removed;
  }
  return removed;
}

bool Packet::Remove(const PackedCommand* pcmd) {
  for (auto it = _commands.begin(); it != _commands.end(); ++it) {
    // Compares addresses, so a copy of an entry matches nothing, and neither does null.
    if (&*it != pcmd) continue;
    _commands.erase(it);
    return true;
  }
  return false;
}

PackedCommand* Packet::GetCommand(std::string_view id) {
  for (auto& entry : _commands)
    if (entry.Command->Id() == id) return &entry;
  return nullptr;
}

bool Packet::Atomic() const {
  for (const auto& entry : _commands)
    if (!entry.Command->Atomic()) return false;
  return true;
}

AttrPtr<AttrDic> Packet::ToRequestAttr() const {
  auto dic = MakeAttr<AttrDic>();
  if (!_commands.empty()) {
    auto list = MakeAttr<AttrList>();
    for (const auto& entry : _commands) list->Add(entry.Command->ToRequestAttr());
    dic->Set(CommandsKey, list);
  }
  dic->SetValue(IdKey, Id);
  dic->SetValue(TimestampKey, Timestamp);
  return dic;
}

AttrPtr<AttrDic> Packet::ToAttr() const {
  auto dic = MakeAttr<AttrDic>();
  auto list = MakeAttr<AttrList>();
  for (const auto& entry : _commands) list->Add(entry.Command->ToAttr());
  dic->Set(CommandsKey, list);
  dic->SetValue(IdKey, Id);
  dic->SetValue(TimestampKey, Timestamp);
  return dic;
}

void Packet::FromAttr(const AttrPtr<Attr>& data) {
  const AttrPtr<AttrDic> dic = data ? data->AsDic() : MakeAttr<AttrDic>();
  Id = dic->GetValue(IdKey)->ToInt();
  Timestamp = dic->GetValue(TimestampKey)->ToLong();
  AttrPtr<Attr> commands;
  // Id and timestamp have been taken by now, even when there is no command list.
  if (!dic->TryGet(CommandsKey, commands) || !commands || !commands->IsList()) return;
  const AttrPtr<AttrList> list = commands->AsList();
  // Commands already in the packet stay. A stored unique command older than one of its name read
  // before it is left out.
  for (const auto& item : *list) Add(std::make_shared<Command>(item), nullptr);
}

}  // namespace Lanternfold::ServerSync
