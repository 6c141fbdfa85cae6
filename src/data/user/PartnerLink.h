#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// One side of a link between two records. It keeps the partner alive unless the partner already keeps
// this side, so the pair never forms a cycle.
template <class T>
class PartnerLink {
public:
    Ref<T> Get() const { return _partner; }
    bool Keeps(const Object* record) const { return _kept == record; }

    void Set(const Ref<T>& partner, bool isKeptByPartner) {
        _partner = partner;
        _kept = isKeptByPartner ? nullptr : partner;
    }

private:
    Handle<T> _partner;
    Ref<T> _kept;
};

}  // namespace MrlApp::Types
