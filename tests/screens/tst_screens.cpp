// Renders the main window and every secondary window, saves each picture for people to look at,
// and fails on any text that does not fit the control that shows it or whose access key another
// text of the window claims too. The screen's scale comes from the environment (QT_SCALE_FACTOR,
// QT_FONT_DPI), which CTest sets per run, and so does a larger desktop font
// (SCREENS_FONT_POINTS); SCREENS_DARK=1 puts a dark palette on the application, SCREENS_DIR says
// where the pictures go and SCREENS_RUN names the run's folder there.

#include "ChmHelpSystem.h"
#include "ClickablePicture.h"
#include "CompareScenariosWindow.h"
#include "HelpViewer.h"
#include "HtmlLabel.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "NumericField.h"
#include "RememberedFolders.h"
#include "ScenarioFile.h"
#include "Shell.h"
#include "Translations.h"
#include "UncertaintyView.h"

#include "UncertaintyView.h"
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace {

class QuietShell : public hw::Shell {
public:
    bool open(const QString&) override { return true; }
};

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    const QColor text(0xEE, 0xEE, 0xEE);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(0x5A, 0xA9, 0xF0));
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

// As a line edit decides whether its text needs scrolling: bearings, the text, the caret.
int lineEditNeed(const QFont& font, const QString& text) {
    const QFontMetricsF m(font);
    return int(std::ceil(std::max(0.0, -m.minLeftBearing()) + std::ceil(m.horizontalAdvance(text)) +
                         1 + std::max(0.0, -m.minRightBearing())));
}

int textWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

// One text that does not fit, said so that the report shows where to look.
QString offence(const QWidget* w, const QString& text, const QString& what) {
    return QStringLiteral("%1 (%2) \"%3\": %4")
        .arg(w->objectName().isEmpty() ? QStringLiteral("<unnamed>") : w->objectName(),
             QLatin1String(w->metaObject()->className()), text.left(40), what);
}

struct Finding {
    QRect occupied; // where the text is, in the parent's coordinates
    QStringList problems;
};

QRect alignedText(const QWidget* w, const QRect& area, Qt::Alignment alignment, QSize need) {
    need = need.boundedTo(QSize(std::max(need.width(), area.width()), need.height()));
    return QStyle::alignedRect(w->layoutDirection(), alignment, need, area);
}

std::optional<Finding> checkLabel(const QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return std::nullopt;
    Finding f;
    const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    if (label->wordWrap()) {
        const int need = label->heightForWidth(label->width());
        if (need > label->height())
            f.problems << offence(
                label, label->text(),
                QStringLiteral("wrapped needs %1 high, has %2").arg(need).arg(label->height()));
        f.occupied = label->geometry();
        return f;
    }
    const QSize need = label->sizeHint();
    if (need.width() > label->width() || need.height() > label->height())
        f.problems << offence(label, label->text(),
                              QStringLiteral("needs %1x%2, has %3x%4")
                                  .arg(need.width())
                                  .arg(need.height())
                                  .arg(label->width())
                                  .arg(label->height()));
    const QSize inner = need - (label->size() - area.size()).expandedTo(QSize(0, 0));
    f.occupied = alignedText(label, area, label->alignment(), inner.expandedTo(QSize(1, 1)))
                     .translated(label->pos());
    return f;
}

