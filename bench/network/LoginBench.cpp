#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonStreamReader.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/login/UserService.hpp"

namespace {

using namespace Lanternfold;

// A login answer of about `size` bytes, nearly all of it "game_data": levels of words, as the
// game's configuration is.
std::vector<uint8_t> LoginAnswer(size_t size) {
  std::string body =
      R"({"generic_data":{"ts":1767013509,"social":{"websocket_endpoints":["ws://127.0.0.1:1/ws"]}},)";
  body += R"("game_data":{"config":{"levels":[)";
  for (int level = 1; body.size() < size; ++level) {
    if (level > 1) body += ',';
    body +=
        R"({"level_id":)" + std::to_string(level) +
        R"(,"letters":["M","O","S","G","L","Y","P","H"],"words":["MOSS","GLYPH","HOLY","SPY"],"reward":{"gold":10}})";
  }
  body += R"(]},"user":{"total_levels_completed":3}},)";
  body += R"("login_data":{"user_id":"7","session_id":"local-1","registration_date":1767013509}})";
  return std::vector<uint8_t>(body.begin(), body.end());
}

// The heap in use, large blocks (mapped on their own) included.
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Target: a 5 MB answer read as a stream in <= 150 ms, without a tree of the whole body, and at most
// twice the body in extra memory while it is read (the counter: the peak seen by the game-data
// handler, over the body itself).
void BM_Login_ReadAnswer5MB(benchmark::State& state) {
  const std::vector<uint8_t> answer = LoginAnswer(5u << 20);
  Login::LoginService service;
  service.Users = std::make_shared<Login::UserService>(nullptr);
  size_t before = 0, peak = 0;
  int64_t tokens = 0;
  // The handler walks its value token by token, as a streaming game-data reader does.
  service.NewGameDataStream().Add(&tokens, [&](Attributes::IStreamReader& reader) {
    int depth = 0;
    do {
      const auto t = reader.Token();
      if (t == Attributes::StreamToken::ObjectStart || t == Attributes::StreamToken::ArrayStart) ++depth;
      if (t == Attributes::StreamToken::ObjectEnd || t == Attributes::StreamToken::ArrayEnd) --depth;
      ++tokens;
      if ((tokens & 0xffff) == 0) peak = std::max(peak, HeapInUse());
      if (depth == 0) break;
    } while (reader.Read());
    peak = std::max(peak, HeapInUse());
    return Login::GameDataParseResult::Success;
  });
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<uint8_t> body = answer;
    before = HeapInUse();
    peak = before;
    state.ResumeTiming();
    Attributes::JsonStreamReader reader(std::move(body));
    Login::ErrorType type = Login::ErrorType::UserParse;
    auto err = service.ReadNewLocalUser(reader, type);
    if (!Base::Error::IsNullOrEmpty(err)) state.SkipWithError("the answer was refused");
  }
  state.counters["body_MB"] = static_cast<double>(answer.size()) / (1 << 20);
  const double extra = static_cast<double>(peak) - static_cast<double>(before);
  state.counters["extra_memory_KB"] = extra / 1024;
  state.counters["extra_memory_x_body"] = extra / static_cast<double>(answer.size());
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Login_ReadAnswer5MB)->Unit(benchmark::kMillisecond);

}  // namespace
