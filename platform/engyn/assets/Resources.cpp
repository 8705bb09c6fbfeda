/*
 * Turns a folder of data files into shared engine objects that are looked up by path and kind. The
 * public functions forward to the store of the current engine, which holds the folder's index, the
 * objects loaded so far and the way back from an object to its path. A lookup builds the index if
 * needed, takes the range of items at a path and loads the wanted ones by position. Those
 * positions link the steps, so they hold only until SetRoot empties the store.
 */
#include "platform/engyn/assets/Resources.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/assets/AssetTypes.hpp"
#include "platform/engyn/assets/AudioFiles.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/TextureFiles.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace fs = std::filesystem;

const char* AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Template:
      return "template";
    case AssetKind::Scene:
      return "scene";
    case AssetKind::ConfigurationAsset:
      return "configuration asset";
    case AssetKind::Text:
      return "text asset";
    case AssetKind::Texture:
      return "texture";
    case AssetKind::Audio:
      return "audio clip";
    case AssetKind::Font:
      return "font";
  }
  return "resource";
}

namespace {

struct KindSuffix {
  std::string_view suffix;
  AssetKind kind;
};
// Double extensions first: "x.tpl.json" is a template, "x.json" a text asset. "x.png.json" is
// the meta file of "x.png", never a resource of its own.
constexpr std::string_view kTextureMetaSuffix = ".png.json";
constexpr std::string_view kAudioMetaSuffixes[] = {".wav.json", ".ogg.json"};
// The first match wins, so ".json" must stay behind the longer suffixes that end in it. Otherwise
// "a.scene.json" would become a text asset with the path "a.scene".
constexpr KindSuffix kSuffixes[] = {
    {".tpl.json", AssetKind::Template}, {".font.json", AssetKind::Font},
    {".scene.json", AssetKind::Scene},  {".asset.json", AssetKind::ConfigurationAsset},
    {".png", AssetKind::Texture},       {".wav", AssetKind::Audio},
    {".ogg", AssetKind::Audio},         {".txt", AssetKind::Text},
    {".json", AssetKind::Text},         {".bytes", AssetKind::Text},
};

fs::path DefaultRoot() {
  std::string content;
  try {
    content = App::Current().Paths().dataPath;
  } catch (const std::exception&) {
    content = ApplicationPaths::FindContentPath();  // no home folder for the desktop defaults
  }
  return fs::path(content) / Resources::FolderName;
}

}  // namespace

namespace detail {

// The resources of one engine: the index of the folder, built on first use, and every
// resource loaded so far.
class ResourceStore {
 public:
  explicit ResourceStore(Engine&) {
    // Both are function-local statics, so the asset types are registered once per process, however
    // many engines make a store. The comma expression only gives the registration a value to
    // initialise the flag with.
    static TypeRegistry registry;
    static bool registered = (RegisterAssetTypes(registry), true);
    (void)registered;
    _root = DefaultRoot();
  }
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  // Assets go with the engine: disabled first, while every asset can still reach the others,
  // then their references are cleared so assets that refer to each other do not keep each
  // other alive.
  ~ResourceStore() {
    DisableAssets();
    for (auto& item : _items) {
      if (!item.object || item.object->IsDestroyed()) continue;
      // The cast to void* yields the address of the most derived object, which is what the field
      // list of the run-time type is applied to.
      if (item.entry.kind == AssetKind::ConfigurationAsset)
        ClearRefFields(dynamic_cast<void*>(item.object.get()), FieldsOf(item.object->GetType()));
      if (item.entry.kind != AssetKind::Template) EngineAccess::MarkDestroyed(Engine::Key(), *item.object);
      if (item.extra && !item.extra->IsDestroyed()) EngineAccess::MarkDestroyed(Engine::Key(), *item.extra);
    }
  }

  // Only forgets the old folder; the next lookup scans the new one. _pathOf has to be cleared
  // together with _items, because it holds raw addresses of their objects and positions in that
  // list.
  void SetRoot(const fs::path& folder) {
    _root = folder;
    _indexed = false;
    _items.clear();
    _unknown.clear();
    _pathOf.clear();
    _damagedPictures.clear();
  }
  const fs::path& Root() const { return _root; }

