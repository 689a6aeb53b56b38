#include "InputSettings.h"

#include "IniFile.h"

#include <cmath>
#include <limits>

namespace hw {

namespace {

QString sectionOf(const InputInfo& info) {
    return QLatin1String(info.SettingsSection);
}

QString keyOf(const InputInfo& info) {
    return QLatin1String(info.SettingsKey);
}

// Whether the file holds any of the group's inputs that every version has written: then an input
// it lacks is one the version that wrote it did not know.
bool writtenBefore(const IniFile& ini, InputGroup group) {
    const QString absent = QStringLiteral("\x01");
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == group && !info.Missing &&
            ini.readString(sectionOf(info), keyOf(info), absent) != absent)
            return true;
    }
    return false;
}

void readInput(const IniFile& ini, const InputInfo& info, Scenario& scenario, bool fileFromBefore) {
    const QString section = sectionOf(info);
    const QString key = keyOf(info);
    // A file written before the input existed reads as that version worked (TaxModel: Simple);
    // a first start takes the first-run value.
    const QString firstRun =
        info.Missing && fileFromBefore ? missingText(info) : firstRunText(info);
    const InputValue kind = info.Access.Get(scenario);
    if (info.Kind == InputKind::Choice || std::holds_alternative<QString>(kind) ||
        std::holds_alternative<uint64_t>(kind)) {
        // Texts are taken as written; choices and seeds only when they are one.
        if (!setInputFromText(info, scenario, ini.readString(section, key, firstRun)))
            setInputFromText(info, scenario, firstRun);
        return;
    }
    Scenario fallback;
    setInputFromText(info, fallback, firstRun);
    const double usual = inputNumber(info, fallback);
    double value = 0;
    if (std::holds_alternative<int32_t>(kind))
        value = ini.readInteger(section, key, static_cast<int32_t>(usual));
    else
        value = ini.readFloat(section, key,
                              info.FieldLimits ? usual : std::numeric_limits<double>::quiet_NaN());
    if (!info.FieldLimits && !(std::isfinite(value) && withinRange(info, value)))
        value = usual;
    setInputNumber(info, scenario, value);
}

void writeInput(IniFile& ini, const InputInfo& info, const Scenario& scenario) {
    const QString section = sectionOf(info);
    const QString key = keyOf(info);
    const InputValue v = info.Access.Get(scenario);
    if (info.Kind == InputKind::Choice || std::holds_alternative<QString>(v) ||
        std::holds_alternative<uint64_t>(v))
        ini.writeString(section, key, inputValueText(info, scenario));
    else if (const auto* whole = std::get_if<int32_t>(&v))
        ini.writeInteger(section, key, *whole);
    else
        ini.writeFloat(section, key, std::get<double>(v));
}

} // namespace

void readInputSettings(const IniFile& ini, InputGroup group, Scenario& scenario) {
    const bool fileFromBefore = writtenBefore(ini, group);
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == group)
            readInput(ini, info, scenario, fileFromBefore);
    }
}

void writeInputSettings(IniFile& ini, InputGroup group, const Scenario& scenario) {
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == group)
            writeInput(ini, info, scenario);
    }
}

} // namespace hw
