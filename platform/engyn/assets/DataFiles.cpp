/*
 * Reads JSON text into object trees (templates and scenes) and configuration assets, and writes
 * configuration assets back as JSON. For trees, TreeReader first creates the objects and
 * components and queues their fields, then Finish lets Reader fill them, so a reference may point
 * forward in the file. Reader converts one value per field kind, with FieldReader matching JSON
 * keys to fields, and FieldWriter does the reverse. The queues hold pointers into the parsed
 * document, which must therefore stay alive and unchanged until Finish returns. Faults in the data
 * surface as SerializationError naming the place, and a tree that fails halfway is destroyed
 * before the error goes on.
 */
#include "platform/engyn/assets/DataFiles.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

// Document order is kept, so errors name the first fault and written files list fields in
// declaration order.
using Json = nlohmann::ordered_json;

namespace detail {
// A parsed scene that BuildScene takes as const, so one parse can serve several builds. It owns
// its file name because TreeReader and Reader keep only a reference to that string.
struct SceneDocument {
  Json json;
  std::string file;
};
}  // namespace detail

namespace {

// Deeper than any data file needs; keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 128;
constexpr const char* kResourcePrefix = "res:";

// JSON pointer segments escape "~" and "/".
std::string Child(const std::string& path, std::string_view key) {
  // Escaping keeps a key with a slash from looking like two levels: the key "a/b~c" under "/root"
  // becomes "/root/a~1b~0c".
  std::string out = path;
  out += '/';
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}
std::string Child(const std::string& path, size_t index) {
  return path + "/" + std::to_string(index);
}

// Names from the file (keys, references) in the logged form of outside text.
std::string Quote(std::string_view s) {
  return "\"" + LoggedText(s) + "\"";
}

// Where a fault is: the file, then the JSON path (made of the file's keys).
std::string Where(const std::string& file, const std::string& path) {
  // An empty path stands for the whole document and is shown as "/". The path goes through
  // LoggedText because its keys are text from the file.
  return file + ": " + (path.empty() ? std::string("/") : LoggedText(path));
}

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
  throw SerializationError(Where(file, path) + ": " + what);
}

// A reference read on first use (AssetRef) is a Ref field whose `visit` walks its pending
// resource path ("path") and where it was read ("where"); this sets or reads them.
class PendingRefTexts final : public FieldVisitor {
 public:
  // Both point into the visited field itself, so writing through them changes the reference. They
  // stay null until a visit offers a text of that name, and are valid only while the field lives.
  std::string* path = nullptr;
  std::string* where = nullptr;
  void Field(const FieldRef& f) override {
    if (f.name == "path")
      path = &f.As<std::string>();
    else if (f.name == "where")
      where = &f.As<std::string>();
  }
};

Json Parse(std::string_view text, const std::string& file) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw SerializationError(file + ": not valid JSON: " + detail::JsonErrorText(e));
  }
}

// Where object paths in references start: a template's root, or a scene's roots (by name).
// Configuration assets have neither and refer to resources only.
struct Scope {
  // FindObject looks at root first and uses roots only without one, so callers set one of the two.
  // With both null, references to objects and persistent calls are refused before any lookup.
  SceneObject* root = nullptr;
  const std::vector<Ref<SceneObject>>* roots = nullptr;
};

class Reader;

// Reads the fields of one object from a JSON object, remembering which keys it used.
class FieldReader final : public FieldVisitor {
 public:
  FieldWalk Walk() const override { return FieldWalk::Restore; }
  FieldReader(Reader& reader, const Json& object, const std::string& path, int depth)
      : _reader(reader), _object(object), _path(path), _depth(depth) {}
  // Errors about any field point at `path` itself (a "set" entry holds a single value).
  void PointAllAt(const std::string* path) { _fixedPath = path; }
  void Field(const FieldRef& field) override;
  // Compares with the keys as they stand in the JSON, so a field found through its alias counts
  // the alias as used.
  bool Used(const std::string& key) const {
    for (const auto& k : _used)
      if (k == key) return true;
    return false;
  }

 private:
  // The members up to the path are references to the arguments of ReadFields, so this visitor must
  // not outlive that one call.
  Reader& _reader;
  const Json& _object;
  const std::string& _path;
  const std::string* _fixedPath = nullptr;
  int _depth;
  std::vector<std::string> _used;
};

class Reader {
 public:
  Reader(const std::string& file, Scope scope) : _file(file), _scope(scope) {}

