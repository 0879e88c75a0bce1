#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform {

/// An ordered list of the things that some system steps, which may join and leave while it is walked.
/// Joining and leaving take constant time. A member holds a `Seat` and leaves before it is freed.
template <class T>
class Roster {
public:
    class Seat {
    public:
        bool IsTaken() const { return _index != kNone; }

    private:
        friend Roster;
        std::uint32_t _index = kNone;
    };

    void Join(T& member, Seat& seat) {
        if (seat.IsTaken()) return;
        if (_vacant > _entries.size() / 2) Compact();
        seat._index = static_cast<std::uint32_t>(_entries.size());
        _entries.push_back({&member, &seat});
    }

    void Leave(Seat& seat) {
        if (!seat.IsTaken()) return;
        _entries[seat._index] = {};
        seat._index = kNone;
        ++_vacant;
    }

    /// Visits the members in the order they joined. One that joins meanwhile waits for the next walk.
    template <class Visit>
    void ForEach(Visit visit) {
        if (_vacant > _entries.size() / 4) Compact();
        const Walk walk(*this);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (T* member = _entries[i].member) visit(*member);
        }
    }

    std::size_t Size() const { return _entries.size() - _vacant; }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };

    struct Walk {
        explicit Walk(Roster& walked) : roster(walked) { ++roster._walks; }
        ~Walk() { --roster._walks; }
        Roster& roster;
    };

    void Compact() {
        if (_walks > 0) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.member == nullptr; });
        for (std::uint32_t i = 0; i < _entries.size(); ++i) _entries[i].seat->_index = i;
        _vacant = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _vacant = 0;
    int _walks = 0;
};

} // namespace Platform
