// The exports module, loaded on the first export that needs it.
#include "exports/ExportModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace gerolan {

namespace {

ExportModule notLoaded(const std::string& path, const std::string& reason) {
    return {nullptr, "The exports module " + path + " could not be loaded: " + reason +
                         "; the file has not been written."};
}

ExportModule tableOf(void* module, const std::string& path) {
    const auto* table = static_cast<const ExportTable*>(::dlsym(module, kExportTableSymbol));
    if (table == nullptr) return notLoaded(path, ::dlerror());
    if (table->version != kExportTableVersion || table->stateSize != sizeof(GearPairState))
        return notLoaded(path, "it belongs to another build of the program");
    return {table, {}};
}

// The program as /proc/self/exe names it, every symbolic link resolved: the module is the one
// built beside the program itself, not beside a link to it.
std::string modulePathFor(const std::filesystem::path& program) {
    return (program.parent_path() / GEROLAN_EXPORTS_MODULE_BESIDE_PROGRAM).lexically_normal();
}

ExportModule load() {
    std::error_code unreadable;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unreadable);
    if (unreadable)
        return notLoaded("beside the program", "the program's own path is unknown (" + unreadable.message() + ")");
    const std::string path = modulePathFor(program);
    // A path with a slash is opened as it is: no search of the library path for the module itself.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return notLoaded(path, ::dlerror());
    ExportModule loaded = tableOf(module, path);
    if (loaded.table == nullptr) ::dlclose(module);
    return loaded;
}

} // namespace

const ExportModule& exportModule() {
    static const ExportModule loaded = load();
    return loaded;
}

} // namespace gerolan
