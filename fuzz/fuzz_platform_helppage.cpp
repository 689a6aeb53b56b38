#include "ChmFile.h"
#include "HelpResources.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

// The help viewer's rendering path: a topic as it reaches QTextDocument::setHtml after
// HelpResources has checked it, then laid out and painted with every style sheet and picture
// it asks for answered by HelpResources, as the viewer's own document does. The input is the
// topic, and also the help file's style sheet and picture, so that the same bytes reach the
// picture reader and the style parser too.
namespace {

class Document : public QTextDocument {
public:
    explicit Document(hw::HelpResources& resources) : m_resources(resources) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        const QString key = QString::number(type) + QLatin1Char(' ') + name.toString();
        const auto known = m_loaded.constFind(key);
        if (known != m_loaded.cend())
            return *known;
        const QVariant answer =
            m_resources.resource(type, name, QUrl(QStringLiteral("chm:/page.htm")));
        m_loaded.insert(key, answer);
        return answer;
    }

private:
    hw::HelpResources& m_resources;
    QHash<QString, QVariant> m_loaded;
};

QByteArray systemObject() {
    const QByteArray topic("page.htm", 9);
    QByteArray system(4, '\0');
    char record[4];
    qToLittleEndian<quint16>(2, record);
    qToLittleEndian<quint16>(quint16(topic.size()), record + 2);
    system.append(record, 4);
    system += topic;
    return system;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QByteArray system = systemObject();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const hw::ChmFile file =
        hw::ChmFile::fromObjects(QStringLiteral("fuzz.chm"), {{"/#SYSTEM", system},
                                                              {"/page.htm", input},
                                                              {"/style.css", input},
                                                              {"/images/pic.png", input}});
    if (!file.isOpen())
        __builtin_trap();
    hw::HelpResources resources(file);
    const QVariant page = resources.page(QUrl(QStringLiteral("chm:/page.htm")));
    Document document(resources);
    document.setDefaultStyleSheet(QStringLiteral("a { color: #0000ee; }"));
    document.setHtml(page.toString());
    document.setTextWidth(600);
    document.size();
    QImage canvas(600, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    document.drawContents(&painter, QRectF(0, 0, 600, 400));
    document.toPlainText();
    return 0;
}