  const std::string& File() const { return _file; }
  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    Engyn::Fail(_file, path, what);
  }

  // Reads `object`'s keys into the fields `visit` walks; any other key is an error.
  template <class Visit>
  void ReadFields(Visit&& visit, const Json& object, const std::string& path, std::string_view typeName,
                  int depth, const std::string* fixedPath = nullptr) {
    if (!object.is_object()) Fail(path, "expected an object, not " + std::string(object.type_name()));
    FieldReader reader(*this, object, path, depth);
    reader.PointAllAt(fixedPath);
    // The object drives the walk: it offers its fields one by one and FieldReader picks the
    // matching key for each. Fields the JSON leaves out are not touched and keep the value they
    // had.
    visit(static_cast<FieldVisitor&>(reader));
    // What no field asked for is an error, so a misspelt key is not silently dropped. "$type" is
    // passed over because it selects the type and is no field.
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (it.key() == "$type" || reader.Used(it.key())) continue;
      Fail(fixedPath ? *fixedPath : Child(path, it.key()),
           "unknown field " + Quote(it.key()) + " of " + std::string(typeName));
    }
  }

  // Converts v into the memory at p, which must hold the type that ops.kind states, since the
  // casts below trust it. Lists and structs come back here with depth + 1, so a value at depth 128
  // is still read and one at 129 fails.
  void ReadValue(void* p, const FieldOps& ops, const Json& v, const std::string& path, int depth) {
    if (depth > kMaxDepth) Fail(path, "nested too deeply");
    switch (ops.kind) {
      case FieldKind::Bool:
        if (!v.is_boolean()) Expected(path, "true or false", v);
        *static_cast<bool*>(p) = v.get<bool>();
        break;
      case FieldKind::Int32:
        Store(p, Integer<int32_t>(v, path));
        break;
      case FieldKind::UInt32:
        Store(p, Integer<uint32_t>(v, path));
        break;
      case FieldKind::Int64:
        Store(p, Integer<int64_t>(v, path));
        break;
      case FieldKind::UInt64:
        Store(p, Integer<uint64_t>(v, path));
        break;
      case FieldKind::Float:
        *static_cast<float*>(p) = static_cast<float>(Number(v, path));
        break;
      case FieldKind::Double:
        *static_cast<double*>(p) = Number(v, path);
        break;
      case FieldKind::String:
        if (!v.is_string()) Expected(path, "a text", v);
        *static_cast<std::string*>(p) = v.get<std::string>();
        break;
      case FieldKind::Enum:
        ReadEnum(p, ops, v, path);
        break;
      case FieldKind::Vector2:
        Floats(v, path, 2, 2, static_cast<Vector2*>(p)->x, static_cast<Vector2*>(p)->y);
        break;
      case FieldKind::Vector3: {
        auto& x = *static_cast<Vector3*>(p);
        Floats(v, path, 3, 3, x.x, x.y, x.z);
        break;
      }
      case FieldKind::Vector4: {
        auto& x = *static_cast<Vector4*>(p);
        Floats(v, path, 4, 4, x.x, x.y, x.z, x.w);
        break;
      }
      case FieldKind::Quaternion: {
        auto& x = *static_cast<Quaternion*>(p);
        Floats(v, path, 4, 4, x.x, x.y, x.z, x.w);
        break;
      }
      case FieldKind::Color: {
        // Floats leaves an output alone when the list has no entry for it, so alpha needs its own
        // default: [1, 0, 0] is read as (1, 0, 0, 1). Filling a local first also keeps the field
        // unchanged if one of the numbers is bad.
        Color c;
        Floats(v, path, 3, 4, c.r, c.g, c.b, c.a);
        if (v.size() == 3) c.a = 1.f;
        *static_cast<Color*>(p) = c;
        break;
      }
      case FieldKind::Color32:
        ReadColor32(*static_cast<Color32*>(p), v, path);
        break;
      case FieldKind::Rect: {
        auto& r = *static_cast<Rect*>(p);
        // Left without initial values because Floats accepts exactly four entries here and
        // otherwise throws, so all four are set before Rect is built.
        float x, y, w, h;
        Floats(v, path, 4, 4, x, y, w, h);
        r = Rect(x, y, w, h);
        break;
      }
      case FieldKind::Ref:
        ReadReference(p, ops, v, path);
        break;
      case FieldKind::List: {
        if (!v.is_array()) Expected(path, "a list", v);
        // Sized before the loop because ops.at addresses elements that must already exist. An
        // empty JSON list thus leaves an empty field.
        ops.resize(p, v.size());
        for (size_t i = 0; i < v.size(); ++i)
          ReadValue(ops.at(p, i), *ops.element, v[i], Child(path, i), depth + 1);
        break;
      }
      case FieldKind::Struct:
        ReadFields([&](FieldVisitor& r) { ops.visit(p, r); }, v, path, ops.valueType().Name(), depth + 1);
        break;
      case FieldKind::PersistentEvent:
        ReadPersistentCalls(*ops.persistentCalls(p), v, path);
        break;
      // Reached only when the file names such a field; FieldReader returns early for absent keys,
      // so a type may have fields of this kind and still be loaded.
      case FieldKind::Value:
        Fail(path, "a field of type " + ops.valueType().Name() + " cannot be set from a data file");
    }
  }

 private:
  [[noreturn]] void Expected(const std::string& path, const char* what, const Json& v) const {
    Fail(path, std::string("expected ") + what + ", not " + v.type_name());
  }

  template <class I>
  static void Store(void* p, I value) {
    std::memcpy(p, &value, sizeof value);  // the field may be int or long of the same size
  }

  template <class I>
  I Integer(const Json& v, const std::string& path) const {
    // The library keeps non-negative whole numbers as unsigned and negative ones as signed, so the
    // range test must read the form that is stored. For uint8_t, 255 passes while 256 and -1 are
    // out of range; 1.0 is a floating-point number to the library and is refused already here.
    if (!v.is_number_integer()) Expected(path, "a whole number", v);
    bool fits =
        v.is_number_unsigned() ? std::in_range<I>(v.get<uint64_t>()) : std::in_range<I>(v.get<int64_t>());
    if (!fits) Fail(path, v.dump() + " is out of range");
    return v.is_number_unsigned() ? static_cast<I>(v.get<uint64_t>()) : static_cast<I>(v.get<int64_t>());
  }

  double Number(const Json& v, const std::string& path) const {
    if (!v.is_number()) Expected(path, "a number", v);
    return v.get<double>();
  }

  template <class... F>
  void Floats(const Json& v, const std::string& path, size_t min, size_t max, F&... out) const {
    // The number of outputs must equal max. Color passes 3 and 4, so [1, 0] is refused with
    // "expected a list of 3 or 4 numbers", while the vectors pass the same count twice.
    if (!v.is_array() || v.size() < min || v.size() > max)
      Fail(path, "expected a list of " + std::to_string(min) +
                     (min == max ? "" : " or " + std::to_string(max)) + " numbers");
    // The fold over the comma operator runs left to right, so i moves in step with the outputs:
    // the first gets v[0], the second v[1]. An output past the end of the list is assigned its own
    // value.
    size_t i = 0;
    ((out = i < v.size() ? static_cast<float>(Number(v[i], Child(path, i))) : out, ++i), ...);
  }

  void ReadColor32(Color32& c, const Json& v, const std::string& path) const {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) Fail(path, "expected a list of 3 or 4 whole numbers");
    // The last default makes a colour of three parts opaque: [255, 128, 0] gives (255, 128, 0,
    // 255). Each part is range-checked as uint8_t, so 256 fails with the path of that entry.
    uint8_t parts[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < v.size(); ++i) parts[i] = Integer<uint8_t>(v[i], Child(path, i));
    c = Color32(parts[0], parts[1], parts[2], parts[3]);
  }

  void ReadEnum(void* p, const FieldOps& ops, const Json& v, const std::string& path) const {
    // A text must match a listed name exactly, including case. On a miss the names are joined for
    // the message, as in "expected one of A, B".
    auto names = ops.enumNames();
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      for (const auto& n : names)
        if (n.name == s) {
          ops.setInt(p, n.value);
          return;
        }
      std::string known;
      for (const auto& n : names) known += (known.empty() ? "" : ", ") + std::string(n.name);
      Fail(path, "unknown value " + Quote(s) + " of " + ops.valueType().Name() +
                     (known.empty() ? std::string(" (it names no values; give a number)")
                                    : "; expected one of " + known));
    }
    // A number is taken without looking it up among the names. That lets an enum without names be
    // set, and reads back the bare number FieldWriter stores for a value that has no name.
    ops.setInt(p, Integer<int64_t>(v, path));
  }

  // [{"target": object path, "method": "Type.Method", "argument": value}]: the target's
  // component of that type (the object itself for SceneObject), a method the type lists, and
  // an argument of the kind it takes. Anything else is a load error, never a call.
  void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& v, const std::string& path) {
    if (!v.is_array()) Expected(path, "a list of calls", v);
    // The file's list replaces the calls already there instead of adding to them.
    calls.clear();
    for (size_t i = 0; i < v.size(); ++i) {
      const Json& c = v[i];
      const std::string at = Child(path, i);
      if (!c.is_object()) Expected(at, "a call object", c);
      for (auto it = c.begin(); it != c.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "argument")
          Fail(Child(at, it.key()), "unknown key " + Quote(it.key()) + " of a call");
      auto targetIt = c.find("target");
      auto methodIt = c.find("method");
      if (targetIt == c.end() || !targetIt->is_string())
        Fail(Child(at, "target"), "a call names its target path");
      if (methodIt == c.end() || !methodIt->is_string())
        Fail(Child(at, "method"), "a call names its method as \"Type.Method\"");
      // An asset has no object tree, and FindObject would follow a null roots pointer, so this
      // test has to come before the lookup.
      if (!_scope.root && !_scope.roots)
        Fail(Child(at, "target"), "calls are stored in templates and scenes only");
      const std::string targetPath = targetIt->get<std::string>();
      const std::string method = methodIt->get<std::string>();
      SceneObject* object = FindObject(targetPath);
      if (!object) Fail(Child(at, "target"), "unknown reference " + Quote(targetPath));
      // The last dot separates the method, as type names may hold dots themselves:
      // "Game.Door.Open" is split into the type "Game.Door" and the method "Open". A dot at either
      // end would leave one half empty and is refused.
      size_t dot = method.rfind('.');
      if (dot == std::string::npos || dot == 0 || dot + 1 == method.size())
        Fail(Child(at, "method"), "a call names its method as \"Type.Method\", not " + Quote(method));
      const std::string typeName = method.substr(0, dot);
      const TypeInfo* type = TypeRegistry::Find(typeName);
      if (!type) Fail(Child(at, "method"), "unknown type " + Quote(typeName));
      const MethodInfo* info = FindMethod(*type, std::string_view(method).substr(dot + 1));
      if (!info) Fail(Child(at, "method"), Quote(method) + " is not a listed method");
      std::shared_ptr<EngineObject> target;
      // For the object type itself the target is the object that the path names; for other types
      // it is that object's component, and a missing component is an error.
      if (*type == TypeOf<SceneObject>()) {
        target = object->shared_from_this();
      } else if (Ref<Component> comp = object->GetComponent(*type)) {
        target = comp.Owner();
      } else {
        Fail(Child(at, "target"), Quote(targetPath) + " has no " + Quote(typeName));
      }
      PersistentCall call{std::move(target), method, {}};
      // A missing argument is handed on as a null pointer, which differs from a JSON null:
      // "argument": null counts as given, so a method without a parameter refuses it.
      auto argIt = c.find("argument");
      call.argument = CallArgument(*info, argIt == c.end() ? nullptr : &*argIt, Child(at, "argument"));
      calls.push_back(std::move(call));
    }
  }

  MethodArgument CallArgument(const MethodInfo& m, const Json* v, const std::string& path) const {
    // The two presence checks come first, so the switch may dereference v freely. An argument too
    // many is as much an error as one too few.
    if (m.parameter == MethodArgKind::None) {
      if (v) Fail(path, Quote(m.name) + " takes no argument");
      return {};
    }
    if (!v) Fail(path, Quote(m.name) + " takes an argument");
    switch (m.parameter) {
      case MethodArgKind::String:
        if (!v->is_string()) Expected(path, "a text", *v);
        return MethodArgument::Text(v->get<std::string>());
      case MethodArgKind::Float:
        return MethodArgument::Float(static_cast<float>(Number(*v, path)));
      case MethodArgKind::Int:
        return MethodArgument::Int(Integer<int32_t>(*v, path));
      case MethodArgKind::Bool:
        if (!v->is_boolean()) Expected(path, "true or false", *v);
        return MethodArgument::Bool(v->get<bool>());
      case MethodArgKind::Enum:
        if (v->is_string()) {
          const std::string s = v->get<std::string>();
          // A type without a name table cannot match a text, so the text is reported as unknown; a
          // whole number still works and is not compared with the names.
          if (m.enumNames)
            for (const EnumName& n : m.enumNames())
              if (n.name == s) return MethodArgument::EnumValue(static_cast<int32_t>(n.value));
          Fail(path, "unknown value " + Quote(s) + " for " + Quote(m.name));
        }
        return MethodArgument::EnumValue(Integer<int32_t>(*v, path));
      case MethodArgKind::None:
        break;
    }
    return {};
  }

  void ReadReference(void* p, const FieldOps& ops, const Json& v, const std::string& path) {
    if (v.is_null()) {
      ops.setRef(p, nullptr);
      return;
    }
    if (!v.is_string()) Expected(path, "a reference (a text) or null", v);
    const std::string ref = v.get<std::string>();
    const std::string& want = ops.refTarget().Name();
    // A field with its own visit is the kind that loads on first use, so only its path is stored
    // here and the eager loading below is skipped.
    if (ops.visit) {
      ReadPendingReference(p, ops, ref, path);
      return;
    }
    if (ref.starts_with(kResourcePrefix)) {
      std::string_view resource = std::string_view(ref).substr(std::strlen(kResourcePrefix));
      std::vector<std::shared_ptr<EngineObject>> candidates;
      try {
        // One resource path can yield several objects. The loop after the catch offers them in
        // order and the first one that setRef accepts for the field's type wins; if none fits, the
        // message tells an unknown path from a wrong type.
        candidates = detail::ResourceCandidates(resource);
      } catch (const std::exception& e) {
        // Only these two target types survive a failed load; for others the failure becomes an
        // error of the whole file. The field is cleared so that it does not keep an earlier
        // picture.
        if (want == "Sprite" || want == "Texture2D") {
          // A damaged picture is not worth refusing the whole template for: the field shows
          // none (a plain image), said once per picture.
          if (detail::FirstReportOfDamagedPicture(resource))
            Debug::LogError("The picture " + Quote(ref) + " could not be loaded (" + e.what() + "); " +
                            File() + " shows it plain");
          ops.setRef(p, nullptr);
          return;
        }
        Fail(path, "reference " + Quote(ref) + " could not be loaded: " + e.what());
      }
      for (const auto& c : candidates)
        if (ops.setRef(p, c)) return;
      Fail(path, candidates.empty() ? "unknown reference " + Quote(ref) : Quote(ref) + " is not a " + want);
    }
    if (!_scope.root && !_scope.roots)
      Fail(path, "a configuration asset refers to resources only (\"res:path\"), not to " + Quote(ref));

    std::string_view objectPath = ref;
    size_t pick = 0;
    // An ending of "#n" chooses among several matches on one object, counting from zero: "Door#1"
    // means the second match on "Door". The digits must be consumed to the end, so "Door#",
    // "Door#1x" and "Door#-1" all fail. Without "#" the pick stays 0, the first match.
    if (size_t hash = objectPath.rfind('#'); hash != std::string_view::npos) {
      std::string_view digits = objectPath.substr(hash + 1);
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pick);
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        Fail(path, "bad reference " + Quote(ref) + ": \"#\" is followed by a match number");
      objectPath = objectPath.substr(0, hash);
    }
    SceneObject* target = FindObject(objectPath);
    if (!target) Fail(path, "unknown reference " + Quote(ref));

    // The object itself, then its components: the pick-th one the field accepts.
    size_t seen = 0;
    // Candidates that the field refuses are not counted, because && skips the increment. With pick
    // 1 and two fitting components, the first is stored but 0 is not 1, so seen becomes 1; the
    // second overwrites it, 1 equals 1, and the search ends.
    auto offer = [&](const std::shared_ptr<EngineObject>& o) { return ops.setRef(p, o) && seen++ == pick; };
    if (offer(target->shared_from_this())) return;
    for (const auto& c : target->Components())
      if (offer(c)) return;
    // Matches before the wanted one have already been stored by offer, so the field is cleared
    // before the error leaves.
    ops.setRef(p, nullptr);
    Fail(path, Quote(objectPath) +
                   (seen == 0 ? " has no " + want : " has no match " + std::to_string(pick) + " of " + want));
  }

  // Keeps the resource's path for the first use; only the index is asked whether it exists, so
  // a wrong name fails here as it does for an eager reference.
  void ReadPendingReference(void* p, const FieldOps& ops, const std::string& ref, const std::string& path) {
    if (!ref.starts_with(kResourcePrefix))
      Fail(path, "this reference is to a resource (\"res:path\"), not to " + Quote(ref));
    // Copied before the checks, since the text is moved into the field at the end and must not be
    // a view of ref.
    std::string resource = ref.substr(std::strlen(kResourcePrefix));
    if (!detail::ResourceExists(resource)) Fail(path, "unknown reference " + Quote(ref));
    // Drops a target the field may still hold, so that the new path is not paired with an old
    // object. The visit then hands out pointers to the field's two texts, and assigning through
    // them completes the pending reference.
    ops.setRef(p, nullptr);
    PendingRefTexts texts;
    ops.visit(p, texts);
    *texts.path = std::move(resource);
    *texts.where = Where(_file, path);
  }

  // The objects being read are the reader's to change: it wires references to them.
  SceneObject* FindObject(std::string_view path) const {
    // In a template the path starts below the root, so "Body/Arm" is a grandchild of the root and
    // the empty path is the root itself. Find returns nothing for an unknown path, which becomes a
    // null result for the caller to report.
    if (_scope.root) {
      if (path.empty()) return _scope.root;
      Ref<Transform> t = _scope.root->GetTransform().Find(path);
      return t ? &t->GetSceneObject() : nullptr;
    }
    // In a scene the first segment names a root: "Player/Body" looks for "Body" under a root
    // called "Player". Without a slash, substr takes the whole path as the root's name.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // Roots may share a name. A bare name gives the first of them, while a longer path moves on to
    // the next root of that name when the rest is not found under this one.
    for (const auto& r : *_scope.roots) {
      if (r->Name() != rootName) continue;
      if (slash == std::string_view::npos) return r.Get();
      if (Ref<Transform> t = r->GetTransform().Find(path.substr(slash + 1))) return &t->GetSceneObject();
    }
    return nullptr;
  }

  // Kept as a reference, so the string with the file's name must outlive the reader.
  const std::string& _file;
  Scope _scope;
};

