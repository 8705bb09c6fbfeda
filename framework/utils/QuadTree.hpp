#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/utils/Direction.hpp"
#include "framework/utils/IQuadObject.hpp"
#include "framework/utils/QuadTreeRect.hpp"
#include "framework/utils/QuadTreeSize.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace Lanternfold::Utils {

// A spatial index of objects that report their own bounds. The root grows toward objects
// outside it, a leaf splits when it holds more than maxObjectsPerLeaf, and a subtree folds back
// into its parent once it holds no more than that. An object lives in the deepest node that
// wholly contains it. Every operation takes one re-entrant lock, so a tree may be shared by
// threads; objects that raise BoundsChanged are moved under that lock. The tree holds its
// objects and drops its subscriptions to them when it goes.
template <class T>
class QuadTree {
  static_assert(std::is_base_of_v<IQuadObject, T>, "quad-tree elements implement IQuadObject");

 public:
  using ObjectPtr = std::shared_ptr<T>;

  class QuadTreeNode : public std::enable_shared_from_this<QuadTreeNode> {
   public:
    using NodePtr = std::shared_ptr<QuadTreeNode>;

    explicit QuadTreeNode(const QuadTreeRect& bounds) : _bounds(bounds) {}
    // ArgumentError for a negative width or height.
    QuadTreeNode(double x, double y, double width, double height)
        : QuadTreeNode(QuadTreeRect(x, y, width, height)) {}
    QuadTreeNode(const QuadTreeNode&) = delete;
    QuadTreeNode& operator=(const QuadTreeNode&) = delete;

    // Given in creation order, counting the nodes of every tree of this element type.
    int32_t ID() const { return _myId; }
    NodePtr Parent() const { return _parent.lock(); }
    void SetParent(const NodePtr& parent) { _parent = parent; }
    // A slot; a value outside the four directions reads as empty.
    NodePtr operator[](Direction direction) const {
      auto i = static_cast<size_t>(direction);
      return i < _nodes.size() ? _nodes[i] : nullptr;
    }
    // Stores the node and makes this its parent. An empty value leaves the former child as it is.
    void Set(Direction direction, NodePtr node) {
      auto i = static_cast<size_t>(direction);
      if (i >= _nodes.size()) return;
      if (node) node->_parent = this->weak_from_this();
      _nodes[i] = std::move(node);
    }
    // Always four entries, NW, NE, SW, SE; empty slots included.
    const std::array<NodePtr, 4>& Nodes() const { return _nodes; }
    const std::vector<ObjectPtr>& Objects() const { return quadObjects; }
    const QuadTreeRect& Bounds() const { return _bounds; }
    // Children come four at a time, so the first slot tells.
    bool HasChildNodes() const { return _nodes[0] != nullptr; }

   private:
    friend class QuadTree;
    inline static std::atomic<int32_t> _id{0};

    int32_t _myId = _id.fetch_add(1);
    std::weak_ptr<QuadTreeNode> _parent;
    std::array<NodePtr, 4> _nodes;
    std::vector<ObjectPtr> quadObjects;
    QuadTreeRect _bounds;
  };
  using NodePtr = std::shared_ptr<QuadTreeNode>;

  // ArgumentError unless both dimensions of minLeafSize are positive and finite.
  QuadTree(const QuadTreeSize& minLeafSize, int32_t maxObjectsPerLeaf)
      : QuadTree(minLeafSize, maxObjectsPerLeaf, false) {}
  QuadTree(const QuadTreeSize& minLeafSize, int32_t maxObjectsPerLeaf, bool sort)
      : sort(sort), minLeafSize(minLeafSize), maxObjectsPerLeaf(maxObjectsPerLeaf) {
    if (!(minLeafSize.Width() > 0) || !(minLeafSize.Height() > 0) || !std::isfinite(minLeafSize.Width()) ||
        !std::isfinite(minLeafSize.Height()))
      throw Engyn::ArgumentError("minLeafSize must be positive and finite.");
    _boundsChanged = SynchronizedEvent<IQuadObject*>::Handler::Bind(this, &QuadTree::OnObjectBoundsChanged);
  }
  QuadTree(const QuadTree&) = delete;
  QuadTree& operator=(const QuadTree&) = delete;
  ~QuadTree() {
    std::lock_guard lock(syncLock);
    for (auto& [object, entry] : objectToNodeLookup) entry.object->BoundsChanged().Remove(_boundsChanged);
  }

  NodePtr Root() const {
    std::lock_guard lock(syncLock);
    return root;
  }

  // ArgumentError, with the tree unchanged, for an object already in the tree ("An item with the
  // same key has already been added."), non-finite bounds, a first object of zero width and
  // height, or bounds so far away that the root could not grow to them.
  void Insert(const ObjectPtr& quadObject) {
    if (!quadObject) throw Engyn::ArgumentNullError("quadObject");
    std::lock_guard lock(syncLock);
    if (objectToNodeLookup.count(quadObject.get()))
      throw Engyn::ArgumentError("An item with the same key has already been added.");
    Insert(quadObject, quadObject->Bounds(), false);
  }

