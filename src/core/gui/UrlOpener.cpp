/*
 * Passes valid addresses to a replaceable function held in one static, or to the desktop services
 * while that function is empty.
 */
#include "core/gui/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tw {

namespace {
UrlOpenerFunction& opener() {
    static UrlOpenerFunction current;
    return current;
}
}  // namespace

void setUrlOpener(UrlOpenerFunction function) { opener() = std::move(function); }

bool openUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace tw