// The name is tried before the alias, and a field found under neither keeps its value. If a file
// holds both keys, only the one under the name is marked as used, and ReadFields then reports the
// alias as an unknown field.
void FieldReader::Field(const FieldRef& field) {
  auto it = _object.find(std::string(field.name));
  if (it == _object.end() && !field.alias.empty()) it = _object.find(std::string(field.alias));
  if (it == _object.end()) return;
  _used.push_back(it.key());
  _reader.ReadValue(field.ptr, *field.ops, *it, _fixedPath ? *_fixedPath : Child(_path, it.key()), _depth);
}

// Builds object trees (templates and scenes) in two passes: every object first, then the
// fields, so a reference may point at any object of the file.
class TreeReader {
 public:
  explicit TreeReader(const std::string& file) : _file(file) {}

  // Creates one object and, by recursion, its children; a null parent makes it a root. Its own
  // components are queued before the children are visited, and Finish depends on that order to
  // read parents first.
  Ref<SceneObject> ReadNode(const Json& node, const std::string& path, Transform* parent, int depth,
                            const detail::OnCreated* onCreated) {
    if (depth > kMaxDepth) Engyn::Fail(_file, path, "nested too deeply");
    if (!node.is_object())
      Engyn::Fail(_file, path, std::string("expected an object, not ") + node.type_name());
    // A nested template takes a different set of keys, so it must branch off before CheckKeys,
    // which would refuse "template".
    if (node.contains("template")) return ReadNested(node, path, parent, onCreated);

    CheckKeys(node, path, {"name", "active", "layer", "tag", "components", "children"});
    std::string name = node.contains("name") ? Text(node["name"], Child(path, "name")) : "New Object";
    Ref<SceneObject> o =
        parent ? SceneObject::Create(std::move(name), *parent) : SceneObject::CreateTemplate(std::move(name));
    // Recorded before anything else can throw, so DestroyBuilt finds the root even if its first
    // component is bad. Children need no entry of their own, as they hang below a root.
    if (!parent) _roots.push_back(o);
    // Runs while the object still has no components or children from the file. Both the pointer
    // and the function may be empty: scenes and child objects pass null, and
    // DataFiles::ReadTemplate passes an empty function.
    if (onCreated && *onCreated) (*onCreated)(o.Owner());
    ReadObjectKeys(*o, node, path);
    if (auto it = node.find("components"); it != node.end()) {
      const std::string listPath = Child(path, "components");
      if (!it->is_array()) Engyn::Fail(_file, listPath, "expected a list of components");
      bool transformSeen = false;
      for (size_t i = 0; i < it->size(); ++i) ReadComponent(*o, (*it)[i], Child(listPath, i), transformSeen);
    }
    if (auto it = node.find("children"); it != node.end()) {
      const std::string listPath = Child(path, "children");
      if (!it->is_array()) Engyn::Fail(_file, listPath, "expected a list of objects");
      for (size_t i = 0; i < it->size(); ++i)
        ReadNode((*it)[i], Child(listPath, i), &o->GetTransform(), depth + 1, nullptr);
    }
    return o;
  }

