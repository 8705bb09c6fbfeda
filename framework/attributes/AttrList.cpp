/*
 * Keeps an ordered run of slots in one array, which may start inside the node's own block and
 * moves to a separate one when it outgrows that. Nodes, texts and scalars arrive as owned slots,
 * which are either stored or released on refusal. Adding, replacing, inserting, removing and
 * clearing call Changing before the array is touched, so views read earlier are kept first.
 */
#include "framework/attributes/AttrList.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/base/Hashes.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

using Detail::AttrSlot;

namespace {
[[noreturn]] void ThrowIndex() {
  throw Engyn::OutOfRangeError(
      "Index was out of range. Must be non-negative and less than the size of the collection.");
}

// A slot wrapping the node for the duplicate check, without taking a reference.
AttrSlot Peek(const AttrPtr<Attr>& node) {
  // The slot only borrows the node: releasing it would give up a reference the handle still owns.
  return node ? AttrSlot::AdoptNode(node.get()) : AttrSlot::Null();
}
}  // namespace

AttrList* AttrList::NewEmpty() {
  // Rounds the node's size up to a multiple of 8, where the slots begin; 65 would become 72.
  constexpr size_t head = (sizeof(AttrList) + 7) & ~size_t{7};
  char* block = static_cast<char*>(::operator new(head + sizeof(AttrSlot) * kOwnRoom));
  auto* list = ::new (block) AttrList();
  list->_items = reinterpret_cast<AttrSlot*>(block + head);
  list->_capacity = kOwnRoom;
  return list;
}

AttrList::AttrList(const AttrList& other) : AttrList() {
  Reserve(other._size);
  for (uint32_t i = 0; i < other._size; ++i) _items[_size++] = other._items[i].Clone();
}

AttrList::AttrList(const AttrDic& dic) : AttrList() {
  Reserve(static_cast<uint32_t>(dic.Count()));
  // Freed places are skipped, so the slots written match the Count() reserved above.
  for (uint32_t i = 0; i < dic._size; ++i)
    if (!dic._entries[i].value.IsFree()) _items[_size++] = dic._entries[i].value.Clone();
}

AttrList::~AttrList() {
  if (_views.load(std::memory_order_acquire)) Detail::DropViews(*this);
  for (uint32_t i = 0; i < _size && !_plainChildren; ++i) _items[i].Drop();
  if (_ownsItems) ::operator delete(_items);
}

// Slots move as raw bytes and take their ownership along, so the old array is freed without
// releasing them. Room inside the node's own block is not freed here, as it goes with the node.
void AttrList::Reserve(uint32_t capacity) {
  if (capacity <= _capacity) return;
  auto* items = static_cast<AttrSlot*>(::operator new(sizeof(AttrSlot) * capacity));
  if (_size) std::memcpy(static_cast<void*>(items), _items, sizeof(AttrSlot) * _size);
  if (_ownsItems) ::operator delete(_items);
  _items = items;
  _capacity = capacity;
  _ownsItems = true;
}

void AttrList::FitToSize() {
  // Fitting moves the array, so it is skipped while views exist.
  if (_fitted || !_ownsItems || _size == _capacity || _views.load(std::memory_order_relaxed)) return;
  _fitted = true;
  if (_size == 0) return;
  _items = Detail::MoveToBlockOfSize(_items, _size);
  _capacity = _size;
}

AttrPtr<Attr> AttrList::Get(int32_t idx) const {
  if (idx < 0) ThrowIndex();
  if (idx >= Count()) return AttrEmpty::Shared();
  return ReadAt(static_cast<uint32_t>(idx));
}

AttrPtr<AttrValue> AttrList::GetValue(int32_t idx) const {
  if (idx < 0 || idx >= Count()) ThrowIndex();
  AttrPtr<Attr> node = ReadAt(static_cast<uint32_t>(idx));
  if (!node) return AttrEmpty::Shared();
  return node->AsValue();
}

bool AttrList::Refused(const AttrSlot& s) const {
  if (_allowDuplicates) return false;
  // A linear scan, so filling a list that refuses duplicates takes quadratic time.
  for (uint32_t i = 0; i < _size; ++i)
    if (_items[i].Equals(s)) return true;
  return false;
}

bool AttrList::Add(AttrPtr<Attr> node) {
  // A view stored elsewhere is kept where it was read first, so it holds no container of its own.
  if (node) node->Keep();
  if (Refused(Peek(node))) return false;
  AttrDic::FitStored(node.get());
  Append(AttrSlot::AdoptNode(node.Detach()));
  return true;
}

