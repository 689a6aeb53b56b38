#include "HtmlLabel.h"

#include "Contrast.h"
#include "Shell.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace hw {

namespace {
const QColor LinkColour(0, 0, 255);

QString linkStyle(const QColor& colour) {
    return QStringLiteral("a { color: %1; text-decoration: underline; }").arg(colour.name());
}

bool opensItself(const QString& target) {
    return target.contains(QLatin1String("://")) || target.contains(QLatin1String("mailto:"));
}
} // namespace

HtmlLabel::HtmlLabel(QWidget* parent) : QWidget(parent), document_(new QTextDocument(this)) {
    document_->setDocumentMargin(0);
    document_->setDefaultStyleSheet(linkStyle(LinkColour));
    document_->setUndoRedoEnabled(false);
    setMouseTracking(true);
    applyFont();
    applyLinkColour();
}

HtmlLabel::~HtmlLabel() = default;

void HtmlLabel::applyFont() {
    // HTML font sizes scale a point size; a font given in pixels is turned into points first.
    QFont base = font();
    if (base.pointSizeF() <= 0 && base.pixelSize() > 0)
        base.setPointSizeF(base.pixelSize() * 72.0 / std::max(1, logicalDpiY()));
    document_->setDefaultFont(base);
}

void HtmlLabel::setHtml(const QString& html) {
    html_ = html;
    document_->setHtml(html);
    document_->setTextWidth(width());
    updateGeometry();
    update();
}

QString HtmlLabel::html() const {
    return html_;
}

void HtmlLabel::setBackgroundColor(const QColor& color) {
    background_ = color;
    applyLinkColour();
    update();
}

void HtmlLabel::applyLinkColour() {
    // Blue as drawn for a light window; a lighter blue where the background is dark.
    const QColor background = background_.isValid() ? background_ : backgroundBehind(this);
    const QString style = linkStyle(readableOn(LinkColour, background));
    if (style == document_->defaultStyleSheet())
        return;
    document_->setDefaultStyleSheet(style);
    document_->setHtml(html_);
    document_->setTextWidth(width());
    update();
}

QString HtmlLabel::linkAt(const QPoint& pos) const {
    return document_->documentLayout()->anchorAt(pos);
}

QSize HtmlLabel::sizeHint() const {
    QTextDocument measure;
    measure.setDocumentMargin(0);
    measure.setDefaultStyleSheet(document_->defaultStyleSheet());
    measure.setDefaultFont(document_->defaultFont());
    measure.setHtml(html_);
    return measure.size().toSize();
}

bool HtmlLabel::hasHeightForWidth() const {
    return true;
}

int HtmlLabel::heightForWidth(int width) const {
    QTextDocument measure;
    measure.setDocumentMargin(0);
    measure.setDefaultStyleSheet(document_->defaultStyleSheet());
    measure.setDefaultFont(document_->defaultFont());
    measure.setHtml(html_);
    measure.setTextWidth(width);
    return int(std::ceil(measure.size().height()));
}

void HtmlLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    context.clip = event->rect();
    painter.setClipRect(event->rect());
    document_->documentLayout()->draw(&painter, context);
}

void HtmlLabel::mouseMoveEvent(QMouseEvent* event) {
    if (linkAt(event->position().toPoint()).isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void HtmlLabel::mousePressEvent(QMouseEvent* event) {
    const QString target = linkAt(event->position().toPoint());
    if (!target.isEmpty() && opensItself(target)) {
        event->accept();
        // What the shell makes of it is its own affair: a label has no one to tell.
        Shell::current().open(target);
        return;
    }
    QWidget::mousePressEvent(event);
}

void HtmlLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    document_->setTextWidth(width());
}

void HtmlLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyFont();
        document_->setHtml(html_);
        document_->setTextWidth(width());
        updateGeometry();
        update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        applyLinkColour();
        update();
    }
}

} // namespace hw