std::optional<Finding> checkButton(const QAbstractButton* button) {
    if (button->text().isEmpty())
        return std::nullopt;
    if (auto* tool = qobject_cast<const QToolButton*>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return std::nullopt;
    Finding f;
    f.occupied = button->geometry();
    int need = 0;
    int has = 0;
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        const QRect contents =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        need = textWidth(push->font(), push->text()) +
               (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
        has = contents.width();
    } else {
        // Check boxes, radio buttons and tool buttons with text ask for no more than they need.
        need = button->sizeHint().width();
        has = button->width();
    }
    if (need > has)
        f.problems << offence(button, button->text(),
                              QStringLiteral("needs %1 wide, has %2").arg(need).arg(has));
    return f;
}

std::optional<Finding> checkLineEdit(const QLineEdit* edit) {
    Finding f;
    f.occupied = edit->geometry();
    if (edit->displayText().isEmpty())
        return f;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins margins = edit->textMargins();
    const int has =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
        margins.left() - margins.right() - 2 * 2;
    const int need = lineEditNeed(edit->font(), edit->displayText());
    if (need > has)
        f.problems << offence(edit, edit->displayText(),
                              QStringLiteral("needs %1 wide, has %2").arg(need).arg(has));
    return f;
}

std::optional<Finding> checkComboBox(const QComboBox* box) {
    Finding f;
    f.occupied = box->geometry();
    if (box->isEditable())
        return f; // its line edit is checked as one
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    for (int i = 0; i < box->count(); ++i) {
        const int need = textWidth(box->font(), box->itemText(i)) +
                         (box->itemIcon(i).isNull() ? 0 : box->iconSize().width() + 4);
        if (need > field.width())
            f.problems << offence(
                box, box->itemText(i),
                QStringLiteral("item needs %1 wide, has %2").arg(need).arg(field.width()));
    }
    return f;
}

std::optional<Finding> checkTabBar(const QTabBar* bar) {
    Finding f;
    f.occupied = bar->geometry();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.icon = bar->tabIcon(i);
        option.iconSize = bar->iconSize();
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        if (i == bar->currentIndex())
            option.state |= QStyle::State_Selected;
        if (!bar->rect().contains(option.rect))
            f.problems << offence(bar, option.text, QStringLiteral("tab lies outside the bar"));
        const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const int need = textWidth(bar->font(), option.text);
        if (need > text.width())
            f.problems << offence(
                bar, option.text,
                QStringLiteral("tab needs %1 wide, has %2").arg(need).arg(text.width()));
    }
    return f;
}

std::optional<Finding> checkGroupBox(const QGroupBox* box) {
    if (box->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    Finding f;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int need = textWidth(box->font(), box->title());
    if (need > label.width() || !box->rect().contains(label))
        f.problems << offence(
            box, box->title(),
            QStringLiteral("title needs %1 wide, the box is %2").arg(need).arg(box->width()));
    f.occupied = label.translated(box->pos());
    return f;
}

// The lowest line that shows any text must lie inside the label; a trailing empty line (an
// HTML line break at the end) may fall outside.
std::optional<Finding> checkHtmlLabel(const hw::HtmlLabel* label) {
    Finding f;
    f.occupied = label->geometry();
    QTextDocument document;
    document.setDocumentMargin(0);
    QFont font = label->font();
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / std::max(1, label->logicalDpiY()));
    document.setDefaultFont(font);
    document.setHtml(label->html());
    document.setTextWidth(label->width());
    qreal bottom = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF at = document.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (!block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty())
                bottom = std::max(bottom, at.y() + line.y() + line.height());
        }
    }
    const int need = int(std::ceil(bottom));
    if (need > label->height())
        f.problems << offence(
            label, QStringLiteral("html"),
            QStringLiteral("needs %1 high, has %2").arg(need).arg(label->height()));
    return f;
}

// Every heading wraps into its section, and every cell's text fits its column, short of a cell
// that holds a long message cut short on purpose: its tooltip has it whole, and its column is
// as wide as twenty digits.
std::optional<Finding> checkTable(const QTableView* table) {
    const QAbstractItemModel* model = table->model();
    if (!model)
        return std::nullopt;
    Finding f;
    f.occupied = table->geometry();
    const QHeaderView* header = table->horizontalHeader();
    const QFontMetrics titles(header->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        if (header->isHidden() || header->isSectionHidden(c))
            break;
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(c), header->height());
        option.section = c;
        option.text = text;
        option.textAlignment = header->defaultAlignment();
        option.orientation = Qt::Horizontal;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == c)
            option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                       ? QStyleOptionHeader::SortDown
                                       : QStyleOptionHeader::SortUp;
        option.state |= QStyle::State_Horizontal;
        // The style keeps the sort arrow's room out of the label.
        const QRect label =
            header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const QRect need =
            titles.boundingRect(QRect(0, 0, label.width(), 100000),
                                int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap), text);
        if (need.width() > label.width() || need.height() > label.height())
            f.problems << offence(table, text,
                                  QStringLiteral("heading needs %1x%2, has %3x%4")
                                      .arg(need.width())
                                      .arg(need.height())
                                      .arg(label.width())
                                      .arg(label.height()));
    }
    const int margin =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const int first = std::max(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (table->isColumnHidden(c) || table->columnSpan(r, c) > 1)
                continue;
            const QModelIndex index = model->index(r, c);
            const QString text = index.data().toString();
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics cell(font.isValid() ? font.value<QFont>() : table->font());
            const int need = cell.horizontalAdvance(text) + margin;
            const int has = table->columnWidth(c) - (table->showGrid() ? 1 : 0);
            const bool cutOnPurpose = index.data(Qt::ToolTipRole).toString() == text &&
                                      has >= 20 * cell.horizontalAdvance(QLatin1Char('0'));
            if (need > has && !cutOnPurpose)
                f.problems << offence(table, text,
                                      QStringLiteral("cell needs %1 wide, has %2 (row %3)")
                                          .arg(need)
                                          .arg(has)
                                          .arg(r));
        }
    }
    return f;
}

