/*
 * Stores references to services that must outlive the link, and moves in the callback that
 * currentScenario() later calls.
 */
#include "AnalysisLink.h"

#include <utility>

namespace hw {

AnalysisLink::AnalysisLink(HelpSystem& help, RememberedFolders& folders, TodaysMoneySwitch& money,
                           PaperChoice& paper, CurrentScenario current, QObject* parent)
    : QObject(parent), m_help(help), m_folders(folders), m_money(money), m_paper(paper),
      m_current(std::move(current)) {}

} // namespace hw
