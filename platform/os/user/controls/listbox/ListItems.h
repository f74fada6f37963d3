// The lines of a list box, in blocks, so that a line is put in or taken out
// at any index by moving at most one block's lines: a sorted list of ten
// thousand lines fills in n log n rather than n squared.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace user {

struct ListItem {
    std::string text;      // empty in a box without strings
    DWORD data = 0;        // the item data: a value, or a pointer token
    uint8_t height = 0;    // the line's own height in a variable owner-drawn box
    bool selected = false; // boxes with more than one selection
};

class ListItems {
public:
    ListItems() = default;
    // Moving takes every line and leaves none behind.
    ListItems(ListItems&& other) noexcept
        : blocks_(std::exchange(other.blocks_, {})), firsts_(std::exchange(other.firsts_, {})),
          size_(std::exchange(other.size_, 0)) {}
    ListItems& operator=(ListItems&& other) noexcept {
        blocks_ = std::exchange(other.blocks_, {});
        firsts_ = std::exchange(other.firsts_, {});
        size_ = std::exchange(other.size_, 0);
        return *this;
    }
    ListItems(const ListItems&) = delete;
    ListItems& operator=(const ListItems&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // index < size().
    ListItem& operator[](size_t index);
    const ListItem& operator[](size_t index) const;

    // at <= size(). Throws std::bad_alloc with the lines as they were.
    void insert(size_t at, ListItem item);
    // index < size(); the line taken out.
    ListItem erase(size_t index);
    // In lines kept in order, the index of the first one that comes after
    // a value: after(line) is true for the lines that sort after it. A
    // search over the blocks' first lines, then inside one block.
    template <class After> size_t upperBound(After after) const {
        size_t lo = 0, hi = blocks_.size();
        while (lo < hi) {
            size_t mid = lo + (hi - lo) / 2;
            if (!blocks_[mid].empty() && after(blocks_[mid].front()))
                hi = mid;
            else
                lo = mid + 1;
        }
        if (lo == 0)
            return 0;
        const std::vector<ListItem>& lines = blocks_[lo - 1];
        size_t first = 0, last = lines.size();
        while (first < last) {
            size_t mid = first + (last - first) / 2;
            if (after(lines[mid]))
                last = mid;
            else
                first = mid + 1;
        }
        return firsts_[lo - 1] + first;
    }

    // Every line in order, with its index.
    template <class F> void forEach(F&& visit) const {
        size_t index = 0;
        for (const std::vector<ListItem>& lines : blocks_)
            for (const ListItem& line : lines)
                visit(index++, line);
    }

private:
    // A block splits in two when it would pass this many lines.
    static constexpr size_t kMaxBlock = 128;

    // The block that holds index (or the last one, for index == size()),
    // with index made relative to it.
    size_t blockOf(size_t& index) const;
    void splitBlock(size_t block);

    std::vector<std::vector<ListItem>> blocks_;
    std::vector<size_t> firsts_; // the index of each block's first line
    size_t size_ = 0;
};

} // namespace user
