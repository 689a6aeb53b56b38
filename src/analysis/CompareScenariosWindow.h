#pragma once

// Two to four scenarios side by side: the inputs with the differing rows marked, the classic and
// the net-worth results, the advantage of buying by year for each, and one sentence naming the
// best at the horizon. Scenarios come from files or from the main window's current values; the
// latter follow the main window through currentValuesChanged(), which asks the main window for
// its values through the function given at construction. The window never reads the main
// window's controls.

#include "ScenarioComparison.h"
#include "ScenarioFile.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;
class QTableWidget;

namespace hw {

class TodaysMoneySwitch;

class ChartView;
class HelpSystem;
class PaperChoice;
class RememberedFolders;
class ScenarioAdvantageChart;
class ScenarioCommands;

class CompareScenariosWindow : public QWidget {
    Q_OBJECT
public:
    // The help file's context number of the window's topic.
    static constexpr int HelpContext = 15300;

    using CurrentScenario = std::function<Scenario()>;
    // Writes the comparison to path as a PDF; on failure returns false and sets the reason.
    using PdfWriter = std::function<bool(const ScenarioComparison& comparison, const QString& path,
                                         QString& reason)>;

    // Help shows the window's topic through `help`. Scenarios are added from, and exports go
    // to, the folder `folders` remembers for comparisons.
    // `money` is the switch for today's dollars the net-worth rows and the chart follow; without
    // one the window keeps its own.
    CompareScenariosWindow(CurrentScenario current, HelpSystem& help, RememberedFolders& folders,
                           QWidget* parent = nullptr, TodaysMoneySwitch* money = nullptr);

    // Without a writer the window offers no PDF. With `paper`, the question where to save it
    // offers the paper too, and the writer finds the one picked there.
    void setPdfWriter(PdfWriter writer, PaperChoice* paper = nullptr);

    // Reads each file and adds it. A file that cannot be read gets its message and is not added;
    // keys a file lacks are named in the note. Files beyond the fourth scenario are refused with
    // a message.
    void addFiles(const QStringList& paths);
    // Adds the main window's values as the scenario "Current window" (at most once).
    void addCurrentWindow();
    void removeScenario(int index);
    int scenarioCount() const { return int(m_entries.size()); }
    // Asks for scenario files and adds them.
    void chooseFiles();

    // The main window's values have changed: a "Current window" column follows them.
    void currentValuesChanged();
    // The main window's scenario, which the title names: empty while none is open.
    void followScenario(const QString& name, bool modified);

    // The comparison shown; none with fewer than two scenarios.
    const std::optional<ScenarioComparison>& comparison() const { return m_comparison; }
    QString summaryText() const;
    QString noteText() const;

    // Asks where to save, then saves; failures are reported in a message box and leave the old
    // file as it was.
    void exportCsv();
    void savePdf();

    static constexpr const char* CurrentWindowName = QT_TR_NOOP("Current window");

signals:
    // Ctrl+S and Ctrl+Shift+S: the main window saves its scenario.
    void saveScenarioRequested();
    void saveScenarioAsRequested();

protected:
    // Scenario files dropped on the window are added as Add Scenario adds them.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    HelpSystem& m_helpSystem;
    RememberedFolders& m_folders;
    ScenarioCommands* m_scenario = nullptr;
    struct Entry {
        Scenario Value;
        QString Path; // empty for the current window
        bool Current = false;
        QStringList Notes; // what reading the file left to say: missing keys, ignored ones
    };

    void recompute();
    void fillList(const QStringList& titles);
    void fillInputs();
    void fillResults();
    void refreshButtons();
    void showNote(const QStringList& lines);
    void fillLegend(const QStringList& titles);
    void placeSplitter();
    void placeTables();
    int resultsChrome() const;
    QString folder();

    CurrentScenario m_current;
    PdfWriter m_pdfWriter;
    PaperChoice* m_paper = nullptr;
    std::vector<Entry> m_entries;
    std::optional<ScenarioComparison> m_comparison; // in today's dollars while m_money is on
    TodaysMoneySwitch* m_money = nullptr;

    QListWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_addCurrent = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_summary = nullptr;
    QTableWidget* m_inputs = nullptr;
    QTableWidget* m_results = nullptr;
    ScenarioAdvantageChart* m_chart = nullptr;
    ChartView* m_chartView = nullptr;
    QWidget* m_legend = nullptr; // the chart's own legend would cut long names short
    QSplitter* m_splitter = nullptr;
    int m_tablesWidth = 0;                 // what the tables' columns need
    int m_placedWidth = -1;                // what the splitter was last set for
    QSplitter* m_tablesSplitter = nullptr; // inputs above results
    int m_placedResults = -1;              // the results' height it was last set for
    QPushButton* m_help = nullptr;
    QPushButton* m_exportCsv = nullptr;
    QPushButton* m_savePdf = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace hw
