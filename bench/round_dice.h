#pragma once

#include "sheet/dice.h"

namespace tovrane::bench {

// Goes round the six faces, so that rounds are won, tied and lost and doubles come up.
class RoundDice final : public DieSource {
  public:
    int Roll() override {
        face_ = face_ == 6 ? 1 : face_ + 1;
        return face_;
    }

  private:
    int face_ = 0;
};

} // namespace tovrane::bench
