#include "NumericField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// The widgets need an application object; the offscreen platform needs no display.
QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_widgets_numericfield";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Formatting and parsing through "$#,###,###.##": the work behind every shown value.
void formatMoney(benchmark::State& state) {
    application();
    QLocale::setDefault(
        QLocale(state.range(0) ? QStringLiteral("de_DE") : QStringLiteral("en_US")));
    hw::NumericField field;
    double value = 1234567.89;
    for (auto _ : state) {
        QString text = field.formatValue(value);
        benchmark::DoNotOptimize(text);
        value += 0.01;
    }
}
BENCHMARK(formatMoney)->Arg(0)->Arg(1);

void parseMoney(benchmark::State& state) {
    application();
    QLocale::setDefault(
        QLocale(state.range(0) ? QStringLiteral("de_DE") : QStringLiteral("en_US")));
    hw::NumericField field;
    field.setAsFloat(1234567.89);
    for (auto _ : state) {
        double value = field.asFloat();
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(parseMoney)->Arg(0)->Arg(1);

// The same through the widget, including the line edit's own relayout of the new text.
void setAndReadField(benchmark::State& state) {
    application();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    hw::NumericField field;
    double value = 1234567.89;
    for (auto _ : state) {
        field.setAsFloat(value);
        value = field.asFloat() + 0.01;
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(setAndReadField);

void typeKeystroke(benchmark::State& state) {
    application();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    hw::NumericField field;
    field.setAsFloat(1234567.89);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    for (auto _ : state) {
        field.setCursorPosition(1);
        QApplication::sendEvent(&field, &key);
        benchmark::DoNotOptimize(field.text());
    }
}
BENCHMARK(typeKeystroke);

} // namespace

BENCHMARK_MAIN();
