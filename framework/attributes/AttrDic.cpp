/*
 * Keeps keyed children in an array of places, each a key slot and a value slot. Lookups scan the
 * places while they are few and go through a hash index past kScanMax. Remove chains a freed place
 * into a list that PutNew draws from, so walks over the array must skip free places. Writers call
 * Changing before they touch a slot, and take over the slots passed to them; reads find a place
 * and leave making the node to ReadAt.
 */
#include "framework/attributes/AttrDic.hpp"

#include <algorithm>
#include <bit>
#include <new>

#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/base/Hashes.hpp"

namespace Lanternfold::Attributes {

using Detail::AttrSlot;

// Hash chains over the places, for dictionaries past a few keys; one block, sized by the capacity.
struct AttrDic::Index {
  // Bucket count less one; the count is a power of two, so hash & mask picks a bucket.
  uint32_t mask;
  int32_t* buckets;
  int32_t* next;
  uint32_t* hashes;

  static Index* Create(uint32_t capacity) {
    uint32_t buckets = std::bit_ceil(std::max(capacity, 8u));
    // Buckets, next and hashes follow the header in that order. For a capacity of 20 that is 32
    // buckets, 20 links and 20 hashes, 72 four-byte numbers.
    size_t size = sizeof(Index) + sizeof(int32_t) * (buckets + 2 * static_cast<size_t>(capacity));
    auto* index = new (::operator new(size)) Index;
    index->mask = buckets - 1;
    index->buckets = reinterpret_cast<int32_t*>(index + 1);
    index->next = index->buckets + buckets;
    index->hashes = reinterpret_cast<uint32_t*>(index->next + capacity);
    // -1 ends a chain. The next and hashes arrays stay unset until IndexAdd writes a place.
    std::fill(index->buckets, index->buckets + buckets, -1);
    return index;
  }
  static void Destroy(Index* index) { ::operator delete(index); }
};

// The first kOwnRoom entries lie in the node's own block, so they must not be freed apart from it;
// Reserve moves them to a separate block when more are needed.
AttrDic* AttrDic::NewEmpty() {
  constexpr size_t head = (sizeof(AttrDic) + 7) & ~size_t{7};
  char* block = static_cast<char*>(::operator new(head + sizeof(Entry) * kOwnRoom));
  auto* dic = ::new (block) AttrDic();
  dic->_entries = reinterpret_cast<Entry*>(block + head);
  dic->_capacity = kOwnRoom;
  return dic;
}

// Freed places are left out, so the copy has no gaps. The source's keys are already distinct, so
// PutNew needs no lookup.
AttrDic::AttrDic(const AttrDic& other) : AttrDic() {
  Reserve(static_cast<uint32_t>(other.Count()));
  for (uint32_t i = 0; i < other._size; ++i) {
    const Entry& e = other._entries[i];
    if (!e.value.IsFree()) PutNew(e.key.Clone(), e.value.Clone());
  }
}

// Positions become the keys: [x,y] turns into {0 = x, 1 = y}.
AttrDic::AttrDic(const AttrList& list) : AttrDic() {
  Reserve(list._size);
  for (uint32_t i = 0; i < list._size; ++i)
    PutNew(AttrSlot::Text(Detail::IntegerText(i)), list._items[i].Clone());
}

AttrDic::~AttrDic() {
  // Live views stand for places in this array, so they are dealt with before the slots go.
  if (_views.load(std::memory_order_acquire)) Detail::DropViews(*this);
  for (uint32_t i = 0; i < _size && !_plainChildren; ++i) {
    _entries[i].key.Drop();
    _entries[i].value.Drop();
  }
  if (_ownsEntries) ::operator delete(_entries);
  if (_index) Index::Destroy(_index);
}

void AttrDic::ReleaseAll() {
  for (uint32_t i = 0; i < _size; ++i) {
    Entry& e = _entries[i];
    if (e.value.IsFree()) continue;
    e.key.Release();
    e.value.Release();
  }
}

std::vector<std::string> AttrDic::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(Count());
  for (uint32_t i = 0; i < _size; ++i)
    if (!_entries[i].value.IsFree()) keys.emplace_back(_entries[i].key.TextView());
  return keys;
}

