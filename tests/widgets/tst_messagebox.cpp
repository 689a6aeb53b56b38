// Questions through the one message-box wrapper: the real box's answers, and the answers a test
// gives in its place.

#include "MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        hw::MessageBox::setInterceptor({});
        hw::MessageBox::setNextAnswer(QMessageBox::NoButton);
    }
    void askReturnsTheButtonChosen_data();
    void askReturnsTheButtonChosen();
    void interceptedQuestionsTakeTheNextAnswerOnce();
};

void TestMessageBox::askReturnsTheButtonChosen_data() {
    QTest::addColumn<int>("press"); // a button, or NoButton for the Escape key
    QTest::addColumn<int>("answer");
    QTest::newRow("save") << int(QMessageBox::Save) << int(QMessageBox::Save);
    QTest::newRow("discard") << int(QMessageBox::Discard) << int(QMessageBox::Discard);
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << int(QMessageBox::Cancel);
    QTest::newRow("escape") << int(QMessageBox::NoButton) << int(QMessageBox::Cancel);
}

void TestMessageBox::askReturnsTheButtonChosen() {
    QFETCH(int, press);
    QFETCH(int, answer);
    QString shownText;
    QString accessKeys;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownText = box->text();
        // Each button has an access key of its own.
        QString keys;
        for (const QAbstractButton* b : box->buttons()) {
            const qsizetype at = b->text().indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < b->text().size())
                keys += b->text().at(at + 1).toLower();
        }
        accessKeys = keys;
        if (press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    const QMessageBox::StandardButton chosen = hw::MessageBox::ask(
        nullptr, QStringLiteral("Hearthwise"),
        QStringLiteral("Changes are not saved.\r\n\r\nSave?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    QCOMPARE(int(chosen), answer);
    QCOMPARE(shownText, QStringLiteral("Changes are not saved.\n\nSave?"));
    QCOMPARE(accessKeys.size(), 3);
    for (const QChar key : accessKeys)
        QCOMPARE(accessKeys.count(key), 1);
}

void TestMessageBox::interceptedQuestionsTakeTheNextAnswerOnce() {
    QStringList asked;
    hw::MessageBox::setInterceptor(
        [&asked](const hw::MessageBox::Shown& shown) { asked.append(shown.text); });
    const auto ask = [] {
        return hw::MessageBox::ask(nullptr, QStringLiteral("t"), QStringLiteral("q"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    };
    hw::MessageBox::setNextAnswer(QMessageBox::Yes);
    QCOMPARE(ask(), QMessageBox::Yes);
    QCOMPARE(ask(), QMessageBox::Cancel); // nothing set: the safe answer
    QCOMPARE(asked, (QStringList{"q", "q"}));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
