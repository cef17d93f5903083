#pragma once
// A table with fixed inclusive bounds Lo..Hi, like common::FixedArray, whose
// storage follows the subscripts a run actually uses: a run with ten beams
// pays for ten entries, not for the bound. Every subscript is checked against
// the bounds and one beyond them fails the run; an entry inside the bounds
// that was never written reads as zero, as in a table cleared at the start.

#include <cstddef>
#include <vector>

#include "runfailure.h"

namespace common {

template <typename T, long Lo, long Hi>
class BoundedTable {
    static_assert(Hi >= Lo);

public:
    static constexpr long lower = Lo;
    static constexpr long upper = Hi;

    BoundedTable() = default;
    // Room for the subscripts Lo..highest without growing later.
    explicit BoundedTable(long highest) { data_.resize(slot(highest) + 1); }

    T& operator[](long i)
    {
        const std::size_t s = slot(i);
        if (s >= data_.size())
            data_.resize(s + 1);
        return data_[s];
    }
    const T& operator[](long i) const
    {
        static const T zero{};
        const std::size_t s = slot(i);
        return s < data_.size() ? data_[s] : zero;
    }
    T& operator[](int i) { return (*this)[static_cast<long>(i)]; }
    const T& operator[](int i) const { return (*this)[static_cast<long>(i)]; }
    T& operator[](double i) { return (*this)[toIndex(i)]; }
    const T& operator[](double i) const { return (*this)[toIndex(i)]; }

private:
    static std::size_t slot(long i)
    {
        if (i < Lo || i > Hi)
            throw RunFailure("index beyond array bound");
        return static_cast<std::size_t>(i - Lo);
    }
    std::vector<T> data_;
};

}  // namespace common
