#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"

namespace Engine::Rx::Detail {

// The state that holds a SafeList; told when one of its nodes has been disposed.
class NodeOwner {
public:
    virtual ~NodeOwner() = default;
    virtual void OnNodeRemoved() = 0;
};

// One registration in a SafeList, doubling as its subscription handle. Dispose only marks it: the list drops
// it at the end of the outermost walk, so a walk never loses its place.
struct ListNode : IDisposable {
    std::weak_ptr<NodeOwner> Owner;
    bool Live = true;

    void Dispose() override {
        if (!Live)
            return;
        Live = false;
        if (auto owner = Owner.lock())
            owner->OnNodeRemoved();
    }
    bool IsDisposed() const override { return !Live; }
    // Frees what the node holds once no walk can be inside it.
    virtual void Release() {}
};

// A registration of an observer of T.
template <typename T> struct ObserverNode final : ListNode {
    ObserverPtr<T> Target;
    void Release() override { Target.reset(); }
};

// A list walked by index that tolerates adds and removals from inside the walk (the lock-flag rule): nodes
// added during a walk join the next one, removed nodes are skipped at once and erased when the outermost
// walk ends. Walks allocate nothing.
template <typename Node> class SafeList {
public:
    SafeList() = default;
    // A handle may outlive its list: it then holds an ended node that holds nothing.
    ~SafeList() {
        for (auto& n : _nodes) {
            n->Live = false;
            n->Release();
        }
    }
    SafeList(const SafeList&) = delete;
    SafeList& operator=(const SafeList&) = delete;

    void Add(std::shared_ptr<Node> node) {
        _nodes.push_back(std::move(node));
        ++_live;
    }
    // Called by the owner when a node reports its Dispose.
    void OnRemoved() {
        if (_live > 0)
            --_live;
        _dirty = true;
        Compact();
    }
    size_t LiveCount() const { return _live; }
    bool Empty() const { return _live == 0; }

    // f(Node&) -> bool: false stops the walk. Only nodes live when reached are visited.
    template <typename F> void Walk(F&& f) {
        Depth guard(*this);
        const size_t count = _nodes.size();
        for (size_t i = 0; i < count; ++i) {
            Node* node = _nodes[i].get(); // kept by the list until the walk ends
            if (node->Live && !f(*node))
                break;
        }
    }

    // Marks every node removed (the owner is ending), without telling them.
    void KillAll() {
        for (auto& n : _nodes)
            n->Live = false;
        _live = 0;
        _dirty = true;
        Compact();
    }

private:
    struct Depth {
        explicit Depth(SafeList& l) : List(l) { ++List._depth; }
        ~Depth() {
            --List._depth;
            List.Compact();
        }
        SafeList& List;
    };
    void Compact() {
        if (_depth > 0 || !_dirty)
            return;
        _dirty = false;
        // Taken out before releasing: a released observer's destructor may touch this list again.
        std::vector<std::shared_ptr<Node>> dead;
        size_t kept = 0;
        for (size_t i = 0; i < _nodes.size(); ++i) {
            if (!_nodes[i]->Live)
                dead.push_back(std::move(_nodes[i]));
            else if (kept++ != i)
                _nodes[kept - 1] = std::move(_nodes[i]);
        }
        _nodes.resize(kept);
        for (auto& n : dead)
            n->Release();
    }

    std::vector<std::shared_ptr<Node>> _nodes;
    size_t _live = 0;
    int _depth = 0;
    bool _dirty = false;
};

// Registers `observer` in `list` on behalf of `owner`; the node is the subscription handle.
template <typename T>
std::shared_ptr<ObserverNode<T>> AddObserver(SafeList<ObserverNode<T>>& list, std::weak_ptr<NodeOwner> owner,
                                             ObserverPtr<T> observer) {
    auto node = std::make_shared<ObserverNode<T>>();
    node->Owner = std::move(owner);
    node->Target = std::move(observer);
    list.Add(node);
    return node;
}

// A SafeList that is its own nodes' owner, for lists with nothing else to tell.
template <typename Node> struct OwnedList final : NodeOwner {
    SafeList<Node> List;
    void OnNodeRemoved() override { List.OnRemoved(); }
};

} // namespace Engine::Rx::Detail
