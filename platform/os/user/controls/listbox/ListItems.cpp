#include "platform/os/user/controls/listbox/ListItems.h"

#include <algorithm>
#include <utility>

namespace user {

size_t ListItems::blockOf(size_t& index) const {
    // The last block whose first line is at or before index.
    auto after = std::upper_bound(firsts_.begin(), firsts_.end(), index);
    size_t block = size_t(after - firsts_.begin()) - 1;
    index -= firsts_[block];
    return block;
}

ListItem& ListItems::operator[](size_t index) {
    size_t block = blockOf(index);
    return blocks_[block][index];
}

const ListItem& ListItems::operator[](size_t index) const {
    size_t block = blockOf(index);
    return blocks_[block][index];
}

// Every allocation comes before the first line moves, so that running out
// of memory leaves the blocks as they were.
void ListItems::splitBlock(size_t block) {
    std::vector<ListItem> upper;
    upper.reserve(kMaxBlock);
    blocks_.reserve(blocks_.size() + 1);
    firsts_.reserve(firsts_.size() + 1);
    std::vector<ListItem>& lower = blocks_[block];
    const size_t keep = lower.size() / 2;
    std::move(lower.begin() + std::ptrdiff_t(keep), lower.end(), std::back_inserter(upper));
    lower.erase(lower.begin() + std::ptrdiff_t(keep), lower.end());
    blocks_.insert(blocks_.begin() + std::ptrdiff_t(block) + 1, std::move(upper));
    firsts_.insert(firsts_.begin() + std::ptrdiff_t(block) + 1, firsts_[block] + keep);
}

void ListItems::insert(size_t at, ListItem item) {
    if (blocks_.empty()) {
        std::vector<ListItem> first;
        first.reserve(16);
        first.push_back(std::move(item));
        firsts_.reserve(1);
        blocks_.push_back(std::move(first));
        firsts_.push_back(0);
        size_ = 1;
        return;
    }
    size_t offset = at;
    size_t block = blockOf(offset);
    if (blocks_[block].size() >= kMaxBlock) {
        splitBlock(block);
        if (offset > blocks_[block].size()) {
            offset -= blocks_[block].size();
            ++block;
        }
    }
    std::vector<ListItem>& lines = blocks_[block];
    lines.insert(lines.begin() + std::ptrdiff_t(offset), std::move(item));
    for (size_t b = block + 1; b < firsts_.size(); ++b)
        ++firsts_[b];
    ++size_;
}

ListItem ListItems::erase(size_t index) {
    size_t block = blockOf(index);
    std::vector<ListItem>& lines = blocks_[block];
    ListItem taken = std::move(lines[index]);
    lines.erase(lines.begin() + std::ptrdiff_t(index));
    if (lines.empty() && blocks_.size() > 1) {
        blocks_.erase(blocks_.begin() + std::ptrdiff_t(block));
        firsts_.erase(firsts_.begin() + std::ptrdiff_t(block));
    } else {
        ++block;
    }
    for (size_t b = block; b < firsts_.size(); ++b)
        --firsts_[b];
    --size_;
    return taken;
}

} // namespace user
