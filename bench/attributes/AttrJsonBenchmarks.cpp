// Parse (bytes -> tree), parse and read, streaming parse and serialize (tree -> bytes) of JSON documents
// of several shapes, against RapidJSON's full-precision DOM and Writer and simdjson's DOM in the same
// run. Each case runs 15 interleaved repetitions by default; the table at the end gives the median of
// the ratios of repetitions paired by index.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PairedRatios.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

// Live heap bytes, for the tree's footprint; counted only while the heap is measured, so the timed
// cases pay for plain allocations as the baselines do.
namespace {
std::atomic<int64_t> gLiveBytes{0};
bool gCounting = false;
}  // namespace
void* operator new(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  if (gCounting) gLiveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  return p;
}
void* operator new[](size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  if (!p) return;
  if (gCounting) gLiveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, size_t) noexcept {
  operator delete(p);
}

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
// keys, prices, counts, texts with escapes and non-ASCII letters, nested events; about 3 MB.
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

// Rows of full-precision doubles and integers (tracking and score tables); about 2 MB.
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

// The same document with 2-space indentation, one member or item per line.
std::string Indent(const std::string& compact) {
  std::string out;
  out.reserve(compact.size() * 2);
  int depth = 0;
  bool inString = false;
  auto line = [&](int d) {
    out += '\n';
    out.append(2 * static_cast<size_t>(d), ' ');
  };
  for (size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    if (inString) {
      out += c;
      if (c == '\\') {
        out += compact[++i];
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        out += c;
        break;
      case '{':
      case '[':
        out += c;
        if (compact[i + 1] == '}' || compact[i + 1] == ']') {
          out += compact[++i];
        } else {
          line(++depth);
        }
        break;
      case '}':
      case ']':
        line(--depth);
        out += c;
        break;
      case ',':
        out += c;
        line(depth);
        break;
      case ':':
        out += ": ";
        break;
      default:
        out += c;
    }
  }
  out += '\n';
  return out;
}

std::string ReadFile(const std::string& name) {
  const std::string path = std::string(MG_BENCH_DOCUMENTS) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "missing %s (made by bench/attributes/make_documents.py)\n", path.c_str());
    std::exit(1);
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Doc {
  const char* name;
  std::string text;
};

const std::vector<Doc>& Docs() {
  static const std::vector<Doc> docs = [] {
    std::vector<Doc> d;
    d.push_back({"geo (numbers, indented)", ReadFile("geo.json")});
    d.push_back({"catalogue (objects, indented)", ReadFile("catalogue.json")});
    d.push_back({"feed (strings)", ReadFile("feed.json")});
    std::string config = MakeConfigDocument();
    std::string numbers = MakeNumberDocument();
    d.push_back({"config, compact", config});
    d.push_back({"config, indented", Indent(config)});
    d.push_back({"number rows, compact", numbers});
    d.push_back({"number rows, indented", Indent(numbers)});
    // Public test documents, after the project's own so their indices stay as before.
    d.push_back({"twitter (public)", ReadFile("twitter.json")});
    d.push_back({"citm catalog (public)", ReadFile("citm_catalog.json")});
    d.push_back({"canada (public)", ReadFile("canada.json")});
    return d;
  }();
  return docs;
}

const std::string& Text(const benchmark::State& state) {
  return Docs()[static_cast<size_t>(state.range(0))].text;
}

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

void Label(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetLabel(Docs()[static_cast<size_t>(state.range(0))].name);
}

// Reads every value once through the public API: typed reads, every dictionary and list entered.
struct Sink {
  uint64_t sum = 0;
  void Add(uint64_t v) { sum = sum * 31 + v; }
};

void Read(const AttrPtr<Attr>& a, Sink& sink) {
  if (!a) return sink.Add(0);
  if (a->IsDic()) {
    for (const auto& [key, node] : *a->AsDic()) {
      sink.Add(key.size());
      Read(node, sink);
    }
  } else if (a->IsList()) {
    for (const auto& node : *a->AsList()) Read(node, sink);
  } else {
    AttrPtr<AttrValue> v = a->AsValue();
    switch (v->AttrValueType()) {
      case AttrValueType::STRING:
        return sink.Add(static_cast<const AttrString&>(*v).Value().size());
      case AttrValueType::BOOL:
        return sink.Add(v->ToBool());
      case AttrValueType::INT:
        return sink.Add(static_cast<uint64_t>(v->ToInt()));
      case AttrValueType::LONG:
        return sink.Add(static_cast<uint64_t>(v->ToLong()));
      case AttrValueType::FLOAT:
      case AttrValueType::DOUBLE:
        return sink.Add(static_cast<uint64_t>(v->ToDouble()));
      default:
        return sink.Add(0);
    }
  }
}

void Read(const rapidjson::Value& v, Sink& sink) {
  if (v.IsObject()) {
    for (const auto& m : v.GetObject()) {
      sink.Add(m.name.GetStringLength());
      Read(m.value, sink);
    }
  } else if (v.IsArray()) {
    for (const auto& e : v.GetArray()) Read(e, sink);
  } else if (v.IsString()) {
    sink.Add(v.GetStringLength());
  } else if (v.IsBool()) {
    sink.Add(v.GetBool());
  } else if (v.IsInt()) {
    sink.Add(static_cast<uint64_t>(v.GetInt()));
  } else if (v.IsInt64()) {
    sink.Add(static_cast<uint64_t>(v.GetInt64()));
  } else if (v.IsNumber()) {
    sink.Add(static_cast<uint64_t>(v.GetDouble()));
  } else {
    sink.Add(0);
  }
}

void Read(simdjson::dom::element e, Sink& sink) {
  using T = simdjson::dom::element_type;
  switch (e.type()) {
    case T::OBJECT:
      for (auto [key, value] : simdjson::dom::object(e)) {
        sink.Add(key.size());
        Read(value, sink);
      }
      break;
    case T::ARRAY:
      for (simdjson::dom::element item : simdjson::dom::array(e)) Read(item, sink);
      break;
    case T::STRING:
      sink.Add(std::string_view(e).size());
      break;
    case T::BOOL:
      sink.Add(bool(e));
      break;
    case T::INT64:
      sink.Add(static_cast<uint64_t>(int64_t(e)));
      break;
    case T::UINT64:
      sink.Add(uint64_t(e));
      break;
    case T::DOUBLE:
      sink.Add(static_cast<uint64_t>(double(e)));
      break;
    default:
      sink.Add(0);
  }
}

void BM_Parse_Bytes(benchmark::State& state) {
  const std::string& json = Text(state);
  JsonAttrParser parser;
  for (auto _ : state) {
    AttrPtr<Attr> tree = parser.Parse(Bytes(json));
    benchmark::DoNotOptimize(tree.get());
  }
  Label(state, json.size());
}

void BM_Parse_String(benchmark::State& state) {
  const std::string& json = Text(state);
  JsonAttrParser parser;
  for (auto _ : state) {
    AttrPtr<Attr> tree = parser.ParseString(json);
    benchmark::DoNotOptimize(tree.get());
  }
  Label(state, json.size());
}

void BM_Parse_Stream(benchmark::State& state) {
  const std::string& json = Text(state);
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
  Label(state, json.size());
}

void BM_ParseRead(benchmark::State& state) {
  const std::string& json = Text(state);
  JsonAttrParser parser;
  for (auto _ : state) {
    Sink sink;
    Read(parser.Parse(Bytes(json)), sink);
    benchmark::DoNotOptimize(sink.sum);
  }
  Label(state, json.size());
}

void SerializeLoop(benchmark::State& state, const AttrPtr<Attr>& tree, bool pretty = false) {
  JsonAttrSerializer writer;
  writer.SetPrettyPrint(pretty);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = writer.SerializeString(tree);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  Label(state, bytes);
}

void BM_Serialize_Compact(benchmark::State& state) {
  SerializeLoop(state, JsonAttrParser().Parse(Bytes(Text(state))));
}

void BM_Serialize_Indented(benchmark::State& state) {
  SerializeLoop(state, JsonAttrParser().Parse(Bytes(Text(state))), true);
}

// String-heavy parse and serialize (this block): the compact serialize of a tree whose every value has
// been read (each value a node of its own, the reader's texts marked as checked UTF-8), and of the
// same tree built through the setters (texts the writer has to check).
template <class Put>
bool PutScalar(const AttrPtr<Attr>& node, Put put) {
  if (!node || !node->IsValue()) return false;
  AttrPtr<AttrValue> v = node->AsValue();
  switch (v->AttrValueType()) {
    case AttrValueType::STRING:
      return put(std::string(StaticAttrCast<AttrString>(v)->Value()));
    case AttrValueType::BOOL:
      return put(v->ToBool());
    case AttrValueType::INT:
      return put(v->ToInt());
    case AttrValueType::LONG:
      return put(v->ToLong());
    case AttrValueType::FLOAT:
    case AttrValueType::DOUBLE:
      return put(v->ToDouble());
    default:
      return false;
  }
}

AttrPtr<Attr> Rebuild(const AttrPtr<Attr>& a) {
  if (a && a->IsDic()) {
    AttrPtr<AttrDic> d = MakeAttr<AttrDic>();
    for (const auto& [key, node] : *a->AsDic())
      if (!PutScalar(node, [&, &key = key](const auto& v) { return d->SetValue(key, v); }))
        d->Set(key, Rebuild(node));
    return d;
  }
  if (a && a->IsList()) {
    AttrPtr<AttrList> l = MakeAttr<AttrList>();
    for (const auto& node : *a->AsList())
      if (!PutScalar(node, [&](const auto& v) { return l->AddValue(v); })) l->Add(Rebuild(node));
    return l;
  }
  return a ? a->Clone() : nullptr;
}

void BM_Serialize_CompactRead(benchmark::State& state) {
  AttrPtr<Attr> tree = JsonAttrParser().Parse(Bytes(Text(state)));
  Sink sink;
  Read(tree, sink);
  SerializeLoop(state, tree);
}

// The setter-built trees, one per document, all made before the first case runs. Made inside the
// case, a tree's many small nodes landed wherever the cases run before it (in random order) had
// left the allocator's free lists, so in a whole run its nodes were scattered and the writer's walk
// missed the cache (0.75-0.95 of the baseline, against 1.41-1.51 with the case run alone, whose
// fresh heap laid them out in order). Made first, the whole run measures what the case alone does.
std::vector<AttrPtr<Attr>>& BuiltTrees() {
  static std::vector<AttrPtr<Attr>> trees = [] {
    std::vector<AttrPtr<Attr>> made;
    for (const Doc& doc : Docs()) made.push_back(Rebuild(JsonAttrParser().Parse(Bytes(doc.text))));
    return made;
  }();
  return trees;
}

void BM_Serialize_CompactBuilt(benchmark::State& state) {
  SerializeLoop(state, BuiltTrees()[static_cast<size_t>(state.range(0))]);
}

void BM_RapidJson_Parse(benchmark::State& state) {
  const std::string& json = Text(state);
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    benchmark::DoNotOptimize(d.IsObject());
  }
  Label(state, json.size());
}

