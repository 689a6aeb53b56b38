#include "IniFile.h"
#include "InputSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace hw;

// The bytes are a saved-values file as someone left it. The program's start-up reads its twelve
// entries with its own readers, and its close writes them back with its own writers in the
// program's order and saves into a temporary folder. Then: what was read matches a plain
// line-by-line reading of the same rules, the saved file is exactly what those rules make of the
// old one, every value reads back as written, a second identical save changes nothing, and nothing
// is left beside the file. The first byte picks the locale.

namespace {

// Says which expectation failed before stopping, so that a finding explains itself.
void expect(bool condition, int line) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_platform_ini: expectation on line %d failed\n", line);
    std::abort();
}
#define CHECK(condition) expect((condition), __LINE__)

const QString Last = QStringLiteral("LastValues");
const QString General = QStringLiteral("GeneralValues");
const char* const Locales[] = {"C", "en_US", "de_DE", "fr_FR", "ar_EG", "fa_IR"};

struct SavedValues {
    double currentRent, annualRentIncrease, purchasePrice, downPaymentPercentage;
    int32_t termInYears;
    double interestRate;
    int32_t yearsUntilSell;
    double homeAppreciationPercentage, propertyTaxRate, annualHomeownersInsurance;
    QString incomeTaxRate;
    bool run;
};

// The classic inputs as the window reads and writes them (InputSettings.h), kept here by name so
// that the checks below say what they compare.
SavedValues load(const QString& path) {
    const IniFile ini(path);
    Scenario s = firstRunScenario();
    readInputSettings(ini, InputGroup::Classic, s);
    const RentBuyInputs& in = s.Inputs;
    SavedValues v;
    v.currentRent = in.CurrentRent;
    v.annualRentIncrease = in.AnnualRentIncrease;
    v.purchasePrice = in.PurchasePrice;
    v.downPaymentPercentage = in.DownPaymentPercentage;
    v.termInYears = in.TermInYears;
    v.interestRate = in.InterestRate;
    v.yearsUntilSell = in.YearsUntilSell;
    v.homeAppreciationPercentage = in.HomeAppreciationPercentage;
    v.propertyTaxRate = in.PropertyTaxRate;
    v.annualHomeownersInsurance = in.AnnualHomeownersInsurance;
    v.incomeTaxRate = s.IncomeTaxRateText;
    v.run = ini.readBool(General, QStringLiteral("Run"), false);
    return v;
}

void save(const QString& path, const SavedValues& v) {
    IniFile ini(path);
    Scenario s;
    RentBuyInputs& in = s.Inputs;
    in.CurrentRent = v.currentRent;
    in.AnnualRentIncrease = v.annualRentIncrease;
    in.PurchasePrice = v.purchasePrice;
    in.DownPaymentPercentage = v.downPaymentPercentage;
    in.TermInYears = v.termInYears;
    in.InterestRate = v.interestRate;
    in.YearsUntilSell = v.yearsUntilSell;
    in.HomeAppreciationPercentage = v.homeAppreciationPercentage;
    in.PropertyTaxRate = v.propertyTaxRate;
    in.AnnualHomeownersInsurance = v.annualHomeownersInsurance;
    s.IncomeTaxRateText = v.incomeTaxRate;
    writeInputSettings(ini, InputGroup::Classic, s);
    ini.writeBool(General, QStringLiteral("Run"), v.run);
    ini.updateFile();
}

// What 15 significant digits make of a number.
double asWritten(double value) {
    return QLocale::c().toDouble(QLocale::c().toString(value, 'g', 15));
}

// The file's rules the slow, obvious way: a list of lines, each searched afresh.
class LineModel {
public:
    explicit LineModel(const QByteArray& content) {
        QByteArray rest = content;
        if (rest.startsWith("\xEF\xBB\xBF")) {
            m_mark = rest.first(3);
            rest = rest.sliced(3);
        }
        qsizetype pos = 0;
        while (pos < rest.size()) {
            const qsizetype newline = rest.indexOf('\n', pos);
            if (newline < 0) {
                // A carriage return at the very end is an ending cut short, not text.
                const QByteArray last = rest.sliced(pos);
                if (last.endsWith('\r'))
                    m_lines.append({last.chopped(1), QByteArrayLiteral("\r")});
                else
                    m_lines.append({last, QByteArray()});
                break;
            }
            const qsizetype end =
                newline > pos && rest[newline - 1] == '\r' ? newline - 1 : newline;
            m_lines.append({rest.sliced(pos, end - pos), rest.sliced(end, newline + 1 - end)});
            pos = newline + 1;
        }
        for (const Line& line : m_lines) {
            if (!line.eol.isEmpty()) {
                m_newLine = line.eol == "\n" ? line.eol : QByteArrayLiteral("\r\n");
                break;
            }
        }
    }

