#include "ScenarioComparison.h"
#include "ScenarioFile.h"
#include "TextToNumber.h"
#include "WindowValues.h"

#include <cstdint>
#include <cstdlib>

using namespace hw;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// The bytes are a scenario file as someone sent it. Whatever they hold, reading either gives a
// whole scenario that writes and reads back unchanged and can be compared, or one clear error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    OpenedScenario opened;
    try {
        opened = parseScenario(text);
    } catch (const ScenarioError& e) {
        check(!e.message().isEmpty() && e.line() >= 0 && e.path().isEmpty());
        return 0;
    }
    check(validateScenario(opened.Value).empty());
    check(opened.Warnings.size() <= 21);

    const QByteArray written = serializeScenario(opened.Value);
    const OpenedScenario again = parseScenario(written);
    check(again.MissingKeys.isEmpty() && again.Warnings.isEmpty());
    check(serializeScenario(again.Value) == written);

    // The window's path: into the fields and the tax-rate box in a point and a comma locale,
    // and back into a scenario that is the same and computes the same tax rate.
    for (const char point : {'.', ','}) {
        const Scenario shown = windowValues(opened.Value, point);
        check(textToFloat(shown.IncomeTaxRateText.toUtf8().toStdString(), point) ==
              rentBuyInputs(opened.Value).IncomeTaxRate);
        const Scenario back =
            scenarioFromWindow(shown, opened.Value.Name, opened.Value.Notes, point);
        check(sameScenario(back, opened.Value));
        check(back.IncomeTaxRateText == opened.Value.IncomeTaxRateText);
        check(serializeScenario(back) == written);
    }

    const ScenarioComparison comparison = compareScenarios({opened.Value, defaultScenario()});
    check(comparison.Outcomes.size() == 2 && !comparison.Summary.isEmpty());
    check(!comparisonCsv(comparison).isEmpty());
    return 0;
}