void BM_RapidJson_ParseWalk(benchmark::State& state) {
  const std::string& json = Text(state);
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    Sink sink;
    Read(d, sink);
    benchmark::DoNotOptimize(sink.sum);
  }
  Label(state, json.size());
}

void BM_RapidJson_Writer(benchmark::State& state) {
  const std::string& json = Text(state);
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
  Label(state, bytes);
}

void BM_Simdjson_Parse(benchmark::State& state) {
  simdjson::padded_string padded(Text(state));
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element doc;
    if (parser.parse(padded).get(doc)) state.SkipWithError("simdjson parse failed");
    benchmark::DoNotOptimize(doc);
  }
  Label(state, padded.size());
}

// simdjson picks its kernel for the machine: with AVX-512 (its "icelake" kernel) it parses these
// documents up to a third faster than with AVX2 alone, so this row pins the AVX2 kernel as a fixed
// anchor that figures from other hosts can be read against.
void BM_Simdjson_ParseAvx2(benchmark::State& state) {
  const simdjson::implementation* avx2 = simdjson::get_available_implementations()["haswell"];
  if (!avx2 || !avx2->supported_by_runtime_system()) {
    state.SkipWithError("simdjson's AVX2 kernel is not available here");
    return;
  }
  simdjson::padded_string padded(Text(state));
  simdjson::dom::parser parser;
  {
    // A parser keeps the kernel it was first sized with.
    const simdjson::implementation* active = simdjson::get_active_implementation();
    simdjson::get_active_implementation() = avx2;
    simdjson::dom::element doc;
    const bool failed = parser.parse(padded).get(doc) != simdjson::SUCCESS;
    simdjson::get_active_implementation() = active;
    if (failed) {
      state.SkipWithError("simdjson parse failed");
      return;
    }
  }
  for (auto _ : state) {
    simdjson::dom::element doc;
    if (parser.parse(padded).get(doc)) state.SkipWithError("simdjson parse failed");
    benchmark::DoNotOptimize(doc);
  }
  Label(state, padded.size());
}

