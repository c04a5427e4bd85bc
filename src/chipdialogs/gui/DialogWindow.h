#pragma once
// What every controller and chip dialog shares as a window: the load
// sequence (captions, tool tips, centring, topmost placement, Update), F1
// and Help, OK that unloads or hides, the close box that unloads, and two
// update paths: Update() at once, markStale() for writers that come often
// (once per event-loop turn while shown, at the next show while hidden).
//
// A dialog registers through registerDialogWindow(): the registry holds the
// window before its load sequence runs, so an Update reached from inside it
// finds this window loaded and no second one is made. Loading, showing,
// updating and hiding write nothing; only a user's edit writes.
#include "chipdialogs/ChipDialogDescription.h"

#include <QDialog>
#include <QFont>

#include <functional>
#include <string>
#include <string_view>

class QPushButton;

namespace tw {

class WindowRegistry;

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    DialogWindow(std::string_view formName, std::string_view helpTopic, OkAction ok);

    // Runs once; the registry calls it after it holds the window.
    void runLoadSequence();
    bool loadSequenceDone() const { return loaded_; }

    // Re-reads everything shown from the registers.
    void Update();
    // The cheap path: a shown window updates once per event-loop turn, a hidden one when it is shown.
    void markStale();
    bool stale() const { return stale_; }

    const std::string& formName() const { return formName_; }
    const std::string& helpTopic() const { return helpTopic_; }

protected:
    // The dialog's caption and tool-tip routines for the language of the moment.
    virtual void setCaptions() = 0;
    virtual void setToolTips() = 0;
    // Update's work: rebuild lists from the registers, then refresh.
    virtual void rebuild() = 0;
    // The port dialog centres and goes topmost before its captions.
    virtual bool placesBeforeCaptions() const { return false; }

    // Help opens the topic; OK unloads or hides as the dialog does.
    void connectHelpAndOk(QPushButton* help, QPushButton* ok);
    void clickOk();
    void showHelp();

    void showEvent(QShowEvent* event) override;

    static int sprache();
    static QRect twips(const TwipsRect& place);
    static QFont boxFont();     // boxes and lists
    static QFont labelFont();   // labels, frames, buttons, the IRQ box
    static QFont statusFont();  // the status label and the continuous-cycle box

private:
    std::string formName_;
    std::string helpTopic_;
    OkAction ok_;
    bool loaded_ = false;
    bool stale_ = false;
    bool updateQueued_ = false;
};

// Registers a dialog under its form name; its close box unloads it.
void registerDialogWindow(WindowRegistry& registry, std::string_view formName, std::function<DialogWindow*()> factory);

// The dialog of a form name if it is loaded; with `loadHidden` a registered
// dialog that is not loaded is loaded hidden first. nullptr otherwise.
DialogWindow* dialogWindow(std::string_view formName, bool loadHidden);

// Every dialog written as a description (the catalog), and the RAM editor's
// hook: an edit of a dialog's cells updates it (loading it hidden, which
// writes nothing). Called once at start-up.
void registerChipDialogWindows(WindowRegistry& registry);

}  // namespace tw
