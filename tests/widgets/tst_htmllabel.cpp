#include "HtmlLabel.h"
#include "Shell.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

using hw::HtmlLabel;

namespace {
class RecordingShell : public hw::Shell {
public:
    QStringList opened;
    bool open(const QString& address) override {
        opened << address;
        return false;
    }
};

// The middle of the label's link, found by asking the label.
QPoint findLink(const HtmlLabel& label) {
    QRect area;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (!label.linkAt(QPoint(x, y)).isEmpty())
                area |= QRect(x, y, 1, 1);
    return area.isEmpty() ? QPoint(-1, -1) : area.center();
}
} // namespace

class TestHtmlLabel : public QObject {
    Q_OBJECT

    RecordingShell shell_;

    static void prepare(HtmlLabel& label, const QString& target) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        label.setFont(font);
        label.resize(300, 60);
        label.setHtml(QStringLiteral("<p><font size=2><b>Try <a href=\"%1\">Plotmere</a></b><br>"
                                     "</font></p><p>and more</p>")
                          .arg(target));
    }

private slots:
    void init() { shell_.opened.clear(); }

    void pressOnLinkOpensIt_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web link, left button")
            << "http://plotmere.example/?ref=HWSE451" << int(Qt::LeftButton) << true;
        QTest::newRow("web link, right button")
            << "http://plotmere.example/?ref=Hearthwise451" << int(Qt::RightButton) << true;
        QTest::newRow("mail link, middle button")
            << "mailto:someone@example.com" << int(Qt::MiddleButton) << true;
        QTest::newRow("relative target stays") << "page.htm" << int(Qt::LeftButton) << false;
    }

    void pressOnLinkOpensIt() {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(bool, opens);
        HtmlLabel label(shell_);
        prepare(label, target);
        const QPoint link = findLink(label);
        QVERIFY(link.x() >= 0);
        QCOMPARE(label.linkAt(link), target);
        QTest::mousePress(&label, Qt::MouseButton(button), Qt::NoModifier, link);
        QCOMPARE(shell_.opened, opens ? QStringList{target} : QStringList{});
        QTest::mouseRelease(&label, Qt::MouseButton(button), Qt::NoModifier, link);
        QCOMPARE(shell_.opened.size(), opens ? 1 : 0);
    }

    void pressBesideLinkOpensNothing() {
        HtmlLabel label(shell_);
        prepare(label, "http://plotmere.example/");
        QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(290, 55));
        QVERIFY(shell_.opened.isEmpty());
    }

    void handPointerOnlyOverLinks() {
        HtmlLabel label(shell_);
        prepare(label, "http://plotmere.example/");
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QPoint link = findLink(label);
        QTest::mouseMove(&label, QPoint(290, 50));
        QTest::mouseMove(&label, link);
        QTRY_COMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(&label, QPoint(290, 55));
        QTRY_COMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }

    void linksAreBlueAndUnderlined() {
        HtmlLabel label(shell_);
        prepare(label, "http://plotmere.example/");
        const QPoint link = findLink(label);
        const QImage image = label.grab().toImage();
        int blue = 0, dark = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                    ++blue;
                else if (qGray(c.rgb()) < 100)
                    ++dark;
            }
        QVERIFY2(blue > 20, "link drawn in blue");
        QVERIFY2(dark > 20, "other text drawn in the text colour");
        // An underline is a horizontal run of blue below the link's letters.
        int longestRun = 0;
        for (int y = link.y(); y < label.height(); ++y) {
            int run = 0;
            for (int x = 0; x < label.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                run = c.alpha() && c.blue() > 150 && c.red() < 100 ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
        }
        QVERIFY2(longestRun > 25, "link underlined");
    }

    void backgroundIsTransparentUnlessSet() {
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::green);
        parent.setPalette(palette);
        parent.resize(300, 60);
        auto* label = new HtmlLabel(shell_, &parent);
        prepare(*label, "http://plotmere.example/");
        QCOMPARE(label->grab().toImage().pixelColor(295, 58), QColor(Qt::green));
        label->setBackgroundColor(Qt::yellow);
        QCOMPARE(label->grab().toImage().pixelColor(295, 58), QColor(Qt::yellow));
    }

    void randomPressesOpenOnlyLinkTargets() {
        HtmlLabel label(shell_);
        prepare(label, "http://plotmere.example/");
        QRandomGenerator random(99);
        for (int i = 0; i < 2000; ++i) {
            const QPoint at(random.bounded(-10, 310), random.bounded(-10, 70));
            const auto button = random.bounded(2) ? Qt::LeftButton : Qt::RightButton;
            QTest::mouseClick(&label, button, Qt::NoModifier, at);
            if (i % 500 == 0)
                label.resize(random.bounded(1, 400), random.bounded(1, 100));
        }
        QVERIFY(!shell_.opened.isEmpty());
        QCOMPARE(shell_.opened.count(QStringLiteral("http://plotmere.example/")),
                 shell_.opened.size());
    }

    void centredParagraphWraps() {
        HtmlLabel label(shell_);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(9);
        label.setFont(font);
        label.resize(330, 82);
        label.setHtml(QStringLiteral("<P align=\"center\">Though effort was made, <b>there is NO "
                                     "WARRANTY,  express or implied.</b>  Consult your advisor "
                                     "before making any financial decision.</P>"));
        QVERIFY(label.heightForWidth(330) > QFontMetrics(font).height());
        QVERIFY(label.heightForWidth(330) <= 82);
    }

    // Three links that open themselves around one that does not, between two plain fields.
    void keyboardStepsThroughTheLinks_data() {
        QTest::addColumn<QString>("keys");  // T: Tab, B: Shift+Tab, O: Return
        QTest::addColumn<QString>("focus"); // "label", "before" or "after"
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("opened");
        const QStringList none;
        QTest::newRow("Tab lands on the first link") << "T"
                                                     << "label"
                                                     << "http://a.example/" << none;
        QTest::newRow("Tab skips the link that stays") << "TT"
                                                       << "label"
                                                       << "mailto:b@example.com" << none;
        QTest::newRow("Tab past the last link leaves") << "TTTT"
                                                       << "after"
                                                       << "" << none;
        QTest::newRow("Shift+Tab comes back to the last link") << "TTTTB"
                                                               << "label"
                                                               << "http://c.example/" << none;
        QTest::newRow("Shift+Tab before the first link leaves") << "TB"
                                                                << "before"
                                                                << "" << none;
        QTest::newRow("Return opens the link with the focus")
            << "TTO"
            << "label"
            << "mailto:b@example.com" << QStringList{QStringLiteral("mailto:b@example.com")};
    }
    void keyboardStepsThroughTheLinks() {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, link);
        QFETCH(QStringList, opened);
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* label = new HtmlLabel(shell_, &window);
        auto* after = new QLineEdit(&window);
        label->setGeometry(0, 30, 300, 60);
        after->move(0, 100);
        label->setHtml(QStringLiteral(
            "<p><a href=\"http://a.example/\">A</a> <a href=\"local.htm\">here</a> "
            "<a href=\"mailto:b@example.com\">B</a> and <a href=\"http://c.example/\">C</a></p>"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        const QHash<QChar, std::pair<Qt::Key, Qt::KeyboardModifiers>> press{
            {u'T', {Qt::Key_Tab, Qt::NoModifier}},
            {u'B', {Qt::Key_Backtab, Qt::ShiftModifier}},
            {u'O', {Qt::Key_Return, Qt::NoModifier}}};
        for (QChar key : keys)
            QTest::keyClick(QApplication::focusWidget(), press.value(key).first,
                            press.value(key).second);
        const QHash<QString, QWidget*> widgets{
            {"before", before}, {"label", label}, {"after", after}};
        QCOMPARE(QApplication::focusWidget(), widgets.value(focus));
        QCOMPARE(label->focusedLink(), link);
        QCOMPARE(shell_.opened, opened);
    }

    void plainTextTakesNoFocus() {
        HtmlLabel label(shell_);
        label.setHtml(QStringLiteral("<p>No <a href=\"local.htm\">links</a> to open</p>"));
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
        label.setHtml(QStringLiteral("<p><a href=\"http://a.example/\">A</a></p>"));
        QCOMPARE(label.focusPolicy(), Qt::TabFocus);
    }
};

QTEST_MAIN(TestHtmlLabel)
#include "tst_htmllabel.moc"
