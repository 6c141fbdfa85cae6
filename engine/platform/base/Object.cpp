#include "platform/base/Object.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

#include "platform/base/Job.h"

namespace Platform {

namespace {

// The stand-in makes objects on its workers at once.
std::atomic<int> liveCount = 0;

}  // namespace

struct Object::Jobs {
    std::vector<Ref<Job>> list;
};

Object::Object() { liveCount.fetch_add(1, std::memory_order_relaxed); }

Object::~Object() {
    EndLife();
    liveCount.fetch_sub(1, std::memory_order_relaxed);
}

int Object::LiveCount() { return liveCount.load(std::memory_order_relaxed); }

void Object::StopJobs() {
    // A stopping job may bind another.
    while (_jobs) {
        const std::vector<Ref<Job>> jobs = std::move(_jobs->list);
        delete std::exchange(_jobs, nullptr);
        for (const Ref<Job>& job : jobs) job->OnOwnerEnd();
    }
}

void Object::EndLife() {
    _isDestroyed = true;
    if (_link) {
        _link->target = nullptr;
        AnyHandle::_Release(std::exchange(_link, nullptr));
    }
    StopJobs();
}

void Object::_Free() const {
    // Code that runs from here on may briefly hold a Ref, which must not free the object again.
    _refs = std::numeric_limits<int>::max() / 2;
    const_cast<Object*>(this)->EndLife();
    delete this;
}

Detail::WeakLink* Object::_Link() const {
    if (_isDestroyed) return new Detail::WeakLink{nullptr, 0};
    if (!_link) _link = new Detail::WeakLink{const_cast<Object*>(this), 1};
    return _link;
}

void Object::_Adopt(Job& job) {
    if (!_jobs) _jobs = new Jobs;
    auto& list = _jobs->list;
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Ref<Job>& bound) { return bound->IsDone(); });
        list.reserve(list.size() * 2);
    }
    list.emplace_back(&job);
    // Of two owners, the first lets go when the job stops; the other finds it done when its list is full.
    if (!job._owner) job._owner = this;
}

void Object::_Forget(const Job& job) {
    if (!_jobs) return;
    auto& list = _jobs->list;
    const auto at =
        std::find_if(list.rbegin(), list.rend(), [&](const Ref<Job>& bound) { return bound.Get() == &job; });
    if (at != list.rend()) list.erase(std::next(at).base());
}

AnyHandle::AnyHandle(Object* object) : _link(object ? object->_Link() : nullptr) {
    if (_link) ++_link->holders;
}

void AnyHandle::_Release(Detail::WeakLink* link) {
    if (--link->holders == 0) delete link;
}

}  // namespace Platform
