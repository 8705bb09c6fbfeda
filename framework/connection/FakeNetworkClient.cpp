/*
 * Plays the network in memory: sent texts are recorded, and incoming ones wait in an inbox until
 * the test pumps them. Sending a message compares its body with the scripted prefixes, and a match
 * puts the prepared reply into the inbox. Pump then hands each text to the receivers, which read
 * the body, and after them to the delegates. Connection changes and errors are reported only when
 * the test says so.
 */
#include "framework/connection/FakeNetworkClient.hpp"

#include <algorithm>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

namespace {

// The body as it is written: texts and byte buffers one after another; other values are not
// part of a text transport.
class BodyWriter final : public IO::IWriter {
 public:
  std::string body;
  void Write(bool) override { Unsupported(); }
  void Write(std::span<const uint8_t> buffer, int offset, int count) override {
    // Negatives are ruled out first, so both casts are exact and the sum is formed in size_t,
    // where two large ints cannot overflow. With a buffer of 4, offset 3 and count 2 give 5 and
    // throw.
    if (offset < 0 || count < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > buffer.size())
      throw Engyn::OutOfRangeError("count");
    body.append(reinterpret_cast<const char*>(buffer.data()) + offset, static_cast<size_t>(count));
  }
  void Write(uint16_t) override { Unsupported(); }
  void Write(int16_t) override { Unsupported(); }
  void Write(int8_t) override { Unsupported(); }
  void Write(uint8_t) override { Unsupported(); }
  void Write(char16_t) override { Unsupported(); }
  void Write(int32_t) override { Unsupported(); }
  void Write(std::span<const uint8_t> buffer, int count) override { Write(buffer, 0, count); }
  void Write(std::string_view value) override { body.append(value); }
  void Write(double) override { Unsupported(); }
  void Write(float) override { Unsupported(); }
  void Write(uint64_t) override { Unsupported(); }
  void Write(int64_t) override { Unsupported(); }
  void Write(uint32_t) override { Unsupported(); }
  void WriteShortFloat(float) override { Unsupported(); }
  using IO::IWriter::Write;

 private:
  // Throws instead of skipping the value, so a message that writes binary fields fails at the
  // write.
  [[noreturn]] static void Unsupported() {
    throw Engyn::NotImplementedError("The fake transport writes texts and bytes only");
  }
};

// The body of one text message, read whole by ReadString.
class TextReader final : public IO::IReader {
 public:
  // Borrows the text, which must outlive the reader.
  explicit TextReader(std::string_view text) : _text(text) {}
  bool ReadBoolean() override { Unsupported(); }
  uint8_t ReadByte() override { Unsupported(); }
  std::vector<uint8_t> ReadBytes(int count) override {
    // Clamps where the writer throws: a negative count becomes 0 before the cast could make it
    // huge, and a large one stops at the end. For "abc" at position 1, a count of 10 yields 2
    // bytes.
    const size_t n = std::min(_text.size() - _pos, static_cast<size_t>(std::max(count, 0)));
    std::vector<uint8_t> out(_text.begin() + static_cast<std::ptrdiff_t>(_pos),
                             _text.begin() + static_cast<std::ptrdiff_t>(_pos + n));
    _pos += n;
    return out;
  }
  double ReadDouble() override { Unsupported(); }
  int16_t ReadInt16() override { Unsupported(); }
  int32_t ReadInt32() override { Unsupported(); }
  int64_t ReadInt64() override { Unsupported(); }
  float ReadSingle() override { Unsupported(); }
  // There is no length prefix: everything left is the string, and a second call returns an empty
  // one.
  std::string ReadString() override {
    std::string rest(_text.substr(_pos));
    _pos = _text.size();
    return rest;
  }
  uint16_t ReadUInt16() override { Unsupported(); }
  uint32_t ReadUInt32() override { Unsupported(); }
  uint64_t ReadUInt64() override { Unsupported(); }
  float ReadShortFloat() override { Unsupported(); }
  bool Finished() const override { return _pos >= _text.size(); }
  int64_t Remaining() const override { return static_cast<int64_t>(_text.size() - _pos); }

 private:
  [[noreturn]] static void Unsupported() {
    throw Engyn::NotImplementedError("The fake transport reads texts and bytes only");
  }
  std::string_view _text;
  size_t _pos = 0;
};

}  // namespace

