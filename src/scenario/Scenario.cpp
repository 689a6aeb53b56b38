#include "Scenario.h"

#include "InputCatalogue.h"
#include "MathErrors.h"
#include "TextToNumber.h"

namespace hw {

namespace {

// The classic inputs stand on their own: the tax rate's number follows its text.
Scenario withTaxRateNumber(Scenario s) {
    try {
        s.Inputs.IncomeTaxRate = textToFloat(s.IncomeTaxRateText.toUtf8().toStdString(), '.');
    } catch (const EConvertError&) {
        s.Inputs.IncomeTaxRate = 0;
    }
    return s;
}

} // namespace

Scenario defaultScenario() {
    Scenario s;
    setResetValues(s);
    return withTaxRateNumber(std::move(s));
}

Scenario firstRunScenario() {
    Scenario s;
    setFirstRunValues(s);
    return withTaxRateNumber(std::move(s));
}

RentBuyInputs rentBuyInputs(const Scenario& scenario) {
    RentBuyInputs inputs = scenario.Inputs;
    inputs.IncomeTaxRate = textToFloat(scenario.IncomeTaxRateText.toUtf8().toStdString(), '.');
    return inputs;
}

} // namespace hw
