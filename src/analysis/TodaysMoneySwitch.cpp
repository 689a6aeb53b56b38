#include "TodaysMoneySwitch.h"

#include <QCheckBox>

namespace hw {

void TodaysMoneySwitch::setOn(bool on) {
    if (on == m_on)
        return;
    m_on = on;
    emit toggled(on);
}

QCheckBox* TodaysMoneySwitch::makeCheckBox(QWidget* parent) {
    // The net-worth window has no letter of it left for an access key; it is in the tab order.
    auto* box = new QCheckBox(tr("Show in today's dollars"), parent);
    box->setObjectName(QStringLiteral("chkTodaysMoney"));
    const QString tip = tr("Show each year's money divided by the rise of prices since the "
                           "purchase, at the Inflation assumption, so that amounts of different "
                           "years can be compared");
    box->setToolTip(tip);
    box->setStatusTip(tip);
    box->setAccessibleName(tr("Show in today's dollars"));
    box->setAccessibleDescription(tip);
    box->setChecked(m_on);
    connect(box, &QCheckBox::toggled, this, &TodaysMoneySwitch::setOn);
    connect(this, &TodaysMoneySwitch::toggled, box, &QCheckBox::setChecked);
    return box;
}

} // namespace hw
