#pragma once

// The charts of the report: the cost and net-worth charts as pictures, and the analysis views'
// painted chart widgets drawn into a part of the page.

#include "NetWorth.h"
#include "YearlySchedule.h"

#include <QImage>

#include <vector>

class QChart;
class QWidget;

namespace hw {

class ReportSheet;

// A chart drawn off screen at three times its size in points, for a sharp print. Takes the
// chart over.
QImage chartPicture(QChart* chart, double widthPt, double heightPt);
QImage costChartPicture(const std::vector<YearlyRow>& rows, double widthPt, double heightPt);
// Both net worths by year, on the same nice axis as the cost chart.
QImage netWorthChartPicture(const std::vector<NetWorthYear>& years, double widthPt,
                            double heightPt);

// Paints one of the analysis views' chart widgets into a part of the sheet (in points) with its
// own drawing, as on screen but in black on white whatever the desktop's colours, and in the
// report's type. The widget is sized so that its type comes out at its point size on paper.
void paintChart(const ReportSheet& sheet, QWidget& chart, double x, double top, double w, double h);

} // namespace hw
