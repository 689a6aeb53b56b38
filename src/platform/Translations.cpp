#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace hw {

namespace {

struct Installed {
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed state;
    return state;
}

void removeInstalled() {
    Installed& state = installed();
    for (auto* translator : {state.program.get(), state.qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    state.program.reset();
    state.qt.reset();
    state.language.clear();
}

// The language part of a UI language such as "es-MX" or "es_ES".
QString baseLanguage(const QString& uiLanguage) {
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QString Translations::install(const QLocale& locale) {
    removeInstalled();
    // The languages in the user's order of preference (LANGUAGE, then the locale); the first
    // the program has texts for wins, and English, the sources' own, ends the search.
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QString language = baseLanguage(uiLanguage);
        if (language.isEmpty() || language == QLatin1String("en") || language == QLatin1String("c"))
            return QString();
        auto program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/i18n/hearthwise_") + language))
            continue;
        Installed& state = installed();
        QCoreApplication::installTranslator(program.get());
        state.program = std::move(program);
        // Qt's own texts: without them a Spanish window would have English standard buttons.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            state.qt = std::move(qt);
        }
        state.language = language;
        return language;
    }
    return QString();
}

QString Translations::language() {
    return installed().language;
}

QString Translations::localFile(const QString& path) {
    const QString language = installed().language;
    if (language.isEmpty())
        return path;
    const QFileInfo info(path);
    const QString suffix = info.completeSuffix();
    QString local = info.path() + QLatin1Char('/') + info.baseName() + QLatin1Char('-') + language;
    if (!suffix.isEmpty())
        local += QLatin1Char('.') + suffix;
    return QFileInfo::exists(local) ? local : path;
}

} // namespace hw
