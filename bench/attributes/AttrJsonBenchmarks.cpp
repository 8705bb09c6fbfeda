// Parse (bytes -> tree) and serialize (tree -> bytes) of generated JSON, against RapidJSON's DOM and
// Writer and simdjson's DOM in the same run.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

using namespace Lanternfold::Attributes;

namespace {

void AppendNumber(std::string& s, double d) {
  char buf[32];
  s.append(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
}
void AppendNumber(std::string& s, int64_t v) {
  char buf[24];
  s.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A configuration document as the back end sends it: globals, tables of offers and levels with short
// keys, prices, counts, texts with escapes and non-ASCII letters, nested events; about 4 MB.
std::string MakeConfigDocument() {
  std::mt19937_64 rng(42);
  auto pick = [&](int n) { return static_cast<int>(rng() % n); };
  static const char* words[] = {"gold", "pack", "star", "level", "bonus", "chest", "daily", "spin",
                                "hint", "café", "niño", "über",  "wörd",  "glyph", "moss",  "grove"};
  auto title = [&](std::string& s) {
    s += '"';
    int n = 2 + pick(6);
    for (int i = 0; i < n; ++i) {
      if (i) s += ' ';
      s += words[pick(16)];
    }
    if (pick(4) == 0) s += " \\\"special\\\"";
    if (pick(6) == 0) s += "\\nTap to claim!";
    if (pick(10) == 0) s += " \\u2014 50% off";
    s += '"';
  };
  std::string s = "{\"config\":{\"globals\":[";
  for (int i = 0; i < 2000; ++i) {
    if (i) s += ',';
    s += "{\"key\":\"global_key_" + std::to_string(i) + "\",\"value\":";
    switch (i % 4) {
      case 0:
        AppendNumber(s, static_cast<int64_t>(pick(100000)));
        break;
      case 1:
        AppendNumber(s, pick(10000) / 100.0);
        break;
      case 2:
        title(s);
        break;
      default:
        s += pick(2) ? "true" : "false";
        break;
    }
    s += '}';
  }
  s += "],\"offers\":[";
  for (int i = 0; i < 12000; ++i) {
    if (i) s += ',';
    s += "{\"id\":\"offer_" + std::to_string(i) + "\",\"price\":";
    AppendNumber(s, (pick(10000) + 99) / 100.0);
    s += ",\"gold\":";
    AppendNumber(s, static_cast<int64_t>(pick(50000)));
    s += ",\"enabled\":";
    s += pick(3) ? "true" : "false";
    s += ",\"start\":";
    AppendNumber(s, static_cast<int64_t>(1700000000 + pick(10000000)));
    s += ",\"title\":";
    title(s);
    s += ",\"tags\":[";
    int tags = pick(4);
    for (int t = 0; t < tags; ++t) {
      if (t) s += ',';
      s += '"';
      s += words[pick(16)];
      s += '"';
    }
    s += "],\"weights\":[";
    for (int w = 0; w < 3; ++w) {
      if (w) s += ',';
      AppendNumber(s, pick(1000) / 1000.0);
    }
    s += "],\"reward\":{\"type\":\"resources\",\"value\":{\"gold\":";
    AppendNumber(s, static_cast<int64_t>(pick(1000)));
    s += ",\"hints\":";
    AppendNumber(s, static_cast<int64_t>(pick(5)));
    s += "}}}";
  }
  s += "],\"levels\":{";
  for (int i = 0; i < 3000; ++i) {
    if (i) s += ',';
    s += "\"level_" + std::to_string(i) + "\":{\"hash\":\"";
    for (int h = 0; h < 8; ++h) s += "0123456789abcdef"[pick(16)];
    s += "\",\"words\":[";
    int n = 3 + pick(5);
    for (int w = 0; w < n; ++w) {
      if (w) s += ',';
      s += '"';
      for (int c = 3 + pick(5); c > 0; --c) s += static_cast<char>('A' + pick(26));
      s += '"';
    }
    s += "],\"stars\":[";
    AppendNumber(s, static_cast<int64_t>(pick(100)));
    s += ',';
    AppendNumber(s, static_cast<int64_t>(pick(200)));
    s += ',';
    AppendNumber(s, static_cast<int64_t>(pick(300)));
    s += "]}";
  }
  s += "}},\"config_patches\":[{\"op\":\"replace\",\"path\":\"/globals/0/value\",\"value\":6}]}";
  return s;
}

// Rows of full-precision doubles and integers (tracking and score tables); about 3 MB.
std::string MakeNumberDocument() {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> real(-1000.0, 1000.0);
  std::string s = "{\"series\":[";
  for (int i = 0; i < 12000; ++i) {
    if (i) s += ',';
    s += '[';
    for (int j = 0; j < 12; ++j) {
      if (j) s += ',';
      if (j % 3 == 2)
        AppendNumber(s, static_cast<int64_t>(rng() % 10000000000ULL));
      else
        AppendNumber(s, real(rng));
    }
    s += ']';
  }
  s += "]}";
  return s;
}

const std::string& Document(int which) {
  static const std::string config = MakeConfigDocument();
  static const std::string numbers = MakeNumberDocument();
  return which == 0 ? config : numbers;
}

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

void Label(benchmark::State& state, int which, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetLabel(which == 0 ? "config" : "numbers");
}

void BM_Parse_Attr(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  JsonAttrParser parser;
  for (auto _ : state) {
    AttrPtr<Attr> tree = parser.Parse(Bytes(json));
    benchmark::DoNotOptimize(tree.get());
  }
  Label(state, static_cast<int>(state.range(0)), json.size());
}

void BM_ParseStream_Attr(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  JsonAttrParser parser;
  for (auto _ : state) {
    size_t pos = 0;
    AttrPtr<Attr> tree = parser.ParseStream([&](uint8_t* buffer, size_t count) {
      size_t n = std::min(count, json.size() - pos);
      std::memcpy(buffer, json.data() + pos, n);
      pos += n;
      return n;
    });
    benchmark::DoNotOptimize(tree.get());
  }
  Label(state, static_cast<int>(state.range(0)), json.size());
}

void BM_Parse_RapidJson_FullPrecision(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    benchmark::DoNotOptimize(d.IsObject());
  }
  Label(state, static_cast<int>(state.range(0)), json.size());
}

void BM_Parse_RapidJson_Default(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse(json.data(), json.size());
    benchmark::DoNotOptimize(d.IsObject());
  }
  Label(state, static_cast<int>(state.range(0)), json.size());
}

void BM_Parse_Simdjson(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  simdjson::padded_string padded(json);
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element doc;
    if (parser.parse(padded).get(doc)) state.SkipWithError("simdjson parse failed");
    benchmark::DoNotOptimize(doc);
  }
  Label(state, static_cast<int>(state.range(0)), json.size());
}

