#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace hw {

class ChmFile;

// Answers what a help topic asks for (the page itself, its style sheets and pictures) from the
// help file, and from nowhere else: any other address, whatever its scheme, is refused with an
// empty answer, so neither the disk nor the network is ever touched. A page is checked
// (HelpPageCheck) before it is handed on; one that could not be shown without holding up the
// program is replaced by a page that says it is damaged. Pictures are measured from their
// headers before they are decoded, and each page has a budget of style sheets and picture
// pixels, so that a topic cannot take memory or time a real one never would.
class HelpResources {
public:
    static constexpr const char* Scheme = "chm";
    // A picture larger than a screen is not a help picture.
    static constexpr int MaxPictureSide = 8192;
    static constexpr qint64 MaxPicturePixels = qint64(4096) * 4096;
    static constexpr qint64 MaxPagePixels = qint64(2) * MaxPicturePixels;
    static constexpr qsizetype MaxStyleSheetCharacters = 128 * 1024;
    static constexpr int MaxStyleSheets = 16;

    explicit HelpResources(const ChmFile& file) : m_file(file) {}

    // The HTML of the topic at url, resolved against base when relative, as it may go to
    // setHtml: the topic itself, or a page saying that it is missing or damaged. Starts the
    // budget of a new page. Null for an address outside the help file.
    QVariant page(const QUrl& url, const QUrl& base = {});

    // A style sheet (QString) or picture (QImage) of the page on show, or an empty style sheet
    // or refusedPicture() when it is refused; never null or empty, since Qt would then go
    // looking for the picture on the disk itself.
    QVariant resource(int type, const QUrl& url, const QUrl& base = {});

    // What a page shows for a picture it may not have: one transparent pixel.
    static QImage refusedPicture();

    // The page shown in place of one that cannot be shown, saying why.
    static QString damagedPage(const QString& pathInFile, const QString& why);

private:
    QString pathInFile(const QUrl& url, const QUrl& base) const;
    QVariant picture(const QString& path);
    QVariant styleSheet(const QString& path);

    const ChmFile& m_file;
    qint64 m_pixelsLeft = MaxPagePixels;
    int m_styleSheetsLeft = MaxStyleSheets;
};

} // namespace hw
