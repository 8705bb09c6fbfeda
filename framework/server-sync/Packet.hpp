#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/server-sync/PackedCommand.hpp"

namespace Lanternfold::ServerSync {

// Commands that leave together, numbered by the queue when they first leave.
class Packet {
 public:
  static constexpr int32_t NoId = -1;
  static constexpr const char* CommandsKey = "commands";
  static constexpr const char* IdKey = "pid";
  static constexpr const char* TimestampKey = "ts";

  // True selects the entry.
  using FilterDelegate = std::function<bool(const PackedCommand&)>;
  using FinishDelegate = std::function<void(const std::optional<Base::Error>&)>;

  // Empty, no id, created now (server clock).
  Packet();
  // Empty, then FromAttr.
  explicit Packet(const Attributes::AttrPtr<Attributes::Attr>& data);

  int32_t Id = NoId;
  int64_t Timestamp = 0;
  // Called once the packet is settled: no error when every command was answered.
  FinishDelegate Finished;
  // Chains `finish` after the callbacks already set.
  void AddFinished(FinishDelegate finish);

  // The unique rule: a unique command replaces the waiting ones of its name, taking their
  // callbacks after its own; false (nothing changed) when one of them is newer than it.
  bool Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback);
  // Removes, from the last to the first, every entry `filter` selects; how many went. None: 0.
  int32_t Remove(const FilterDelegate& filter);
  // Removes that entry (by identity).
  bool Remove(const PackedCommand* pcmd);
  // The first entry with the command id, or none.
  PackedCommand* GetCommand(std::string_view id);

  int32_t Count() const { return static_cast<int32_t>(_commands.size()); }
  bool HasId() const { return Id != NoId; }
  // Every command atomic; so also for an empty packet.
  bool Atomic() const;
  const std::vector<PackedCommand>& Commands() const { return _commands; }
  auto begin() const { return _commands.begin(); }
  auto end() const { return _commands.end(); }

  // {"commands"? (wire forms), "pid", "ts"}: the request without its acks.
  Attributes::AttrPtr<Attributes::AttrDic> ToRequestAttr() const;
  // {"commands" (stored forms, always), "pid", "ts"}.
  Attributes::AttrPtr<Attributes::AttrDic> ToAttr() const;
  void FromAttr(const Attributes::AttrPtr<Attributes::Attr>& data);

 private:
  std::vector<PackedCommand> _commands;
};

}  // namespace Lanternfold::ServerSync
