#pragma once

// Scenarios side by side as text, the same for the Compare Scenarios window and its printed
// report: one row per input and assumption with each scenario's value and whether they differ,
// and one row per result.

#include "ScenarioComparison.h"
#include "ScenarioFile.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace hw {

struct ComparisonRow {
    QString Key;        // the setting's key in scenario files; empty for a result
    QString Label;      // as the windows name it, e.g. "Purchase Price of Home"
    QStringList Values; // one per scenario
    bool Differs = false;
};

// An input's value as the windows show it: money and percentages in the locale's notation with
// their signs, a number held as text (the tax rate) as a percentage when it is one.
QString inputValueShown(const InputInfo& info, const Scenario& scenario,
                        const QLocale& locale = QLocale());

// Titles for scenarios that are not (yet) compared: each one's name, or "Scenario N".
QStringList scenarioTitles(const std::vector<Scenario>& scenarios);

// The eleven classic inputs and the net-worth assumptions, in the order of scenario files, each
// value as the windows show it; Differs where not all scenarios give the same value.
std::vector<ComparisonRow> inputRows(const std::vector<Scenario>& scenarios,
                                     const QLocale& locale = QLocale());

// The classic comparison's totals and verdict; a comparison that stopped says so in its column.
std::vector<ComparisonRow> classicResultRows(const ScenarioComparison& comparison,
                                             const QLocale& locale = QLocale());

// Both net worths, the advantage of buying at the horizon (with an uncertain move in some
// scenario, the expected advantage and the chance over its move years under it), the break-even
// year and rent, and the simulation's chance.
std::vector<ComparisonRow> netWorthResultRows(const ScenarioComparison& comparison,
                                              const QLocale& locale = QLocale());

// The text a screen reader and the printed table give the mark of a differing row, translated.
QString differsMark();

} // namespace hw
