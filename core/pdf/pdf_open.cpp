#include "core/pdf/pdf_open.h"

#include "core/os/source_file.h"
#include "core/refused.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFSystemError.hh>

#include <cstring>
#include <functional>

namespace tandrel {

std::string clean_error_message(const std::exception& error) {
    if (const auto* pdf_error = dynamic_cast<const QPDFExc*>(&error)) {
        // what() is "path (object, offset): detail"; the path is already in front of the
        // line the user sees, so keep only the detail.
        const std::string detail = pdf_error->getMessageDetail();
        return detail.empty() ? std::string(error.what()) : detail;
    }
    if (const auto* system_error = dynamic_cast<const QPDFSystemError*>(&error)) {
        return std::strerror(system_error->getErrno());
    }
    return error.what();
}

namespace {

bool is_password_failure(const QPDFExc& error) {
    if (error.getErrorCode() == qpdf_e_password)
        return true;
    // Certificate and DRM security handlers are just as locked to us as a user password.
    return error.getErrorCode() == qpdf_e_unsupported &&
           error.getObject().find("encryption") != std::string::npos;
}

// setSuppressWarnings covers the warnings qpdf files under a document. A warning about an object
// it cannot place in one (an inline field kid of the merged document, say) goes to the
// process-wide logger's error stream instead, which would print it. Nothing of ours reads those.
void keep_qpdf_off_the_console() {
    static const bool quiet = [] {
        const auto logger = QPDFLogger::defaultLogger();
        logger->setWarn(logger->discard());
        logger->setError(logger->discard());
        return true;
    }();
    (void)quiet;
}

std::shared_ptr<QPDF> open_checked(const std::function<void(QPDF&)>& process, bool password_given) {
    keep_qpdf_off_the_console();
    auto pdf = QPDF::create();
    pdf->setSuppressWarnings(true);
    try {
        process(*pdf);
    } catch (const QPDFExc& error) {
        if (error.getErrorCode() == qpdf_e_password && password_given)
            throw RefusedInput(WRONG_PASSWORD_MESSAGE);
        if (is_password_failure(error))
            throw RefusedInput(PASSWORD_MESSAGE);
        throw std::runtime_error(clean_error_message(error));
    } catch (const RefusedInput&) {
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(clean_error_message(error));
    }

    std::size_t pages = 0;
    try {
        pages = QPDFPageDocumentHelper(*pdf).getAllPages().size();
    } catch (const std::exception& error) {
        throw std::runtime_error(clean_error_message(error));
    }
    if (pages == 0)
        throw RefusedInput(NO_PAGES_MESSAGE);
    return pdf;
}

} // namespace

std::shared_ptr<QPDF> read_pdf(const std::string& path) {
    return read_pdf(std::make_shared<SourceFile>(path));
}

std::shared_ptr<QPDF> read_pdf(const std::shared_ptr<InputSource>& input,
                               const std::string& password) {
    // qpdf tries the password as the user password, then as the owner password.
    return open_checked(
        [&](QPDF& pdf) {
            pdf.processInputSource(input, password.empty() ? nullptr : password.c_str());
        },
        !password.empty());
}

} // namespace tandrel