std::optional<Finding> check(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return checkLabel(label);
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return checkButton(button);
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return checkLineEdit(edit);
    if (auto* box = qobject_cast<const QComboBox*>(w))
        return checkComboBox(box);
    if (auto* bar = qobject_cast<const QTabBar*>(w))
        return checkTabBar(bar);
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return checkGroupBox(group);
    if (auto* html = qobject_cast<const hw::HtmlLabel*>(w))
        return checkHtmlLabel(html);
    if (auto* table = qobject_cast<const QTableView*>(w))
        return checkTable(table);
    return std::nullopt;
}

// Every text of the window that is clipped by its control or by a control around it, or that
// overlaps the text of a neighbour.
QStringList clippedTexts(QWidget* window) {
    QStringList problems;
    QHash<QWidget*, QList<QPair<QWidget*, QRect>>> byParent;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->window() != window)
            continue;
        const std::optional<Finding> found = check(w);
        if (!found)
            continue;
        problems += found->problems;
        // Cut off by a parent: the text must lie inside every parent up to the window, short of
        // a scrolling area's viewport, whose contents may lie beyond it.
        QRect r = found->occupied;
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (!p->rect().contains(r)) {
                problems << offence(w, QString(),
                                    QStringLiteral("cut off by %1").arg(p->objectName()));
                break;
            }
            if (p == window || qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
                break;
            r.translate(p->pos());
        }
        byParent[w->parentWidget()].append({w, found->occupied});
    }
    for (const auto& siblings : std::as_const(byParent)) {
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            for (qsizetype j = i + 1; j < siblings.size(); ++j) {
                if (siblings[i].second.intersects(siblings[j].second))
                    problems << offence(
                        siblings[i].first, QString(),
                        QStringLiteral("overlaps %1").arg(siblings[j].first->objectName()));
            }
        }
    }
    return problems;
}

// The access keys of the window's visible texts that more than one of them claims: Alt with the
// letter reaches only the first, whatever the language.
QStringList sharedAccessKeys(QWidget* window) {
    QMap<QString, QStringList> owners;
    const auto claim = [&owners](const QString& text, const QString& owner) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            owners[key.toString()] << QStringLiteral("%1 \"%2\"").arg(owner, text);
    };
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            claim(label->text(), w->objectName());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            claim(button->text(), w->objectName());
        else if (auto* group = qobject_cast<QGroupBox*>(w); group && group->isCheckable())
            claim(group->title(), w->objectName());
        else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->isTabVisible(i))
                    claim(bar->tabText(i), w->objectName());
            }
        } else if (auto* menus = qobject_cast<QMenuBar*>(w)) {
            for (QAction* menu : menus->actions()) {
                if (menu->isVisible())
                    claim(menu->text(), w->objectName());
            }
        }
    }
    QStringList shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1)
            shared << QStringLiteral("access key %1 shared by %2")
                          .arg(it.key(), it.value().join(QStringLiteral(", ")));
    }
    return shared;
}

} // namespace

class tst_Screens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scaledOnce();
    void picturesAreSharp();
    void window_data();
    void window();
    void loanOverTime();
    void todaysMoney();
    void homeLife();
    void uncertainMove();
    void compareFilled();
    void compareMove();
    void chartReadings_data();
    void chartReadings();

private:
    QWidget* openWindow(const QString& action, const QString& name);
    void saveAndCheck(QWidget* window, const QString& picture);
    // Compare Scenarios with the scenarios as files, and the main window's values first if asked.
    void showInCompare(const std::vector<hw::Scenario>& scenarios, bool withCurrentWindow,
                       const QString& picture);

    QTemporaryDir m_config;
    QuietShell m_shell;
    hw::ChmHelpSystem m_help{m_shell};
    hw::RememberedFolders m_folders;
    std::unique_ptr<hw::MainWindow> m_main;
    QString m_dir;
    QStringList m_modalProblems;
    bool m_modalSeen = false;
};

