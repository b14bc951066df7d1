#pragma once

#include "toolkit/checked_index.h"

#include <vector>

// Controls that share one name and are told apart by a whole-number index.
template <typename Control>
class ControlArray
{
public:
    explicit ControlArray(const char *name, int firstIndex = 0)
        : m_name(name)
        , m_first(firstIndex)
    {
    }

    // Members may come in any order; the array spans from the first index to the highest.
    void set(int index, Control *member)
    {
        Q_ASSERT(index >= m_first);
        const auto slot = size_t(index - m_first);
        if (slot >= m_members.size())
            m_members.resize(slot + 1, nullptr);
        m_members[slot] = member;
    }

    Control *operator()(int index) const
    {
        return m_members[size_t(checkedIndex(index, m_first, lastIndex(), m_name) - m_first)];
    }

    int firstIndex() const { return m_first; }
    int lastIndex() const { return m_first + int(m_members.size()) - 1; }

private:
    const char *m_name;
    int m_first;
    std::vector<Control *> m_members;
};
