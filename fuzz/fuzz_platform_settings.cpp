#include "IniFile.h"
#include "InputSettings.h"
#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The bytes are a saved-values file as someone left it. Start-up reads its net-worth
// assumptions, the simulation's settings and the recent scenario files from it, and closing
// writes them back: what is read is always usable, and what is written reads back the same.

namespace {

void expect(bool condition, int line) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_platform_settings: expectation on line %d failed\n", line);
    std::abort();
}
#define CHECK(condition) expect((condition), __LINE__)

QString workFolder() {
    static const QString folder = [] {
        QDir base(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                     : QDir::tempPath());
        const QString prefix = QStringLiteral("fuzz_platform_settings-");
        for (const QString& name : base.entryList({prefix + u'*'}, QDir::Dirs)) {
            bool ok = false;
            const qint64 pid = name.sliced(prefix.size()).toLongLong(&ok);
            if (ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                QDir(base.filePath(name)).removeRecursively();
        }
        const QString name = prefix + QString::number(::getpid());
        CHECK(base.mkpath(name));
        return base.filePath(name);
    }();
    return folder;
}

struct Loaded {
    hw::NetWorthAssumptions assumptions;
    hw::MonteCarloSettings simulation;
    hw::RecentFiles recent;
};

Loaded load(const QString& path) {
    const hw::IniFile ini(path);
    Loaded l;
    hw::Scenario read;
    hw::readInputSettings(ini, hw::InputGroup::NetWorth, read);
    hw::readInputSettings(ini, hw::InputGroup::Simulation, read);
    l.assumptions = read.NetWorth;
    l.simulation = read.MonteCarlo;
    l.recent.read(ini);
    return l;
}

// The file keeps 15 significant digits, as the classic values have always been kept.
bool sameAsWritten(double read, double written) {
    return read == QLocale::c().toDouble(QLocale::c().toString(written, 'g', 15));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = workFolder() + QStringLiteral("/hearthw.ini");
    {
        QFile file(path);
        CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    Loaded first = load(path);

    // Whatever the file held, the values read are ones the windows accept.
    CHECK(hw::validate(first.assumptions).empty());
    CHECK(hw::validate(first.simulation).empty());
    const QStringList& paths = first.recent.paths();
    CHECK(paths.size() <= hw::RecentFiles::MaxFiles);
    for (const QString& p : paths) {
        CHECK(QDir::isAbsolutePath(p) && p.size() <= hw::RecentFiles::MaxPathLength);
        CHECK(paths.count(p) == 1);
    }

    // Closing saves them; the file then gives back the same values.
    first.recent.add(QStringLiteral("/tmp/Maple Street \u00e9.hearthwise"));
    try {
        hw::IniFile ini(path);
        hw::Scenario written;
        written.NetWorth = first.assumptions;
        written.MonteCarlo = first.simulation;
        hw::writeInputSettings(ini, hw::InputGroup::NetWorth, written);
        hw::writeInputSettings(ini, hw::InputGroup::Simulation, written);
        first.recent.write(ini);
        ini.updateFile();
    } catch (const hw::IniFileError&) {
        // A file too large to rewrite is left as it was; the program says so.
        return 0;
    }
    const Loaded second = load(path);
    for (const hw::InputRange& range : hw::assumptionRanges()) {
        if (const auto* member = std::get_if<double hw::NetWorthAssumptions::*>(&range.Member))
            CHECK(sameAsWritten(second.assumptions.**member, first.assumptions.**member));
        else
            CHECK(hw::memberValue(second.assumptions, range.Member) ==
                  hw::memberValue(first.assumptions, range.Member));
    }
    CHECK(second.simulation.Paths == first.simulation.Paths);
    CHECK(second.simulation.Seed == first.simulation.Seed);
    CHECK(sameAsWritten(second.simulation.Correlation, first.simulation.Correlation));
    CHECK(second.recent.paths() == first.recent.paths());
    return 0;
}