  // The objects whose bounds intersect `bounds` (touching is not enough): in insertion order when
  // the tree sorts, else in tree order.
  std::vector<ObjectPtr> Query(const QuadTreeRect& bounds) const {
    std::lock_guard lock(syncLock);
    std::vector<ObjectPtr> results;
    if (root) Query(bounds, root, results);
    if (sort) {
      std::sort(results.begin(), results.end(), [this](const ObjectPtr& a, const ObjectPtr& b) {
        return SortOrderOf(a.get()) < SortOrderOf(b.get());
      });
    }
    return results;
  }

  // KeyNotFoundError "QuadObject not found in dictionary for removal" for an object not in the tree.
  void Remove(const ObjectPtr& quadObject) {
    std::lock_guard lock(syncLock);
    if (sort) objectSortOrder.erase(quadObject.get());
    auto it = objectToNodeLookup.find(quadObject.get());
    if (it == objectToNodeLookup.end())
      throw Engyn::KeyNotFoundError("QuadObject not found in dictionary for removal");
    QuadTreeNode* node = it->second.node;
    NodePtr parent = node->Parent();
    RemoveQuadObjectFromNode(quadObject.get());
    if (parent) CheckChildNodes(parent);
  }

  // The object's insertion number, or -1.
  int32_t GetSortOrder(const ObjectPtr& quadObject) const {
    std::lock_guard lock(syncLock);
    return SortOrderOf(quadObject.get());
  }

  int32_t GetObjectCount() const {
    std::lock_guard lock(syncLock);
    return root ? GetObjectCount(*root) : 0;
  }
  // The root and its occupied slots only: 5 for a root with children, however deep the tree.
  int32_t GetNodeCount() const {
    std::lock_guard lock(syncLock);
    if (!root) return 0;
    int32_t count = 1;
    for (const NodePtr& child : root->Nodes())
      if (child) ++count;
    return count;
  }
  // The root, then every descendant depth first, children NW, NE, SW, SE.
  std::vector<NodePtr> GetAllNodes() const {
    std::lock_guard lock(syncLock);
    std::vector<NodePtr> results;
    if (root) {
      results.push_back(root);
      GetChildNodes(*root, results);
    }
    return results;
  }

  // Every node's edges as red debug lines in the horizontal plane (x as world x, y as world z).
  void Draw() const {
    for (const NodePtr& node : GetAllNodes()) {
      const QuadTreeRect& r = node->Bounds();
      Engyn::Vector3 topLeft(static_cast<float>(r.Left()), 0, static_cast<float>(r.Top()));
      Engyn::Vector3 topRight(static_cast<float>(r.Right()), 0, static_cast<float>(r.Top()));
      Engyn::Vector3 bottomLeft(static_cast<float>(r.Left()), 0, static_cast<float>(r.Bottom()));
      Engyn::Vector3 bottomRight(static_cast<float>(r.Right()), 0, static_cast<float>(r.Bottom()));
      Engyn::Debug::DrawLine(topLeft, topRight, Engyn::Color::red());
      Engyn::Debug::DrawLine(topLeft, bottomLeft, Engyn::Color::red());
      Engyn::Debug::DrawLine(bottomLeft, bottomRight, Engyn::Color::red());
      Engyn::Debug::DrawLine(bottomRight, topRight, Engyn::Color::red());
    }
  }

 private:
  struct Entry {
    ObjectPtr object;
    QuadTreeNode* node;
  };

  static bool IsFinite(const QuadTreeRect& r) {
    return std::isfinite(r.X()) && std::isfinite(r.Y()) && std::isfinite(r.Width()) &&
           std::isfinite(r.Height()) && std::isfinite(r.Right()) && std::isfinite(r.Bottom());
  }
  double RootScale(const QuadTreeRect& b) const {
    return std::max(std::ceil(b.Width() / minLeafSize.Width()), std::ceil(b.Height() / minLeafSize.Height()));
  }
  static QuadTreeRect ExpandedBounds(const QuadTreeRect& r, const QuadTreeRect& toward) {
    const bool north = r.Y() < toward.Y();
    const bool west = r.X() < toward.X();
    return QuadTreeRect(west ? r.X() : r.X() - r.Width(), north ? r.Y() : r.Y() - r.Height(), 2 * r.Width(),
                        2 * r.Height());
  }

