/*
 * Stores the type and message of each log entry in arrival order, with one mutex guarding writers
 * and readers. Queries return copies or plain values, so later writes or a clear don't affect a
 * result.
 */
#include "platform/engyn/headless/CollectingLogSink.hpp"

namespace Engyn {

void CollectingLogSink::Write(const LogEntry& entry) {
  std::lock_guard lock(_mutex);
  _entries.push_back({entry.type, entry.message});
}

std::vector<CollectingLogSink::Entry> CollectingLogSink::Entries() const {
  std::lock_guard lock(_mutex);
  // The copy is made before the lock is released.
  return _entries;
}

std::vector<std::string> CollectingLogSink::Messages(LogType type) const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> out;
  for (const auto& e : _entries)
    if (e.type == type) out.push_back(e.message);
  return out;
}

bool CollectingLogSink::Contains(LogType type, std::string_view text) const {
  std::lock_guard lock(_mutex);
  // The search is case-sensitive, and an empty text matches any entry of the type.
  for (const auto& e : _entries)
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  return false;
}

std::string CollectingLogSink::Text() const {
  std::lock_guard lock(_mutex);
  std::string out;
  for (const auto& e : _entries) {
    out += e.message;
    out += '\n';
  }
  return out;
}

size_t CollectingLogSink::Count(LogType type) const {
  std::lock_guard lock(_mutex);
  size_t n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& e : _entries) n += e.type == type;
  return n;
}

void CollectingLogSink::Clear() {
  std::lock_guard lock(_mutex);
  _entries.clear();
}

}  // namespace Engyn