// Parse, then read every value once through the public API (which makes a node per value read),
// against RapidJSON's parse and walk: the cost of a configuration read into models.
size_t Walk(const AttrPtr<Attr>& a) {
  size_t n = 1;
  if (a->IsDic()) {
    for (const auto& [key, node] : *a->AsDic()) n += Walk(node);
  } else if (a->IsList()) {
    for (const auto& node : *a->AsList()) n += Walk(node);
  } else {
    n += static_cast<size_t>(a->AsValue()->ToInt());
  }
  return n;
}

size_t Walk(const rapidjson::Value& v) {
  size_t n = 1;
  if (v.IsObject()) {
    for (const auto& m : v.GetObject()) n += Walk(m.value);
  } else if (v.IsArray()) {
    for (const auto& e : v.GetArray()) n += Walk(e);
  } else if (v.IsInt()) {
    n += static_cast<size_t>(v.GetInt());
  }
  return n;
}

void BM_ParseWalk_Attr(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  JsonAttrParser parser;
  for (auto _ : state) benchmark::DoNotOptimize(Walk(parser.Parse(Bytes(json))));
  Label(state, static_cast<int>(state.range(0)), json.size());
}

void BM_ParseWalk_RapidJson(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    benchmark::DoNotOptimize(Walk(d));
  }
  Label(state, static_cast<int>(state.range(0)), json.size());
}

void BM_Serialize_Attr(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  AttrPtr<Attr> tree = JsonAttrParser().Parse(Bytes(json));
  JsonAttrSerializer writer;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = writer.SerializeString(tree);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  Label(state, static_cast<int>(state.range(0)), bytes);
}

void BM_Serialize_RapidJson(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  rapidjson::Document d;
  d.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
  size_t bytes = 0;
  for (auto _ : state) {
    rapidjson::StringBuffer sb;
    rapidjson::Writer<rapidjson::StringBuffer> w(sb);
    d.Accept(w);
    bytes = sb.GetSize();
    benchmark::DoNotOptimize(sb.GetString());
  }
  Label(state, static_cast<int>(state.range(0)), bytes);
}

void BM_Serialize_Simdjson(benchmark::State& state) {
  const std::string& json = Document(static_cast<int>(state.range(0)));
  simdjson::padded_string padded(json);
  simdjson::dom::parser parser;
  simdjson::dom::element doc = parser.parse(padded);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = simdjson::to_string(doc);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  Label(state, static_cast<int>(state.range(0)), bytes);
}

// 0: configuration document, 1: number-heavy document.
BENCHMARK(BM_Parse_Attr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_RapidJson_FullPrecision)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_RapidJson_Default)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_Simdjson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseStream_Attr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWalk_Attr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWalk_RapidJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Serialize_Attr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Serialize_RapidJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Serialize_Simdjson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