  // After a failed read: the objects built so far go, references among them cut (a persistent
  // call into the tree would otherwise keep it alive).
  void DestroyBuilt() {
    for (auto& r : _roots)
      if (r) DestroyImmediate(r);
    _roots.clear();
    // The queued entries hold references to objects that were just destroyed and pointers into the
    // JSON, so they go together with the roots.
    _fields.clear();
    _sets.clear();
  }

  // Second pass: components' fields, then the "set" entries of nested templates.
  void Finish(Scope scope) {
    Reader reader(_file, scope);
    for (const auto& f : _fields) {
      Component& c = *f.component;
      // A rectangle that gives "localPosition" without "anchoredPosition" then derives the
      // anchored value from the local one. PlaceRects later sets local positions from the anchored
      // ones and would otherwise lose what the file said.
      reader.ReadFields([&](FieldVisitor& v) { c.VisitFields(v); }, *f.json, f.path, c.GetType().Name(), 0);
      // Parents are read before their children, so the parent rectangle is final here.
      if (auto* rt = dynamic_cast<RectTransform*>(&c);
          rt && f.json->contains("localPosition") && !f.json->contains("anchoredPosition"))
        rt->TakeAnchoredFromLocal();
    }
    // These run with the same reader, so a reference inside a "set" value is looked up in the tree
    // of this file, not inside the nested template alone. Placement waits until afterwards because
    // a "set" may change a rectangle's fields.
    for (const auto& s : _sets) ApplySet(reader, s);
    for (const auto& r : _roots) PlaceRects(r->GetTransform());
  }

