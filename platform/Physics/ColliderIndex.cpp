/*
 * Finds the colliders near a box, using a bounding-volume tree per layer for triggers and another
 * for solids. A change first marks a proxy as stale; `Refresh` reads its collider again, plants it
 * in the right tree and notes it as moved. The tree itself is adjusted only when `Collect` next
 * searches it. `Collect` does not read stale proxies, so `Refresh` has to run first for it to see
 * the latest changes.
 */
#include "platform/Physics/ColliderIndex.h"

#include <array>
#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/Physics/BulletMath.h"

namespace Platform {

/// One of Bullet's bounding-volume trees, with the changes that it has not been told of yet.
class ColliderTree {
public:
    // Only notes the proxy, so several changes between two searches cost one adjustment.
    void Refit(Proxy& proxy) { _unfitted.Join(proxy, proxy.refitSeat); }

    void Remove(Proxy& proxy) {
        _unfitted.Leave(proxy.refitSeat);
        if (proxy.leaf) _tree.remove(std::exchange(proxy.leaf, nullptr));
    }

    bool IsEmpty() const { return _tree.empty() && _unfitted.Size() == 0; }

    // Adds to `found` without clearing it. Leaves have slack, so it may also report things that
    // just miss `bounds`.
    void Collect(const Bounds& bounds, std::vector<Proxy*>& found) {
        if (_unfitted.Size() > 0) Fit();
        if (_tree.m_root) Descend(*_tree.m_root, VolumeOf(bounds), found);
    }

private:
    /// Room around a leaf, so that a thing that only sways keeps its place in the tree.
    static constexpr float kSlack = 0.1f;
    static constexpr int kSmallTree = 16;
    /// Bullet joins groups up to this size pair by pair, in cubic time.
    static constexpr int kBottomUpLimit = 4;

    static btDbvtVolume VolumeOf(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    }

    static void Descend(const btDbvtNode& node, const btDbvtVolume& volume, std::vector<Proxy*>& found) {
        if (!Intersect(node.volume, volume)) return;
        if (node.isleaf()) return found.push_back(static_cast<Proxy*>(node.data));
        Descend(*node.childs[0], volume, found);
        Descend(*node.childs[1], volume, found);
    }

    void Fit() {
        _unfitted.ForEach([&](Proxy& proxy) {
            _unfitted.Leave(proxy.refitSeat);
            btDbvtVolume volume = VolumeOf(proxy.SweptBounds());
            if (proxy.leaf) {
                // Bullet leaves the tree alone while the old leaf still contains the new volume;
                // otherwise it adds the slack itself.
                _tree.update(proxy.leaf, volume, kSlack);
                return;
            }
            // `insert` adds no slack, so a new leaf gets it here.
            volume.Expand(ToBullet(Vector3(kSlack)));
            proxy.leaf = _tree.insert(volume, &proxy);
            ++_insertions;
        });
        // Things inserted in order along a track make a list of the tree.
        if (_insertions > std::max(kSmallTree, _tree.m_leaves / 2)) {
            _tree.optimizeTopDown(kBottomUpLimit);
            _insertions = 0;
        }
    }

    btDbvt _tree;
    Roster<Proxy> _unfitted;
    int _insertions = 0;
};

// Covers where the shape is and where it came from: a box from 4 to 5 that travelled 3 spans 1 to
// 5.
Bounds Proxy::SweptBounds() const {
    const Bounds bounds = shape.WorldBounds();
    return {glm::min(bounds.min, bounds.min - Travel()), glm::max(bounds.max, bounds.max - Travel())};
}

namespace ColliderIndex {

namespace {

struct Forest {
    std::array<ColliderTree, kLayerCount> trees;
    /// The layers that have ever had a collider.
    LayerMask used;

    void Collect(const Bounds& bounds, LayerMask layers, std::vector<Proxy*>& found) {
        // Visits each set bit from the lowest up, as `bits & (bits - 1)` clears that one: 1010
        // gives layer 1, then layer 3.
        for (std::uint32_t bits = layers.bits & used.bits; bits != 0; bits &= bits - 1) {
            ColliderTree& tree = trees[std::countr_zero(bits)];
            if (!tree.IsEmpty()) tree.Collect(bounds, found);
        }
    }
};

Forest triggerForest;
Forest solidForest;
Roster<Proxy> stale;
Roster<Proxy> moved;
std::uint64_t lastId = 0;

// Moves the proxy to `tree`, or out of all trees when that is null. It has to leave the old tree
// first, since its leaf and refit seat belong to that one. With the same tree it is only refitted.
void Plant(Proxy& proxy, ColliderTree* tree) {
    if (proxy.tree && proxy.tree != tree) proxy.tree->Remove(proxy);
    proxy.tree = tree;
    if (tree) tree->Refit(proxy);
}

void Read(Proxy& proxy, Motion motion) {
    const Collider& collider = proxy.collider;
    proxy.shape = collider.WorldShape();
    proxy.layer = collider.Object().Layer();
    proxy.isTrigger = collider.IsTrigger();
    // A body on the collider's own object is the nearest there can be, so it is kept. One found on
    // an ancestor, or none, is looked up again, as the parents may have changed.
    if (!proxy.body || &proxy.body->Object() != &collider.Object()) proxy.body = collider.AttachedBody();
    // After a jump, or when it was in no tree, the sweep starts where the shape is now. Otherwise
    // the earlier start stays, so that the way is covered.
    if (motion == Motion::Jump || !proxy.tree) proxy.from = proxy.shape.center;

    Forest& forest = proxy.isTrigger ? triggerForest : solidForest;
    forest.used.bits |= 1U << proxy.layer;
    // A shape that is not sound is kept out of the trees, but still counts as moved.
    Plant(proxy, proxy.shape.IsSound() ? &forest.trees[proxy.layer] : nullptr);
    moved.Join(proxy, proxy.movedSeat);
}

} // namespace

void Add(Proxy& proxy) {
    // Ids rise in the order of enabling. It has to be set before `Invalidate`, which ignores
    // proxies with id 0.
    proxy.id = ++lastId;
    Invalidate(proxy);
}

// Clears every list that may point to the proxy; the tree drops its leaf and its pending refit.
// With id 0, later changes are ignored until it is added again.
void Remove(Proxy& proxy) {
    proxy.id = 0;
    stale.Leave(proxy.staleSeat);
    moved.Leave(proxy.movedSeat);
    Plant(proxy, nullptr);
}

void Invalidate(Proxy& proxy) {
    if (proxy.id != 0) stale.Join(proxy, proxy.staleSeat);
}

void Refresh(Motion motion) {
    if (stale.Size() == 0) return;
    stale.ForEach([motion](Proxy& proxy) {
        stale.Leave(proxy.staleSeat);
        Read(proxy, motion);
    });
}

// Sets where the sweep starts: center 5 with travel 3 starts at 2. Planting it in its own tree
// only asks for a refit, as the swept bounds have changed.
void SetWay(Proxy& proxy, Vector3 travel) {
    proxy.from = proxy.shape.center - travel;
    Plant(proxy, proxy.tree);
}

Roster<Proxy>& Moved() {
    return moved;
}

void Collect(const Bounds& bounds, LayerMask triggers, LayerMask solids, std::vector<Proxy*>& found) {
    triggerForest.Collect(bounds, triggers, found);
    solidForest.Collect(bounds, solids, found);
}

} // namespace ColliderIndex

} // namespace Platform
