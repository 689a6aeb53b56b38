// The saved-values file as the program uses it: read at start-up (twelve entries) and written
// at close (twelve entries and a save), for files of 64 KB, 256 KB and 900 KB (the largest size
// the program reads is 1 MiB) made of blank lines, of many small sections, or of one section with
// many entries. Peak memory: run one case under /usr/bin/time -v with --benchmark_filter.

#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

enum Shape { BlankLines, ManySections, BigSection };

const QString Last = QStringLiteral("LastValues");
const QString General = QStringLiteral("GeneralValues");

const QByteArray SavedValues = "CurrentRent=750\r\nAnnualRentIncrease=2\r\nPurchasePrice=150000\r\n"
                               "DownPaymentPercentage=10\r\nTermInYears=30\r\nInterestRate=7.5\r\n"
                               "YearsUntilSell=10\r\nHomeAppreciationPercentage=2\r\n"
                               "PropertyTaxRate=1\r\nAnnualHomeownersinsurance=1200\r\n"
                               "IncomeTaxRate=25\r\n";

// Written a block at a time, so that making the file does not count towards the peak memory.
QString makeFile(const QTemporaryDir& dir, Shape shape, qsizetype kilobytes) {
    const QString path =
        dir.filePath(QStringLiteral("hearthw-%1-%2.ini").arg(shape).arg(kilobytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const qsizetype size = kilobytes << 10;
    qsizetype written = 0;
    QByteArray block;
    if (shape == BigSection) {
        block = "[LastValues]\r\n";
        written += file.write(block);
    } else {
        written += file.write("[Window]\r\nLeft=10\r\nTop=10\r\n");
    }
    for (int n = 0; written < size; ++n) {
        block.clear();
        for (int i = 0; i < 1000; ++i, ++n) {
            switch (shape) {
            case BlankLines:
                block += "\r\n";
                break;
            case ManySections:
                block +=
                    "[Section " + QByteArray::number(n) + "]\r\nkey=value\r\n; comment\r\n\r\n";
                break;
            case BigSection:
                block += "Key" + QByteArray::number(n) + '=' + QByteArray::number(n * 7) + "\r\n";
                break;
            }
        }
        written += file.write(block);
    }
    if (shape != BigSection)
        file.write("[LastValues]\r\n");
    file.write(SavedValues);
    file.write("\r\n[GeneralValues]\r\nRun=1\r\n");
    return path;
}

const QString& fileFor(Shape shape, qsizetype kilobytes) {
    static QTemporaryDir dir;
    static std::map<std::pair<Shape, qsizetype>, QString> files;
    QString& path = files[{shape, kilobytes}];
    if (path.isEmpty())
        path = makeFile(dir, shape, kilobytes);
    return path;
}

void BM_StartUp(benchmark::State& state) {
    const QString& path = fileFor(Shape(state.range(0)), state.range(1));
    for (auto _ : state) {
        const hw::IniFile ini(path);
        double sum = ini.readFloat(Last, QStringLiteral("CurrentRent"), 750);
        sum += ini.readFloat(Last, QStringLiteral("AnnualRentIncrease"), 2);
        sum += ini.readFloat(Last, QStringLiteral("PurchasePrice"), 150000);
        sum += ini.readFloat(Last, QStringLiteral("DownPaymentPercentage"), 10);
        sum += ini.readInteger(Last, QStringLiteral("TermInYears"), 30);
        sum += ini.readFloat(Last, QStringLiteral("InterestRate"), 7.5);
        sum += ini.readInteger(Last, QStringLiteral("YearsUntilSell"), 10);
        sum += ini.readFloat(Last, QStringLiteral("HomeAppreciationPercentage"), 2);
        sum += ini.readFloat(Last, QStringLiteral("PropertyTaxRate"), 1);
        sum += ini.readFloat(Last, QStringLiteral("AnnualHomeownersInsurance"), 1200);
        sum += ini.readString(Last, QStringLiteral("IncomeTaxRate"), QStringLiteral("25")).size();
        sum += ini.readBool(General, QStringLiteral("Run"), false);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * (state.range(1) << 10));
}

void BM_Close(benchmark::State& state) {
    const QString& path = fileFor(Shape(state.range(0)), state.range(1));
    int round = 0;
    for (auto _ : state) {
        hw::IniFile ini(path);
        // A changed rent each time, so that every round saves.
        ini.writeFloat(Last, QStringLiteral("CurrentRent"), 750 + round++ % 2);
        ini.writeFloat(Last, QStringLiteral("AnnualRentIncrease"), 2);
        ini.writeFloat(Last, QStringLiteral("PurchasePrice"), 150000);
        ini.writeFloat(Last, QStringLiteral("DownPaymentPercentage"), 10);
        ini.writeInteger(Last, QStringLiteral("TermInYears"), 30);
        ini.writeFloat(Last, QStringLiteral("InterestRate"), 7.5);
        ini.writeInteger(Last, QStringLiteral("YearsUntilSell"), 10);
        ini.writeFloat(Last, QStringLiteral("HomeAppreciationPercentage"), 2);
        ini.writeFloat(Last, QStringLiteral("PropertyTaxRate"), 1);
        ini.writeFloat(Last, QStringLiteral("AnnualHomeownersinsurance"), 1200);
        ini.writeString(Last, QStringLiteral("IncomeTaxRate"), QStringLiteral("25"));
        ini.writeBool(General, QStringLiteral("Run"), true);
        ini.updateFile();
    }
    state.SetBytesProcessed(state.iterations() * (state.range(1) << 10));
}

void shapesAndSizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"shape", "KB"})->Unit(benchmark::kMillisecond);
    for (const Shape shape : {BlankLines, ManySections, BigSection}) {
        for (const int kilobytes : {64, 256, 900})
            bench->Args({shape, kilobytes});
    }
}

BENCHMARK(BM_StartUp)->Apply(shapesAndSizes);
BENCHMARK(BM_Close)->Apply(shapesAndSizes);

} // namespace

BENCHMARK_MAIN();