 private:
  // A component whose fields wait for the second pass. The JSON pointer refers into the parsed
  // document and is not owned.
  struct PendingFields {
    Ref<Component> component;
    const Json* json;
    std::string path;
  };
  // One "set" entry, kept as the raw key until Finish. The root is the copy made from the nested
  // template, and the key's object path is relative to it.
  struct PendingSet {
    Ref<SceneObject> root;
    std::string key;
    const Json* value;
    std::string path;
  };

  void CheckKeys(const Json& node, const std::string& path,
                 std::initializer_list<std::string_view> allowed) const {
    // Goes in document order, so the first key that is not allowed is the one reported.
    for (auto it = node.begin(); it != node.end(); ++it) {
      bool known = false;
      for (auto k : allowed) known = known || it.key() == k;
      if (!known) Engyn::Fail(_file, Child(path, it.key()), "unknown key " + Quote(it.key()));
    }
  }

  std::string Text(const Json& v, const std::string& path) const {
    if (!v.is_string()) Engyn::Fail(_file, path, std::string("expected a text, not ") + v.type_name());
    return v.get<std::string>();
  }

  // Absent keys leave the object as it is. For a nested template CheckKeys has let only "active"
  // of these three through, so its layer and tag stay those of the copy.
  void ReadObjectKeys(SceneObject& o, const Json& node, const std::string& path) const {
    if (auto it = node.find("active"); it != node.end()) {
      if (!it->is_boolean()) Engyn::Fail(_file, Child(path, "active"), "expected true or false");
      o.SetActive(it->get<bool>());
    }
    if (auto it = node.find("layer"); it != node.end()) {
      const std::string layerPath = Child(path, "layer");
      if (it->is_string()) {
        const std::string name = it->get<std::string>();
        int layer = Layers::NameToLayer(name);
        if (layer < 0) Engyn::Fail(_file, layerPath, "unknown layer " + Quote(name));
        o.SetLayer(layer);
      } else {
        // The order of the tests matters: the value is read as a number only once it is known to
        // be whole. An unsigned value from 2^63 upwards turns negative when read as int64_t, so it
        // is refused as well.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31)
          Engyn::Fail(_file, layerPath, "expected a layer name or a layer number from 0 to 31");
        o.SetLayer(it->get<int>());
      }
    }
    if (auto it = node.find("tag"); it != node.end()) o.SetTag(Text(*it, Child(path, "tag")));
  }