  std::vector<ResourceEntry> Entries() {
    Index();
    std::vector<ResourceEntry> out;
    for (const auto& i : _items) out.push_back(i.entry);
    return out;
  }
  std::vector<fs::path> Unknown() {
    Index();
    return _unknown;
  }

  // Items at `path`, in kind order.
  std::pair<size_t, size_t> Range(std::string_view path) {
    Index();
    // With the paths "a", "b", "b", "c", asking for "b" gives {1, 3}, while the absent "bb" gives
    // the empty range {3, 3}.
    auto lo = std::lower_bound(_items.begin(), _items.end(), path,
                               [](const Item& i, std::string_view p) { return i.entry.path < p; });
    auto hi = lo;
    while (hi != _items.end() && hi->entry.path == path) ++hi;
    return {static_cast<size_t>(lo - _items.begin()), static_cast<size_t>(hi - _items.begin())};
  }
  const ResourceEntry& EntryAt(size_t i) const { return _items[i].entry; }
  // Null until Get has loaded a texture at this position. Being a reference to the item's own
  // member, it shows the sprite even when a caller evaluates it before Get in the same argument
  // list.
  const std::shared_ptr<EngineObject>& ExtraAt(size_t i) const { return _items[i].extra; }
  bool IsLoading(size_t i) const { return _items[i].loading; }

  // Loads on first use; throws when the file does not load (and keeps nothing of it).
  std::shared_ptr<EngineObject> Get(size_t index) {
    // Reading a file can load other resources through this method. The reference survives that,
    // because a nested load changes the fields of items but never resizes the list.
    Item& item = _items[index];
    // During a cycle the result is null if the reader has not yet handed over its top object
    // through `created`.
    if (item.object || item.loading) return item.object;  // loading: a cycle finds the top object
    const ResourceEntry& e = item.entry;
    const std::string file = e.file.string();
    // Pictures and sounds read their own files.
    const bool textual = e.kind != AssetKind::Texture && e.kind != AssetKind::Audio;
    const std::string text = textual ? detail::ReadWholeFile(e.file) : std::string();
    // "Installers/Main" gives "Main". Without a slash rfind returns npos, and npos + 1 wraps to 0,
    // so the whole path is the name.
    const std::string name = e.path.substr(e.path.rfind('/') + 1);
    // Template and asset readers get this as a callback, so that the object can be entered here
    // before its contents are complete and a reference back to it can be resolved. The other kinds
    // call it with a finished object.
    auto created = [this, index](const std::shared_ptr<EngineObject>& o) {
      _items[index].object = o;
      _pathOf[o.get()] = index;
    };
    item.loading = true;
    try {
      switch (e.kind) {
        case AssetKind::Template:
          detail::ReadTemplate(text, file, created);
          break;
        case AssetKind::ConfigurationAsset:
          detail::ReadAsset(text, file, name, created);
          break;
        case AssetKind::Text:
          created(TextAsset::Create(name, text).Owner());
          break;
        case AssetKind::Scene:
          created(SceneAsset::FromJson(text, name, file).Owner());
          break;
        case AssetKind::Audio:
          created(detail::ReadAudioClip(e.file, name).Owner());
          break;
        // One file yields two objects. Both are mapped to the same position, so PathOf answers for
        // the sprite as well as for the texture.
        case AssetKind::Texture: {
          detail::LoadedTexture loaded = detail::ReadTexture(e.file, name);
          created(loaded.texture.Owner());
          item.extra = loaded.sprite.Owner();
          _pathOf[item.extra.get()] = index;
          break;
        }
        case AssetKind::Font:
          created(Font::FromJson(text, name, file, e.file.parent_path()).Owner());
          break;
      }
    } catch (...) {
      // The map entry goes first, while the address is still at hand; left behind, it could match
      // an unrelated object allocated there later. With `loading` cleared as well, the next Get
      // reads the file again.
      if (item.object) _pathOf.erase(item.object.get());
      item.object.reset();
      item.extra.reset();
      item.loading = false;
      throw;
    }
    item.loading = false;
    return item.object;
  }

  // True only for the first report of a path: emplace says whether the path was new. SetRoot makes
  // every path new again.
  bool ReportDamagedPicture(std::string_view path) { return _damagedPictures.emplace(path).second; }

