#include "IniFile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace hw;

namespace {

const char* const Sections[] = {"LastValues", "GeneralValues", "lastvalues", "S", ""};
const char* const Keys[] = {"CurrentRent", "AnnualHomeownersinsurance", "TermInYears", "k",
                            "IncomeTaxRate"};

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// The bytes are a saved-values file as someone left it; the first byte picks the names used.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hearthw.ini"));
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    const uint8_t pick = size > 0 ? data[0] : 0;
    const QString section = QString::fromLatin1(Sections[pick % 5]);
    const QString key = QString::fromLatin1(Keys[(pick / 5) % 5]);
    QLocale::setDefault(QLocale(pick & 0x80 ? QLocale::German : QLocale::English));

    IniFile ini(path);
    ini.readString(section, key, QString());
    ini.readInteger(section, key, 0);
    ini.readBool(section, key, false);
    ini.readFloat(section, key, 0.0);

    QByteArray value = content.left(16);
    value.replace('\n', ' ').replace('\r', ' ');
    const QString text = QString::fromLatin1(value);
    ini.writeString(section, key, text);
    ini.writeFloat(QStringLiteral("LastValues"), QStringLiteral("InterestRate"), 7.5);
    ini.writeBool(QStringLiteral("GeneralValues"), QStringLiteral("Run"), true);
    ini.updateFile();

    const IniFile reread(path);
    check(reread.readString(section, key, QStringLiteral("<none>")) ==
          QString::fromLatin1(value.trimmed()));
    check(reread.readFloat(QStringLiteral("LastValues"), QStringLiteral("InterestRate"), 0) == 7.5);
    check(reread.readBool(QStringLiteral("GeneralValues"), QStringLiteral("Run"), false));
    return 0;
}