  void ReadComponent(SceneObject& o, const Json& c, const std::string& path, bool& transformSeen) {
    if (!c.is_object()) Engyn::Fail(_file, path, "expected a component object");
    auto typeIt = c.find("$type");
    if (typeIt == c.end()) Engyn::Fail(_file, path, "a component needs a \"$type\"");
    const std::string typePath = Child(path, "$type");
    const std::string typeName = Text(*typeIt, typePath);
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) Engyn::Fail(_file, typePath, "unknown type " + Quote(typeName));
    const ComponentClass* cls = FindComponentClass(*type);
    if (!cls) Engyn::Fail(_file, typePath, Quote(typeName) + " is not a component type");
    Ref<Component> component;
    if (*type == TypeOf<Transform>() || *type == TypeOf<RectTransform>()) {
      // A second one would replace the first, whose fields are still to be read.
      if (transformSeen)
        Engyn::Fail(_file, typePath,
                    "the object " + Quote(o.Name()) + " lists a second transform, " + Quote(typeName) +
                        ": an object has one Transform or RectTransform");
      transformSeen = true;
    }
    // An object comes with a Transform, so a listed one only names the existing component whose
    // fields are to be read. Other types, RectTransform included, are added, which needs a type
    // that can be created.
    if (*type == TypeOf<Transform>()) {
      component = o.GetComponent<Transform>();
    } else {
      if (!cls->create) Engyn::Fail(_file, typePath, Quote(typeName) + " is abstract");
      component = o.AddComponent(*type);
    }
    // Only queued: its references may point at objects that come later in the file and do not
    // exist yet.
    _fields.push_back({component, &c, path});
  }

  Ref<SceneObject> ReadNested(const Json& node, const std::string& path, Transform* parent,
                              const detail::OnCreated* onCreated) {
    CheckKeys(node, path, {"template", "name", "active", "set"});
    const std::string refPath = Child(path, "template");
    const std::string ref = Text(node["template"], refPath);
    if (!ref.starts_with(kResourcePrefix))
      Engyn::Fail(_file, refPath, "a nested template is named as \"res:path\", not " + Quote(ref));
    // TemplateToNest sets this when the named template is itself still being read. It is tested
    // before the null check, so that a template containing itself gets its own message and not
    // "unknown template".
    bool loading = false;
    Ref<SceneObject> source;
    try {
      // A fault inside the nested template is wrapped with this file's path, so the message shows
      // both which template failed and where it was asked for.
      source = detail::TemplateToNest(std::string_view(ref).substr(std::strlen(kResourcePrefix)), loading);
    } catch (const std::exception& e) {
      Engyn::Fail(_file, refPath, "template " + Quote(ref) + " could not be loaded: " + e.what());
    }
    if (loading) Engyn::Fail(_file, refPath, "template " + Quote(ref) + " would contain itself");
    if (!source) Engyn::Fail(_file, refPath, "unknown template " + Quote(ref));

    Ref<SceneObject> copy;
    if (parent) {
      copy = Instantiate(source, parent, false);
    } else {
      // Instantiate places a copy without a parent in the scene; under a template it stays one.
      Ref<SceneObject> holder = SceneObject::CreateTemplate("holder");
      copy = Instantiate(source, &holder->GetTransform(), false);
      // The copy has to leave the holder before the holder is destroyed, or it would be destroyed
      // along with it.
      copy->GetTransform().SetParent(nullptr, false);
      DestroyImmediate(holder);
    }
    if (!parent) _roots.push_back(copy);
    // Without a "name" key the copy takes the source's name, unlike a plain object, which becomes
    // "New Object".
    copy->SetName(node.contains("name") ? Text(node["name"], Child(path, "name")) : source->Name());
    if (onCreated && *onCreated) (*onCreated)(copy.Owner());
    ReadObjectKeys(*copy, node, path);
    // The entries are queued in file order and applied in Finish, after the fields of the file's
    // own components. Until then only the outer shape is checked; a bad key or value is reported
    // there.
    if (auto it = node.find("set"); it != node.end()) {
      const std::string setPath = Child(path, "set");
      if (!it->is_object()) Engyn::Fail(_file, setPath, "expected an object of \"path:Type.field\": value");
      for (auto s = it->begin(); s != it->end(); ++s)
        _sets.push_back({copy, s.key(), &s.value(), Child(setPath, s.key())});
    }
    return copy;
  }

  void ApplySet(Reader& reader, const PendingSet& s) const {
    // "relPath:Type.field": type names may hold dots, field names do not.
    size_t colon = s.key.find(':');
    // With the key "Body/Arm:Game.Light.color" the first colon ends the object path "Body/Arm" and
    // the last dot separates the field "color", which leaves the type "Game.Light" between them. A
    // key that starts with the colon means the nested root itself.
    size_t dot = s.key.rfind('.');
    if (colon == std::string::npos || dot == std::string::npos || dot < colon || dot + 1 == s.key.size())
      Engyn::Fail(_file, s.path, "a \"set\" key reads \"path:Type.field\"");
    const std::string rel = s.key.substr(0, colon);
    const std::string typeName = s.key.substr(colon + 1, dot - colon - 1);
    const std::string field = s.key.substr(dot + 1);
    Ref<SceneObject> target = s.root;
    if (!rel.empty()) {
      Ref<Transform> t = s.root->GetTransform().Find(rel);
      if (!t) Engyn::Fail(_file, s.path, "the nested template has no object " + Quote(rel));
      target = Ref<SceneObject>(&t->GetSceneObject());
    }
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) Engyn::Fail(_file, s.path, "unknown type " + Quote(typeName));
    Ref<Component> component = target->GetComponent(*type);
    if (!component) Engyn::Fail(_file, s.path, Quote(target->Name()) + " has no " + Quote(typeName));
    // Wrapping the value in an object with one key lets ReadFields do the work, with its aliases
    // and its check for unknown fields. The fixed path makes errors point at the "set" entry, as
    // the made-up object has no place in the file.
    Json single = Json::object();
    single[field] = *s.value;
    reader.ReadFields([&](FieldVisitor& v) { component->VisitFields(v); }, single, s.path, type->Name(), 0,
                      &s.path);
  }

  // Local positions follow the anchored ones read, top-down.
  static void PlaceRects(Transform& t) {
    // ApplyStoredPlacement is called on the first rectangle met on the way down and not again on
    // its direct rectangle children. Plain children below a rectangle are still walked, because
    // rectangles may follow beneath them.
    if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
      rt->ApplyStoredPlacement();
      for (const auto& child : t.Children())
        if (!dynamic_cast<RectTransform*>(&child->GetTransform())) PlaceRects(child->GetTransform());
      return;
    }
    for (const auto& child : t.Children()) PlaceRects(child->GetTransform());
  }

  const std::string& _file;
  std::vector<PendingFields> _fields;
  std::vector<PendingSet> _sets;
  std::vector<Ref<SceneObject>> _roots;
};

// ---- writing ----

class FieldWriter final : public FieldVisitor {
 public:
  FieldWalk Walk() const override { return FieldWalk::Store; }
  FieldWriter(Json& out, std::string path) : _out(out), _path(std::move(path)) {}
  void Field(const FieldRef& f) override {
    // Stored under the field's name and never its alias, so a file read through an old key is
    // written back with the name in use.
    _out[std::string(f.name)] = Write(f.ptr, *f.ops, Child(_path, f.name));
  }

