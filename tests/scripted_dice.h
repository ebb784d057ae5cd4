#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "sheet/dice.h"

namespace tovrane::testing {

// Hands out the given faces in order while it is in place, and fails the test when an
// operation draws more faces than were given.
class ScriptedDice final : public DieSource {
  public:
    ScriptedDice(std::initializer_list<int> faces) : faces_(faces), scope_(*this) {}

    int Roll() override {
        if (next_ >= faces_.size()) {
            ADD_FAILURE() << "drew face " << next_ + 1 << " of only " << faces_.size();
            return 1;
        }
        return faces_[next_++];
    }

    std::size_t Drawn() const { return next_; }
    void Add(int face) { faces_.push_back(face); }

  private:
    std::vector<int> faces_;
    std::size_t next_ = 0;
    ScopedDieSource scope_;
};

} // namespace tovrane::testing
