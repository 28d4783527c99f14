#pragma once
// Pages are recorded in a fixed logical unit, a hundredth of a millimetre, so
// that they replay at any scale on any device and text sizes stay exact once
// rounded to whole units.

#include <QtGlobal>

inline constexpr int kUnitsPerMm = 100;

inline constexpr qreal MmToUnits(qreal mm) { return mm * kUnitsPerMm; }
inline constexpr qreal UnitsToMm(qreal units) { return units / kUnitsPerMm; }
// Text sizes are given in points, as on any printed form.
inline constexpr qreal PointsToMm(qreal points) { return points * 25.4 / 72.0; }