void tst_Screens::initTestCase() {
    // The desktop's language, as the program takes it: the Spanish run shows its texts.
    hw::Translations::install();
    if (qEnvironmentVariable("SCREENS_RUN") == QLatin1String("spanish"))
        QCOMPARE(hw::Translations::language(), QStringLiteral("es"));
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    // Not a first run, so that the help opens only when asked.
    QDir().mkpath(m_config.path() + QStringLiteral("/Corvessa/Hearthwise"));
    QFile ini(m_config.path() + QStringLiteral("/Corvessa/Hearthwise/hearthw.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[GeneralValues]\r\nRun=1\r\n");
    ini.close();
    hw::MessageBox::setInterceptor([](const hw::MessageBox::Shown&) {});

    // A larger desktop font, as a user who reads better with one sets it.
    if (const int points = qEnvironmentVariableIntValue("SCREENS_FONT_POINTS"); points > 0) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    if (qEnvironmentVariableIntValue("SCREENS_DARK") == 1) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    m_dir =
        qEnvironmentVariable("SCREENS_DIR", QDir::currentPath() + QStringLiteral("/screenshots")) +
        QLatin1Char('/') + qEnvironmentVariable("SCREENS_RUN", QStringLiteral("default"));
    QVERIFY(QDir().mkpath(m_dir));

    m_main = std::make_unique<hw::MainWindow>(m_shell, m_help, m_folders);
    // A rate with a decimal, the widest the tax-rate box is made for.
    m_main->findChild<QComboBox*>(QStringLiteral("cbTaxRate"))
        ->setEditText(QLocale().toString(27.5));
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void tst_Screens::cleanupTestCase() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != m_main.get() && w->isVisible())
            w->close();
    }
    m_main.reset();
    hw::MessageBox::setInterceptor({});
}

// The window's own 96-dpi pixels follow the logical dpi; Qt multiplies by the device pixel
// ratio. Both together would make the window twice as large as it should be.
void tst_Screens::scaledOnce() {
    const double logical = m_main->logicalDpiY() / 96.0;
    QCOMPARE(m_main->scaled(658), qRound(658 * logical));
    QCOMPARE(m_main->centralWidget()->size(), QSize(m_main->scaled(658), m_main->scaled(432)));
    const qreal ratio = m_main->devicePixelRatioF();
    const QPixmap shot = m_main->centralWidget()->grab();
    QCOMPARE(shot.size(), (QSizeF(m_main->centralWidget()->size()) * ratio).toSize());
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    if (!factor.isEmpty())
        QCOMPARE(ratio, factor.toDouble());
}

// A picture drawn at the screen's own resolution, not a bitmap stretched to it, which blurs.
void tst_Screens::picturesAreSharp() {
    const QList<hw::ClickablePicture*> pictures = m_main->findChildren<hw::ClickablePicture*>();
    QVERIFY(!pictures.isEmpty());
    for (hw::ClickablePicture* picture : pictures) {
        const QPixmap shown = picture->pixmap();
        QCOMPARE(shown.devicePixelRatio(), picture->devicePixelRatioF());
        // Within a device pixel: a fractional ratio rounds either way.
        const QSizeF wanted = QSizeF(picture->size()) * picture->devicePixelRatioF();
        QVERIFY2(std::abs(shown.width() - wanted.width()) < 1 &&
                     std::abs(shown.height() - wanted.height()) < 1,
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    }
}

// Each window as a person opens it: the main window's menu command, the window's objectName,
// whether it is modal, and which tab of its tab widget is shown. A new window is one more row.
void tst_Screens::window_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<int>("tab");

    QTest::newRow("main") << QString() << "frmMain" << false << "nbkMain" << 0;
    QTest::newRow("main-promotion") << QString() << "frmMain" << false << "nbkMain" << 1;
    QTest::newRow("yearbyyear-chart") << "mnuFileYearByYear"
                                      << "frmYearByYear" << false << "tabsYearByYear" << 0;
    QTest::newRow("yearbyyear-schedule") << "mnuFileYearByYear"
                                         << "frmYearByYear" << false << "tabsYearByYear" << 1;
    QTest::newRow("networth-networth") << "mnuFileNetWorth"
                                       << "frmNetWorth" << false << "tabsAnalysis" << 0;
    QTest::newRow("networth-bridge") << "mnuFileNetWorth"
                                     << "frmNetWorth" << false << "tabsNetWorthDetails" << 1;
    QTest::newRow("networth-taxes") << "mnuFileNetWorth"
                                    << "frmNetWorth" << false << "tabsNetWorthDetails" << 2;
    QTest::newRow("networth-sensitivity") << "mnuFileNetWorth"
                                          << "frmNetWorth" << false << "tabsAnalysis" << 1;
    QTest::newRow("networth-uncertainty") << "mnuFileNetWorth"
                                          << "frmNetWorth" << false << "tabsAnalysis" << 2;
    QTest::newRow("compare") << "mnuFileCompareScenarios"
                             << "frmCompareScenarios" << false << QString() << -1;
    QTest::newRow("help") << "Contents"
                          << "HelpViewer" << false << "helpNavigation" << 0;
    QTest::newRow("about") << "About"
                           << "frmAbout" << true << QString() << -1;
    QTest::newRow("disclaimer") << "mnuHelpShowDisclaimer"
                                << "frmDisclaim" << true << QString() << -1;
}

