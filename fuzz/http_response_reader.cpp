// The plain HTTP transport's answer reader: the input is what a peer writes on the connection,
// delivered in two pieces split where its first byte says (the reader must not depend on how the
// bytes arrive), then the close. Every input ends as an answer or a failure, never both, with the
// body within its limit, and the same outcome whole or split.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/net/HttpResponseReader.hpp"

namespace {

struct Result {
  Engyn::HttpResponseReader::State state;
  int status;
  std::vector<uint8_t> body;
  std::vector<std::pair<std::string, std::string>> headers;
};

Result Read(std::span<const uint8_t> bytes, size_t split, bool head, size_t limit) {
  Engyn::HttpResponseReader reader(head, limit);
  using State = Engyn::HttpResponseReader::State;
  State state = reader.Feed(bytes.subspan(0, split));
  if (state == State::Reading) state = reader.Feed(bytes.subspan(split));
  if (state == State::Reading) state = reader.End();
  FuzzCheck(state != State::Reading, "the close ends every answer");
  FuzzCheck(state == reader.Current(), "the state returned is the state kept");
  Result r{state, reader.HasHeader() ? reader.Status() : -1, {}, {}};
  if (state == State::Done) {
    FuzzCheck(reader.HasHeader(), "a finished answer has its header");
    FuzzCheck(reader.Status() >= 100 && reader.Status() <= 999, "a status of three digits");
    FuzzCheck(reader.Status() >= 200 || reader.Status() == 101, "interim answers are skipped");
    FuzzCheck(reader.Error().empty(), "a finished answer has no error");
    r.body = reader.TakeBody();
    r.headers = reader.Headers();
    FuzzCheck(r.body.size() <= limit, "the body stays within its limit");
    FuzzCheck(!head || r.body.empty(), "an answer to HEAD has no body");
  } else {
    FuzzCheck(!reader.Error().empty(), "a failure says why");
    FuzzCheck(reader.TakeBody().empty(), "a failure keeps no body");
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t control = data[0];
  std::span<const uint8_t> bytes(data + 1, size - 1);
  const bool head = (control & 0x80) != 0;
  const size_t limit = (control & 0x40) ? 64 : 1 << 20;
  const size_t split = bytes.empty() ? 0 : (control & 0x3f) * bytes.size() / 0x3f;
  const Result whole = Read(bytes, bytes.size(), head, limit);
  const Result pieces = Read(bytes, split, head, limit);
  FuzzCheck(whole.state == pieces.state, "the outcome does not depend on the split");
  FuzzCheck(whole.status == pieces.status, "the status does not depend on the split");
  FuzzCheck(whole.body == pieces.body, "the body does not depend on the split");
  FuzzCheck(whole.headers == pieces.headers, "the headers do not depend on the split");
  return 0;
}
