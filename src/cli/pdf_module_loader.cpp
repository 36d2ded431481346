#include "cli/pdf_module_loader.h"

#include <type_traits>

#include "cli/output_module.h"

#include "platform/module_loading.h"

namespace miretan {

std::string WritePdfThroughModule(const PdfModuleRequest& request) {
    // Kept loaded to the end: Qt's objects must not outlive their code.
    std::string reason;
    bool found = false;
    auto* write = LoadOutputEntry<std::remove_pointer_t<WritePlanPdfFunction>>(
        kPdfModuleName, kWritePlanPdfSymbol, reason, &found);
    if (!write)
        return "Файл \"" + request.path + "\" не сохранён: модуль отчёта " + kPdfModuleFile +
               (found ? " не загружен; " + reason : " не найден");
    std::string error;
    return write(&request, &error) == 0 ? std::string() : error;
}

}  // namespace miretan