void BM_Simdjson_ParseWalk(benchmark::State& state) {
  simdjson::padded_string padded(Text(state));
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element doc;
    if (parser.parse(padded).get(doc)) state.SkipWithError("simdjson parse failed");
    Sink sink;
    Read(doc, sink);
    benchmark::DoNotOptimize(sink.sum);
  }
  Label(state, padded.size());
}

// The median over repetitions k of base[k] / ours[k] in wall time (a speed ratio: above 1, ours is
// faster). Pairing cancels most of the load that both runs of a pair saw; the median drops the pairs
// a burst split.
double MedianRatio(const char* base, const char* ours, int doc) {
  const std::string arg = "/" + std::to_string(doc);
  return Bench::MedianRatio(base + arg, ours + arg, 1, 1, true);
}

// Heap of a tree after parse and after a full read, and of RapidJSON's document (its pool).
struct Heap {
  double afterParse, afterRead, rapid;
};

Heap MeasureHeap(const std::string& json) {
  Heap h{};
  JsonAttrParser parser;
  (void)parser.Parse(Bytes(json));  // the parser's own scratch room is not the tree's
  {
    // What the tree frees must have been counted when made: count from before it is made until it
    // has gone.
    gCounting = true;
    const int64_t before = gLiveBytes.load();
    AttrPtr<Attr> tree = parser.Parse(Bytes(json));
    h.afterParse = static_cast<double>(gLiveBytes.load() - before);
    Sink sink;
    Read(tree, sink);
    h.afterRead = static_cast<double>(gLiveBytes.load() - before);
    tree = nullptr;
    gCounting = false;
  }
  rapidjson::Document d;
  d.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
  h.rapid = static_cast<double>(d.GetAllocator().Capacity());
  return h;
}

