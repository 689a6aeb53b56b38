#include "HtmlLabel.h"

#include "Accessibility.h"
#include "Contrast.h"
#include "Shell.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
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

HtmlLabel::HtmlLabel(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), document_(new QTextDocument(this)) {
    document_->setDocumentMargin(0);
    document_->setDefaultStyleSheet(linkStyle(LinkColour));
    document_->setUndoRedoEnabled(false);
    setMouseTracking(true);
    applyFont();
    Accessibility::install();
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
    findLinks();
    updateGeometry();
    update();
    Accessibility::textChanged(this);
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

// The links that open themselves, in reading order, each one run of text with one target.
void HtmlLabel::findLinks() {
    links_.clear();
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || !opensItself(format.anchorHref()))
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (!links_.empty() && links_.back().end == start &&
                links_.back().target == format.anchorHref())
                links_.back().end = end;
            else
                links_.push_back({start, end, format.anchorHref()});
        }
    }
    if (focusedLink_ >= int(links_.size()))
        focusedLink_ = links_.empty() ? -1 : 0;
    setFocusPolicy(links_.empty() ? Qt::NoFocus : Qt::TabFocus);
}

QString HtmlLabel::focusedLink() const {
    if (!hasFocus() || focusedLink_ < 0 || focusedLink_ >= int(links_.size()))
        return QString();
    return links_[size_t(focusedLink_)].target;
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
    if (hasFocus() && focusedLink_ >= 0 && focusedLink_ < int(links_.size())) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = QTextCursor(document_);
        selection.cursor.setPosition(links_[size_t(focusedLink_)].start);
        selection.cursor.setPosition(links_[size_t(focusedLink_)].end, QTextCursor::KeepAnchor);
        selection.format.setBackground(palette().color(QPalette::Highlight));
        selection.format.setForeground(palette().color(QPalette::HighlightedText));
        context.selections.append(selection);
    }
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
        shell_.open(target);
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
        findLinks();
        updateGeometry();
        update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        applyLinkColour();
        update();
    }
}

void HtmlLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const QString target = focusedLink();
    if (!target.isEmpty() &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        shell_.open(target);
        return;
    }
    QWidget::keyPressEvent(event);
}

void HtmlLabel::focusInEvent(QFocusEvent* event) {
    // Coming back with Shift+Tab lands on the last link, with Tab on the first.
    if (event->reason() == Qt::BacktabFocusReason)
        focusedLink_ = int(links_.size()) - 1;
    else if (event->reason() == Qt::TabFocusReason || focusedLink_ < 0)
        focusedLink_ = links_.empty() ? -1 : 0;
    QWidget::focusInEvent(event);
}

void HtmlLabel::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

bool HtmlLabel::focusNextPrevChild(bool next) {
    const int step = next ? 1 : -1;
    if (hasFocus() && focusedLink_ + step >= 0 && focusedLink_ + step < int(links_.size())) {
        focusedLink_ += step;
        update();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace hw
