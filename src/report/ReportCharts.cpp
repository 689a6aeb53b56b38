/*
 * Turns charts into pictures and drawings for a printed page, in two ways. The cost and net-worth
 * charts are built as Qt charts and handed to one shared routine, which puts the chart alone in a
 * temporary scene, lays it out and renders it to an image. A painted widget is instead recoloured,
 * resized to the space it will fill and rendered straight through the sheet's painter.
 */
#include "ReportCharts.h"

#include "CostChart.h"
#include "ReportSheet.h"

#include <QCategoryAxis>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace hw {

QImage chartPicture(QChart* chart, double widthPt, double heightPt) {
    constexpr double PixelsPerPoint = 96.0 / 72.0;
    constexpr double Oversample = 3;
    const QSizeF logical(widthPt * PixelsPerPoint, heightPt * PixelsPerPoint);
    QGraphicsScene scene;
    // The scene owns the chart from here and deletes it when this function returns, so a caller
    // must not touch the pointer afterwards.
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), logical));
    // No view or event loop will run the layout, so it is activated by hand; otherwise the scene
    // could be rendered before the plot area has its new size.
    chart->layout()->activate();

    // A chart 72 points wide is laid out 96 pixels wide and rendered into 288, so type and lines
    // grow with the picture instead of getting thinner.
    QImage image((logical * Oversample).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                 QRectF(QPointF(0, 0), logical));
    return image;
}

QImage costChartPicture(const std::vector<YearlyRow>& rows, double widthPt, double heightPt) {
    auto* chart = new CostChart;
    chart->setRows(rows);
    return chartPicture(chart, widthPt, heightPt);
}

QImage netWorthChartPicture(const std::vector<NetWorthYear>& years, double widthPt,
                            double heightPt) {
    auto* chart = new QChart;
    auto* buying = new QLineSeries(chart);
    auto* renting = new QLineSeries(chart);
    buying->setName(QCoreApplication::translate("hw", "Net worth if buying"));
    renting->setName(QCoreApplication::translate("hw", "Net worth if renting"));
    buying->setPen(QPen(QColor(0x2E, 0x6F, 0xBA), 2.5));
    renting->setPen(QPen(QColor(0xD8, 0x42, 0x3D), 2.5));
    // Starting both limits at zero keeps the zero line within the range, even when every net worth
    // is positive.
    double low = 0;
    double high = 0;
    int32_t last = 0;
    for (const NetWorthYear& y : years) {
        buying->append(y.Year, y.NetWorthBuy);
        renting->append(y.Year, y.NetWorthRent);
        low = std::min({low, y.NetWorthBuy, y.NetWorthRent});
        high = std::max({high, y.NetWorthBuy, y.NetWorthRent});
        last = std::max(last, y.Year);
    }
    chart->addSeries(buying);
    chart->addSeries(renting);
    auto* yearAxis = new QValueAxis(chart);
    auto* moneyAxis = new QCategoryAxis(chart);
    yearAxis->setTitleText(QCoreApplication::translate("hw", "Year"));
    moneyAxis->setTitleText(QCoreApplication::translate("hw", "Net worth"));
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    setYearAxis(yearAxis, last);
    setMoneyAxis(moneyAxis, low, high);
    chart->addAxis(yearAxis, Qt::AlignBottom);
    chart->addAxis(moneyAxis, Qt::AlignLeft);
    // A series can be attached only to an axis its chart already holds, so this comes after
    // addSeries and addAxis.
    for (QLineSeries* series : {buying, renting}) {
        series->attachAxis(yearAxis);
        series->attachAxis(moneyAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chartPicture(chart, widthPt, heightPt);
}

void paintChart(const ReportSheet& sheet, QWidget& chart, double x, double top, double w,
                double h) {
    QPainter& painter = sheet.painter();
    QPalette palette = chart.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    chart.setPalette(palette);
    chart.setFont(reportFont(7.5));
    // At 96 dots an inch, a space 540 points wide makes the widget 720 pixels wide.
    const double pixelsPerPoint = chart.logicalDpiY() / 72.0;
    chart.resize(std::max(1, int(std::lround(w * pixelsPerPoint))),
                 std::max(1, int(std::lround(h * pixelsPerPoint))));
    const QRectF target = sheet.rect(x, top, w, h);
    painter.save();
    painter.translate(target.topLeft());
    // Scaling by the rounded widget size, not by pixelsPerPoint, makes the drawing fill the target
    // exactly.
    painter.scale(target.width() / chart.width(), target.height() / chart.height());
    chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

} // namespace hw
