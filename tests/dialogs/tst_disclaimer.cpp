// The Disclaimer window on its own: its text and frame, its button, and that it frees itself
// when it closes. How the main window shows it is tested with the main window.

#include "DisclaimerDialog.h"
#include "HtmlLabel.h"
#include "Shell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QString DisclaimerHtml = QStringLiteral(
    "<P align=\"center\">Though effort was made to ensure the accuracy of these calculations, "
    "<b>there is NO WARRANTY,  express or implied, for the accuracy or applicability of this "
    "information to your particular financial question.</b>  Consult your financial advisor "
    "before making any financial decision.</P>");

template <typename T = QWidget> T* child(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

} // namespace

class TestDisclaimer : public QObject {
    Q_OBJECT
private slots:
    void textIsThe303Characters();
    void frameAndLayout();
    void noControlTakesFocus();
    void okButton();
    void placedAsTheOpenerSays();
    void closingFreesTheWindow();
    void accessKeyClosesTheWindow();

private:
    hw::DesktopShell m_shell;
};

void TestDisclaimer::textIsThe303Characters() {
    hw::DisclaimerDialog disclaimer(m_shell);
    const QString html = child<hw::HtmlLabel>(&disclaimer, "HTMLabel1")->html();
    QCOMPARE(html, DisclaimerHtml);
    QCOMPARE(html.size(), 303);
}

void TestDisclaimer::frameAndLayout() {
    hw::DisclaimerDialog disclaimer(m_shell);
    QCOMPARE(disclaimer.windowTitle(), QString("Disclaimer"));
    const Qt::WindowFlags flags = disclaimer.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType icon :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY(!flags.testFlag(icon));
    QCOMPARE(disclaimer.size(), QSize(338, 133));
    QCOMPARE(disclaimer.minimumSize(), disclaimer.maximumSize());
    QCOMPARE(disclaimer.font().family(), QString("Arial"));
    QCOMPARE(disclaimer.font().pixelSize(), 12);
    QCOMPARE(child(&disclaimer, "HTMLabel1")->geometry(), QRect(4, 7, 330, 82));
    QCOMPARE(child(&disclaimer, "btnClose")->geometry(), QRect(251, 100, 76, 24));
}

void TestDisclaimer::noControlTakesFocus() {
    hw::DisclaimerDialog disclaimer(m_shell);
    const auto controls = disclaimer.findChildren<QWidget*>();
    QVERIFY(!controls.isEmpty());
    for (const QWidget* control : controls)
        QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
}

void TestDisclaimer::okButton() {
    hw::DisclaimerDialog disclaimer(m_shell);
    auto* ok = child<QToolButton>(&disclaimer, "btnClose");
    QCOMPARE(ok->text(), QString(" &OK"));
    QCOMPARE(ok->statusTip(), QString(" Close Disclaimer"));
    QVERIFY(ok->toolTip().isEmpty());
    QCOMPARE(ok->font().pixelSize(), 11);
}

void TestDisclaimer::placedAsTheOpenerSays() {
    QWidget* placed = nullptr;
    hw::DisclaimerDialog disclaimer(m_shell, [&placed](QWidget* window) {
        placed = window;
        window->move(77, 88);
    });
    QCOMPARE(placed, &disclaimer);
    QCOMPARE(disclaimer.pos(), QPoint(77, 88));
}

void TestDisclaimer::closingFreesTheWindow() {
    QPointer<hw::DisclaimerDialog> disclaimer = new hw::DisclaimerDialog(m_shell);
    int destroyed = 0;
    QObject::connect(disclaimer, &QObject::destroyed, [&destroyed] { ++destroyed; });
    QTimer::singleShot(0, disclaimer,
                       [disclaimer] { child<QToolButton>(disclaimer, "btnClose")->click(); });
    disclaimer->exec();
    // A second request for the same release, as the opener makes, changes nothing.
    if (disclaimer)
        disclaimer->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(disclaimer.isNull());
    QCOMPARE(destroyed, 1);
}

void TestDisclaimer::accessKeyClosesTheWindow() {
    QPointer<hw::DisclaimerDialog> disclaimer = new hw::DisclaimerDialog(m_shell);
    bool closedByKey = false;
    QTimer::singleShot(0, disclaimer, [disclaimer, &closedByKey] {
        disclaimer->activateWindow();
        if (QTest::qWaitFor([disclaimer] { return disclaimer && disclaimer->isActiveWindow(); }))
            QTest::keyClick(disclaimer, Qt::Key_O, Qt::AltModifier);
        // The button answers its access key with an animated click, so it takes a moment.
        closedByKey =
            QTest::qWaitFor([disclaimer] { return !disclaimer || !disclaimer->isVisible(); });
        // Never leave the test blocked in the modal loop.
        if (disclaimer && disclaimer->isVisible())
            disclaimer->reject();
    });
    disclaimer->exec();
    QVERIFY(closedByKey);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(disclaimer.isNull());
}

QTEST_MAIN(TestDisclaimer)
#include "tst_disclaimer.moc"
