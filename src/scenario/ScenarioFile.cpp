#include "ScenarioFile.h"

#include "AtomicSave.h"
#include "InputProblemText.h"
#include "JsonReader.h"
#include "MathErrors.h"
#include "ScenarioText.h"
#include "TextToNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace hw {

namespace {

// Keys, texts and numbers quoted in messages are cut to this many characters.
constexpr qsizetype QuotedLength = 40;
// Warnings beyond this many are summed up in one more line.
constexpr int MaxWarnings = 20;
// Every whole number up to this is a double exactly.
constexpr double MaxExactWhole = 9007199254740992.0;

const std::span<const InputInfo> inputs() {
    return inputCatalogue();
}

bool holdsSeedLike(const InputInfo& info) {
    return std::holds_alternative<uint64_t>(info.Access.Get(Scenario{}));
}

QString quoted(const QString& text) {
    if (text.size() <= QuotedLength)
        return text;
    // A character of two UTF-16 units is not cut in half.
    const qsizetype cut =
        text.at(QuotedLength - 1).isHighSurrogate() ? QuotedLength - 1 : QuotedLength;
    return text.left(cut) + u'\x2026';
}

QString shortest(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, ec == std::errc{} ? end - buffer : 0);
}

// Whether value is the double nearest to a decimal with at most `decimals` decimals, as the
// field that shows it to that many decimals would read it back.
bool hasAtMostDecimals(double value, int decimals) {
    char buffer[400]; // the fixed form of the largest double needs 309 digits
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc{})
        return false;
    double back = 0;
    const auto read = std::from_chars(buffer, written.ptr, back);
    return read.ec == std::errc{} && back == value;
}

