#pragma once

#include <QHash>
#include <QObject>

#include <algorithm>
#include <initializer_list>
#include <random>

/// Random choices that are the same with every standard library.
class Dice {
public:
    /// Each step starts anew, so that one which went differently leaves the later ones alone.
    void startStep(int seed, int step)
    {
        std::seed_seq sequence{seed, step};
        m_engine.seed(sequence);
    }

    int below(int count) { return static_cast<int>(m_engine() % static_cast<unsigned>(count)); }
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    template <typename List>
    auto oneOf(const List& list)
    {
        return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
    }

    template <typename T>
    T oneOf(std::initializer_list<T> list)
    {
        return oneOf<std::initializer_list<T>>(list);
    }

    /// Of a few objects taken at random, the one whose name has come up least. That gives their
    /// turn to actions and inputs that are seldom there.
    template <typename List>
    auto rareOneOf(const List& objects)
    {
        const auto count = [this](const QObject* object) { return m_counts[object->objectName()]; };
        const auto chosen =
            std::ranges::min({oneOf(objects), oneOf(objects), oneOf(objects)}, {}, count);
        ++m_counts[chosen->objectName()];
        return chosen;
    }

private:
    std::mt19937 m_engine;
    QHash<QString, int> m_counts;
};
