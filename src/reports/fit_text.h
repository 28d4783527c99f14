#pragma once
// Long texts in narrow cells: rather than cutting a remark at its frame, a
// cell whose text would not fit is printed in a smaller type, just small
// enough, down to a least size below which the text is cut after all.

#include "reports/report_definition.h"

using TBandHook = std::function<void(TBand& band, const TPrintContext&, bool& print)>;

// A before-print hook for a band: the named elements are set back to their
// size, then made smaller where their text is wider than their frame.
// Chains to next, when given, first.
TBandHook ShrinkToFit(QStringList elementNames, TPageSetup page, double leastPoints = 5, TBandHook next = {});
