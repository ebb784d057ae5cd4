#pragma once

#include <cstdint>

namespace tovrane {

// Where faces come from. The program has one shared source; tests put in their own.
class DieSource {
  public:
    virtual ~DieSource() = default;
    // A face from 1 to 6.
    virtual int Roll() = 0;
};

// One face from 1 to 6 from the current die source.
int RollDie();

// Seeds the program's own generator from the time of day, to the millisecond.
void SeedDice();
// Seeds it with a given value, for a repeatable sequence.
void SeedDice(std::uint64_t seed);

// Puts another die source in place for as long as it lives, then restores the one before.
class ScopedDieSource {
  public:
    explicit ScopedDieSource(DieSource& source);
    ~ScopedDieSource();
    ScopedDieSource(const ScopedDieSource&) = delete;
    ScopedDieSource& operator=(const ScopedDieSource&) = delete;

  private:
    DieSource* previous_;
};

} // namespace tovrane
