#pragma once

#include <QColor>
#include <QWidget>

class QTextDocument;

namespace hw {

// A label that renders a small HTML subset (p with align, font size, b, i, a href, br) in the
// widget's font. Links are drawn underlined in blue (lighter on a dark background) with a hand
// pointer over them; pressing any mouse button on a link hands its target to Shell::current() when
// it holds "://" or "mailto:". The background is transparent unless a colour is set.
class HtmlLabel : public QWidget {
    Q_OBJECT
public:
    explicit HtmlLabel(QWidget* parent = nullptr);
    ~HtmlLabel() override;

    void setHtml(const QString& html);
    QString html() const;
    void setBackgroundColor(const QColor& color); // invalid colour: transparent
    // The link target at a point in widget coordinates, or an empty string.
    QString linkAt(const QPoint& pos) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyFont();
    void applyLinkColour();

    QTextDocument* document_;
    QColor background_;
    QString html_;
};

} // namespace hw
