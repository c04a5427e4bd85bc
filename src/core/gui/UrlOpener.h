#pragma once
// Opening a mail or web address with the system's programs, behind a seam
// so that tests see the target without starting a browser.
#include <functional>

class QUrl;

namespace tw {

using UrlOpenerFunction = std::function<bool(const QUrl&)>;

// Replaces the opener (an empty function restores QDesktopServices::openUrl).
void setUrlOpener(UrlOpenerFunction opener);

// Opens the address; the result is not examined by callers, and a missing
// mail client or browser shows no message.
bool openUrl(const QUrl& url);

}  // namespace tw