QWidget* tst_Screens::openWindow(const QString& action, const QString& name) {
    if (action.isEmpty())
        return m_main.get();
    auto* command = m_main->findChild<QAction*>(action);
    if (!command)
        return nullptr;
    command->trigger();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() &&
            (w->objectName() == name || QLatin1String(w->metaObject()->className()).endsWith(name)))
            return w;
    }
    return nullptr;
}

void tst_Screens::saveAndCheck(QWidget* window, const QString& picture) {
    const QPixmap shot = window->grab();
    shot.save(m_dir + QLatin1Char('/') + picture + QStringLiteral(".png"));
    const QStringList problems = clippedTexts(window) + sharedAccessKeys(window);
    if (!problems.isEmpty())
        m_modalProblems += problems;
}

void tst_Screens::window() {
    QFETCH(QString, action);
    QFETCH(QString, windowName);
    QFETCH(bool, modal);
    QFETCH(QString, tabs);
    QFETCH(int, tab);
    const QString picture = QString::fromLatin1(QTest::currentDataTag());
    m_modalProblems.clear();

    if (modal) {
        // The window runs its own loop: it is looked at from inside, then closed.
        m_modalSeen = false;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, windowName, picture] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != windowName || !dialog->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            m_modalSeen = true;
            saveAndCheck(dialog, picture);
            dialog->close();
        });
        poll->start(20);
        auto* command = m_main->findChild<QAction*>(action);
        QVERIFY2(command, qPrintable(action));
        command->trigger();
        QTRY_VERIFY(m_modalSeen);
    } else {
        QWidget* window = openWindow(action, windowName);
        QVERIFY2(window, qPrintable(windowName));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (!tabs.isEmpty()) {
            auto* tabWidget = window->findChild<QTabWidget*>(tabs);
            QVERIFY2(tabWidget, qPrintable(tabs));
            QVERIFY(tab < tabWidget->count());
            tabWidget->setCurrentIndex(tab);
        }
        if (auto* help = qobject_cast<hw::HelpViewer*>(window))
            QTRY_VERIFY(!help->isOpening());
        // The simulation runs in the background: its picture shows the chart it ends with.
        if (auto* uncertainty = window->findChild<hw::UncertaintyView*>();
            uncertainty && uncertainty->isVisible())
            QTRY_VERIFY_WITH_TIMEOUT(uncertainty->isCurrent(), 30000);
        // Layouts and charts settle in posted events.
        QCoreApplication::processEvents();
        saveAndCheck(window, picture);
        if (!tabs.isEmpty())
            window->findChild<QTabWidget*>(tabs)->setCurrentIndex(0);
    }
    QVERIFY2(m_modalProblems.isEmpty(),
             qPrintable(QStringLiteral("\n") + m_modalProblems.join(QLatin1Char('\n'))));
}

// Each chart with a year or a row marked from the keyboard, its figures read out beside it.
void tst_Screens::chartReadings_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("keys"); // Qt key names, a space between

    QTest::newRow("reading-networth") << "mnuFileNetWorth"
                                      << "frmNetWorth"
                                      << "tabsAnalysis" << 0 << "chtNetWorth"
                                      << "End Left Left";
    QTest::newRow("reading-bridge") << "mnuFileNetWorth"
                                    << "frmNetWorth"
                                    << "tabsNetWorthDetails" << 1 << "chtNetWorthBridge"
                                    << "Down Down";
    QTest::newRow("reading-tornado") << "mnuFileNetWorth"
                                     << "frmNetWorth"
                                     << "tabsAnalysis" << 1 << "chtTornado"
                                     << "Down";
    QTest::newRow("reading-map") << "mnuFileNetWorth"
                                 << "frmNetWorth"
                                 << "tabsAnalysis" << 1 << "chtAdvantageMap"
                                 << "Up Right";
    QTest::newRow("reading-fan") << "mnuFileNetWorth"
                                 << "frmNetWorth"
                                 << "tabsAnalysis" << 2 << "chtUncertaintyFan"
                                 << "End Left Left Left";
    QTest::newRow("reading-compare")
        << "mnuFileCompareScenarios"
        << "frmCompareScenarios" << QString() << -1 << "chtCompareAdvantage"
        << "End Left";
    QTest::newRow("reading-yearbyyear") << "mnuFileYearByYear"
                                        << "frmYearByYear"
                                        << "tabsYearByYear" << 0 << "chartView"
                                        << "End Left Left";
}

