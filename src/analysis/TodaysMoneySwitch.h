#pragma once

// Whether the net-worth figures are shown in today's dollars (TodaysMoney.h) or as they will be
// paid. One switch for the program: every window that shows net-worth money has a check box that
// follows it and sets it, so turning it in one window turns it in all of them and in the report.

#include <QObject>

class QCheckBox;
class QWidget;

namespace hw {

class TodaysMoneySwitch : public QObject {
    Q_OBJECT
public:
    explicit TodaysMoneySwitch(QObject* parent = nullptr) : QObject(parent) {}

    bool isOn() const { return m_on; }
    void setOn(bool on);

    // "Show in today's dollars", checked while the switch is on; checking it turns the switch.
    QCheckBox* makeCheckBox(QWidget* parent);

signals:
    void toggled(bool on);

private:
    bool m_on = false;
};

} // namespace hw
