#pragma once
// The toolkit's own texts (message-box buttons such as Yes, No, Retry, Cancel,
// the file dialogs) follow the interface language.

namespace tw {

// Installs Qt's German translation for Sprache 0 and removes it for any other
// value. Missing translation files leave the toolkit's English texts.
void applyToolkitLanguage(int sprache);

}  // namespace tw