// Keeps a reference to the client, which must outlive the message, and its own copy of the data.
class FakeNetworkClient::Message final : public INetworkMessage {
 public:
  Message(FakeNetworkClient& client, const NetworkMessageData& data) : _client(client), _data(data) {}
  IO::IWriter& Writer() override { return _writer; }
  void Send() override {
    // The first Send moves the body out, so a second one would have nothing left to send.
    if (_sent) throw Engyn::InvalidOperationError("The message was already sent");
    _sent = true;
    _client.Sending(std::move(_writer.body), _data);
  }

 private:
  FakeNetworkClient& _client;
  NetworkMessageData _data;
  BodyWriter _writer;
  bool _sent = false;
};

std::unique_ptr<INetworkMessage> FakeNetworkClient::CreateMessage(const NetworkMessageData& data) {
  return std::make_unique<Message>(*this, data);
}

void FakeNetworkClient::Sending(std::string body, const NetworkMessageData& data) {
  // The first matching script in order of registration wins and is used up. With "ab" and then "a"
  // scripted, sending "abc" twice takes "ab" first and "a" second. The break is needed because
  // erase invalidates the iterator.
  for (auto it = _scripts.begin(); it != _scripts.end(); ++it)
    if (body.starts_with(it->prefix)) {
      _inbox.push_back(std::move(it->reply));
      _scripts.erase(it);
      break;
    }
  // Moved only after the prefix test has read it. Sent and SentData grow together, so equal
  // indexes belong to one message.
  Sent.push_back(std::move(body));
  SentData.push_back(data);
}

void FakeNetworkClient::ReplyTo(std::string sentPrefix, std::string reply) {
  _scripts.push_back({std::move(sentPrefix), std::move(reply)});
}

void FakeNetworkClient::Queue(std::string text) {
  _inbox.push_back(std::move(text));
}

int FakeNetworkClient::Pump() {
  int delivered = 0;
  // Checks the inbox afresh each time, so replies caused by a delivery go out in the same Pump and
  // are counted too.
  while (!_inbox.empty()) {
    // Taken out before delivery: a receiver may add to the inbox meanwhile, and the view passed on
    // refers to this local string.
    const std::string text = std::move(_inbox.front());
    _inbox.pop_front();
    Deliver(text);
    ++delivered;
  }
  return delivered;
}

void FakeNetworkClient::Deliver(std::string_view text, const NetworkMessageData& data) {
  // Loops over a copy, so a receiver registered during delivery is not called for this text. Each
  // one gets a new reader and starts at the beginning.
  for (INetworkMessageReceiver* receiver : std::vector(_receivers)) {
    TextReader reader(text);
    receiver->OnMessageReceived(data, reader);
  }
  EachDelegate([&](INetworkClientDelegate* d) { d->OnMessageReceived(data); });
}

template <class F>
void FakeNetworkClient::EachDelegate(F&& f) {
  // Over a snapshot; one removed meanwhile is skipped.
  for (INetworkClientDelegate* dlg : std::vector(_delegates))
    if (std::find(_delegates.begin(), _delegates.end(), dlg) != _delegates.end()) f(dlg);
}

void FakeNetworkClient::ReportConnected() {
  // Set before the callbacks, so a delegate that asks for the state sees the new one;
  // ReportDisconnected does the same.
  _connected = true;
  EachDelegate([](INetworkClientDelegate* d) { d->OnClientConnected(); });
}

void FakeNetworkClient::ReportDisconnected() {
  _connected = false;
  EachDelegate([](INetworkClientDelegate* d) { d->OnClientDisconnected(); });
}

void FakeNetworkClient::ReportError(const Base::Error& err) {
  // Leaves the connected flag alone: an error does not imply a disconnect here.
  EachDelegate([&](INetworkClientDelegate* d) { d->OnNetworkError(err); });
}

void FakeNetworkClient::AddDelegate(INetworkClientDelegate* dlg) {
  // Null and duplicates are ignored, so a delegate is called once per event and one removal is
  // enough. The pointer is not owned; remove it before the object dies.
  if (dlg && std::find(_delegates.begin(), _delegates.end(), dlg) == _delegates.end())
    _delegates.push_back(dlg);
}

void FakeNetworkClient::RemoveDelegate(INetworkClientDelegate* dlg) {
  // A pointer that was not registered is ignored. Removal during a round takes effect at once,
  // because EachDelegate checks this list before each call.
  std::erase(_delegates, dlg);
}

void FakeNetworkClient::RegisterReceiver(INetworkMessageReceiver* receiver) {
  // Same rule as for delegates: a receiver listed twice would handle every message twice.
  if (receiver && std::find(_receivers.begin(), _receivers.end(), receiver) == _receivers.end())
    _receivers.push_back(receiver);
}

}  // namespace Lanternfold::Network
