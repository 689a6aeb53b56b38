/*
 * Checks how many processors the calculation may use and how it steps back for other work. A table
 * feeds processorsInQuota texts holding a quota and a period, from usable ones to malformed ones
 * that must give no answer. The other tests ask the running system: the count stays within the
 * machine and follows the thread's affinity mask, and lowering the priority of one thread leaves
 * its caller's alone.
 */
#include "Processors.h"

#include <QTest>

#include <optional>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#endif

using namespace hw;

Q_DECLARE_METATYPE(std::optional<int>)

class TestProcessors : public QObject {
    Q_OBJECT
private slots:
    void quota_data();
    void quota();
    void withinTheMachine();
    void followsTheAffinityMask();
    void lowersOnlyTheCallingThread();
};

void TestProcessors::quota_data() {
    QTest::addColumn<QByteArray>("cpuMax");
    QTest::addColumn<std::optional<int>>("processors");
    QTest::newRow("no limit") << QByteArray("max 100000\n") << std::optional<int>();
    QTest::newRow("two") << QByteArray("200000 100000\n") << std::optional<int>(2);
    // A part of a processor rounds up: 150000 / 100000 = 1.5 gives 2, and the tenth below gives 1,
    // never 0.
    QTest::newRow("one and a half keeps two busy")
        << QByteArray("150000 100000") << std::optional<int>(2);
    QTest::newRow("a tenth") << QByteArray("10000 100000\n") << std::optional<int>(1);
    // The quotient does not fit an int, so the largest int stands in for it.
    QTest::newRow("beyond an int")
        << QByteArray("9223372036854775807 1") << std::optional<int>(2147483647);
    QTest::newRow("empty") << QByteArray() << std::optional<int>();
    QTest::newRow("one number") << QByteArray("200000") << std::optional<int>();
    QTest::newRow("zero period") << QByteArray("200000 0") << std::optional<int>();
    QTest::newRow("negative") << QByteArray("-5 100000") << std::optional<int>();
    QTest::newRow("words") << QByteArray("lots 100000") << std::optional<int>();
    QTest::newRow("too long") << QByteArray(100, '1') + " 100000" << std::optional<int>();
}

void TestProcessors::quota() {
    QFETCH(QByteArray, cpuMax);
    QFETCH(std::optional<int>, processors);
    // The length is passed along, so the parser has to stop at the end of the view and not at a
    // terminator.
    QCOMPARE(processorsInQuota(std::string_view(cpuMax.constData(), cpuMax.size())), processors);
}

void TestProcessors::withinTheMachine() {
    const int usable = usableProcessors();
    QVERIFY(usable >= 1);
    // hardware_concurrency may return 0 when the count is not known; the lower bound of 1 still
    // holds then.
    QVERIFY(usable <= static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

void TestProcessors::followsTheAffinityMask() {
#ifdef __linux__
    cpu_set_t all;
    QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    const int usable = usableProcessors();
    // The mask is restored before the comparison, because a failing QCOMPARE leaves the function
    // at once and later tests would stay bound to one processor.
    sched_setaffinity(0, sizeof all, &all);
    QCOMPARE(usable, 1);
#else
    QSKIP("Affinity masks are a Linux matter here.");
#endif
}

void TestProcessors::lowersOnlyTheCallingThread() {
#ifdef __linux__
    const int before = getpriority(PRIO_PROCESS, 0);
    int inThread = before;
    // The priority is lowered in a thread that ends here, so the test's own thread keeps its nice
    // value.
    std::thread([&inThread] {
        lowerCurrentThreadPriority();
        inThread = getpriority(PRIO_PROCESS, 0);
    }).join();
    // A higher nice value is a lower priority, and 19 is the highest: a process started there
    // cannot go further.
    QVERIFY(inThread > before || before == 19);
    QCOMPARE(getpriority(PRIO_PROCESS, 0), before);
#else
    QSKIP("Per-thread nice values are a Linux matter here.");
#endif
}

QTEST_APPLESS_MAIN(TestProcessors)
#include "tst_processors.moc"
