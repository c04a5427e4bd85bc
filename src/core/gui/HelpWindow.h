#pragma once
// Help: our own HTML pages per language (resources/help/de, .../en) shown in
// help windows of our own. One help window per language; showing a topic
// reuses it, raises it and goes to the page. The help windows belong to no
// program window, except while a modal window that asked for help is shown;
// the main window closes them all when the program ends.
#include <QPointer>
#include <QWidget>

#include <string_view>

class QTextBrowser;
class QToolButton;

namespace tw {

// Opens the help of the current language (Sprache 0 German, every other
// value English) at the topic page, or at the start page for an empty or
// unknown topic. Never shows a message.
void ShowHelpTopic(std::string_view topic);

// Opens the page of a window by its name ("MikrocodeROM" -> "rom-editor.htm").
void ShowHelpForWindow(std::string_view windowName);

// F1 in the window opens the page of the window name.
void installHelpShortcut(QWidget* window, std::string_view windowName);

// Closes (and destroys) every help window opened so far.
void CloseAllHelpWindows();

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(int language, QWidget* parent = nullptr);
    ~HelpWindow() override;

    int language() const { return language_; }
    // Goes to the topic page (start page for an empty or unknown topic).
    void showTopic(std::string_view topic);
    // The page shown, as its resource URL ("qrc:/help/en/rom-editor.htm").
    QString currentPage() const;
    QTextBrowser* browser() const { return browser_; }

    // The open help window of a language, or nullptr.
    static HelpWindow* openWindow(int language);

    // Shown over a modal window, the help is that window's own, so the
    // modality does not block it; when the owner hides, the help stays open on its own.
    void belongTo(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void standAlone();

    int language_;
    QTextBrowser* browser_;
    QPointer<QWidget> owner_;
};

}  // namespace tw