std::optional<double> taxRateOf(const QString& text) {
    try {
        return textToFloat(text.toUtf8().toStdString(), '.');
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

QString numberTextProblem(const InputInfo& info, const QString& text, InputNaming naming) {
    if (taxRateOf(text))
        return {};
    return QCoreApplication::translate("hw",
                                       "%1 must be a number in double quotes, with '.' as the "
                                       "decimal point, such as \"25\" or \"27.5\"; it is \"%2\".")
        .arg(inputName(info, naming), quoted(text));
}

QString choices(const InputInfo& info) {
    QStringList names;
    for (int i = 0; i < info.ChoiceCount; ++i)
        names << QStringLiteral("\"%1\"").arg(QLatin1String(info.Choices[i]));
    return names.join(QLatin1String(", "));
}

QString choiceProblem(const InputInfo& info, const QString& text, InputNaming naming) {
    Scenario probe;
    if (setInputFromText(info, probe, text))
        return {};
    return QCoreApplication::translate("hw", "%1 must be one of %2; it is \"%3\".")
        .arg(inputName(info, naming), choices(info), quoted(text));
}

// Why the value held as text is not acceptable, or an empty text.
QString textProblem(const InputInfo& info, const QString& text, InputNaming naming) {
    if (info.Kind == InputKind::List)
        return listProblem(info, text, naming);
    return info.Kind == InputKind::Choice ? choiceProblem(info, text, naming)
                                          : numberTextProblem(info, text, naming);
}

QString wholeBound(const InputInfo& info, double bound, InputNaming naming) {
    if (holdsSeedLike(info) && bound >= MaxExactWhole)
        return QString::number(std::numeric_limits<uint64_t>::max());
    return problemNumber(double(qlonglong(bound)), naming);
}

QString wholeProblem(const InputInfo& info, const QString& shown, InputNaming naming) {
    return QCoreApplication::translate("hw", "%1 must be a whole number from %2 to %3; it is %4.")
        .arg(inputName(info, naming), wholeBound(info, info.Minimum, naming),
             wholeBound(info, info.Maximum, naming), shown);
}

// Why a number is not acceptable for the input, or an empty text; shown is the number as the
// user wrote it, which the command line repeats ("1e3") and a window writes in its own locale
// where it is a number.
QString numberProblem(const InputInfo& info, double value, QString shown, InputNaming naming) {
    if (naming == InputNaming::Caption && std::isfinite(value) && !holdsSeedLike(info))
        shown = problemNumber(value, naming);
    if (isWholeInput(info)) {
        // A seed read as a double is exact only up to 2^53.
        const double maximum = holdsSeedLike(info) ? MaxExactWhole : info.Maximum;
        if (!(value >= info.Minimum && value <= maximum) || value != std::trunc(value))
            return wholeProblem(info, shown, naming);
        return {};
    }
    if (info.FieldLimits) {
        if (!std::isfinite(value) || std::fabs(value) > info.Maximum)
            return QCoreApplication::translate("hw",
                                               "%1 must be from -1.7e308 to 1.7e308; it is %2.")
                .arg(inputName(info, naming), shown);
        if (!hasAtMostDecimals(value, info.Decimals))
            return QCoreApplication::translate(
                       "hw", "%1 may have at most %2 decimals, as many as its field shows; "
                             "it is %3.")
                .arg(inputName(info, naming))
                .arg(info.Decimals)
                .arg(shown);
        return {};
    }
    // The value as the file writes it is clearer than the number's own text.
    return rangeProblem(info, value, naming, shown);
}

QString tooLarge() {
    return QCoreApplication::translate(
               "hw", "it is larger than the %1 bytes (1 MiB) that a scenario file may have")
        .arg(MaxScenarioFileBytes);
}

bool isPlainWholeNumber(const QByteArray& number) {
    return !number.isEmpty() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool sameKeyName(QStringView a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Reads the JSON tree of a scenario file into a scenario, or throws at the first problem.
class ScenarioReader {
public:
    ScenarioReader(QByteArrayView text, const QString& path, InputNaming naming)
        : m_text(text), m_path(path), m_naming(naming) {}

    OpenedScenario read() {
        if (m_text.size() > MaxScenarioFileBytes)
            fail(tooLarge());
        if (m_text.trimmed().isEmpty())
            fail(QCoreApplication::translate("hw", "it is empty"));
        JsonValue root;
        try {
            // The root's members and the groups' members are all that a scenario needs.
            root = readJson(m_text, 1);
        } catch (const JsonSyntaxError& e) {
            fail(QCoreApplication::translate(
                     "hw", "it is not a scenario file: its text is not JSON (line %1, "
                           "column %2: %3)")
                     .arg(e.line())
                     .arg(e.column())
                     .arg(e.reason()));
        }
        if (root.kind != JsonValue::Kind::Object)
            fail(QCoreApplication::translate(
                     "hw", "it is not a scenario file: it holds %1 where an object was "
                           "expected")
                     .arg(jsonKindName(root.kind)));
        checkFormat(root);
        checkVersion(root);

        m_opened.Value = defaultScenario();
        setMissingValues(m_opened.Value);
        constexpr std::size_t GroupCount = std::size(InputGroups);
        const JsonMember* groups[GroupCount] = {};
        QHash<QString, const JsonMember*> seen;
        for (const JsonMember& m : root.members) {
            const QString name = m.key.toLower();
            const int group = groupIndex(name);
            static const QStringList topLevel = {QStringLiteral("format"),
                                                 QStringLiteral("version"), QStringLiteral("name"),
                                                 QStringLiteral("notes")};
            if (group < 0 && !topLevel.contains(name)) {
                warnUnknown(m, QString());
                continue;
            }
            if (const JsonMember* first = seen.value(name))
                failTwice(m, *first, topLevelKey(name), QString());
            seen.insert(name, &m);
            if (name == QLatin1String("name"))
                m_opened.Value.Name = text(m, QStringLiteral("name"), ScenarioText::MaxNameLength);
            else if (name == QLatin1String("notes"))
                m_opened.Value.Notes =
                    text(m, QStringLiteral("notes"), ScenarioText::MaxNotesLength);
            else if (group >= 0)
                groups[group] = &m;
        }
        for (std::size_t g = 0; g < GroupCount; ++g)
            readGroup(InputGroups[g], groups[g]);
        if (m_unreported > 0)
            m_opened.Warnings << QCoreApplication::translate(
                                     "hw", "%1 more unknown or misplaced keys were ignored.")
                                     .arg(m_unreported);
        return std::move(m_opened);
    }

private:
    [[noreturn]] void fail(const QString& reason, const QString& key = {},
                           qsizetype offset = -1) const {
        const int line = offset < 0 ? 0 : lineOf(offset);
        throw ScenarioError(
            ScenarioError::Operation::Read, m_path,
            line > 0 ? QCoreApplication::translate("hw", "line %1: %2").arg(line).arg(reason)
                     : reason,
            key, line);
    }

    // The position in InputGroups of the group a member names in any case, or -1.
    static int groupIndex(const QString& lowered) {
        for (std::size_t g = 0; g < std::size(InputGroups); ++g) {
            if (lowered == QLatin1String(inputGroupName(InputGroups[g])).toString().toLower())
                return int(g);
        }
        return -1;
    }

    // The member's name as this program writes it.
    static QString topLevelKey(const QString& lowered) {
        const int group = groupIndex(lowered);
        return group < 0 ? lowered : QLatin1String(inputGroupName(InputGroups[group]));
    }

    int lineOf(qsizetype offset) const { return textPosition(m_text, offset).line; }

    static QString where(const QString& group) {
        return group.isEmpty() ? QString()
                               : QCoreApplication::translate("hw", " in \"%1\"").arg(group);
    }

    [[noreturn]] void failTwice(const JsonMember& again, const JsonMember& first,
                                const QString& key, const QString& group) const {
        fail(QCoreApplication::translate("hw", "\"%1\" is given twice%2 (first on line %3)")
                 .arg(quoted(again.key), where(group))
                 .arg(lineOf(first.keyOffset)),
             key, again.keyOffset);
    }

    void warn(const QString& sentence) {
        if (m_opened.Warnings.size() < MaxWarnings)
            m_opened.Warnings << sentence;
        else
            ++m_unreported;
    }

    void warnUnknown(const JsonMember& m, const QString& group) {
        if (m_opened.Warnings.size() >= MaxWarnings) {
            ++m_unreported;
            return;
        }
        if (const InputInfo* k = findInput(QStringView(m.key))) {
            warn(QCoreApplication::translate("hw",
                                             "Line %1: %2 belongs in \"%3\"; it was ignored%4.")
                     .arg(lineOf(m.keyOffset))
                     .arg(QLatin1String(k->Key), QLatin1String(inputGroupName(k->Group)),
                          where(group)));
            return;
        }
        warn(QCoreApplication::translate("hw", "Line %1: the unknown key \"%2\"%3 was ignored.")
                 .arg(lineOf(m.keyOffset))
                 .arg(quoted(m.key), where(group)));
    }

    const JsonMember* member(const JsonValue& root, const char* key) const {
        for (const JsonMember& m : root.members) {
            if (sameKeyName(m.key, key))
                return &m;
        }
        return nullptr;
    }

    void checkFormat(const JsonValue& root) const {
        const JsonMember* format = member(root, "format");
        if (!format)
            fail(QCoreApplication::translate("hw",
                                             "it is not a scenario file: it has no \"format\""));
        if (format->value.kind != JsonValue::Kind::String ||
            format->value.string != ScenarioFormatName)
            fail(QCoreApplication::translate(
                     "hw", "it is not a scenario file: its \"format\" is %1, not \"%2\"")
                     .arg(format->value.kind == JsonValue::Kind::String
                              ? QStringLiteral("\"%1\"").arg(
                                    quoted(QString::fromUtf8(format->value.string)))
                              : jsonKindName(format->value.kind),
                          QLatin1String(ScenarioFormatName)),
                 QStringLiteral("format"), format->value.offset);
    }

    void checkVersion(const JsonValue& root) const {
        const JsonMember* version = member(root, "version");
        if (!version)
            fail(QCoreApplication::translate("hw", "it has no format \"version\""));
        const JsonValue& v = version->value;
        if (v.kind != JsonValue::Kind::Number)
            fail(QCoreApplication::translate("hw", "\"version\" must be a number, not %1")
                     .arg(jsonKindName(v.kind)),
                 QStringLiteral("version"), v.offset);
        const QString shown = quoted(QString::fromLatin1(v.number));
        double number = 0;
        const auto [end, ec] =
            std::from_chars(v.number.constData(), v.number.constData() + v.number.size(), number);
        if (ec != std::errc{} || number < 1 || number != std::trunc(number))
            fail(QCoreApplication::translate(
                     "hw", "its format version %1 is not valid; versions are whole numbers "
                           "from 1")
                     .arg(shown),
                 QStringLiteral("version"), v.offset);
        if (number > ScenarioFormatVersion)
            fail(QCoreApplication::translate(
                     "hw", "it has version %1 of the scenario format, written by a newer "
                           "Hearthwise; this one reads version %2")
                     .arg(shown)
                     .arg(ScenarioFormatVersion),
                 QStringLiteral("version"), v.offset);
    }

    // Longer text than a person types is cut, and the warning says so.
    QString text(const JsonMember& m, const QString& name, qsizetype longest) {
        if (m.value.kind != JsonValue::Kind::String)
            fail(QCoreApplication::translate("hw", "\"%1\" must be text in double quotes, not %2")
                     .arg(name, jsonKindName(m.value.kind)),
                 name, m.value.offset);
        const QString value = QString::fromUtf8(m.value.string);
        if (value.size() <= longest)
            return value;
        warn(QCoreApplication::translate(
                 "hw", "Line %1: \"%2\" is longer than the %3 characters it may have; "
                       "only the first %3 were kept.")
                 .arg(lineOf(m.value.offset))
                 .arg(name)
                 .arg(longest));
        return ScenarioText::cut(value, longest);
    }

    void readGroup(InputGroup group, const JsonMember* object) {
        const QString groupName = QLatin1String(inputGroupName(group));
        if (object && object->value.kind != JsonValue::Kind::Object)
            fail(QCoreApplication::translate("hw", "\"%1\" must be an object, not %2")
                     .arg(groupName, jsonKindName(object->value.kind)),
                 groupName, object->value.offset);
        const std::span<const InputInfo> rules = inputs();
        std::vector<const JsonMember*> given(rules.size(), nullptr);
        if (object) {
            for (const JsonMember& m : object->value.members) {
                const int index = inputIndex(m.key);
                if (index < 0 || rules[std::size_t(index)].Group != group) {
                    warnUnknown(m, groupName);
                    continue;
                }
                const std::size_t i = std::size_t(index);
                if (given[i])
                    failTwice(m, *given[i], QLatin1String(rules[i].Key), groupName);
                given[i] = &m;
                readSetting(rules[i], m.value);
            }
        }
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (rules[i].Group == group && !given[i] && !rules[i].Optional)
                m_opened.MissingKeys << QLatin1String(rules[i].Key);
        }
    }

    void readSetting(const InputInfo& r, const JsonValue& v) {
        const QString key = QLatin1String(r.Key);
        const QString name = inputName(r, m_naming);
        if (isTextInput(r) || r.Kind == InputKind::Choice) {
            if (v.kind != JsonValue::Kind::String)
                fail(QCoreApplication::translate("hw", "%1 must be text in double quotes, such as "
                                                       "\"%2\", not %3")
                         .arg(name,
                              r.Kind == InputKind::List ? QStringLiteral("12:15000:0")
                                                        : resetText(r),
                              jsonKindName(v.kind)),
                     key, v.offset);
            const QString text = QString::fromUtf8(v.string);
            const QString problem = textProblem(r, text, m_naming);
            if (!problem.isEmpty())
                fail(problem, key, v.offset);
            setInputFromText(r, m_opened.Value, text);
            // The classic inputs stand on their own: the tax rate's number follows its text.
            if (isTextInput(r) && r.Group == InputGroup::Classic)
                m_opened.Value.Inputs.IncomeTaxRate = *taxRateOf(text);
            return;
        }
        if (v.kind != JsonValue::Kind::Number)
            fail(QCoreApplication::translate("hw", "%1 must be a number, not %2")
                     .arg(name, jsonKindName(v.kind)),
                 key, v.offset);
        const QString shown = quoted(QString::fromLatin1(v.number));
        if (holdsSeedLike(r) && isPlainWholeNumber(v.number)) {
            // Seeds beyond 2^53 are not doubles exactly; the digits are read as they stand.
            if (!setInputFromText(r, m_opened.Value, QString::fromLatin1(v.number)))
                fail(wholeProblem(r, shown, m_naming), key, v.offset);
            return;
        }
        double value = 0;
        const auto [end, ec] =
            std::from_chars(v.number.constData(), v.number.constData() + v.number.size(), value);
        if (ec != std::errc{})
            fail(QCoreApplication::translate("hw",
                                             "%1 is %2, beyond the numbers this program can hold")
                     .arg(name, shown),
                 key, v.offset);
        const QString problem = numberProblem(r, value, shown, m_naming);
        if (!problem.isEmpty())
            fail(problem, key, v.offset);
        setInputNumber(r, m_opened.Value, value);
    }

    QByteArrayView m_text;
    QString m_path;
    InputNaming m_naming;
    OpenedScenario m_opened;
    int m_unreported = 0;
};

QString errorMessage(ScenarioError::Operation operation, const QString& path,
                     const QString& reason) {
    if (path.isEmpty()) {
        QString sentence = reason;
        if (!sentence.isEmpty())
            sentence[0] = sentence[0].toUpper();
        return sentence;
    }
    const QString shown = QDir::toNativeSeparators(path);
    return operation == ScenarioError::Operation::Read
               ? QCoreApplication::translate("hw", "Cannot open %1: %2").arg(shown, reason)
               : QCoreApplication::translate("hw", "Cannot save %1: %2").arg(shown, reason);
}

[[noreturn]] void failToRead(const QString& path, const QString& reason) {
    throw ScenarioError(ScenarioError::Operation::Read, path, reason);
}

} // namespace

QString scenarioValueText(const Scenario& scenario, std::size_t keyIndex) {
    return inputValueText(inputs()[keyIndex], scenario);
}

bool sameScenarioValue(const Scenario& a, const Scenario& b, std::size_t keyIndex) {
    const InputInfo& r = inputs()[keyIndex];
    if (r.Kind == InputKind::Choice || r.Kind == InputKind::List || !isTextInput(r))
        return r.Access.Get(a) == r.Access.Get(b);
    // A number held as text: "25" and "25.0" are the same rate.
    const QString textA = inputString(r, a);
    const QString textB = inputString(r, b);
    const std::optional<double> rateA = taxRateOf(textA);
    const std::optional<double> rateB = taxRateOf(textB);
    if (rateA && rateB)
        return *rateA == *rateB;
    return textA == textB;
}

std::vector<ScenarioProblem> validateScenario(const Scenario& scenario) {
    std::vector<ScenarioProblem> problems;
    for (const InputInfo& r : inputs()) {
        if (holdsSeedLike(r))
            continue; // every value of its type is acceptable
        QString problem;
        if (isTextInput(r) || r.Kind == InputKind::Choice) {
            problem = textProblem(r, inputString(r, scenario), InputNaming::Key);
        } else {
            const double value = inputNumber(r, scenario);
            problem = numberProblem(r, value, shortest(value), InputNaming::Key);
        }
        if (!problem.isEmpty())
            problems.push_back({QLatin1String(r.Key), problem});
    }
    return problems;
}

ScenarioError::ScenarioError(Operation operation, const QString& path, const QString& reason,
                             const QString& key, int line)
    : std::runtime_error(errorMessage(operation, path, reason).toStdString()),
      m_operation(operation), m_path(path), m_reason(reason), m_key(key), m_line(line) {}

QString ScenarioError::message() const {
    return errorMessage(m_operation, m_path, m_reason);
}

OpenedScenario parseScenario(QByteArrayView text, InputNaming naming) {
    return ScenarioReader(text, QString(), naming).read();
}

OpenedScenario readScenario(const QString& path, InputNaming naming) {
    const QFileInfo info(path);
    if (!info.exists())
        failToRead(path, info.isSymLink()
                             ? QCoreApplication::translate("hw", "it is a link to a missing file")
                             : QCoreApplication::translate("hw", "the file does not exist"));
    if (info.isDir())
        failToRead(path, QCoreApplication::translate("hw", "it is a folder"));
    // A device or a pipe could block the reader or never end.
    if (!info.isFile())
        failToRead(path, QCoreApplication::translate("hw", "it is not a regular file"));
    if (info.size() > MaxScenarioFileBytes)
        failToRead(path, tooLarge());
    if (!info.isReadable())
        failToRead(path, QCoreApplication::translate("hw", "permission denied"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failToRead(path, file.errorString());
    // The file may have grown since its size was looked at; one byte more shows it.
    const QByteArray text = file.read(MaxScenarioFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        failToRead(path, file.errorString());
    return ScenarioReader(text, path, naming).read();
}

QByteArray serializeScenario(const Scenario& scenario) {
    const std::vector<ScenarioProblem> problems = validateScenario(scenario);
    if (!problems.empty())
        throw ScenarioError(ScenarioError::Operation::Write, QString(), problems.front().Reason,
                            problems.front().Key);
    JsonValue root = JsonValue::object();
    root.insert("format", ScenarioFormatName);
    root.insert("version", int32_t(ScenarioFormatVersion));
    root.insert("name", scenario.Name.toStdString());
    root.insert("notes", scenario.Notes.toStdString());
    for (const InputGroup group : InputGroups) {
        JsonValue settings = JsonValue::object();
        for (const InputInfo& r : inputs()) {
            if (r.Group != group)
                continue;
            if (isTextInput(r) || r.Kind == InputKind::Choice)
                settings.insert(r.Key, inputString(r, scenario).toStdString());
            else if (holdsSeedLike(r))
                settings.insert(r.Key, std::get<uint64_t>(r.Access.Get(scenario)));
            else
                settings.insert(r.Key, inputNumber(r, scenario));
        }
        root.insert(inputGroupName(group), std::move(settings));
    }
    // Two spaces a level, in the order above, as the format's notes show it.
    return QByteArray::fromStdString(root.toText({2, false}));
}

void writeScenario(const QString& path, const Scenario& scenario) {
    QByteArray text;
    try {
        text = serializeScenario(scenario);
    } catch (const ScenarioError& e) {
        throw ScenarioError(ScenarioError::Operation::Write, path, e.reason(), e.key());
    }
    try {
        saveAtomically(path, text);
    } catch (const AtomicSaveError& e) {
        throw ScenarioError(ScenarioError::Operation::Write, path, e.reason());
    }
}

} // namespace hw