  std::string PathOf(const EngineObject& o) const {
    if (auto it = _pathOf.find(&o); it != _pathOf.end()) return _items[it->second].entry.path;
    // A component of a template root refers by the template.
    if (auto* c = dynamic_cast<const Component*>(&o); c && !c->IsDestroyed()) {
      const SceneObject& owner = c->GetSceneObject();
      if (auto it = _pathOf.find(&owner); it != _pathOf.end() && !owner.GetTransform().Parent())
        return _items[it->second].entry.path;
    }
    return {};
  }

 private:
  // Starts with the entry alone; Get fills in the rest. While `loading` is true, `object` may be
  // null or only partly read.
  struct Item {
    ResourceEntry entry;
    std::shared_ptr<EngineObject> object;
    std::shared_ptr<EngineObject> extra;  // a texture's sprite
    bool loading = false;
  };

  // Items never loaded have no object and are passed over. ScriptableObject::Disable logs what
  // OnDisable throws, so one failing asset neither stops the others nor lets an exception out of
  // the destructor.
  void DisableAssets() {
    for (auto& item : _items)
      if (item.entry.kind == AssetKind::ConfigurationAsset && item.object && !item.object->IsDestroyed())
        if (auto* asset = dynamic_cast<ScriptableObject*>(item.object.get()))
          ScriptableObject::Disable(*asset);
  }

  void Index() {
    if (_indexed) return;
    // Set before the scan, so a missing folder counts as an empty index and is not looked for
    // again. Files added later are not seen until SetRoot resets the flag.
    _indexed = true;
    std::error_code ec;
    if (!fs::is_directory(_root, ec)) return;
    // The error-code overloads keep file system errors from throwing here. An error while
    // advancing ends the walk, and what was found up to then is kept.
    for (auto it = fs::recursive_directory_iterator(_root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const fs::path& p = it->path();
      const std::string fileName = p.filename().string();
      if (fileName.starts_with('.')) {  // ".gitkeep", editor files
        // Without this the walk would skip the hidden folder's own entry but still index the files
        // inside it.
        if (it->is_directory(ec)) it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file(ec)) continue;
      std::string rel = p.lexically_relative(_root).generic_string();
      if (rel.ends_with(kTextureMetaSuffix) || rel.ends_with(kAudioMetaSuffixes[0]) ||
          rel.ends_with(kAudioMetaSuffixes[1])) {
        std::error_code png;
        // stem() removes just the last extension, so "a.png.json" is checked against "a.png"
        // beside it. Either way the file never reaches the suffix table, where ".json" would make
        // it a text asset.
        if (fs::is_regular_file(p.parent_path() / p.stem(), png)) continue;
        _unknown.push_back(p);  // a meta file without its image
        continue;
      }
      bool known = false;
      for (const auto& s : kSuffixes) {
        // "ui/a.tpl.json" has 13 characters and its suffix 9, which leaves the path "ui/a". The
        // size test rules out an empty path.
        if (rel.size() > s.suffix.size() && rel.ends_with(s.suffix)) {
          _items.push_back(
              {{rel.substr(0, rel.size() - s.suffix.size()), s.kind, p}, nullptr, nullptr, false});
          known = true;
          break;
        }
      }
      if (!known) _unknown.push_back(p);
    }
    // Range's binary search needs this order, and it must be settled before a position is handed
    // out. Kinds compare by enum value: with "a.tpl.json" and "a.png" present, the template (1)
    // comes before the texture (16).
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
      return a.entry.path != b.entry.path ? a.entry.path < b.entry.path : a.entry.kind < b.entry.kind;
    });
    std::sort(_unknown.begin(), _unknown.end());
  }

  fs::path _root;
  bool _indexed = false;
  std::vector<Item> _items;  // sorted by (path, kind); never reordered once indexed
  std::vector<fs::path> _unknown;
  // Keyed by raw address without owning anything; the entries stay valid because _items keeps the
  // objects alive.
  std::unordered_map<const EngineObject*, size_t> _pathOf;
  std::set<std::string, std::less<>> _damagedPictures;  // reported once each
};

}  // namespace detail

