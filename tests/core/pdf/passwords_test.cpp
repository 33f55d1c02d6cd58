#include "core/pdf/merge.h"
#include "core/pdf/pdf_open.h"
#include "core/refused.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>

#include <filesystem>

using namespace tandrel;
using fixtures::Encryption;
using Strings = std::vector<std::string>;

namespace {

// Whether the written file carries encryption of any kind.
bool encrypted(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    return pdf.isEncrypted() || pdf.getTrailer().hasKey("/Encrypt");
}

} // namespace

// Every kind of encryption qpdf writes, opened by its user password and by its owner
// password (the fixtures' "owner-secret"); the merged file is never encrypted, and a wrong or
// missing password is refused without the password in the message.
TEST(Passwords, EncryptedSourcesMergeWithTheirPasswordAndAreRefusedWithoutIt) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("plain.pdf"), {.label = "P"});
    const struct {
        const char* name;
        Encryption encryption;
    } kinds[] = {{"RC4 40", Encryption::Rc4_40},
                 {"RC4 128", Encryption::Rc4_128},
                 {"AES-128", Encryption::Aes128},
                 {"AES-256", Encryption::Aes256}};
    const struct {
        const char* name;
        std::string password;
        std::string refusal; // "" when it merges
    } tries[] = {
        {"user password", "Sécret 1", ""},
        {"owner password", "owner-secret", ""},
        {"wrong password", "Sécret 2", WRONG_PASSWORD_MESSAGE},
        {"a prefix of it", "Sécret", WRONG_PASSWORD_MESSAGE},
        {"none", "", PASSWORD_MESSAGE},
    };
    int n = 0;
    for (const auto& kind : kinds) {
        const std::string locked = temp.file(std::string("locked ") + kind.name + ".pdf");
        fixtures::write_pdf(
            locked,
            {.label = "L", .pages = 2, .encryption = kind.encryption, .user_password = "Sécret 1"});
        for (const auto& attempt : tries) {
            SCOPED_TRACE(std::string(kind.name) + ", " + attempt.name);
            const std::string out = temp.file("out-" + std::to_string(++n) + ".pdf");
            MergeSource plain;
            plain.path = temp.file("plain.pdf");
            MergeSource source;
            source.path = locked;
            source.password = attempt.password;
            source.pages = "z-1";
            try {
                merge_sources({plain, source, plain}, out);
                EXPECT_EQ(attempt.refusal, "");
                EXPECT_EQ(fixtures::page_texts(out), (Strings{"P-1", "L-2", "L-1", "P-1"}));
                EXPECT_FALSE(encrypted(out));
            } catch (const RefusedInput& error) {
                EXPECT_EQ(error.what(),
                          std::string("locked ") + kind.name + ".pdf: " + attempt.refusal);
                EXPECT_FALSE(std::filesystem::exists(out));
            }
        }
    }
}

// A password given for a file that has none changes nothing.
TEST(Passwords, APasswordForAnUnencryptedFileIsNotNeeded) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    MergeSource a;
    a.path = temp.file("a.pdf");
    a.password = "anything";
    merge_sources({a, a}, temp.file("out.pdf"));
    EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")), (Strings{"A-1", "A-1"}));
}
