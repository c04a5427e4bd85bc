// The program's free run as a user gets it: the real main window, offscreen,
// runs a timed free run (the FreeRun button, stopped by a second click from a
// timer) and counts MikrocodeZaehler. Beside it, in turn, the engine runs the
// same program as the program runs it, so "vsEngine" is the free run's rate
// over the engine's in one binary (both per processor second of the thread). Arguments: program, ROM and RAM editors
// open and following. A second benchmark runs the RAM program on the port
// chip's registers with the port chip dialog closed and open (following).
// A third takes the performance index's simulator figures with the same
// options beside the free run of the NOP program.
#include "AllocationCounter.h"
#include "BenchPrograms.h"
#include "QuietServices.h"

#include "captions/PerformanceIndexRun.h"
#include "captions/gui/PerformanceIndexForm.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/McpsMeasurement.h"
#include "core/PhaseEngine.h"
#include "mainwindow/gui/MainWindow.h"
#include "windowparts/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

using namespace tw;

constexpr int kRunMilliseconds = 100;
constexpr int kEngineBatch = 10000;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of this thread: the ratio of the free run to the engine
// compares work done, also when a shared machine takes the core away now and then.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

class Program {
public:
    Program() {
        window_.show();
        // The rate display would reset the counter every two seconds.
        if (auto* monitor = window_.findChild<QTimer*>("SpeedMonitor")) monitor->stop();
    }

    // The microcode simulation mode after a reset, with internal activities
    // and line simulation off and tracking on, the editors open or closed.
    void prepare(bench::Program program, bool editorsOpen) {
        window_.clickMicrocodeSimulation();
        bench::loadProgram(program);
        click("Grundzustand");
        bench::setProgramRegisters();
        setOption("InternalActiveMenue", false);
        setOption("LeitungssimulationMenue", false);
        setOption("RAMROMTrackingMenue", true);
        if (editorsOpen) {
            window_.action("ROM_Editor_Menu")->trigger();
            window_.action("RAM_Editor_Menu")->trigger();
        }
        QApplication::processEvents();
    }

    // One timed free run: microinstructions, seconds (of the clock and of the
    // thread's processor time) and allocations.
    struct Run {
        double tacts = 0;
        double seconds = 0;
        double threadSeconds = 0;
        std::uint64_t allocations = 0;
    };
    Run freeRun() {
        QPushButton* button = window_.findChild<QPushButton*>("FreeRun");
        QTimer::singleShot(kRunMilliseconds, &window_, [button] { button->click(); });
        const double before = machine().MikrocodeZaehler;
        const std::uint64_t allocationsBefore = bench::allocationCount();
        const auto start = std::chrono::steady_clock::now();
        const double threadStart = threadSeconds();
        button->click();  // returns when the run has ended
        Run run;
        run.seconds = secondsSince(start);
        run.threadSeconds = threadSeconds() - threadStart;
        run.allocations = bench::allocationCount() - allocationsBefore;
        run.tacts = machine().MikrocodeZaehler - before;
        return run;
    }

    // The engine as the run drives it, its tracked events noted by the
    // windows: the thread's processor time of one batch.
    double engineSeconds() {
        PhaseEngine& e = engine();
        setRunInProgress(true);
        const double start = threadSeconds();
        for (int i = 0; i < kEngineBatch; ++i) e.MCZyklusVervollstaendigen();
        const double seconds = threadSeconds() - start;
        setRunInProgress(false);
        notifyCatchUp(CatchUp::RunEnded);
        return seconds;
    }

    // The RAM program's four bytes at 60H..63H: the port chip's LED row and digit.
    void writeThePortChip(bool dialogOpen) {
        machine().MARWert = 0x60;
        if (dialogOpen) windowRegistry().open(QStringLiteral("PortICForm"));
        else windowRegistry().unload(QStringLiteral("PortICForm"));
        QApplication::processEvents();
    }

    void closeEditors() {
        for (const char* name : {"MikrocodeROM", "ExternesRAM"})
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == name) w->hide();
    }