void tst_Screens::chartReadings() {
    QFETCH(QString, action);
    QFETCH(QString, windowName);
    QFETCH(QString, tabs);
    QFETCH(int, tab);
    QFETCH(QString, chart);
    QFETCH(QString, keys);
    m_modalProblems.clear();
    QWidget* window = openWindow(action, windowName);
    QVERIFY2(window, qPrintable(windowName));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTabWidget* tabWidget = nullptr;
    if (!tabs.isEmpty()) {
        tabWidget = window->findChild<QTabWidget*>(tabs);
        QVERIFY2(tabWidget, qPrintable(tabs));
        tabWidget->setCurrentIndex(tab);
    }
    // Scenarios to compare: three homes at three prices, the last kept for a shorter time.
    auto* compare = qobject_cast<hw::CompareScenariosWindow*>(window);
    QStringList files;
    if (compare) {
        for (int i = 0; i < 3; ++i) {
            hw::Scenario scenario = hw::defaultScenario();
            scenario.Name = QStringLiteral("Home %1").arg(i + 1);
            scenario.Inputs.PurchasePrice = 120000 + 40000 * i;
            scenario.Inputs.YearsUntilSell = i == 2 ? 8 : 12;
            files << m_config.path() + QStringLiteral("/home%1%2")
                                           .arg(i + 1)
                                           .arg(QLatin1String(hw::ScenarioFileExtension));
            hw::writeScenario(files.back(), scenario);
        }
        compare->addFiles(files);
    }
    if (auto* uncertainty = window->findChild<hw::UncertaintyView*>();
        uncertainty && uncertainty->isVisible())
        QTRY_VERIFY_WITH_TIMEOUT(uncertainty->isCurrent(), 30000);
    QCoreApplication::processEvents();
    auto* target = window->findChild<QWidget*>(chart);
    QVERIFY2(target && target->isVisible(), qPrintable(chart));
    window->activateWindow();
    target->setFocus(Qt::TabFocusReason);
    const QString before = target->accessibleDescription();
    for (const QString& name : keys.split(QLatin1Char(' '))) {
        const QKeySequence key = QKeySequence::fromString(name);
        QVERIFY2(!key.isEmpty(), qPrintable(name));
        QTest::keyClick(target, key[0].key());
    }
    QCoreApplication::processEvents();
    // What the chart marks is heard too.
    QVERIFY2(target->accessibleDescription() != before,
             qPrintable(target->accessibleDescription()));
    const QString picture = QString::fromLatin1(QTest::currentDataTag());
    // The comparison's tables are checked where the window is pictured as it opens; here only
    // its chart is of interest.
    if (compare)
        window->grab().save(m_dir + QLatin1Char('/') + picture + QStringLiteral(".png"));
    else
        saveAndCheck(window, picture);
    target->clearFocus();
    if (tabWidget)
        tabWidget->setCurrentIndex(0);
    if (compare) {
        for (int i = 0; i < int(files.size()); ++i)
            compare->removeScenario(0);
    }
    QVERIFY2(m_modalProblems.isEmpty(),
             qPrintable(QStringLiteral("\n") + m_modalProblems.join(QLatin1Char('\n'))));
}

