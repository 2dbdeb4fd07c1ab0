#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace vespry {

/// A source of chance. It is handed in wherever one is needed, so that one seed gives one run.
class Random {
public:
    virtual ~Random() = default;

    /// 64 evenly distributed bits.
    virtual std::uint64_t nextBits() = 0;

    /// In [0, 1).
    double next();
    /// In [low, high).
    double between(double low, double high);
    /// In [0, count), each as likely as the others; 0 when `count` is not positive.
    int below(int count);

    template <class List>
    void shuffle(List& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }
};

/// Gives the same sequence for the same seed on every machine. Not for secrets.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);
    ~SeededRandom() override;

    std::uint64_t nextBits() override;

private:
    struct Generator;
    std::unique_ptr<Generator> mGenerator;
};

} // namespace vespry