private:
    void click(const char* name) { window_.findChild<QPushButton*>(name)->click(); }
    void setOption(const char* name, bool on) {
        QAction* a = window_.action(name);
        if (a->isChecked() == on) return;
        a->setChecked(on);
        window_.clickOption(name);
    }

    // Nothing is shown, asked or stored (no help, no setting written).
    testing::QuietServices services_;
    testing::QuietWorkUi workUi_;
    MainWindow window_{&services_, &workUi_};
};

// Made on first use and destroyed in main() while the application still exists.
std::unique_ptr<Program>& programSlot() {
    static std::unique_ptr<Program> p;
    return p;
}

Program& program() {
    if (!programSlot()) programSlot() = std::make_unique<Program>();
    return *programSlot();
}

void BM_FreeRun(benchmark::State& state) {
    const auto which = static_cast<bench::Program>(state.range(0));
    const bool editorsOpen = state.range(1) != 0;
    Program& p = program();
    p.prepare(which, editorsOpen);
    double tacts = 0;
    double seconds = 0;
    double threadSecondsRun = 0;
    double engineTacts = 0;
    double engineSeconds = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const Program::Run run = p.freeRun();
        state.SetIterationTime(run.seconds);
        tacts += run.tacts;
        seconds += run.seconds;
        threadSecondsRun += run.threadSeconds;
        allocations += run.allocations;
        engineSeconds += p.engineSeconds();
        engineTacts += kEngineBatch;
    }
    p.closeEditors();
    state.counters["MCPS"] = seconds > 0 ? tacts / seconds : 0;
    state.counters["allocsPerMI"] = tacts > 0 ? static_cast<double>(allocations) / tacts : 0;
    if (threadSecondsRun > 0 && engineSeconds > 0)
        state.counters["vsEngine"] = (tacts / threadSecondsRun) / (engineTacts / engineSeconds);
    state.SetLabel(std::string(bench::kProgramNames[which]) + (editorsOpen ? " editors open" : ""));
}
BENCHMARK(BM_FreeRun)
    ->Args({bench::kNop, 0})
    ->Args({bench::kRam, 0})
    ->Args({bench::kNop, 1})
    ->Args({bench::kRam, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FreeRunWritingThePortChip(benchmark::State& state) {
    const bool dialogOpen = state.range(0) != 0;
    Program& p = program();
    p.prepare(bench::kRam, false);
    p.writeThePortChip(dialogOpen);
    double tacts = 0;
    double seconds = 0;
    for (auto _ : state) {
        const Program::Run run = p.freeRun();
        state.SetIterationTime(run.seconds);
        tacts += run.tacts;
        seconds += run.seconds;
    }
    p.writeThePortChip(false);
    state.counters["MCPS"] = seconds > 0 ? tacts / seconds : 0;
    state.SetLabel(dialogOpen ? "port dialog open" : "port dialog closed");
}
BENCHMARK(BM_FreeRunWritingThePortChip)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The index's figure for NOP (test 0) or ADD|SUB (test 1), the editors loaded
// or not, against the free run of the NOP program with the same options:
// "vsFreeRun" near 1 says the index measures what a run gets.
void BM_PerformanceIndex(benchmark::State& state) {
    constexpr int kScale = 1000;  // 10,000 passes
    const int test = static_cast<int>(state.range(0));
    const bool editorsOpen = state.range(1) != 0;
    Program& p = program();
    p.prepare(bench::kNop, editorsOpen);
    double figures = 0;
    double measurements = 0;
    for (auto _ : state) {
        figures += hostPerformanceProbes().mcps(test, kScale);
        ++measurements;
    }
    const Program::Run run = p.freeRun();
    p.closeEditors();
    const double index = measurements > 0 ? figures / measurements : 0;
    const double freeRun = run.seconds > 0 ? run.tacts / run.seconds : 0;
    state.counters["MCPS"] = index;
    state.counters["freeRunMCPS"] = freeRun;
    if (freeRun > 0) state.counters["vsFreeRun"] = index / freeRun;
    state.SetLabel(std::string(mcpsReportLabel(test)) + (editorsOpen ? " editors loaded" : ""));
}
BENCHMARK(BM_PerformanceIndex)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    programSlot().reset();
    return 0;
}
