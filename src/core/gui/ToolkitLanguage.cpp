/*
 * Keeps at most one German translator, remembered in a function-local static, so repeated calls
 * with 0 install nothing twice and a later non-zero value can remove it.
 */
#include "core/gui/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tw {

void applyToolkitLanguage(int sprache) {
    static QTranslator* german = nullptr;
    if (!QCoreApplication::instance()) return;
    if (sprache == 0) {
        if (german) return;
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
            german = translator;
        } else {
            // The static stays null, so the next call with 0 tries the load again.
            delete translator;
        }
    } else if (german) {
        QCoreApplication::removeTranslator(german);
        delete german;
        german = nullptr;
    }
}

}  // namespace tw
