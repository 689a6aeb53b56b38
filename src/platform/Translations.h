#pragma once

#include <QLocale>
#include <QString>

namespace hw {

// The program's texts, and Qt's own (standard buttons, dialogs), in the user's language.
// English is the language of the sources, so an English or C locale needs no translator and
// shows the program exactly as written.
class Translations {
public:
    // Installs the translators for the first of the locale's languages the program has
    // texts for; returns that language ("es"), or an empty string when none was installed.
    // Replaces whatever an earlier call installed.
    static QString install(const QLocale& locale = QLocale::system());

    // The language installed, or an empty string for the program's own English.
    static QString language();

    // The translated copy of a file shipped beside the program: "hearthw.chm" becomes
    // "hearthw-es.chm" when Spanish is installed and that file exists; otherwise the path as
    // given.
    static QString localFile(const QString& path);
};

} // namespace hw