  // The root could not grow to a rectangle that is not finite, nor past the range of doubles,
  // nor from nothing: any of these would make Insert loop for ever. Checked on the numbers alone.
  void CheckInsertable(const QuadTreeRect& b) const {
    if (!IsFinite(b)) throw Engyn::ArgumentError("The bounds of a quad object must be finite.");
    QuadTreeRect r;
    if (root) {
      r = root->Bounds();
    } else {
      if (b.Width() <= 0 && b.Height() <= 0)
        throw Engyn::ArgumentError("The first quad object must have a positive width or height.");
      double n = RootScale(b);
      r = QuadTreeRect(b.X(), b.Y(), n * minLeafSize.Width(), n * minLeafSize.Height());
    }
    while (IsFinite(r) && !r.Contains(b)) r = ExpandedBounds(r, b);
    if (!IsFinite(r))
      throw Engyn::ArgumentError("The bounds of a quad object are out of the quad tree's range.");
  }

  // `subscribed`: the object is moving inside the tree and keeps its subscription.
  void Insert(const ObjectPtr& quadObject, const QuadTreeRect& b, bool subscribed) {
    CheckInsertable(b);
    if (sort && !objectSortOrder.count(quadObject.get())) objectSortOrder[quadObject.get()] = objectSortId++;
    if (!root) {
      double n = RootScale(b);
      root = std::make_shared<QuadTreeNode>(
          QuadTreeRect(b.X(), b.Y(), n * minLeafSize.Width(), n * minLeafSize.Height()));
    }
    while (!root->Bounds().Contains(b)) ExpandRoot(b);
    InsertNodeObject(root, quadObject, b, subscribed);
  }

  int32_t SortOrderOf(const T* quadObject) const {
    auto it = objectSortOrder.find(quadObject);
    return it == objectSortOrder.end() ? -1 : it->second;
  }

  void Query(const QuadTreeRect& bounds, const NodePtr& node, std::vector<ObjectPtr>& results) const {
    if (!node || !bounds.IntersectsWith(node->Bounds())) return;
    for (const ObjectPtr& o : node->quadObjects)
      if (bounds.IntersectsWith(o->Bounds())) results.push_back(o);
    for (const NodePtr& child : node->_nodes) Query(bounds, child, results);
  }

  // Doubles the root toward the rectangle; the old root becomes one quadrant of the new.
  void ExpandRoot(const QuadTreeRect& newChildBounds) {
    const QuadTreeRect& r = root->Bounds();
    const bool north = r.Y() < newChildBounds.Y();
    const bool west = r.X() < newChildBounds.X();
    Direction slot = north ? (west ? Direction::NW : Direction::NE) : (west ? Direction::SW : Direction::SE);
    auto newRoot = std::make_shared<QuadTreeNode>(ExpandedBounds(r, newChildBounds));
    SetupChildNodes(*newRoot);
    newRoot->Set(slot, root);
    root = std::move(newRoot);
  }

  void SetupChildNodes(QuadTreeNode& node) const {
    const QuadTreeRect& b = node.Bounds();
    const double w = b.Width() / 2, h = b.Height() / 2;
    if (!(minLeafSize.Width() <= w && minLeafSize.Height() <= h)) return;
    node.Set(Direction::NW, std::make_shared<QuadTreeNode>(QuadTreeRect(b.X(), b.Y(), w, h)));
    node.Set(Direction::NE, std::make_shared<QuadTreeNode>(QuadTreeRect(b.X() + w, b.Y(), w, h)));
    node.Set(Direction::SW, std::make_shared<QuadTreeNode>(QuadTreeRect(b.X(), b.Y() + h, w, h)));
    node.Set(Direction::SE, std::make_shared<QuadTreeNode>(QuadTreeRect(b.X() + w, b.Y() + h, w, h)));
  }

  void InsertNodeObject(const NodePtr& node, const ObjectPtr& quadObject) {
    InsertNodeObject(node, quadObject, quadObject->Bounds(), false);
  }
  void InsertNodeObject(const NodePtr& node, const ObjectPtr& quadObject, const QuadTreeRect& b,
                        bool subscribed) {
    if (!node->Bounds().Contains(b))
      throw Engyn::InvalidOperationError("This should not happen, child does not fit within node bounds");
    if (!node->HasChildNodes() && static_cast<int64_t>(node->quadObjects.size()) + 1 > maxObjectsPerLeaf) {
      SetupChildNodes(*node);
      if (node->HasChildNodes()) {
        // The objects that fit a quadrant move down; they stay subscribed while they move. Each
        // is placed by the bounds it was checked with: another thread may move it meanwhile, and
        // its own change notice then moves it again once this call lets the lock go.
        std::vector<std::pair<ObjectPtr, QuadTreeRect>> relocate;
        for (const ObjectPtr& o : node->quadObjects) {
          const QuadTreeRect ob = o->Bounds();
          for (const NodePtr& child : node->_nodes) {
            if (child && child->Bounds().Contains(ob)) {
              relocate.emplace_back(o, ob);
              break;
            }
          }
        }
        for (const auto& [o, ob] : relocate) {
          Unplace(o.get());
          InsertNodeObject(node, o, ob, true);
        }
      }
    }
    for (const NodePtr& child : node->_nodes) {
      if (child && child->Bounds().Contains(b)) {
        InsertNodeObject(child, quadObject, b, subscribed);
        return;
      }
    }
    if (subscribed)
      Place(*node, quadObject);
    else
      AddQuadObjectToNode(*node, quadObject);
  }

