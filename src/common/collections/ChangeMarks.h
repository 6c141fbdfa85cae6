#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Object.h"

namespace Common {

// Flags in one flat array that their owners raise when something changes, so that a walk over many owners can pass
// over those that stayed the same without touching them.
class ChangeMarks : public Platform::Object {
public:
    // One owner's flag. A default one belongs to no array, and raising it does nothing.
    class Mark {
    public:
        void Raise() const {
            if (_marks) _marks->_raised[_index] = 1;
        }

    private:
        friend class ChangeMarks;
        Platform::Ref<ChangeMarks> _marks;
        int _index = -1;
    };

    // A new flag, raised. Its index is that of a flag removed before, or the next.
    static Mark Add(const Platform::Ref<ChangeMarks>& marks) {
        Mark mark;
        mark._marks = marks;
        if (marks->_free.empty()) {
            mark._index = static_cast<int>(marks->_raised.size());
            marks->_raised.push_back(1);
        } else {
            mark._index = marks->_free.back();
            marks->_free.pop_back();
            marks->_raised[mark._index] = 1;
        }
        return mark;
    }
    static int IndexOf(const Mark& mark) { return mark._index; }
    // A mark of it that is still held may go on raising the index, which then only costs a look.
    void Remove(int index) { _free.push_back(index); }

    bool IsRaised(int index) const { return _raised[index] != 0; }
    void Lower(int index) { _raised[index] = 0; }

private:
    std::vector<std::uint8_t> _raised;
    std::vector<int> _free;
};

}  // namespace Common
