#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Debug.hpp"

namespace Engyn {

// Keeps every console entry for assertions.
class CollectingLogSink final : public ILogSink {
 public:
  struct Entry {
    LogType type;
    std::string message;
  };

  void Write(const LogEntry& entry) override;

  std::vector<Entry> Entries() const;
  // Messages of one type, in order.
  std::vector<std::string> Messages(LogType type) const;
  // True when an entry of `type` contains `text`.
  bool Contains(LogType type, std::string_view text) const;
  size_t Count(LogType type) const;
  // Every message, each followed by a line break, whatever its type.
  std::string Text() const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<Entry> _entries;
};

}  // namespace Engyn