bool AttrList::Set(int32_t idx, AttrPtr<Attr> node) {
  if (node) node->Keep();
  Changing();
  _plainChildren = false;
  // The scan includes the item at idx, so without duplicates, setting an equal value over itself
  // is refused too. It also precedes the index check: a refused node gives false even for a bad
  // index.
  if (Refused(Peek(node))) return false;
  if (idx < 0 || idx >= Count()) ThrowIndex();
  AttrDic::FitStored(node.get());
  _items[idx].Release();
  _items[idx] = AttrSlot::AdoptNode(node.Detach());
  return true;
}

bool AttrList::Insert(int32_t idx, AttrPtr<Attr> node) {
  if (node) node->Keep();
  // An index equal to Count() appends; one outside the range gives false where Set throws.
  if (idx < 0 || idx > Count() || Refused(Peek(node))) return false;
  AttrDic::FitStored(node.get());
  return InsertSlot(idx, AttrSlot::AdoptNode(node.Detach()));
}

bool AttrList::AddSlot(AttrSlot s) {
  if (Refused(s)) {
    s.Release();
    return false;
  }
  Append(s);
  return true;
}

bool AttrList::SetSlot(int32_t idx, AttrSlot s) {
  Changing();
  _plainChildren = false;
  if (Refused(s)) {
    s.Release();
    return false;
  }
  if (idx < 0 || idx >= Count()) {
    // The slot came in owned, so it is released before the throw or its content would leak.
    s.Release();
    ThrowIndex();
  }
  _items[idx].Release();
  _items[idx] = s;
  return true;
}

bool AttrList::InsertSlot(int32_t idx, AttrSlot s) {
  Changing();
  _plainChildren = false;
  if (idx < 0 || idx > Count() || Refused(s)) {
    s.Release();
    return false;
  }
  // Room for 3 grows to 4, then 8, then 16.
  if (_size == _capacity) Reserve(_capacity < 4 ? 4 : _capacity * 2);
  // With 5 items and idx 2, three slots move to places 3 to 5. The slot at idx is then overwritten
  // without a release, because its content now belongs to the next place.
  std::memmove(static_cast<void*>(_items + idx + 1), _items + idx, sizeof(AttrSlot) * (_size - idx));
  _items[idx] = s;
  ++_size;
  return true;
}

void AttrList::Clear() {
  Changing();
  for (uint32_t i = 0; i < _size; ++i) _items[i].Release();
  // The array and its capacity stay for reuse.
  _size = 0;
}

int32_t AttrList::IndexOf(const AttrPtr<Attr>& node) const {
  for (uint32_t i = 0; i < _size; ++i)
    if (_items[i].Equals(node.get())) return static_cast<int32_t>(i);
  return -1;
}

bool AttrList::Remove(const AttrPtr<Attr>& node) {
  // Only the first equal item goes; later duplicates stay.
  int32_t i = IndexOf(node);
  if (i < 0) return false;
  RemoveAt(i);
  return true;
}

void AttrList::RemoveAt(int32_t idx) {
  if (idx < 0 || idx >= Count()) ThrowIndex();
  Changing();
  _items[idx].Release();
  // Closes the gap: with 5 items and idx 1, three slots move down. The last place keeps stale
  // bytes, which lowering _size puts out of reach.
  std::memmove(static_cast<void*>(_items + idx), _items + idx + 1, sizeof(AttrSlot) * (_size - idx - 1));
  --_size;
}

AttrPtr<Attr> AttrList::Clone() const {
  return MakeAttr<AttrList>(*this);
}

void AttrList::AppendToStringBuilder(std::string& b) const {
  b += '[';
  for (uint32_t i = 0; i < _size; ++i) {
    if (i) b += ',';
    _items[i].AppendText(b);
  }
  b += ']';
}

int32_t AttrList::GetHashCode() const {
  int32_t c = 0;
  for (uint32_t i = 0; i < _size; ++i) c = Base::Hashes::HashCombine(c, _items[i].Hash());
  // An empty list hashes to 2.
  return c ^ 2;
}

void AttrList::Dispose() {
  // Items without a node are passed over, and the disposed nodes stay in the list.
  for (uint32_t i = 0; i < _size; ++i)
    if (Attr* node = _items[i].NodePtr()) node->Dispose();
}

bool AttrList::EqualsList(const AttrList& o) const {
  // Equality goes place by place; whether duplicates are allowed plays no part.
  if (_size != o._size) return false;
  for (uint32_t i = 0; i < _size; ++i)
    if (!_items[i].Equals(o._items[i])) return false;
  return true;
}

}  // namespace Lanternfold::Attributes
