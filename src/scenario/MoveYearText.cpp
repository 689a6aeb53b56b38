#include "MoveYearText.h"

#include <QCoreApplication>

namespace hw {

// The context stays the Net Worth tab's, where the words were first translated.
QString moveYearsText(const MoveYearDistribution& d) {
    if (d.Earliest == d.Latest)
        return QCoreApplication::translate("MoveYearSentences", "in year %1").arg(d.MostLikely);
    return QCoreApplication::translate("MoveYearSentences",
                                       "between year %1 and year %2, most likely in year %3")
        .arg(d.Earliest)
        .arg(d.Latest)
        .arg(d.MostLikely);
}

} // namespace hw