namespace {

using detail::ResourceStore;

// Fetched anew on each call, so that a change of the current engine is followed.
ResourceStore& Store() {
  return Engine::Current().Module<ResourceStore>();
}

// What a reference or a typed load may pick from one resource: a template's root and then its
// root's components, or the object itself.
template <class F>
bool OfferCandidates(const std::shared_ptr<EngineObject>& o, const std::shared_ptr<EngineObject>& extra,
                     AssetKind kind, F&& offer) {
  if (!o) return false;
  // A true result from `offer` ends the walk. Find stops that way at the first match, while
  // ResourceCandidates returns false each time to see them all.
  if (offer(o)) return true;
  if (extra && offer(extra)) return true;
  if (kind == AssetKind::Template)
    for (const auto& c : static_cast<const SceneObject&>(*o).Components())
      if (offer(c)) return true;
  return false;
}

}  // namespace

std::shared_ptr<EngineObject> Resources::Find(std::string_view path, uint8_t kinds, Accept accept) {
  ResourceStore& store = Store();
  auto [begin, end] = store.Range(path);
  for (size_t i = begin; i < end; ++i) {
    const AssetKind kind = store.EntryAt(i).kind;
    // Kinds are single bits, so one mask can ask for several. With a mask of 16 a template (1)
    // gives 0 and is skipped before its file is read.
    if (!(kinds & static_cast<uint8_t>(kind))) continue;
    std::shared_ptr<EngineObject> object;
    try {
      object = store.Get(i);
    } catch (...) {
      // A broken file does not end the search: another kind at the same path may still match.
      // Since Get keeps nothing of a failed load, the next Find tries it and logs again.
      Debug::LogException(std::current_exception());
      continue;
    }
    std::shared_ptr<EngineObject> found;
    OfferCandidates(object, store.ExtraAt(i), kind, [&](const std::shared_ptr<EngineObject>& c) {
      if (!accept(c.get())) return false;
      found = c;
      return true;
    });
    if (found) return found;
  }
  return nullptr;
}

void Resources::SetRoot(const fs::path& folder) {
  Store().SetRoot(folder);
}

fs::path Resources::Root() {
  return Store().Root();
}

std::vector<ResourceEntry> Resources::Entries() {
  return Store().Entries();
}

std::vector<fs::path> Resources::UnknownFiles() {
  return Store().Unknown();
}

// Unlike Find, this lets the load error reach the caller, so null means only that the index has no
// such entry.
std::shared_ptr<EngineObject> Resources::LoadOrThrow(std::string_view path, AssetKind kind) {
  ResourceStore& store = Store();
  auto [begin, end] = store.Range(path);
  for (size_t i = begin; i < end; ++i)
    if (store.EntryAt(i).kind == kind) return store.Get(i);
  return nullptr;
}

std::string Resources::PathOf(const EngineObject& object) {
  return Store().PathOf(object);
}

// Loads every kind at the path, and the first file that fails to load throws out of here.
std::vector<std::shared_ptr<EngineObject>> detail::ResourceCandidates(std::string_view path) {
  ResourceStore& store = Store();
  std::vector<std::shared_ptr<EngineObject>> out;
  auto [begin, end] = store.Range(path);
  for (size_t i = begin; i < end; ++i)
    OfferCandidates(store.Get(i), store.ExtraAt(i), store.EntryAt(i).kind,
                    [&](const std::shared_ptr<EngineObject>& c) {
                      out.push_back(c);
                      return false;
                    });
  return out;
}

// Asks the index alone and loads nothing, so a file that would fail to load still counts as
// existing.
bool detail::ResourceExists(std::string_view path) {
  auto [begin, end] = Store().Range(path);
  return begin != end;
}

bool detail::FirstReportOfDamagedPicture(std::string_view path) {
  return Store().ReportDamagedPicture(path);
}

Ref<SceneObject> detail::TemplateToNest(std::string_view path, bool& loading) {
  ResourceStore& store = Store();
  loading = false;
  auto [begin, end] = store.Range(path);
  for (size_t i = begin; i < end; ++i) {
    if (store.EntryAt(i).kind != AssetKind::Template) continue;
    // Must come before Get, which would hand back the unfinished object. An empty result with
    // `loading` true means the template is being nested inside its own load; with `loading` false
    // there is no template at the path.
    if (store.IsLoading(i)) {
      loading = true;
      return {};
    }
    return Ref<SceneObject>::FromObject(store.Get(i));
  }
  return {};
}

}  // namespace Engyn
