/*
 * Builds icons that hold only a path until Qt first asks them to paint, measure or name
 * themselves. Those requests pass through one accessor, which loads the real icon, keeps it and
 * hands it to the caller to answer from.
 */
#include "DeferredIcon.h"

#include <QIconEngine>

namespace hw {

namespace {

// Hands everything to the icon of the file, made on first use.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(const QString& path) : m_path(path) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    // The ratio of 1.0 keeps the result at `size` in real pixels; the overload without a ratio
    // would scale it by the application's device pixel ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // A copy taken before first use loads the file for itself later; one taken afterwards shares
    // the icon already loaded.
    DeferredIconEngine(const DeferredIconEngine& other)
        : QIconEngine(other), m_path(other.m_path), m_icon(other.m_icon), m_made(other.m_made) {}

    const QIcon& icon() {
        // A flag, not a test for a null icon, so that a path that yields no icon is tried only
        // once.
        if (!m_made) {
            m_icon = QIcon(m_path);
            m_made = true;
        }
        return m_icon;
    }

    QString m_path;
    QIcon m_icon;
    bool m_made = false;
};

} // namespace

QIcon deferredIcon(const QString& path) {
    return QIcon(new DeferredIconEngine(path));
}

} // namespace hw
