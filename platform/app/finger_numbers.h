#pragma once
// Numbers the fingers on a screen as phones do: each new finger takes the lowest number
// no finger down holds, whatever the window system calls it.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class FingerNumbers {
  public:
    // The number of a finger that touched down; the one it has when already down.
    int press(std::int64_t finger) {
        if (auto known = find(finger)) return *known;
        std::set<int> used;
        for (const auto& [_, number] : numbers_) used.insert(number);
        int number = 0;
        while (used.contains(number)) ++number;
        numbers_[finger] = number;
        return number;
    }
    std::optional<int> find(std::int64_t finger) const {
        const auto known = numbers_.find(finger);
        if (known == numbers_.end()) return std::nullopt;
        return known->second;
    }
    // The number of a finger that left the screen, now free again.
    std::optional<int> lift(std::int64_t finger) {
        const std::optional<int> number = find(finger);
        numbers_.erase(finger);
        return number;
    }
    // Every number held, now all free (focus lost, the page hidden).
    std::vector<int> liftAll() {
        std::vector<int> numbers;
        for (const auto& [_, number] : numbers_) numbers.push_back(number);
        numbers_.clear();
        return numbers;
    }

  private:
    std::map<std::int64_t, int> numbers_;
};

}  // namespace velmora
