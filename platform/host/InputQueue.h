// The input a host holds for the platform, oldest first, and the polls in a
// row that found none of it; both hosts keep one.
//
// A program that only polls (a PeekMessage loop) never waits, so a host
// counts the polls that found nothing and moves its script on once they
// reach a limit; an event taken ends the run of polls.
#pragma once

#include "platform/host/Host.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace host {

class InputQueue {
public:
    static constexpr int defaultPollLimit = 64;

    void push(Event event) { events_.push_back(std::move(event)); }
    bool empty() const { return events_.empty(); }
    size_t size() const { return events_.size(); }

    // Moves the oldest event into event; false when none is queued.
    bool take(Event& event) {
        if (events_.empty())
            return false;
        event = std::move(events_.front());
        events_.pop_front();
        polls_ = 0;
        return true;
    }

    // Counts one more poll that found nothing: true while the polls in a
    // row are still fewer than limit.
    bool stillPolling(int limit) { return ++polls_ < limit; }
    void endPolls() { polls_ = 0; }

private:
    std::deque<Event> events_;
    int polls_ = 0;
};

} // namespace host