// The Net Worth window with every loan-over-time feature on, its second column filled in.
void tst_Screens::loanOverTime() {
    m_modalProblems.clear();
    QWidget* window = openWindow(QStringLiteral("mnuFileNetWorth"), QStringLiteral("frmNetWorth"));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const std::pair<const char*, const char*> values[] = {
        {"edtRateFixedYears", "5"},        {"edtRefinanceYear", "7"},
        {"edtRefinanceCosts", "4000"},     {"edtDiscountPoints", "1"},
        {"edtExtraMonthlyPayment", "100"}, {"edtExtraYearlyPayment", "1000"},
    };
    for (const auto& [name, text] : values) {
        auto* field = window->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(field, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(text));
        QCOMPARE(field->text().remove(QLatin1Char(',')).remove(QLatin1Char('$')).toDouble(),
                 QByteArray(text).toDouble());
    }
    QCoreApplication::processEvents();
    saveAndCheck(window, QStringLiteral("networth-loan"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnNetWorthDefaults")),
                      Qt::LeftButton);
    QVERIFY2(m_modalProblems.isEmpty(),
             qPrintable(QStringLiteral("\n") + m_modalProblems.join(QLatin1Char('\n'))));
}

// The investing assumptions set and the switch to today's dollars on: the line under the headline
// and every figure in today's dollars.
void tst_Screens::todaysMoney() {
    m_modalProblems.clear();
    QWidget* window = openWindow(QStringLiteral("mnuFileNetWorth"), QStringLiteral("frmNetWorth"));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // In the window's own decimal sign, as a user types it.
    const std::pair<const char*, double> values[] = {
        {"edtFundFee", 0.5}, {"edtSavingDiscipline", 80}, {"edtInflation", 2.5}};
    const QLocale locale;
    for (const auto& [name, value] : values) {
        auto* field = window->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(field, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, locale.toString(value));
        QCOMPARE(locale.toDouble(field->text()), value);
    }
    auto* box = window->findChild<QCheckBox*>(QStringLiteral("chkTodaysMoney"));
    QVERIFY(box);
    box->click();
    QCoreApplication::processEvents();
    saveAndCheck(window, QStringLiteral("networth-todaysmoney"));
    box->click();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnNetWorthDefaults")),
                      Qt::LeftButton);
    QVERIFY2(m_modalProblems.isEmpty(),
             qPrintable(QStringLiteral("\n") + m_modalProblems.join(QLatin1Char('\n'))));
}

// The Net Worth window with two one-off costs, rent from part of the home and the home rented out
// after the move: its third column filled in.
void tst_Screens::homeLife() {
    m_modalProblems.clear();
    QWidget* window = openWindow(QStringLiteral("mnuFileNetWorth"), QStringLiteral("frmNetWorth"));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* add = window->findChild<QPushButton*>(QStringLiteral("btnAddOneOffCost"));
    QVERIFY(add);
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("tblOneOffCosts"));
    QVERIFY(table);
    const std::tuple<int, double, double> costs[] = {{3, 40000, 50}, {12, 15000, 0}};
    for (const auto& [year, amount, share] : costs) {
        QTest::mouseClick(add, Qt::LeftButton);
        const int row = table->rowCount() - 1;
        qobject_cast<QSpinBox*>(table->cellWidget(row, 0))->setValue(year);
        qobject_cast<QDoubleSpinBox*>(table->cellWidget(row, 1))->setValue(amount);
        qobject_cast<QDoubleSpinBox*>(table->cellWidget(row, 2))->setValue(share);
    }
    auto* afterMove = window->findChild<QComboBox*>(QStringLiteral("cbAfterMove"));
    QVERIFY(afterMove);
    afterMove->setCurrentIndex(1);
    emit afterMove->activated(1);
    const std::pair<const char*, const char*> values[] = {
        {"edtRentalIncome", "600"}, {"edtRentOutRent", "1400"}, {"edtRentOutYears", "8"}};
    for (const auto& [name, text] : values) {
        auto* field = window->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(field, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(text));
    }
    QCoreApplication::processEvents();
    saveAndCheck(window, QStringLiteral("networth-homelife"));
    // What would have to be true, with the flip points of the rents and the letting.
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabsAnalysis"));
    QVERIFY(tabs);
    tabs->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("pgSensitivity")));
    QTRY_VERIFY(window->findChild<QLabel*>(QStringLiteral("lblFlipRentOutRent")));
    QCoreApplication::processEvents();
    saveAndCheck(window, QStringLiteral("sensitivity-homelife"));
    tabs->setCurrentIndex(0);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnNetWorthDefaults")),
                      Qt::LeftButton);
    QCOMPARE(table->rowCount(), 0);
    QVERIFY2(m_modalProblems.isEmpty(),
             qPrintable(QStringLiteral("\n") + m_modalProblems.join(QLatin1Char('\n'))));
}