    std::optional<QString> read(const QString& section, const QString& key) const {
        const qsizetype entry = findEntry(findSection(section), key);
        if (entry < 0)
            return std::nullopt;
        const QByteArray& text = m_lines[entry].text;
        return decode(text.sliced(*equals(text) + 1).trimmed());
    }

    void write(const QString& section, const QString& key, const QString& value) {
        const QByteArray bytes = encode(value);
        const QByteArray eol = newLineEnding();
        const qsizetype header = findSection(section);
        if (header < 0) {
            if (!m_lines.isEmpty()) {
                complete(m_lines.last().eol, eol);
                if (!m_lines.last().text.trimmed().isEmpty())
                    m_lines.append({QByteArray(), eol});
            }
            m_lines.append({'[' + encode(section) + ']', eol});
            m_lines.append({encode(key) + '=' + bytes, eol});
            return;
        }
        const qsizetype entry = findEntry(header, key);
        if (entry >= 0) {
            QByteArray& text = m_lines[entry].text;
            qsizetype start = *equals(text) + 1;
            while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
                ++start;
            text = text.first(start) + bytes;
            return;
        }
        qsizetype last = sectionEnd(header) - 1;
        while (last > header && m_lines[last].text.trimmed().isEmpty())
            --last;
        complete(m_lines[last].eol, eol);
        m_lines.insert(last + 1, {encode(key) + '=' + bytes, eol});
    }

    QByteArray content() const {
        QByteArray all = m_mark;
        for (const Line& line : m_lines)
            all += line.text + line.eol;
        return all;
    }

private:
    struct Line {
        QByteArray text;
        QByteArray eol;
    };

    bool utf8() const { return !m_mark.isEmpty(); }
    QString decode(const QByteArray& bytes) const {
        return utf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    QByteArray encode(const QString& text) const {
        return utf8() ? text.toUtf8() : text.toLatin1();
    }
    bool same(const QByteArray& stored, const QString& name) const {
        return decode(stored).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    }
    static std::optional<qsizetype> equals(const QByteArray& text) {
        const QByteArray line = text.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('['))
            return std::nullopt;
        const qsizetype at = text.indexOf('=');
        if (at < 0 || text.first(at).trimmed().isEmpty())
            return std::nullopt;
        return at;
    }
    static bool isHeader(const QByteArray& text) {
        const QByteArray line = text.trimmed();
        return line.startsWith('[') && line.contains(']');
    }
    qsizetype findSection(const QString& section) const {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QByteArray line = m_lines[i].text.trimmed();
            if (isHeader(line) && same(line.sliced(1, line.indexOf(']') - 1).trimmed(), section))
                return i;
        }
        return -1;
    }
    qsizetype sectionEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < m_lines.size() && !isHeader(m_lines[i].text))
            ++i;
        return i;
    }
    qsizetype findEntry(qsizetype header, const QString& key) const {
        if (header < 0)
            return -1;
        for (qsizetype i = header + 1; i < sectionEnd(header); ++i) {
            const QByteArray& text = m_lines[i].text;
            const auto at = equals(text);
            if (at && same(text.first(*at).trimmed(), key))
                return i;
        }
        return -1;
    }
    // Taken from the file as it was read.
    QByteArray newLineEnding() const { return m_newLine; }
    static void complete(QByteArray& ending, const QByteArray& eol) {
        if (ending.isEmpty())
            ending = eol;
        else if (ending == "\r")
            ending = QByteArrayLiteral("\r\n");
    }

    QByteArray m_mark;
    QList<Line> m_lines;
    QByteArray m_newLine = QByteArrayLiteral("\n");
};