void PrintRatio(const char* what, double value, bool atLeast, double target) {
  const bool met = atLeast ? value >= target : value <= target;
  std::printf("  %-44s %6.2f   target %s %.2f  %s\n", what, value, atLeast ? ">=" : "<=", target,
              met ? "met" : "MISSED");
}

void PrintTable() {
  std::printf("\nMedians of paired ratios (speed against the baseline, above 1 is faster):\n");
  std::printf("simdjson's kernel on this machine: %s\n",
              simdjson::get_active_implementation()->name().c_str());
  for (int i = 0; i < static_cast<int>(Docs().size()); ++i) {
    const Doc& doc = Docs()[static_cast<size_t>(i)];
    std::printf("%s, %.2f MB\n", doc.name, static_cast<double>(doc.text.size()) / 1e6);
    auto ratio = [&](const char* what, const char* base, const char* ours, bool atLeast, double target) {
      if (const double r = MedianRatio(base, ours, i)) PrintRatio(what, r, atLeast, target);
    };
    ratio("parse (bytes) vs RapidJSON", "BM_RapidJson_Parse", "BM_Parse_Bytes", true, 1.5);
    ratio("parse (string) vs RapidJSON", "BM_RapidJson_Parse", "BM_Parse_String", true, 1.5);
    ratio("parse (bytes) vs simdjson", "BM_Simdjson_Parse", "BM_Parse_Bytes", true, 0.65);
    ratio("parse (bytes) vs simdjson, its AVX2 kernel", "BM_Simdjson_ParseAvx2", "BM_Parse_Bytes", true,
          0.65);
    ratio("parse + read vs RapidJSON parse + walk", "BM_RapidJson_ParseWalk", "BM_ParseRead", true, 1.0);
    ratio("compact serialize vs Writer", "BM_RapidJson_Writer", "BM_Serialize_Compact", true, 1.2);
    ratio("compact serialize (all read) vs Writer", "BM_RapidJson_Writer", "BM_Serialize_CompactRead", true,
          1.2);
    ratio("compact serialize (built by setters) vs Writer", "BM_RapidJson_Writer",
          "BM_Serialize_CompactBuilt", true, 1.2);
    // A time ratio: the streaming parse's time over the tree parse's. A figure, not a target: the
    // game builds no tree from a stream (its token reader walks the language file and the login
    // answers), so a tree built token by token need only stay correct; the target the game needs
    // of the token reader is the language load's (bench_locale: a 5,000-entry file in <= 20 ms).
    if (const double r = MedianRatio("BM_Parse_Stream", "BM_Parse_Bytes", i))
      std::printf("  %-44s %6.2f   (a figure: no path of the game)\n",
                  "streaming parse time / tree parse time", r);
    const Heap heap = MeasureHeap(doc.text);
    std::printf("  heap: %.2f MB after parse, %.2f MB after a full read; RapidJSON %.2f MB\n",
                heap.afterParse / 1e6, heap.afterRead / 1e6, heap.rapid / 1e6);
    PrintRatio("heap after full read / RapidJSON document", heap.afterRead / heap.rapid, false, 1.5);
  }
}

