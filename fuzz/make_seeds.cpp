// Writes the fuzzer's seed corpus: the test fixtures, plain and odd.
// Usage: make_seeds FOLDER
#include "odd_pdfs.h"
#include "pdf_fixtures.h"

#include <string>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::string folder = argv[1];
    int n = 0;
    const auto next = [&] { return folder + "/seed-" + std::to_string(n++) + ".pdf"; };
    fixtures::write_pdf(next(), {.label = "S", .pages = 2, .link_first_to_last = true});
    fixtures::write_pdf(next(), {.fields = {{"Name", "Ann"}, {"City", "Oslo"}}});
    fixtures::write_pdf(next(), {.encryption = fixtures::Encryption::Aes128});
    fixtures::write_pdf(next(), {.encryption = fixtures::Encryption::Rc4_40, .user_password = "x"});
    fixtures::write_outlined_pdf(next(), "O", 3, fixtures::NamedIn::NameTree);
    fixtures::write_outlined_pdf(next(), "D", 3, fixtures::NamedIn::CatalogDests);
    for (const auto& odd : fixtures::odd_pdfs()) {
        if (odd.pages < 100)
            odd.write(next());
    }
    return 0;
}