// The Net Worth window with an uncertain move: the expected advantage and the chance under the
// headline, then the Uncertainty tab with each future's own move year.
void tst_Screens::uncertainMove() {
    m_modalProblems.clear();
    // A rent at which the fixed year and the uncertain move disagree.
    auto* rent = m_main->findChild<hw::NumericField*>(QStringLiteral("edtCurrentRent"));
    auto* taxRate = m_main->findChild<QComboBox*>(QStringLiteral("cbTaxRate"));
    QVERIFY(rent && taxRate);
    const auto compare = [&](double value) {
        rent->setAsFloat(value);
        const QString rate = taxRate->currentText();
        taxRate->setEditText(QStringLiteral("28"));
        taxRate->setEditText(rate);
    };
    compare(1050);
    QWidget* window = openWindow(QStringLiteral("mnuFileNetWorth"), QStringLiteral("frmNetWorth"));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const std::pair<const char*, const char*> values[] = {
        {"edtMoveYearMostLikely", "10"}, {"edtMoveYearEarliest", "3"}, {"edtMoveYearLatest", "25"}};
    for (const auto& [name, text] : values) {
        auto* field = window->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(field, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(text));
    }
    QCoreApplication::processEvents();
    auto* move = window->findChild<QLabel*>(QStringLiteral("lblNetWorthMove"));
    QVERIFY(move && move->isVisible() && !move->text().isEmpty());
    saveAndCheck(window, QStringLiteral("networth-move"));

    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabsAnalysis"));
    QVERIFY(tabs);
    auto* uncertainty = window->findChild<hw::UncertaintyView*>();
    QVERIFY(uncertainty);
    tabs->setCurrentWidget(uncertainty);
    QTRY_VERIFY_WITH_TIMEOUT(uncertainty->isCurrent(), 120000);
    QCoreApplication::processEvents();
    saveAndCheck(window, QStringLiteral("uncertainty-move"));
    tabs->setCurrentIndex(0);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnNetWorthDefaults")),
                      Qt::LeftButton);
    compare(750);
    QVERIFY2(m_modalProblems.isEmpty(),
             qPrintable(QStringLiteral("\n") + m_modalProblems.join(QLatin1Char('\n'))));
}

// Compare Scenarios with the main window's values and two files, one with a name too long for
// its column's heading.
void tst_Screens::compareFilled() {
    std::vector<hw::Scenario> scenarios;
    const QString names[] = {QStringLiteral("Maple Street, the three-bedroom house near the park "
                                            "with the large garden"),
                             QStringLiteral("Birch Lane")};
    for (const QString& name : names) {
        hw::Scenario scenario = m_main->currentScenario();
        scenario.Name = name;
        scenario.Inputs.PurchasePrice += 25000 * double(scenarios.size() + 1);
        scenarios.push_back(scenario);
    }
    showInCompare(scenarios, true, QStringLiteral("compare-filled"));
}

// Compare Scenarios with one scenario whose move year is uncertain: its expected advantage and
// chance under the advantage at the horizon.
void tst_Screens::compareMove() {
    hw::Scenario moving = m_main->currentScenario();
    moving.Name = QStringLiteral("Maple Street, moving in three to twelve years");
    moving.Inputs.CurrentRent = 1050;
    moving.NetWorth.MoveYearEarliest = 3;
    moving.NetWorth.MoveYearMostLikely = 6;
    moving.NetWorth.MoveYearLatest = 12;
    hw::Scenario staying = m_main->currentScenario();
    staying.Name = QStringLiteral("Birch Lane");
    showInCompare({moving, staying}, false, QStringLiteral("compare-move"));
}

void tst_Screens::showInCompare(const std::vector<hw::Scenario>& scenarios, bool withCurrentWindow,
                                const QString& picture) {
    m_modalProblems.clear();
    auto* window = static_cast<hw::CompareScenariosWindow*>(openWindow(
        QStringLiteral("mnuFileCompareScenarios"), QStringLiteral("frmCompareScenarios")));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTemporaryDir files;
    QStringList paths;
    for (const hw::Scenario& scenario : scenarios) {
        paths << files.filePath(QStringLiteral("%1.hearthwise").arg(paths.size()));
        hw::writeScenario(paths.back(), scenario);
    }
    if (withCurrentWindow)
        window->addCurrentWindow();
    window->addFiles(paths);
    QCOMPARE(window->scenarioCount(), int(scenarios.size()) + (withCurrentWindow ? 1 : 0));
    // As large as on a desktop's screen, which the offscreen one is smaller than.
    const QSize before = window->size();
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    saveAndCheck(window, picture);
    while (window->scenarioCount() > 0)
        window->removeScenario(0);
    window->resize(before);
    QVERIFY2(m_modalProblems.isEmpty(),
             qPrintable(QStringLiteral("\n") + m_modalProblems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Screens)
#include "tst_screens.moc"
