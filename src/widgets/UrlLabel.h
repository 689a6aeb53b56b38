#pragma once

#include <QLabel>

namespace hw {

// A link label: hand pointer, blue underlined text that turns red while the mouse is over it.
// It can also serve hidden, as the launcher that holds the last address handed to it.
class UrlLabel : public QLabel {
    Q_OBJECT
public:
    explicit UrlLabel(QWidget* parent = nullptr);

    void setUrl(const QString& url);
    QString url() const;
    // Hands url() to Shell::current(); false when the shell could not open it or it is empty.
    bool launch();
    bool isHot() const; // the mouse is over it

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    QString url_;
    bool hot_ = false;
};

} // namespace hw
