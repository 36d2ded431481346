#include "cli/pdf_module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace miretan {
namespace {

std::vector<std::string> Candidates() {
    std::vector<std::string> paths;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) paths.push_back((self.parent_path() / kPdfModuleFile).string());
    paths.push_back(std::string(MIRETAN_MODULE_DIR) + "/" + kPdfModuleFile);
    return paths;
}

}  // namespace

std::string WritePdfThroughModule(const PdfModuleRequest& request) {
    std::string reasons;
    for (const std::string& path : Candidates()) {
        if (!std::filesystem::exists(path)) continue;
        // Kept loaded to the end: Qt's objects must not outlive their code.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            reasons += std::string("; ") + ::dlerror();
            continue;
        }
        auto write = reinterpret_cast<WritePlanPdfFunction>(::dlsym(module, kWritePlanPdfSymbol));
        if (!write) {
            reasons += "; " + path + " has no " + kWritePlanPdfSymbol;
            continue;
        }
        std::string error;
        return write(&request, &error) == 0 ? std::string() : error;
    }
    return "Файл \"" + request.path + "\" не сохранён: модуль отчёта " + kPdfModuleFile +
           (reasons.empty() ? " не найден" : " не загружен" + reasons);
}

}  // namespace miretan
