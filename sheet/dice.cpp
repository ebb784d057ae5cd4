/*
 * Sends each roll to the installed source when there is one, and otherwise to a single generator
 * built on first use. Seeding reaches only that generator, so an installed source neither sees nor
 * disturbs its sequence.
 */
#include "sheet/dice.h"

#include <chrono>
#include <random>

namespace tovrane {

namespace {

// The program's one generator; every roll of every operation advances the same sequence.
class GeneratorDieSource final : public DieSource {
  public:
    int Roll() override { return faces_(engine_) + 1; }
    void Seed(std::uint64_t seed) {
        std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                               static_cast<std::uint32_t>(seed >> 32)};
        engine_.seed(sequence);
        // Drops anything the distribution may have kept, so equal seeds give equal faces.
        faces_.reset();
    }

  private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> faces_{0, 5};
};

GeneratorDieSource& Generator() {
    static GeneratorDieSource generator;
    return generator;
}

DieSource* current = nullptr;

} // namespace

int RollDie() {
    return current != nullptr ? current->Roll() : Generator().Roll();
}

void SeedDice() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    SeedDice(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

void SeedDice(std::uint64_t seed) {
    Generator().Seed(seed);
}

// Scopes must end in reverse order of creation, since each one puts back the pointer it found.
ScopedDieSource::ScopedDieSource(DieSource& source) : previous_(current) {
    current = &source;
}

ScopedDieSource::~ScopedDieSource() {
    current = previous_;
}

} // namespace tovrane
