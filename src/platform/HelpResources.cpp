#include "HelpResources.h"

#include "ChmFile.h"
#include "HelpPageCheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextDocument>

namespace hw {

namespace {

QString plainPage(const QString& heading, const QString& body) {
    return QStringLiteral("<html><body><h2>%1</h2>%2</body></html>").arg(heading, body);
}

QString decodeTopic(const QByteArray& data) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid())
        return QString::fromUtf8(data);
    return decoder.decode(data);
}

// The formats help files carry pictures in; anything else (a drawing format with scripts and
// references of its own, say) is refused.
bool isPictureFormat(const QByteArray& format) {
    static const char* const formats[] = {"png", "jpeg", "jpg", "gif", "bmp", "ico"};
    for (const char* known : formats) {
        if (format == known)
            return true;
    }
    return false;
}

} // namespace

QString HelpResources::pathInFile(const QUrl& url, const QUrl& base) const {
    const QUrl resolved = url.isRelative() && !base.isEmpty() ? base.resolved(url) : url;
    if (resolved.scheme() != QLatin1String(Scheme))
        return {};
    return m_file.resolve(resolved.path());
}

QImage HelpResources::refusedPicture() {
    static const QImage picture = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    return picture;
}

QString HelpResources::damagedPage(const QString& pathInFile, const QString& why) {
    return plainPage(QCoreApplication::translate("hw::HelpViewer", "This page is damaged"),
                     QCoreApplication::translate(
                         "hw::HelpViewer",
                         "<p>The page %1 of the help file %2, so it is not shown.</p>"
                         "<p>Everything else in Hearthwise works as usual. Installing Hearthwise "
                         "again puts a good copy of the help back.</p>")
                         .arg(pathInFile.toHtmlEscaped(), why.toHtmlEscaped()));
}

QVariant HelpResources::page(const QUrl& url, const QUrl& base) {
    const QUrl resolved = url.isRelative() && !base.isEmpty() ? base.resolved(url) : url;
    if (resolved.scheme() != QLatin1String(Scheme))
        return {};
    m_pixelsLeft = MaxPagePixels;
    m_styleSheetsLeft = MaxStyleSheets;
    const QString path = m_file.resolve(resolved.path());
    const std::optional<QByteArray> data = path.isEmpty() ? std::nullopt : m_file.read(path);
    if (!data)
        return plainPage(QCoreApplication::translate("hw::HelpViewer", "This page is missing"),
                         QCoreApplication::translate("hw::HelpViewer",
                                                     "<p>The page %1 is not in the help file.</p>")
                             .arg(resolved.path().toHtmlEscaped()));
    // Decoding more than a page may hold would only be thrown away.
    if (data->size() > HelpPageCheck::MaxCharacters * 4)
        return damagedPage(path, QCoreApplication::translate(
                                     "hw::HelpViewer", "is larger than any help page can be"));
    const QString html = decodeTopic(*data);
    if (const std::optional<QString> why = HelpPageCheck::problem(html))
        return damagedPage(path, *why);
    return html;
}

QVariant HelpResources::resource(int type, const QUrl& url, const QUrl& base) {
    const QString path = pathInFile(url, base);
    switch (type) {
    case QTextDocument::StyleSheetResource:
        return path.isEmpty() ? QVariant(QString()) : styleSheet(path);
    case QTextDocument::ImageResource:
        return path.isEmpty() ? QVariant(refusedPicture()) : picture(path);
    default:
        // A page inside a page is not something a help topic has.
        return QVariant(QString());
    }
}

QVariant HelpResources::styleSheet(const QString& path) {
    const std::optional<QByteArray> data = m_file.read(path);
    if (!data || m_styleSheetsLeft <= 0 || data->size() > MaxStyleSheetCharacters * 4)
        return QString();
    --m_styleSheetsLeft;
    const QString text = QString::fromUtf8(*data);
    return text.size() > MaxStyleSheetCharacters ? QString() : text;
}

QVariant HelpResources::picture(const QString& path) {
    const std::optional<QByteArray> data = m_file.read(path);
    if (!data)
        return refusedPicture();
    QBuffer buffer;
    buffer.setData(*data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!isPictureFormat(reader.format()))
        return refusedPicture();
    // The size the header gives is what decoding would allocate; nothing is decoded past it.
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide ||
        pixels > MaxPicturePixels || pixels > m_pixelsLeft)
        return refusedPicture();
    m_pixelsLeft -= pixels;
    reader.setAllocationLimit(int((pixels * 4 >> 20) + 1));
    QImage image;
    if (!reader.read(&image) || image.size() != size)
        return refusedPicture();
    return image;
}

} // namespace hw
