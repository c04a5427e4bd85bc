#pragma once
// Registers the two listing windows (modal; their close box unloads them).
namespace tw {

class WindowRegistry;
void registerPrintWindows(WindowRegistry& registry);

}  // namespace tw
