#pragma once

// The one-off costs as a person reads them in a table or a report: "Year 12: $15,000; Year 3:
// $40,000, 50 % of it added to the value", or "None".

#include "OneOffCosts.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace hw {

QString oneOffCostsSummary(const std::vector<OneOffCost>& costs, const QLocale& locale = QLocale());

} // namespace hw
