#include "WindowValues.h"

#include "MathErrors.h"
#include "TextToNumber.h"

namespace hw {

namespace {

bool isNumber(const QString& text, char decimalPoint) {
    try {
        textToFloat(text.toUtf8().toStdString(), decimalPoint);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// A number's text has one decimal point at most and nothing else that could be taken for one,
// so exchanging the two points is undone by exchanging them back.
QString withDecimalPoint(const QString& text, char from, char to) {
    if (from == to || from == '\0' || to == '\0' || !isNumber(text, from))
        return text;
    QString converted = text;
    converted.replace(QLatin1Char(from), QLatin1Char(to));
    return converted;
}

} // namespace

QString taxRateForBox(const QString& fileText, char decimalPoint) {
    return withDecimalPoint(fileText, '.', decimalPoint);
}

QString taxRateForFile(const QString& boxText, char decimalPoint) {
    return withDecimalPoint(boxText, decimalPoint, '.');
}

Scenario windowValues(const Scenario& scenario, char decimalPoint) {
    Scenario values = scenario;
    values.IncomeTaxRateText = taxRateForBox(scenario.IncomeTaxRateText, decimalPoint);
    return values;
}

Scenario scenarioFromWindow(const Scenario& values, const QString& name, const QString& notes,
                            char decimalPoint) {
    Scenario scenario = values;
    scenario.Name = name;
    scenario.Notes = notes;
    scenario.IncomeTaxRateText = taxRateForFile(values.IncomeTaxRateText, decimalPoint);
    try {
        scenario.Inputs.IncomeTaxRate =
            textToFloat(scenario.IncomeTaxRateText.toUtf8().toStdString(), '.');
    } catch (const EConvertError&) {
        scenario.Inputs.IncomeTaxRate = 0; // the text stands; a save refuses it
    }
    return scenario;
}

bool sameScenario(const Scenario& a, const Scenario& b) {
    if (a.Name != b.Name || a.Notes != b.Notes)
        return false;
    for (std::size_t i = 0; i < inputCatalogue().size(); ++i) {
        if (!sameScenarioValue(a, b, i))
            return false;
    }
    return true;
}

} // namespace hw
