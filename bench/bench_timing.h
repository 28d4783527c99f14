#pragma once
// Timing helpers shared by the benchmarks.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

// Milliseconds of a set of runs, written as "min … median … max … ms".
struct TFigures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    QString text() const
    {
        auto s = ms;
        std::sort(s.begin(), s.end());
        return QStringLiteral("min %1  median %2  max %3 ms")
            .arg(s.front(), 0, 'f', 2)
            .arg(s[s.size() / 2], 0, 'f', 2)
            .arg(s.back(), 0, 'f', 2);
    }
};

// The time fn takes, in milliseconds.
inline double timed(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}