// The index is made by the first lookup that finds more than kScanMax places, freed ones included.
// Its chains hold live places only, so that path needs no test for free ones; the hash is compared
// first to spare most text comparisons.
int32_t AttrDic::Find(std::string_view key) const {
  if (!_index && _size > kScanMax) BuildIndex();
  if (_index) {
    uint32_t h = Detail::TextHash(key);
    for (int32_t i = _index->buckets[h & _index->mask]; i >= 0; i = _index->next[i])
      if (_index->hashes[i] == h && _entries[i].key.TextView() == key) return i;
    return -1;
  }
  for (uint32_t i = 0; i < _size; ++i) {
    const Entry& e = _entries[i];
    if (!e.value.IsFree() && e.key.TextView() == key) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t AttrDic::FindKey(const AttrSlot& key) const {
  if (_index || _size > kScanMax) return Find(key.TextView());
  for (uint32_t i = 0; i < _size; ++i)
    if (_entries[i].key.SameText(key) && !_entries[i].value.IsFree()) return static_cast<int32_t>(i);
  return -1;
}

void AttrDic::Reserve(uint32_t capacity) {
  if (capacity <= _capacity) return;
  auto* entries = static_cast<Entry*>(::operator new(sizeof(Entry) * capacity));
  // The slots move as raw bytes and their ownership goes with them, so nothing is released in the
  // old block. The free list holds place numbers and stays valid.
  if (_size) std::memcpy(static_cast<void*>(entries), _entries, sizeof(Entry) * _size);
  if (_ownsEntries) ::operator delete(_entries);
  _entries = entries;
  _capacity = capacity;
  _ownsEntries = true;
  // The index arrays are sized by the capacity and have to be made again for the new one.
  if (_index) BuildIndex();
}

void AttrDic::FitStored(Attr* node) {
  // Only a container no one else holds: nobody can be walking the children it moves.
  if (!node || node->Arena() || !node->HeldOnce()) return;
  if (node->IsDic())
    static_cast<AttrDic*>(node)->FitToSize();
  else if (node->IsList())
    static_cast<AttrList*>(node)->FitToSize();
}

// Gives back spare room, for example 12 places with 9 used become 9. Entries in the node's own
// block can't be shrunk, and live views prevent the move. Once _fitted is set, later calls do
// nothing.
void AttrDic::FitToSize() {
  if (_fitted || !_ownsEntries || _size == _capacity || _views.load(std::memory_order_relaxed)) return;
  _fitted = true;
  if (_size == 0) return;
  _entries = Detail::MoveToBlockOfSize(_entries, _size);
  _capacity = _size;
  if (_index) BuildIndex();
}

void AttrDic::BuildIndex() const {
  if (_index) Index::Destroy(_index);
  _index = Index::Create(_capacity);
  for (uint32_t i = 0; i < _size; ++i)
    if (!_entries[i].value.IsFree()) IndexAdd(i);
}

void AttrDic::IndexAdd(uint32_t i) const {
  uint32_t h = Detail::TextHash(_entries[i].key.TextView());
  int32_t& head = _index->buckets[h & _index->mask];
  _index->hashes[i] = h;
  _index->next[i] = head;
  head = static_cast<int32_t>(i);
}

// The place must be in the index, as the walk has no test for the chain's end. Following the
// address of each link lets the head and a middle place be unlinked the same way.
void AttrDic::IndexRemove(uint32_t i) {
  int32_t* link = &_index->buckets[_index->hashes[i] & _index->mask];
  while (*link != static_cast<int32_t>(i)) link = &_index->next[*link];
  *link = _index->next[i];
}

// Adds a member without looking for the key, which the caller must know to be absent. A freed
// place is used first, so order can change: after removing a from {a, b, c}, adding d gives {d, b,
// c}.
void AttrDic::PutNew(AttrSlot key, AttrSlot value) {
  Changing();
  // The new slots may own a text or a node; with the mark left set, the destructor would skip
  // releasing them.
  _plainChildren = false;
  uint32_t i;
  if (_freeList >= 0) {
    i = static_cast<uint32_t>(_freeList);
    // Read before the value is overwritten, since the link to the next free place is stored in
    // that slot.
    _freeList = _entries[i].value.NextFree();
    --_freeCount;
  } else {
    // Grown before _size counts the new place: Reserve copies and indexes _size entries, and this
    // one isn't written yet.
    if (_size == _capacity) Reserve(std::max(4u, _capacity * 2));
    i = _size++;
  }
  _entries[i].key = key;
  _entries[i].value = value;
  if (_index) IndexAdd(i);
}

// A key already present keeps its place and its key slot; only the value is replaced.
void AttrDic::Put(std::string_view key, AttrSlot value) {
  Changing();
  _plainChildren = false;
  int32_t i = Find(key);
  if (i >= 0) {
    _entries[i].value.Release();
    _entries[i].value = value;
    return;
  }
  PutNew(AttrSlot::Text(key), value);
}

AttrPtr<Attr> AttrDic::Get(std::string_view key) const {
  int32_t i = Find(key);
  if (i < 0) return AttrEmpty::Shared();
  return ReadAt(static_cast<uint32_t>(i));
}

AttrPtr<AttrValue> AttrDic::GetValue(std::string_view key) const {
  int32_t i = Find(key);
  if (i < 0) return AttrEmpty::Shared();
  // A container under the key is not made into a node only to be refused.
  if (_entries[i].value.IsLeaf()) return MakeAttr<AttrEmpty>();
  AttrPtr<Attr> node = ReadAt(static_cast<uint32_t>(i));
  if (node && node->IsValue()) return StaticAttrCast<AttrValue>(node);
  return MakeAttr<AttrEmpty>();
}

// A missing key leaves `node` as it was.
bool AttrDic::TryGet(std::string_view key, AttrPtr<Attr>& node) const {
  int32_t i = Find(key);
  if (i < 0) return false;
  node = ReadAt(static_cast<uint32_t>(i));
  return true;
}

bool AttrDic::Set(std::string_view key, AttrPtr<Attr> node) {
  // A view stored elsewhere is kept where it was read first, so it holds no container of its own.
  if (node) node->Keep();
  FitStored(node.get());
  // Detach hands the handle's reference to the slot, so the count does not change here.
  Put(key, AttrSlot::AdoptNode(node.Detach()));
  return true;
}

bool AttrDic::SetValue(std::string_view key, std::string_view v) {
  Put(key, AttrSlot::Text(v));
  return true;
}

bool AttrDic::Remove(std::string_view key) {
  int32_t i = Find(key);
  if (i < 0) return false;
  Changing();
  if (_index) IndexRemove(static_cast<uint32_t>(i));
  Entry& e = _entries[i];
  e.key.Release();
  e.value.Release();
  e.key = AttrSlot::FreePlace(0);
  // The value slot links to the place freed before. Removing places 2 and then 5 from a full array
  // gives the chain 5, 2, -1, and the next new member takes 5. _size stays the same.
  e.value = AttrSlot::FreePlace(_freeList);
  _freeList = i;
  ++_freeCount;
  return true;
}

// The entries block and its capacity stay for reuse; Find makes a new index if the dictionary
// grows large again.
void AttrDic::Clear() {
  Changing();
  ReleaseAll();
  _size = 0;
  _freeList = -1;
  _freeCount = 0;
  if (_index) Index::Destroy(_index);
  _index = nullptr;
}

bool AttrDic::ContainsValue(const AttrPtr<Attr>& node) const {
  for (uint32_t i = 0; i < _size; ++i)
    if (!_entries[i].value.IsFree() && _entries[i].value.Equals(node.get())) return true;
  return false;
}

bool AttrDic::ContainsValue(std::string_view text) const {
  Detail::ScalarRef v;
  v.type = AttrValueType::STRING;
  v.s = text;
  Detail::ScalarRef x;
  for (uint32_t i = 0; i < _size; ++i)
    if (_entries[i].value.GetScalar(x) && Detail::ScalarEquals(x, v)) return true;
  return false;
}

AttrPtr<Attr> AttrDic::Clone() const {
  return MakeAttr<AttrDic>(*this);
}

void AttrDic::AppendToStringBuilder(std::string& b) const {
  b += '{';
  // A flag rather than a test for place 0, which may be a freed one.
  bool first = true;
  for (uint32_t i = 0; i < _size; ++i) {
    const Entry& e = _entries[i];
    if (e.value.IsFree()) continue;
    if (!first) b += ", ";
    first = false;
    b += e.key.TextView();
    b += " = ";
    e.value.AppendText(b);
  }
  b += '}';
}

int32_t AttrDic::GetHashCode() const {
  int32_t c = 0;
  for (uint32_t i = 0; i < _size; ++i) {
    const Entry& e = _entries[i];
    if (e.value.IsFree()) continue;
    c = Base::Hashes::HashCombine(c, static_cast<int32_t>(Detail::TextHash(e.key.TextView())));
    c = Base::Hashes::HashCombine(c, e.value.Hash());
  }
  // An empty dictionary gives 0 ^ 1 = 1.
  return c ^ 1;
}

void AttrDic::Dispose() {
  for (uint32_t i = 0; i < _size; ++i)
    if (Attr* node = _entries[i].value.NodePtr()) node->Dispose();
}

// Order doesn't matter. Keys are distinct, so with equal counts it is enough that each member here
// has an equal one in `o`.
bool AttrDic::EqualsDic(const AttrDic& o) const {
  if (Count() != o.Count()) return false;
  for (uint32_t i = 0; i < _size; ++i) {
    const Entry& e = _entries[i];
    if (e.value.IsFree()) continue;
    int32_t j = o.Find(e.key.TextView());
    if (j < 0 || !e.value.Equals(o._entries[j].value)) return false;
  }
  return true;
}

}  // namespace Lanternfold::Attributes
