// A help topic from the file to a laid-out page, as the viewer shows it: HelpResources checks it
// and QTextDocument lays it out. The hostile topics are refused at once; the worst a topic may
// be and still be shown (deepest nesting, most cells, tables within tables, most elements) is
// what holds the window up longest, and should stay well under 100 ms.

#include "ChmFile.h"
#include "HelpPageCheck.h"
#include "HelpResources.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <QtEndian>

#include <benchmark/benchmark.h>

namespace {

QByteArray repeated(const QByteArray& part, int times) {
    return part.repeated(times);
}

const std::vector<std::pair<const char*, QByteArray>>& topics() {
    static const std::vector<std::pair<const char*, QByteArray>> all = {
        {"200,000 nested divisions", repeated("<div>", 200000)},
        {"nested tables", repeated("<table><tr><td>", 30000)},
        {"a 50 MB topic", QByteArray(50 * 1024 * 1024, 'x')},
        {"deepest allowed", repeated("<div>", hw::HelpPageCheck::MaxDepth)},
        {"most cells allowed", "<table><tr>" + repeated("<td>x", hw::HelpPageCheck::MaxTableCells)},
        {"deepest tables allowed", repeated("<table><tr><td>", hw::HelpPageCheck::MaxTableDepth)},
        {"most styled elements allowed",
         repeated("<p style='margin:1px'>x", hw::HelpPageCheck::MaxElements)},
    };
    return all;
}

hw::ChmFile fileWith(const QByteArray& topic) {
    const QByteArray name("page.htm", 9);
    QByteArray system(4, '\0');
    char record[4];
    qToLittleEndian<quint16>(2, record);
    qToLittleEndian<quint16>(quint16(name.size()), record + 2);
    system.append(record, 4);
    system += name;
    return hw::ChmFile::fromObjects(QStringLiteral("bench.chm"),
                                    {{"/#SYSTEM", system}, {"/page.htm", topic}});
}

void showTopic(benchmark::State& state) {
    const auto& [name, topic] = topics()[size_t(state.range(0))];
    state.SetLabel(name);
    const hw::ChmFile file = fileWith(topic);
    for (auto _ : state) {
        hw::HelpResources resources(file);
        QTextDocument document;
        document.setHtml(resources.page(QUrl(QStringLiteral("chm:/page.htm"))).toString());
        document.setTextWidth(640);
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(showTopic)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