void Register() {
  using Fn = void (*)(benchmark::State&);
  const std::pair<const char*, Fn> cases[] = {
      {"BM_Parse_Bytes", BM_Parse_Bytes},
      {"BM_Parse_String", BM_Parse_String},
      {"BM_Parse_Stream", BM_Parse_Stream},
      {"BM_ParseRead", BM_ParseRead},
      {"BM_Serialize_Compact", BM_Serialize_Compact},
      {"BM_Serialize_Indented", BM_Serialize_Indented},
      {"BM_Serialize_CompactRead", BM_Serialize_CompactRead},
      {"BM_Serialize_CompactBuilt", BM_Serialize_CompactBuilt},
      {"BM_RapidJson_Parse", BM_RapidJson_Parse},
      {"BM_RapidJson_ParseWalk", BM_RapidJson_ParseWalk},
      {"BM_RapidJson_Writer", BM_RapidJson_Writer},
      {"BM_Simdjson_Parse", BM_Simdjson_Parse},
      {"BM_Simdjson_ParseAvx2", BM_Simdjson_ParseAvx2},
      {"BM_Simdjson_ParseWalk", BM_Simdjson_ParseWalk},
  };
  for (const auto& [name, fn] : cases) {
    auto* b = benchmark::RegisterBenchmark(name, fn);
    for (int i = 0; i < static_cast<int>(Docs().size()); ++i) b->Arg(i);
    b->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  BuiltTrees();
  return Bench::RunPaired(argc, argv, PrintTable, "0.05");
}
