// Writes the fuzzer's seed corpus: the test fixtures, plain and odd, with links, actions,
// outlines, named destinations and forms. Inputs that crashed the merge once but are too big to
// fuzz from (one merge takes a second and mutating megabytes finds little) go to a folder of
// their own, which the replay test runs and libFuzzer is not given.
// Usage: make_seeds SEED_FOLDER DEEP_FOLDER
#include "odd_pdfs.h"
#include "pdf_fixtures.h"

#include <filesystem>
#include <string>

using fixtures::ChainFrom;
using fixtures::Field;

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const std::string folder = argv[1];
    const std::string deep_folder = argv[2];
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(deep_folder);
    int n = 0;
    const auto next = [&] { return folder + "/seed-" + std::to_string(n++) + ".pdf"; };
    fixtures::write_pdf(next(), {.label = "S", .pages = 2, .link_first_to_last = true});
    fixtures::write_pdf(next(),
                        {.pages = 3, .link_first_to_last = true, .link_by_page_number = true});
    fixtures::write_pdf(next(), {.fields = {{"Name", "Ann"}, {"City", "Oslo"}}});
    fixtures::write_pdf(next(), {.pages = 2,
                                 .fields = {{"B", "2", "/F1", "Courier"},
                                            {"C", "3", "/F1_1", "Times-Roman", 1},
                                            {.name = "Orphan", .listed = false},
                                            {.name = "", .listed = false},
                                            {.name = "Hidden", .widget = false}}});
    fixtures::write_pdf(next(), {.encryption = fixtures::Encryption::Aes128});
    fixtures::write_pdf(next(), {.encryption = fixtures::Encryption::Rc4_40, .user_password = "x"});
    fixtures::write_outlined_pdf(next(), "O", 3, fixtures::NamedIn::NameTree);
    fixtures::write_outlined_pdf(next(), "D", 3, fixtures::NamedIn::CatalogDests);
    for (auto from : {ChainFrom::LinkAction, ChainFrom::OutlineAction, ChainFrom::AdditionalAction})
        fixtures::write_action_chain_pdf(next(), 8, from, from == ChainFrom::AdditionalAction);
    for (const auto& odd : fixtures::odd_pdfs()) {
        if (odd.pages < 100)
            odd.write(next());
    }
    // Crashed the merge by recursion once: a link starting a chain of 30,000 GoTo actions.
    fixtures::write_action_chain_pdf(deep_folder + "/crash-goto-chain.pdf", 30000,
                                     ChainFrom::LinkAction, false);
    return 0;
}
