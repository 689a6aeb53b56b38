#pragma once

#include "MoveYear.h"

#include <QString>

namespace hw {

// "between year 3 and year 12, most likely in year 6", or "in year 6" for one year: the words the
// Net Worth tab and Compare Scenarios both use for when the household moves.
QString moveYearsText(const MoveYearDistribution& d);

} // namespace hw
