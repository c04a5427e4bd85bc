#pragma once
// The start screen "Einstieg": the program's name, slogan and build line on a
// borderless window in the middle of the screen. start() reads the language
// setting into Sprache and SpracheRegistry (from the QSettings store of
// core/gui/SettingsStore.h unless another store was installed first), sets
// ProgrammRevision and the texts, and starts the one-shot timer "Zeitmesser"
// (3000 ms). When it fires, the screen hands over to the main window
// ("StartHauptfenster"): it loads the main window through the loader (hidden;
// its load builds the machine while the start screen is still on view), hides
// itself and shows the main window.
//
// Use in main():
//     tw::StartScreen start([] { return new tw::MainWindow; });
//     start.start();
//     return app.exec();
// The start screen stays alive, hidden, for the whole run. By default it owns
// the main window it loaded and deletes it (if it still exists) when it is
// destroyed itself; pass takeOwnership = false to keep the window yourself.
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace tw {

class StartScreen : public QWidget {
    Q_OBJECT
public:
    using MainWindowLoader = std::function<QWidget*()>;

    explicit StartScreen(MainWindowLoader loader = {}, bool takeOwnership = true, QWidget* parent = nullptr);
    ~StartScreen() override;

    // The load: shows, centres, reads the setting, sets the texts, starts the timer.
    void start();

    // The hand-over, also callable directly (the timer's tick calls it).
    void StartHauptfenster();

    // The timer's interval (3000 ms); tests shorten it before start().
    void setHandOverInterval(int milliseconds);
    int handOverInterval() const;
    bool isWaiting() const;  // the timer runs

    QWidget* mainWindow() const { return mainWindow_; }

signals:
    // Emitted when the main window has been shown (also without a loader:
    // then the receiver shows its own main window).
    void mainWindowShown(QWidget* mainWindow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyTexts();

    MainWindowLoader loader_;
    bool ownsMainWindow_;
    QPointer<QWidget> mainWindow_;
    QTimer* zeitmesser_;
    QLabel* programName_;
    QLabel* slogan_;
    QLabel* product_;
    QLabel* buildLine_;
    QWidget* icon_;
};

}  // namespace tw
