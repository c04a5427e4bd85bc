#pragma once
// The performance index window: runs the benchmark, shows the report and
// copies it to the clipboard. While it measures, input to every other window
// but the help waits (clicks and keys are dropped), so nothing can change
// the machine under the measurement or unload this window; its own close
// box is refused meanwhile.
#include <QDialog>
#include <QString>

#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tw {

class PerformanceProbes;

// What the window asks of the platform (tests answer it).
class PerformanceIndexServices {
public:
    virtual ~PerformanceIndexServices() = default;
    virtual void showInformation(QWidget* owner, const QString& title, const QString& text) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    virtual void showHelp(std::string_view topic) = 0;
};

PerformanceIndexServices& defaultPerformanceIndexServices();
// The host kernels, GetMCPS on the process's engine and the /proc processor text.
PerformanceProbes& hostPerformanceProbes();

class PerformanceIndexForm : public QDialog {
    Q_OBJECT
public:
    explicit PerformanceIndexForm(PerformanceProbes* probes = nullptr, PerformanceIndexServices* services = nullptr);
    ~PerformanceIndexForm() override;

    void Load_PerformanceToolTipps();

    void clickPerformance();
    void clickClipBoard();
    void clickHelp();
    void clickOK();

    bool measuring() const { return measuring_; }
    // The report as it stands, lines ending in CR LF.
    const QString& report() const { return report_; }
    // True while any performance index window measures.
    static bool anyMeasurementRunning();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void applyCaptions();
    void fitNote();
    void showReport(const QString& report);
    void setBusy(bool on);
    bool inputMayPass(QObject* receiver) const;

    PerformanceProbes& probes_;
    PerformanceIndexServices& services_;
    QLabel* note_ = nullptr;
    QLabel* picture_ = nullptr;
    QPlainTextEdit* index_ = nullptr;
    QPushButton* performanceButton_ = nullptr;
    QPushButton* clipboardButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QString report_;
    bool measuring_ = false;
    bool abort_ = false;
};

// Adds the window to the registry (modeless, unloaded by its close box).
class WindowRegistry;
void registerPerformanceIndexWindow(WindowRegistry& registry);

}  // namespace tw