  void AddQuadObjectToNode(QuadTreeNode& node, const ObjectPtr& quadObject) {
    Place(node, quadObject);
    quadObject->BoundsChanged().Add(_boundsChanged);
  }

  void RemoveQuadObjectFromNode(const T* quadObject) {
    if (ObjectPtr gone = Unplace(quadObject)) gone->BoundsChanged().Remove(_boundsChanged);
  }

  // Listing and unlisting alone, for moves inside the tree.
  void Place(QuadTreeNode& node, const ObjectPtr& quadObject) {
    node.quadObjects.push_back(quadObject);
    objectToNodeLookup[quadObject.get()] = Entry{quadObject, &node};
  }
  ObjectPtr Unplace(const T* quadObject) {
    auto it = objectToNodeLookup.find(quadObject);
    if (it == objectToNodeLookup.end()) return nullptr;
    ObjectPtr keep = std::move(it->second.object);
    std::vector<ObjectPtr>& list = it->second.node->quadObjects;
    auto at = std::find_if(list.begin(), list.end(),
                           [quadObject](const ObjectPtr& o) { return o.get() == quadObject; });
    if (at != list.end()) list.erase(at);
    objectToNodeLookup.erase(it);
    return keep;
  }

  void ClearQuadObjectsFromNode(QuadTreeNode& node) {
    for (const ObjectPtr& o : std::vector<ObjectPtr>(node.quadObjects)) RemoveQuadObjectFromNode(o.get());
  }

  void CheckChildNodes(const NodePtr& node) {
    if (GetObjectCount(*node) > maxObjectsPerLeaf) return;
    for (const ObjectPtr& o : GetChildObjects(*node)) {
      auto it = objectToNodeLookup.find(o.get());
      if (it != objectToNodeLookup.end() && it->second.node == node.get()) continue;
      Unplace(o.get());
      Place(*node, o);
    }
    for (NodePtr& child : node->_nodes) {
      if (!child) continue;
      child->SetParent(nullptr);
      child.reset();
    }
    if (NodePtr parent = node->Parent()) CheckChildNodes(parent);
  }

  std::vector<ObjectPtr> GetChildObjects(const QuadTreeNode& node) const {
    std::vector<ObjectPtr> results(node.quadObjects);
    for (const NodePtr& child : node._nodes) {
      if (!child) continue;
      std::vector<ObjectPtr> below = GetChildObjects(*child);
      results.insert(results.end(), below.begin(), below.end());
    }
    return results;
  }

  int32_t GetObjectCount(const QuadTreeNode& node) const {
    auto count = static_cast<int32_t>(node.quadObjects.size());
    for (const NodePtr& child : node._nodes)
      if (child) count += GetObjectCount(*child);
    return count;
  }

  void GetChildNodes(const QuadTreeNode& node, std::vector<NodePtr>& results) const {
    for (const NodePtr& child : node._nodes) {
      if (!child) continue;
      results.push_back(child);
      GetChildNodes(*child, results);
    }
  }

  // Moves the object when it left its node, or when its node has children it may now fit.
  void OnObjectBoundsChanged(IQuadObject* sender) {
    T* quadObject = dynamic_cast<T*>(sender);
    if (!quadObject) return;
    std::lock_guard lock(syncLock);
    auto it = objectToNodeLookup.find(quadObject);
    if (it == objectToNodeLookup.end()) return;  // removed while the event was on its way
    QuadTreeNode* node = it->second.node;
    const QuadTreeRect b = quadObject->Bounds();
    if (node->Bounds().Contains(b) && !node->HasChildNodes()) return;
    CheckInsertable(b);  // before it leaves its node: a bad move keeps it where it was
    NodePtr parent = node->Parent();
    ObjectPtr keep = Unplace(quadObject);
    Insert(keep, b, true);
    if (parent) CheckChildNodes(parent);
  }

  bool sort = false;
  QuadTreeSize minLeafSize;
  int32_t maxObjectsPerLeaf = 0;
  NodePtr root;
  std::unordered_map<const T*, Entry> objectToNodeLookup;
  std::unordered_map<const T*, int32_t> objectSortOrder;
  mutable std::recursive_mutex syncLock;
  int32_t objectSortId = 0;
  typename SynchronizedEvent<IQuadObject*>::Handler _boundsChanged;
};

}  // namespace Lanternfold::Utils
