#pragma once

// A scenario on disk: a small JSON document, described with an example in
// docs/scenario-format.md, holding the inputs of inputCatalogue() in their groups.
//
// Reading is strict: a scenario comes back whole or not at all. Every problem that stops it
// (a file too large, text that is not JSON, a newer format version, a value of the wrong type or
// out of its range, a key given twice) throws ScenarioError with a message for the user that
// names the key and, where there is one, the line. A key that is missing takes its default and
// is listed in OpenedScenario::MissingKeys; a key that is not known is ignored and reported in
// OpenedScenario::Warnings.

#include "InputCatalogue.h"
#include "Scenario.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

namespace hw {

// A setting's value as a file holds it: numbers in their shortest form that reads back to the
// same double, the tax rate as its text.
QString scenarioValueText(const Scenario& scenario,
                          std::size_t keyIndex); // an index into inputCatalogue()

// Whether two scenarios give a setting the same value. The tax rate counts as the same when both
// texts convert to the same number ("25" and "25.0"), or, failing that, are the same text.
bool sameScenarioValue(const Scenario& a, const Scenario& b, std::size_t keyIndex);

// A setting that a file may not hold, or a scenario that cannot be written.
struct ScenarioProblem {
    QString Key;
    QString Reason; // a sentence naming the key and what it accepts
};

// Every setting outside what the window's fields accept, in file order; empty when the scenario
// can be written and read back. The classic inputs take what their fields take: money from
// -1.7e308 to 1.7e308 to the cent, percentages likewise to 0.001, the two counts of years whole
// numbers from -32768 to 32767, and a tax-rate text that converts to a number. The assumptions
// and the simulation's settings take the ranges of their catalogue entries, choices one of their
// texts; any seed is acceptable.
std::vector<ScenarioProblem> validateScenario(const Scenario& scenario);

// A file larger than this is refused before it is read.
inline constexpr qsizetype MaxScenarioFileBytes = 1024 * 1024;

// The format's name and the only version this program writes and reads.
inline constexpr char ScenarioFormatName[] = "hearthwise-scenario";
inline constexpr int ScenarioFormatVersion = 1;

// The extension scenario files carry, with its dot.
inline constexpr char ScenarioFileExtension[] = ".hearthwise";

// A scenario that could not be read, or could not be written. message() (also what()) is one
// line for the user: "Cannot open <file>: <reason>" or "Cannot save <file>: <reason>"; for text
// that came without a file it is the reason alone.
class ScenarioError : public std::runtime_error {
public:
    enum class Operation { Read, Write };

    ScenarioError(Operation operation, const QString& path, const QString& reason,
                  const QString& key = {}, int line = 0);

    Operation operation() const { return m_operation; }
    const QString& path() const { return m_path; } // empty for parseScenario()
    const QString& reason() const { return m_reason; }
    const QString& key() const { return m_key; } // the setting at fault, if one is
    int line() const { return m_line; }          // its line in the file from 1, or 0
    QString message() const;

private:
    Operation m_operation;
    QString m_path;
    QString m_reason;
    QString m_key;
    int m_line;
};

struct OpenedScenario {
    Scenario Value;
    // Settings the file did not hold, in file order; each took its value from defaultScenario().
    QStringList MissingKeys;
    // One sentence for each key that was ignored because it is unknown or misplaced.
    QStringList Warnings;
};

// Reads a scenario from the JSON text of a file. Throws ScenarioError, whose reason names a
// refused value's input as asked: by key for the command line, by caption in a window.
OpenedScenario parseScenario(QByteArrayView text, InputNaming naming = InputNaming::Key);

// Reads the scenario file at path: the file must be a regular file of at most
// MaxScenarioFileBytes. Throws ScenarioError as parseScenario() does.
OpenedScenario readScenario(const QString& path, InputNaming naming = InputNaming::Key);

// The JSON text of a scenario, which parseScenario() reads back to the same values, bit for
// bit. Throws ScenarioError (Operation::Write, no path) when validateScenario() finds a problem.
QByteArray serializeScenario(const Scenario& scenario);

// Writes the scenario to path atomically: afterwards the file holds the whole scenario, or, when
// the save fails, exactly what it held before. Throws ScenarioError.
void writeScenario(const QString& path, const Scenario& scenario);

} // namespace hw