  // Turns one value into JSON, and is static so that list elements can be written without a
  // visitor of their own. The path serves error messages only. p must point to the type that
  // ops.kind states, as in Reader::ReadValue.
  static Json Write(const void* p, const FieldOps& ops, const std::string& path) {
    switch (ops.kind) {
      case FieldKind::Bool:
        return *static_cast<const bool*>(p);
      case FieldKind::Int32:
        return Load<int32_t>(p);
      case FieldKind::UInt32:
        return Load<uint32_t>(p);
      case FieldKind::Int64:
        return Load<int64_t>(p);
      case FieldKind::UInt64:
        return Load<uint64_t>(p);
      case FieldKind::Float:
        return Short(*static_cast<const float*>(p), path);
      case FieldKind::Double: {
        double d = *static_cast<const double*>(p);
        // JSON has no form for NaN or infinity; the library would write null, which Number refuses
        // on reading, so the fault is raised while writing.
        if (!std::isfinite(d)) Fail(path, "cannot write a number that is not finite");
        return d;
      }
      case FieldKind::String:
        return *static_cast<const std::string*>(p);
      case FieldKind::Enum: {
        // The first name with this value is used. A value without a name is written as a number,
        // which ReadEnum accepts.
        int64_t value = ops.getInt(p);
        for (const auto& n : ops.enumNames())
          if (n.value == value) return std::string(n.name);
        return value;
      }
      case FieldKind::Vector2: {
        auto& v = *static_cast<const Vector2*>(p);
        return Json::array({Short(v.x, path), Short(v.y, path)});
      }
      case FieldKind::Vector3: {
        auto& v = *static_cast<const Vector3*>(p);
        return Json::array({Short(v.x, path), Short(v.y, path), Short(v.z, path)});
      }
      case FieldKind::Vector4: {
        auto& v = *static_cast<const Vector4*>(p);
        return Json::array({Short(v.x, path), Short(v.y, path), Short(v.z, path), Short(v.w, path)});
      }
      case FieldKind::Quaternion: {
        auto& v = *static_cast<const Quaternion*>(p);
        return Json::array({Short(v.x, path), Short(v.y, path), Short(v.z, path), Short(v.w, path)});
      }
      case FieldKind::Color: {
        auto& c = *static_cast<const Color*>(p);
        return Json::array({Short(c.r, path), Short(c.g, path), Short(c.b, path), Short(c.a, path)});
      }
      case FieldKind::Color32: {
        auto& c = *static_cast<const Color32*>(p);
        return Json::array({c.r, c.g, c.b, c.a});
      }
      case FieldKind::Rect: {
        auto& r = *static_cast<const Rect*>(p);
        return Json::array({Short(r.x, path), Short(r.y, path), Short(r.width, path), Short(r.height, path)});
      }
      case FieldKind::Ref: {
        // A reference that has not been used yet still holds its path, so it is written back
        // without loading the resource. With an empty path the target itself is asked for below.
        if (ops.visit) {
          PendingRefTexts texts;
          ops.visit(const_cast<void*>(p), texts);
          if (!texts.path->empty()) return kResourcePrefix + *texts.path;
        }
        const EngineObject* target = ops.getRef(p);
        // An empty reference and one to a destroyed object are both written as null, which
        // ReadReference reads as a cleared field.
        if (!target || target->IsDestroyed()) return nullptr;
        // Only resources have a path that can be stored; a reference to any other live object is
        // an error, not a silent null.
        std::string resource = Resources::PathOf(*target);
        if (resource.empty()) Fail(path, "refers to " + Quote(target->Name()) + ", which is not a resource");
        return kResourcePrefix + resource;
      }
      case FieldKind::List: {
        Json list = Json::array();
        void* mp = const_cast<void*>(p);
        for (size_t i = 0, n = ops.size(p); i < n; ++i)
          list.push_back(Write(ops.at(mp, i), *ops.element, Child(path, i)));
        return list;
      }
      case FieldKind::Struct: {
        Json object = Json::object();
        FieldWriter nested(object, path);
        ops.visit(const_cast<void*>(p), nested);
        return object;
      }
      case FieldKind::PersistentEvent: {
        Json list = Json::array();
        for (const PersistentCall& c : *ops.persistentCalls(const_cast<void*>(p))) {
          if (!c.target || c.target->IsDestroyed()) continue;
          std::string resource = Resources::PathOf(*c.target);
          if (resource.empty()) Fail(path, "calls " + Quote(c.target->Name()) + ", which is not a resource");
          Json call = Json::object();
          call["target"] = kResourcePrefix + resource;
          call["method"] = c.method;
          list.push_back(std::move(call));
        }
        return list;
      }
      case FieldKind::Value:
        break;
    }
    // Reached for FieldKind::Value, the one case that leaves the switch without returning or
    // throwing.
    Fail(path, "a field of type " + ops.valueType().Name() + " cannot be written to a data file");
  }

 private:
  // Knows only the field's path; WriteAsset catches the error and puts the asset's name in front.
  [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
    throw SerializationError(path + ": " + what);
  }
  template <class I>
  static I Load(const void* p) {
    // Copied bytewise, the counterpart of Store, since the field may be a different integer type
    // of the same size.
    I v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  // The shortest text that reads back as the same float, so files stay readable.
  static Json Short(float f, const std::string& path) {
    if (!std::isfinite(f)) Fail(path, "cannot write a number that is not finite");
    char buffer[32];
    // Widening 0.1f directly would put 0.10000000149011612 into the file. to_chars gives the text
    // "0.1", which read as a double is written as 0.1 and becomes the same float again when
    // ReadValue narrows it.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
  }

  Json& _out;
  std::string _path;
};

}  // namespace

// ---- entry points ----

std::string detail::ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw IOError("Cannot open '" + file.string() + "'");
  // A regular file in one read of its size; whatever else (or a file that grew) byte-wise after.
  std::string text;
  std::error_code ec;
  // The size is only a hint. If it is unknown or zero, as it can be for something other than a
  // regular file, the block is skipped and the byte-wise append does all the reading.
  if (const uintmax_t size = std::filesystem::file_size(file, ec);
      !ec && size > 0 && size < text.max_size()) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Cuts the text to what really arrived: if 100 bytes were expected and the file now has 60,
    // gcount is 60, the stream has hit its end and the function returns those 60.
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) throw IOError("Cannot read '" + file.string() + "'");
    if (!in) return text;  // it was shorter by now: its end was reached
  }
  text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) throw IOError("Cannot read '" + file.string() + "'");
  return text;
}

