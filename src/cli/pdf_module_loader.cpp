#include "cli/pdf_module_loader.h"

#include <filesystem>
#include <vector>

#include "platform/module_loading.h"

namespace miretan {
namespace {

std::vector<std::string> Candidates() {
    std::vector<std::string> paths;
    const std::string folder = platform::ExecutableFolder();
    if (!folder.empty()) paths.push_back(folder + "/" + kPdfModuleFile);
    paths.push_back(std::string(MIRETAN_MODULE_DIR) + "/" + kPdfModuleFile);
    return paths;
}

}  // namespace

std::string WritePdfThroughModule(const PdfModuleRequest& request) {
    std::string reasons;
    for (const std::string& path : Candidates()) {
        if (!std::filesystem::exists(
                std::filesystem::path(std::u8string(path.begin(), path.end()))))
            continue;
        // Kept loaded to the end: Qt's objects must not outlive their code.
        std::string why;
        void* module = platform::LoadModule(path, why);
        if (!module) {
            reasons += "; " + why;
            continue;
        }
        auto write = reinterpret_cast<WritePlanPdfFunction>(
            platform::FindSymbol(module, kWritePlanPdfSymbol));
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
