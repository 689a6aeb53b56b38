#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

class QTextDocument;

namespace hw {

class Shell;

// A label that renders a small HTML subset (p with align, font size, b, i, a href, br) in the
// widget's font. Links are drawn underlined in blue (lighter on a dark background) with a hand
// pointer over them; pressing any mouse button on a link hands its target to the label's shell
// when it holds "://" or "mailto:". The background is transparent unless a colour is set. A label
// with such links takes the focus from Tab: Tab and Shift+Tab step through its links before leaving
// it, the link with the focus is shown selected, and Return, Enter or Space opens it.
class HtmlLabel : public QWidget {
    Q_OBJECT
public:
    explicit HtmlLabel(Shell& shell, QWidget* parent = nullptr);
    ~HtmlLabel() override;

    void setHtml(const QString& html);
    QString html() const;
    void setBackgroundColor(const QColor& color); // invalid colour: transparent
    // The link target at a point in widget coordinates, or an empty string.
    QString linkAt(const QPoint& pos) const;
    // The target of the link that has the keyboard focus, or an empty string.
    QString focusedLink() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Link {
        int start;
        int end;
        QString target;
    };
    void applyFont();
    void findLinks();

    std::vector<Link> links_;
    int focusedLink_ = -1;
    void applyLinkColour();

    Shell& shell_;
    QTextDocument* document_;
    QColor background_;
    QString html_;
};

} // namespace hw