std::string detail::JsonErrorText(const std::exception& e) {
  // The reader ends its parse errors with "; last read: '<token>'", the token as it was read.
  const std::string_view what = e.what();
  constexpr std::string_view marker = "; last read: '";
  const size_t at = what.find(marker);
  // A message without the marker or the closing quote has no token to pick out and is returned as
  // it is.
  if (at == std::string_view::npos || what.back() != '\'') return std::string(what);
  // Only the token between the quotes goes through LoggedText; size - 1 - start leaves out the
  // closing quote, which is added again at the end.
  const size_t start = at + marker.size();
  const std::string_view token = what.substr(start, what.size() - 1 - start);
  return std::string(what.substr(0, start)) + LoggedText(token) + "'";
}

Ref<SceneObject> detail::ReadTemplate(std::string_view json, const std::string& file,
                                      const OnCreated& onCreated) {
  // Declared before the tree because the tree's queues point into this document until Finish is
  // done.
  Json doc = Parse(json, file);
  if (!doc.is_object()) Fail(file, "", "expected an object with a \"root\"");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "root") Fail(file, Child("", it.key()), "unknown key " + Quote(it.key()));
  if (!doc.contains("root")) Fail(file, "", "a template needs a \"root\"");
  TreeReader tree(file);
  try {
    // The callback gets the root before its fields are read. If a later step throws, the catch
    // block destroys the tree, so whoever kept the object from the callback then holds a destroyed
    // one.
    Ref<SceneObject> root = tree.ReadNode(doc["root"], "/root", nullptr, 0, &onCreated);
    tree.Finish(Scope{root.Get(), nullptr});
    return root;
  } catch (...) {
    tree.DestroyBuilt();
    throw;
  }
}

Ref<ScriptableObject> detail::ReadAsset(std::string_view json, const std::string& file, std::string name,
                                        const OnCreated& onCreated) {
  Json doc = Parse(json, file);
  if (!doc.is_object()) Fail(file, "", "expected an object with a \"$type\"");
  auto typeIt = doc.find("$type");
  if (typeIt == doc.end() || !typeIt->is_string())
    Fail(file, "/$type", "a configuration asset names its \"$type\"");
  const std::string typeName = typeIt->get<std::string>();
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type) Fail(file, "/$type", "unknown type " + Quote(typeName));
  // Create may give nothing or an object of another kind. The cast yields null in both cases, and
  // made is kept so that the message can tell them apart.
  std::shared_ptr<Object> made = type->Create();
  auto asset = std::dynamic_pointer_cast<ScriptableObject>(made);
  if (!asset)
    Fail(file, "/$type",
         Quote(typeName) + (made ? " is not a configuration asset type"
                                 : " cannot be made (abstract, or registered without a factory)"));
  // The name is set before the callback, which therefore sees a named asset whose fields have not
  // been read from the file yet.
  asset->SetName(std::move(name));
  if (onCreated) onCreated(asset);
  // The empty scope limits references in an asset to resources; an object path or a persistent
  // call fails with its own message.
  Reader reader(file, Scope{});
  reader.ReadFields([&](FieldVisitor& v) { Engyn::VisitFields(*asset, v); }, doc, "", type->Name(), 0);
  // Comes last, so the asset is enabled with its fields filled in, and not at all if one of them
  // was bad.
  ScriptableObject::Enable(*asset);
  return Ref<ScriptableObject>(std::move(asset));
}

std::shared_ptr<const detail::SceneDocument> detail::ParseScene(std::string_view json,
                                                                const std::string& file) {
  auto scene = std::make_shared<SceneDocument>();
  scene->file = file;
  scene->json = Parse(json, file);
  const Json& doc = scene->json;
  if (!doc.is_object()) Fail(file, "", "expected an object with \"roots\"");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "roots") Fail(file, Child("", it.key()), "unknown key " + Quote(it.key()));
  // Only the outer shape is checked here; faults inside a root show up in BuildScene. The contains
  // test must come first, since [] on a const document requires the key to exist.
  if (!doc.contains("roots") || !doc["roots"].is_array())
    Fail(file, "/roots", "a scene needs a list of \"roots\"");
  return scene;
}

std::vector<Ref<SceneObject>> detail::BuildScene(const SceneDocument& scene) {
  TreeReader tree(scene.file);
  // Finish gets a pointer to this list and finds objects by root name in it, so it has to be
  // complete by then. An empty "roots" list simply gives an empty result.
  std::vector<Ref<SceneObject>> roots;
  const Json& list = scene.json["roots"];
  try {
    for (size_t i = 0; i < list.size(); ++i)
      roots.push_back(tree.ReadNode(list[i], Child("/roots", i), nullptr, 0, nullptr));
    tree.Finish(Scope{nullptr, &roots});
  } catch (...) {
    tree.DestroyBuilt();
    throw;
  }
  return roots;
}

Ref<SceneObject> DataFiles::ReadTemplate(std::string_view json, const std::string& fileForMessages) {
  return detail::ReadTemplate(json, fileForMessages, {});
}

Ref<ScriptableObject> DataFiles::ReadAsset(std::string_view json, std::string name,
                                           const std::string& fileForMessages) {
  return detail::ReadAsset(json, fileForMessages, std::move(name), {});
}

std::string DataFiles::WriteAsset(const ScriptableObject& asset, bool pretty) {
  Json out = Json::object();
  // Put in first, so it leads the written file. ReadAsset looks this name up to find the type
  // again.
  out["$type"] = asset.GetType().FullName();
  FieldWriter writer(out, "");
  try {
    // The walk takes a mutable object because reading uses it too; FieldWriter only reads through
    // the pointers it is given.
    Engyn::VisitFields(const_cast<ScriptableObject&>(asset), writer);
  } catch (const SerializationError& e) {
    throw SerializationError("Asset \"" + asset.Name() + "\": " + e.Message());
  }
  // The pretty form is indented by two spaces and ends in a newline; -1 tells the library to put
  // everything on one line.
  return out.dump(pretty ? 2 : -1) + (pretty ? "\n" : "");
}

}  // namespace Engyn