QByteArray fileContent(const QString& path) {
    QFile file(path);
    CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Every save syncs the disk; a folder in memory keeps the runs quick where there is one. The
// fuzzer ends without running destructors, so each run's folder is named after its process and
// the folders of runs that have ended are removed by the next.
QString workFolder() {
    static const QString folder = [] {
        QDir base(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                     : QDir::tempPath());
        const QString prefix = QStringLiteral("fuzz_platform_ini-");
        for (const QString& name : base.entryList({prefix + u'*'}, QDir::Dirs)) {
            bool ok = false;
            const qint64 pid = name.sliced(prefix.size()).toLongLong(&ok);
            if (ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                QDir(base.filePath(name)).removeRecursively();
        }
        const QString name = prefix + QString::number(::getpid());
        CHECK(base.mkpath(name));
        return base.filePath(name);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = workFolder();
    const QString path = folder + QStringLiteral("/hearthw.ini");
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        CHECK(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    QLocale::setDefault(QLocale(QString::fromLatin1(Locales[(size > 0 ? data[0] : 0) % 6])));

    const SavedValues v = load(path);
    LineModel model(content);
    CHECK(model.read(Last, QStringLiteral("IncomeTaxRate")).value_or(QStringLiteral("25")) ==
          v.incomeTaxRate);
    CHECK(model.read(Last, QStringLiteral("annualhomeownersINSURANCE"))
              .value_or(QStringLiteral("<none>")) ==
          IniFile(path).readString(Last, QStringLiteral("AnnualHomeownersInsurance"),
                                   QStringLiteral("<none>")));

    // A tax-rate text with a carriage return cannot be stored on one line: the save is refused
    // before anything reaches the disk.
    if (v.incomeTaxRate.contains(u'\r')) {
        bool refused = false;
        try {
            save(path, v);
        } catch (const IniFileError&) {
            refused = true;
        }
        CHECK(refused && fileContent(path) == content);
        return 0;
    }
    save(path, v);
    const QByteArray saved = fileContent(path);

    const IniFile reread(path);
    const auto text = [&](const QString& section, const char* key) {
        return reread.readString(section, QString::fromLatin1(key), QString());
    };
    model.write(Last, QStringLiteral("CurrentRent"), text(Last, "CurrentRent"));
    model.write(Last, QStringLiteral("AnnualRentIncrease"), text(Last, "AnnualRentIncrease"));
    model.write(Last, QStringLiteral("PurchasePrice"), text(Last, "PurchasePrice"));
    model.write(Last, QStringLiteral("DownPaymentPercentage"), text(Last, "DownPaymentPercentage"));
    model.write(Last, QStringLiteral("TermInYears"), text(Last, "TermInYears"));
    model.write(Last, QStringLiteral("InterestRate"), text(Last, "InterestRate"));
    model.write(Last, QStringLiteral("YearsUntilSell"), text(Last, "YearsUntilSell"));
    model.write(Last, QStringLiteral("HomeAppreciationPercentage"),
                text(Last, "HomeAppreciationPercentage"));
    model.write(Last, QStringLiteral("PropertyTaxRate"), text(Last, "PropertyTaxRate"));
    model.write(Last, QStringLiteral("AnnualHomeownersinsurance"),
                text(Last, "AnnualHomeownersinsurance"));
    model.write(Last, QStringLiteral("IncomeTaxRate"), text(Last, "IncomeTaxRate"));
    model.write(General, QStringLiteral("Run"), text(General, "Run"));
    CHECK(saved == model.content());

    const SavedValues back = load(path);
    CHECK(back.currentRent == asWritten(v.currentRent));
    CHECK(back.annualRentIncrease == asWritten(v.annualRentIncrease));
    CHECK(back.purchasePrice == asWritten(v.purchasePrice));
    CHECK(back.downPaymentPercentage == asWritten(v.downPaymentPercentage));
    CHECK(back.termInYears == v.termInYears);
    CHECK(back.interestRate == asWritten(v.interestRate));
    CHECK(back.yearsUntilSell == v.yearsUntilSell);
    CHECK(back.homeAppreciationPercentage == asWritten(v.homeAppreciationPercentage));
    CHECK(back.propertyTaxRate == asWritten(v.propertyTaxRate));
    CHECK(back.annualHomeownersInsurance == asWritten(v.annualHomeownersInsurance));
    CHECK(back.incomeTaxRate == v.incomeTaxRate);
    CHECK(back.run == v.run);

    save(path, back);
    CHECK(fileContent(path) == saved);
    CHECK(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ==
          QStringList{QStringLiteral("hearthw.ini")});
    return 0;
}
